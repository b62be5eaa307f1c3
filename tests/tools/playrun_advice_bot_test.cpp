// The advice bot's reading of what the game shows: the goal and the way
// sentences of the advice and the scenes' last lines in both languages, as
// the window shows them (a name row, lines broken anywhere, full-width
// letters), the alternatives of a line that serves several floors, and the
// questions' answers (a sum computed, a ride's destination named); what the
// bot remembers of the labels and figures it has seen; and the bot playing
// the first floors of a new game from the screen alone, from the scenes'
// lines and from the pause menu's advice, taking only exits whose labels it
// has seen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/event_ids.h"
#include "core/game_state.h"
#include "core/map_info_record.h"
#include "core/scene.h"
#include "support/sample_run_fixture.h"
#include "support/story_chain.h"
#include "tools/gen_field_art.h"
#include "tools/playrun.h"
#include "tools/playrun/bot_advice_maps.h"
#include "tools/playrun/bot_advice_reading.h"
#include "tools/playrun/bot_advice_sights.h"
#include "tools/playrun/floor_labels.h"

namespace {

std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

using enum AdviceGoalKind;

AdviceGoal Goal(AdviceGoalKind kind, int map, int figure = -1, std::string name = "", int option = 0) {
  return {kind, map, figure, std::move(name), option};
}
using enum AdviceSide;

struct GuidanceCase {
  const char* what;
  const char8_t* shown;
  std::vector<AdviceGoal> goals;
  std::vector<AdviceWay> ways;
  int here = -1;
  int sceneSeen = -1;
};

const GuidanceCase kGuidance[] = {
    {"a talk and its way, in Japanese",
     u8"【ｒｕｄ】\nつぎは　マップ４の　ロマ（え４９６）に\nはなしかけよう。\nみち　マップ２　↓マップ１"
     u8"↑（ひだりから２）マップ３\n↑マップ４。",
     {Goal(Talk, 4, 496, U8(u8"ロマ"))},
     {{2, {{Near, 0, 1}, {Far, 2, 3}, {Far, 0, 4}}}}},
    {"a talk and its way, in English, words broken over lines",
     u8"【ＮＡＢＥＯ】\nＮｅｘｔ　ｔａｌｋ　ｔｏ　ＲＯＭＡ\n（ｆｉｇｕｒｅ　４９６）　ｏｎ　ｍａｐ\n４．Ｗａｙ　ｍａｐ　２"
     u8"　↓　ｍａｐ　１\n↑（２　ｆｒｏｍ　ｌｅｆｔ）　ｍａｐ\n３　↑　ｍａｐ　４．",
     {Goal(Talk, 4, 496, "roma")},
     {{2, {{Near, 0, 1}, {Far, 2, 3}, {Far, 0, 4}}}}},
    {"a member named with no figure",
     u8"つぎは　マップ３４の　ｚｕｒｏに　はなしかけよう。", {Goal(Talk, 34, -1, "zuro")}, {}},
    {"two alternatives, the way counted from the top",
     u8"（１）つぎは　マップ３へ　いこう。（２）つぎは　マップ１９を　すすもう。\nみち　マップ３　↓マップ１"
     u8"\n←（うえから１）マップ７\n→（うえから１）マップ１７→マップ１９。",
     {Goal(GoTo, 3, -1, "", 1), Goal(WalkAcross, 19, -1, "", 2)},
     {{3, {{Near, 0, 1}, {Left, 1, 7}, {Right, 1, 17}, {Right, 0, 19}}}}},
    {"holes, in Japanese", u8"つぎは　マップ６１で　おくへ　すすもう。みち　マップ６０　ゆかのあなマップ６１　うえのあなマップ６２。",
     {Goal(GoInto, 61)}, {{60, {{Hole, 0, 61}, {Opening, 0, 62}}}}},
    {"holes, in English", u8"Ｎｅｘｔ　ｇｏ　ｏｎ　ｉｎｔｏ　ｍａｐ　６１．Ｗａｙ　ｍａｐ　６０　ｈｏｌｅ　ｍａｐ　６１　ｈｏｌｅ　ａｂｏｖｅ　ｍａｐ　６２．",
     {Goal(GoInto, 61)}, {{60, {{Hole, 0, 61}, {Opening, 0, 62}}}}},
    {"examine", u8"つぎは　マップ３２で　しらべよう。", {Goal(Examine, 32)}, {}},
    {"examine, in English", u8"Ｎｅｘｔ　ｅｘａｍｉｎｅ　ｔｈｅ　ｓｐｏｔ　ｏｎ　ｍａｐ　３２．", {Goal(Examine, 32)}, {}},
    {"pick up", u8"つぎは　マップ１９で　おちている　ものを　ひろおう。", {Goal(PickUp, 19)}, {}},
    {"pick up, in English", u8"Ｎｅｘｔ　ｐｉｃｋ　ｕｐ　ｔｈｅ　ｔｈｉｎｇ　ｌｙｉｎｇ　ｏｎ　ｍａｐ　１９．", {Goal(PickUp, 19)}, {}},
    {"push blocks", u8"つぎは　マップ７６の　ブロックを　ばんごうの　だいへ　おそう。", {Goal(PushBlocks, 76)}, {}},
    {"push blocks, in English",
     u8"Ｎｅｘｔ　ｐｕｓｈ　ｔｈｅ　ｂｌｏｃｋｓ　ｏｎ　ｍａｐ　７６　ｏｎｔｏ　ｔｈｅｉｒ　ｐｅｄｅｓｔａｌｓ．",
     {Goal(PushBlocks, 76)}, {}},
    {"the crane", u8"つぎは　マップ２４７の　クレーンで　けいひんを　とろう。", {Goal(Crane, 247)}, {}},
    {"the crane, in English", u8"Ｎｅｘｔ　ｗｉｎ　ａ　ｐｒｉｚｅ　ａｔ　ｔｈｅ　ｃｒａｎｅ　ｏｎ　ｍａｐ　２４７．", {Goal(Crane, 247)}, {}},
    {"the goals of one floor in order, each with its way and place",
     u8"Ｎｅｘｔ　ｔａｌｋ　ｔｏ　ＫＡＮＡ　（ｆｉｇｕｒｅ　４９６）　ｏｎ　ｍａｐ　４　ｂｙ　ｔｈｅ　ｓａｖｅ　ｃｒｙｓｔａｌ．\n"
     u8"Ｗａｙ　ｍａｐ　２　↓　ｍａｐ　１　↑　ｍａｐ　４．　Ｔｈｅｎ　ｔａｌｋ　ｔｏ　ＮＡＢＥＯ　ｏｎ　ｍａｐ　４　ｉｎ　ｔｈｅ　ｍｉｄｄｌｅ．"
     u8"　Ｗａｙ　ｍａｐ　４．",
     {{.kind = Talk, .map = 4, .figure = 496, .name = "kana", .place = "bythesavecrystal"},
      {.kind = Talk, .map = 4, .name = "nabeo", .then = true, .place = "inthemiddle"}},
     {{2, {{Near, 0, 1}, {Far, 0, 4}}}, {4, {}}}},
    {"a place by an exit, in Japanese",
     u8"つぎは　マップ４の　マップ３への　でぐちの　そばの　ＫＡＮＡ（え４９６）に　はなしかけよう。",
     {{.kind = Talk, .map = 4, .figure = 496, .name = "kana", .place = U8(u8"{Q}へのでぐちのそばの")}}, {}},
    {"the prizes, then the grader with a count, the way's steps by number, in Japanese",
     u8"つぎは　マップ２４７の　クレーンで　だいじな　けいひんを　とろう。\nみち　マップ２４３　↑（ひだりから２）２４５"
     u8"　↑２４７。\nそれから　マップ２４６で　けいひんを　ひろおう。みち　マップ２４７　↓２４６。"
     u8"それから　けいひん　７この　うち　５こを　もって　マップ２３８の　ひだりがわの　ＮＯＲＡ（え２６９）に　はなしかけよう。"
     u8"みち　マップ２４６　ゆかのあな２３８。",
     {{.kind = Crane, .map = 247},
      {.kind = PickUp, .map = 246, .then = true},
      {.kind = Talk, .map = 238, .figure = 269, .name = "nora", .then = true, .place = U8(u8"ひだりがわの"),
       .count = 5, .total = 7}},
     {{243, {{Far, 2, 245}, {Far, 0, 247}}}, {247, {{Near, 0, 246}}}, {246, {{Hole, 0, 238}}}}},
    {"the prizes, then the grader with a count, in English",
     u8"Ｎｅｘｔ　ｗｉｎ　ｔｈｅ　ｋｅｙ　ｐｒｉｚｅ　ａｔ　ｔｈｅ　ｃｒａｎｅ　ｏｎ　ｍａｐ　２４７．　Ｗａｙ　ｍａｐ　２４３　↑（２"
     u8"\nｆｒｏｍ　ｌｅｆｔ）　２４５　↑　２４７．　Ｔｈｅｎ　ｐｉｃｋ　ｕｐ　ｔｈｅ　ｐｒｉｚｅ　ｏｎ　ｍａｐ　２４６．"
     u8"　Ｔｈｅｎ　ｐｉｃｋ　ｕｐ　ｔｈｅ　ｔｈｉｎｇ　ｏｎ　ｍａｐ　２４９．"
     u8"　Ｔｈｅｎ　ｗｉｔｈ　５　ｏｆ　ｔｈｅ　７　ｐｒｉｚｅｓ　ｔａｌｋ　ｔｏ"
     u8"　ＮＯＲＡ　（ｆｉｇｕｒｅ　２６９）　ｏｎ　ｍａｐ　２３８　ｏｎ　ｔｈｅ　ｌｅｆｔ　ｓｉｄｅ．",
     {{.kind = Crane, .map = 247},
      {.kind = PickUp, .map = 246, .then = true},
      {.kind = PickUp, .map = 249, .then = true},
      {.kind = Talk, .map = 238, .figure = 269, .name = "nora", .then = true, .place = "ontheleftside",
       .count = 5, .total = 7}},
     {{243, {{Far, 2, 245}, {Far, 0, 247}}}}},
    {"a ride, in English",
     u8"Ｎｅｘｔ　ｔａｌｋ　ｔｏ　ＳＥＮＤＯ　（ｆｉｇｕｒｅ　３００）　ｏｎ　ｍａｐ　２０５　ｉｎ　ｔｈｅ　ｍｉｄｄｌｅ　ａｎｄ"
     u8"　ａｎｓｗｅｒ　１　ｔｏ　ｒｉｄｅ　ｔｏ　ｍａｐ　６．",
     {{.kind = Ride, .map = 205, .figure = 300, .name = "sendo", .place = "inthemiddle", .answer = 1, .rideTo = 6}},
     {}},
    {"a ride, in Japanese",
     u8"つぎは　マップ２０５の　まんなかの　ＳＥＮＤＯ（え３００）に　はなしかけ　１を　えらんで　マップ６へ　わたろう。",
     {{.kind = Ride, .map = 205, .figure = 300, .name = "sendo", .place = U8(u8"まんなかの"), .answer = 1,
       .rideTo = 6}},
     {}},
    {"the blocks of an advice that serves several floors",
     u8"（１）　Ｎｅｘｔ　ｇｏ　ｔｏ　ｍａｐ　２８３．　Ｗａｙ　ｍａｐ　２９３　←　ｍａｐ　２９２　↓　ｍａｐ　２８３．"
     u8"　（２）　Ａｆｔｅｒ　（１）．　Ｎｅｘｔ　ｇｏ　ｔｏ　ｍａｐ　２０５．　Ｗａｙ　ｍａｐ　２８３　→　ｍａｐ　２０５．",
     {{.kind = GoTo, .map = 283, .option = 1}, {.kind = GoTo, .map = 205, .option = 2}},
     {{293, {{Left, 0, 292}, {Near, 0, 283}}}, {283, {{Right, 0, 205}}}}},
    {"the blocks of an advice that serves several floors, in Japanese",
     u8"（１）つぎは　マップ２８３へ　いこう。（２）（１）の　あとで。つぎは　マップ２０５へ　いこう。",
     {{.kind = GoTo, .map = 283, .option = 1}, {.kind = GoTo, .map = 205, .option = 2}}, {}},
    {"the advice of a place", u8"【ｒｕｄ】\nここは　マップ１３。\nでぐち　↓マップ１２　↑マップ１４。", {}, {}, 13},
    {"the advice of a place, in English", u8"Ｔｈｉｓ　ｉｓ　ｍａｐ　１３．\nＥｘｉｔｓ　↓　ｍａｐ　１２　↑\nｍａｐ　１４．", {}, {}, 13},
    {"a map's location advice with a part for each moment of the story, after the scene read last",
     u8"Ｔｈｉｓ　ｉｓ　ｍａｐ　２９５．\nＥｘｉｔｓ　↑　ｍａｐ　２９９．\nＡｆｔｅｒ　ｔｈｅ　ｓｃｅｎｅ　ｏｎ\nｍａｐ　２９３．"
     u8"　Ｎｅｘｔ　ｗａｌｋ　ｏｎ　ａｃｒｏｓｓ　ｍａｐ　３０５．　Ｗａｙ　ｍａｐ　２９５　↑　２９９．"
     u8"　Ａｆｔｅｒ　ｔｈｅ　ｓｃｅｎｅ　ｏｎ　ｍａｐ　２９５．　Ｎｅｘｔ　ｇｏ　ｔｏ　ｍａｐ　３１２．　Ｗａｙ　ｍａｐ　２９５．",
     {{.kind = WalkAcross, .map = 305, .afterScene = 293}, {.kind = GoTo, .map = 312, .afterScene = 295}},
     {{295, {{Far, 0, 299}}}, {295, {}}},
     295},
    {"a location advice's part, in Japanese",
     u8"ここは　マップ７６。　でぐち　→マップ７７。\nマップ７６の　ばめんの　あとで。\nつぎは　マップ９４へ　いこう。",
     {{.kind = GoTo, .map = 94, .afterScene = 76}}, {}, 76},
    {"a scene's last line names its scene", u8"Ａ　ｓｃｅｎｅ　ｏｎ　ｍａｐ　６０．　Ｌｉｎｅ　７．　Ｎｅｘｔ　ｇｏ　ｔｏ　ｍａｐ　６１．",
     {Goal(GoTo, 61)}, {}, -1, 60},
    {"a cut scene's last line, in Japanese", u8"マップ４０１の　ばめん。　おわり。", {}, {}, -1, 401},
    {"a line that names nothing to do",
     u8"【ヨテ】\nこんにちは。　つぎに　いく　ところは\nポーズメニューの　いけんせつめいで\nきけるよ。", {}, {}},
    {"a way that breaks off is no way", u8"みち　マップ２　↓マップ１　↑", {}, {}},
    {"a way of words it does not know is no way", u8"みち　マップ２　→ふねでマップ６。", {}, {}},
};

TEST(AdviceReading, ReadsTheGoalsAndWaysTheLinesName) {
  for (const GuidanceCase& c : kGuidance) {
    SCOPED_TRACE(c.what);
    const AdviceReading r = ReadGuidance(U8(c.shown));
    EXPECT_EQ(r.goals, c.goals);
    EXPECT_EQ(r.ways, c.ways);
    EXPECT_EQ(r.here, c.here);
    EXPECT_EQ(r.sceneSeen, c.sceneSeen);
  }
}

// A map's location advice is shown there at every moment of the story: only
// the part after the last story scene read is current, and none is before
// any scene or long after.
TEST(AdviceReading, KeepsTheLocationAdvicePartOfTheLastSceneRead) {
  const AdviceReading r = ReadGuidance(
      U8(u8"Ｔｈｉｓ　ｉｓ　ｍａｐ　２９５．　Ａｆｔｅｒ　ｔｈｅ　ｓｃｅｎｅ　ｏｎ　ｍａｐ　２９３．　Ｎｅｘｔ　ｇｏ　ｔｏ　ｍａｐ　３０５．"
         u8"　Ｗａｙ　ｍａｐ　２９５　↑　２９９．　Ａｆｔｅｒ　ｔｈｅ　ｓｃｅｎｅ　ｏｎ　ｍａｐ　２９５．　Ｎｅｘｔ　ｇｏ　ｔｏ"
         u8"　ｍａｐ　３１２．　Ｗａｙ　ｍａｐ　２９５．"));
  ASSERT_EQ(r.goals.size(), 2u);
  const struct {
    int lastScene, goalMap;  // -1: no part current
  } cases[] = {{293, 305}, {295, 312}, {312, -1}, {-1, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lastScene);
    const AdviceReading now = CurrentParts(r, c.lastScene);
    EXPECT_EQ(now.here, 295);
    if (c.goalMap < 0) {
      EXPECT_TRUE(now.goals.empty());
      EXPECT_TRUE(now.ways.empty());
      continue;
    }
    ASSERT_EQ(now.goals.size(), 1u);
    EXPECT_EQ(now.goals[0].map, c.goalMap);
    ASSERT_EQ(now.ways.size(), 1u);
    EXPECT_EQ(now.ways[0].from, 295);
    EXPECT_EQ(now.ways[0].steps.empty(), c.goalMap == 312);
  }
  // Guidance with no condition is always current.
  const AdviceReading plain = ReadGuidance(U8(u8"つぎは　マップ３へ　いこう。"));
  EXPECT_EQ(CurrentParts(plain, 60).goals, plain.goals);
}

TEST(AdviceReading, AnswersAQuestionByItsSumOrTheMapItWants) {
  const std::vector<std::string> numbers = {U8(u8"１"), U8(u8"２"), U8(u8"３"), U8(u8"４")};
  const std::vector<std::string> rides = {U8(u8"マップ２８３"), U8(u8"マップ６"), U8(u8"やめる")};
  struct Case {
    const char8_t* question;
    const std::vector<std::string>* choices;
    std::vector<int> wantMaps;
    int sum, choice;
  } cases[] = {
      {u8"【ヘノ】\nもんだい。　２＋２は　いくつ？", &numbers, {}, 4, 3},
      {u8"【ＨＥＮＯ】\nＱｕｅｓｔｉｏｎ．　Ｗｈａｔ　ｉｓ\n０＋１？", &numbers, {}, 1, 0},
      {u8"もんだい。　１＋２＋１は　いくつ？", &numbers, {6}, 4, 3},
      {u8"どこへ　いく？", &rides, {62, 6, 283}, -1, 1},
      {u8"Ｗｈｅｒｅ　ｔｏ？", &rides, {283}, -1, 0},
      {u8"どこへ　いく？", &rides, {11}, -1, 0},  // no choice names it: the first
      {u8"もんだい。　９＋９は　いくつ？", &numbers, {}, 18, 0},  // no choice is the sum
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.question));
    EXPECT_EQ(SumAsked(U8(c.question)), c.sum);
    EXPECT_EQ(ChoiceFor(U8(c.question), *c.choices, c.wantMaps), c.choice);
  }
}

// The way of a line walked by the exits' labels: on it, off it over the exits
// seen, and past an exit that did not let the party through.
TEST(AdviceMaps, TheWayIsWalkedByTheLabelsAndAShutExitIsGoneRound) {
  // Way map 2 ↓ 1 ↑ 3 ↑ 4 to the goal on map 4.
  const std::vector<AdviceWay> ways = {{2, {{Near, 0, 1}, {Far, 0, 3}, {Far, 0, 4}}}};
  AdviceMaps maps;
  maps.Stand(6, {2});
  EXPECT_EQ(maps.NextToward(6, 4, ways, &ways[0]), 2);  // off the way: the only exit seen
  maps.Stand(2, {1, 6});
  EXPECT_EQ(maps.NextToward(2, 4, ways, &ways[0]), 1);
  maps.Stand(1, {2, 3, 7});
  EXPECT_EQ(maps.NextToward(1, 4, ways, &ways[0]), 3);
  // Headed for map 3 and come out on map 7: that exit is shut, and map 1's
  // way on with it; off to a map not yet stood on.
  maps.Head(1, 3);
  maps.Stand(7, {1, 17});
  EXPECT_EQ(maps.NextToward(7, 4, ways, &ways[0]), 17);
  maps.Stand(1, {2, 3, 7});
  EXPECT_NE(maps.NextToward(1, 4, ways, &ways[0]), 3);
  // Once the story moves on the exit is tried again.
  maps.ForgetShut();
  EXPECT_EQ(maps.NextToward(1, 4, ways, &ways[0]), 3);
  // The goal's map next door is taken even off the way.
  maps.Stand(17, {4, 7});
  EXPECT_EQ(maps.NextToward(17, 4, ways, &ways[0]), 4);
  // The way's step from a map: the side its arrow names and the map it leads to.
  ASSERT_NE(maps.StepOnWay(1, ways, &ways[0]), nullptr);
  EXPECT_EQ(*maps.StepOnWay(1, ways, &ways[0]), (AdviceWayStep{Far, 0, 3}));
  EXPECT_EQ(maps.StepOnWay(4, ways, &ways[0]), nullptr);  // the way ends there
}

FloorLabel ExitPlate(int number, int matX, int matZ, int row = 12) {
  FloorLabel l;
  l.number = number, l.matX = matX, l.matZ = matZ, l.row = row;
  return l;
}

// What a map has shown stays known on later frames and visits, map by map:
// the labels read (a plate that reads no number is none), which doorway each
// stands beside (on its own floor), and the numbers seen over the figures.
TEST(AdviceSights, RemembersTheLabelsAndFiguresEachMapHasShown) {
  AdviceSights sights;
  LabelsInView first;
  first.exits = {ExitPlate(7, 1, 45), ExitPlate(-1, 30, 30)};
  first.figures = {{84, 9}};
  sights.See(1, first);
  LabelsInView later;
  later.exits = {ExitPlate(3, 40, 61), ExitPlate(7, 1, 45)};
  sights.See(1, later);
  sights.See(3, LabelsInView{});
  EXPECT_EQ(sights.ExitsSeen(1), (std::vector<int>{7, 3}));
  EXPECT_TRUE(sights.ExitsSeen(3).empty());
  EXPECT_TRUE(sights.ExitSeen(1, 3));
  EXPECT_FALSE(sights.ExitSeen(3, 7)) << "a label belongs to the map it was seen on";
  const struct {
    const char* what;
    int x0, x1, z0, z1, row;
    bool beside;
  } doorways[] = {
      {"the doorway the mat lies in front of", 35, 42, 62, 62, 12, true},
      {"a doorway a few tiles off", 43, 44, 58, 58, 14, true},
      {"a doorway across the map", 10, 12, 62, 62, 12, false},
      {"an opening far overhead in the same column", 38, 39, 61, 61, 0, false},
      {"the plate that reads no number", 30, 30, 31, 31, 12, false},
  };
  for (const auto& d : doorways)
    EXPECT_EQ(sights.LabelBeside(1, d.x0, d.x1, d.z0, d.z1, d.row), d.beside) << d.what;
  EXPECT_EQ(sights.FigureShowing(1, 84), 9);
  EXPECT_EQ(sights.FigureShowing(1, 85), -1);
  EXPECT_EQ(sights.FigureShowing(3, 84), -1);
  EXPECT_TRUE(sights.FigureSeen(1, 9));
  EXPECT_FALSE(sights.FigureSeen(1, 10));
}

// Runs of the bot with the battle bots, watched: the floors, the maps, and
// the exit labels in view on each map (as the state log reports them). Every
// way out the player walks through (not a scene's hand-over) must lead to a
// map whose label was seen on the map it leaves.
class AdviceBotRun : public StoryChainTest {
 protected:
  PlayrunOptions Run(const std::string& start, int frames) {
    PlayrunOptions o;
    o.dataDir = sample_.string();
    o.start = start;
    o.bots = {"advice", "attack", "guard"};
    o.frames = frames;
    o.afterFrame = [this](int) {
      if (!maps_.empty() && maps_.back() != g_currentMap && eventBefore_ == kNoEvent &&
          !labelsSeen_[maps_.back()].count(g_currentMap))
        unseenWays_.push_back({maps_.back(), g_currentMap});
      if (maps_.empty() || maps_.back() != g_currentMap) maps_.push_back(g_currentMap);
      if (g_storyProgress != progress_) floors_.push_back(progress_ = g_storyProgress);
      if (g_updateMode == ModePauseMenu) pausedOn_.push_back(g_currentMap);
      if (const auto now = LabelsInViewNow(); now && (g_updateMode == ModePlay || g_updateMode == ModeEvent))
        for (const FloorLabel& l : now->exits) labelsSeen_[g_currentMap].insert(l.number);
      eventBefore_ = g_eventId;
    };
    return o;
  }

  // A data folder like the sample's, but for the room of `map`, in which the
  // plates of `from`'s digit read `to`'s: the labels lead elsewhere than the
  // exit table.
  std::filesystem::path DataWithDigitRelabelled(int map, int from, int to) {
    const std::filesystem::path data = scratch_ / "data";
    std::filesystem::create_directories(data / "csv");
    std::filesystem::create_directories(data / "data");
    for (const char* part : {"gazo", "oto"})
      std::filesystem::create_directory_symlink(std::filesystem::absolute(sample_ / part), data / part);
    const std::string room = GetMapInfo(map).roomName + ".csv";
    for (const auto& f : std::filesystem::directory_iterator(sample_ / "csv"))
      if (f.path().filename() != room)
        std::filesystem::create_symlink(std::filesystem::absolute(f.path()), data / "csv" / f.path().filename());
    std::ifstream in(sample_ / "csv" / room, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string plate = "0#" + std::to_string(kExitDigitBlock + from);
    int relabelled = 0;
    for (size_t at = text.find(plate); at != std::string::npos; at = text.find(plate, at), ++relabelled)
      text.replace(at, plate.size(), "0#" + std::to_string(kExitDigitBlock + to));
    EXPECT_EQ(relabelled, 1) << "one plate of that digit on the room";
    std::ofstream(data / "csv" / room, std::ios::binary) << text;
    return data;
  }

  std::vector<int> maps_, floors_, pausedOn_;
  std::map<int, std::set<int>> labelsSeen_;  // map -> the exit labels seen there
  std::vector<std::pair<int, int>> unseenWays_;  // (from, to) walked with no label of `to` seen on `from`
  int progress_ = -1, eventBefore_ = kNoEvent;
};

// The opening's last line names the villager of map 4 and the way; hers names
// the caller of map 1 and the way back; his talk is the first battle.
TEST_F(AdviceBotRun, ANewGameIsPlayedFromTheScenesLastLinesToTheFirstBattle) {
  PlayrunOptions o = Run("new-game", 9300);  // 30 comes at frame 9,055, map 8 at 9,482
  o.stateFile = (scratch_ / "state.jsonl").string();
  std::string message;
  ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
  EXPECT_EQ(floors_, (std::vector<int>{0, 10, 20, 30}));
  EXPECT_EQ(maps_, (std::vector<int>{2, 1, 3, 4, 3, 1}));
  EXPECT_TRUE(unseenWays_.empty()) << unseenWays_.front().first << " -> " << unseenWays_.front().second;
  EXPECT_TRUE(pausedOn_.empty());  // every scene named the next goal: no advice was needed
  // The state log's shown field gives the text the bot read: the figure of the villager it names.
  std::ifstream log(o.stateFile);
  bool named = false;
  for (std::string line; std::getline(log, line) && !named;) {
    const nlohmann::json j = nlohmann::json::parse(line);
    if (j.contains("shown") && j["shown"].is_array())
      named = j["shown"][0]["text"].get<std::string>().find(U8(u8"（え４９６）に")) != std::string::npos;
  }
  EXPECT_TRUE(named);
}

// Put down on map 1 at floor 10 with nothing read yet: the advice of the
// pause menu names the villager of map 4 and the way, and she is talked to.
TEST_F(AdviceBotRun, WhereNoLineHasNamedTheGoalThePauseMenusAdviceIsRead) {
  PlayrunOptions o = Run("map:1:20:16:20:10", 2400);
  std::string message;
  ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
  ASSERT_FALSE(pausedOn_.empty());
  EXPECT_EQ(pausedOn_.front(), 1);
  EXPECT_EQ(floors_, (std::vector<int>{10, 20}));
  EXPECT_EQ(std::vector<int>(maps_.begin(), maps_.begin() + 3), (std::vector<int>{1, 3, 4}));
  EXPECT_TRUE(unseenWays_.empty()) << unseenWays_.front().first << " -> " << unseenWays_.front().second;
}

// The same start, but map 1's way out to map 3 (out of view where the player
// stands) is labelled 9: the bot looks for a label of map 3 on the far side
// the way names, reads 9 there and does not take that way; the exit table,
// which still leads there, is not what it goes by.
TEST_F(AdviceBotRun, AWayWhoseLabelReadsAnotherMapIsNotTaken) {
  PlayrunOptions o = Run("map:1:20:16:20:10", 2400);
  o.dataDir = DataWithDigitRelabelled(1, 3, 9).string();
  std::string message;
  ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
  EXPECT_TRUE(labelsSeen_[1].count(9)) << "the relabelled way was never looked at";
  EXPECT_FALSE(labelsSeen_[1].count(3));
  EXPECT_EQ(std::count(maps_.begin(), maps_.end(), 3), 0) << "took the way labelled 9 to map 3";
  EXPECT_TRUE(unseenWays_.empty()) << unseenWays_.front().first << " -> " << unseenWays_.front().second;
}

}  // namespace
