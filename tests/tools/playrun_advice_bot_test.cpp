// The advice bot's reading of what the game shows: the goal and the way
// sentences of the advice and the scenes' last lines in both languages, as
// the window shows them (a name row, lines broken anywhere, full-width
// letters), the alternatives of a line that serves several floors, and the
// questions' answers (a sum computed, a ride's destination named); what the
// bot remembers of the labels and figures it has seen and which label a
// way's step names among them; and the bot playing the first floors of a new
// game from the screen, from the scenes' lines and from the pause menu's
// advice, leaving each map by the mat whose label it has read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/event_ids.h"
#include "core/game_state.h"
#include "core/map_info_record.h"
#include "core/obj.h"
#include "core/scene.h"
#include "field/map.h"
#include "support/sample_run_fixture.h"
#include "support/story_chain.h"
#include "tools/gen_field_art.h"
#include "tools/playrun.h"
#include "tools/playrun/bot_advice_maps.h"
#include "tools/playrun/bot_advice_mats.h"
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
     u8"↑（ひだりへ２）マップ３\n↑マップ４。",
     {Goal(Talk, 4, 496, U8(u8"ロマ"))},
     {{2, {{Near, 0, 1}, {Far, 2, 3, AdviceCount::Left}, {Far, 0, 4}}}}},
    {"a talk and its way, in English, words broken over lines",
     u8"【ＮＡＢＥＯ】\nＮｅｘｔ　ｔａｌｋ　ｔｏ　ＲＯＭＡ\n（ｆｉｇｕｒｅ　４９６）　ｏｎ　ｍａｐ\n４．Ｗａｙ　ｍａｐ　２"
     u8"　↓　ｍａｐ　１\n↑（２\nｌｅｆｔ）　ｍａｐ\n３　↑　ｍａｐ　４．",
     {Goal(Talk, 4, 496, "roma")},
     {{2, {{Near, 0, 1}, {Far, 2, 3, AdviceCount::Left}, {Far, 0, 4}}}}},
    {"a member by the number over his head",
     u8"つぎは　マップ２９５の　まんなかの\nｖｏｄｅｚ（え２６３）に　はなしかけよう。", {{.kind = Talk, .map = 295, .figure = 263, .name = "vodez", .place = U8(u8"まんなかの")}}, {}},
    {"two alternatives, the way counted up and down",
     u8"（１）つぎは　マップ３へ　いこう。（２）つぎは　マップ１９を　すすもう。\nみち　マップ３　↓マップ１"
     u8"\n←（うえへ１）マップ７\n→（したへ１）マップ１７→マップ１９。",
     {Goal(GoTo, 3, -1, "", 1), Goal(WalkAcross, 19, -1, "", 2)},
     {{3, {{Near, 0, 1}, {Left, 1, 7, AdviceCount::Up}, {Right, 1, 17, AdviceCount::Down}, {Right, 0, 19}}}}},
    {"counts from where the party came in, in Japanese",
     u8"つぎは　マップ２４１へ　いこう。みち　マップ２３８　↓２３３　↑（みぎへ１）２３９　↑（ひだりへ２）２４１"
     u8"　→（したへ３）２５０　←（うえへ１）２５２。",
     {Goal(GoTo, 241)},
     {{238,
       {{Near, 0, 233}, {Far, 1, 239, AdviceCount::Right}, {Far, 2, 241, AdviceCount::Left},
        {Right, 3, 250, AdviceCount::Down}, {Left, 1, 252, AdviceCount::Up}}}}},
    {"counts from where the party came in, in English",
     u8"Ｗａｙ　ｍａｐ　２４９　↓　２４８　↓　２４３　→（３　ｄｏｗｎ）　２５０　↑（１　ｒｉｇｈｔ）　２５１"
     u8"　↑（２　ｌｅｆｔ）　２５２　←（１　ｕｐ）　２５３．",
     {},
     {{249,
       {{Near, 0, 248}, {Near, 0, 243}, {Right, 3, 250, AdviceCount::Down}, {Far, 1, 251, AdviceCount::Right},
        {Far, 2, 252, AdviceCount::Left}, {Left, 1, 253, AdviceCount::Up}}}}},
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
     u8"Ｗａｙ　ｍａｐ　２　↓　ｍａｐ　１　↑　ｍａｐ　４．　Ｔｈｅｎ　ｔａｌｋ　ｔｏ　ＮＡＢＥＯ　（ｆｉｇｕｒｅ　４９７）　ｏｎ　ｍａｐ　４　ｉｎ　ｔｈｅ　ｍｉｄｄｌｅ．"
     u8"　Ｗａｙ　ｍａｐ　４．",
     {{.kind = Talk, .map = 4, .figure = 496, .name = "kana", .place = "bythesavecrystal"},
      {.kind = Talk, .map = 4, .figure = 497, .name = "nabeo", .then = true, .place = "inthemiddle"}},
     {{2, {{Near, 0, 1}, {Far, 0, 4}}}, {4, {}}}},
    {"a place by an exit, in Japanese",
     u8"つぎは　マップ４の　マップ３への　でぐちの　そばの　ＫＡＮＡ（え４９６）に　はなしかけよう。",
     {{.kind = Talk, .map = 4, .figure = 496, .name = "kana", .place = U8(u8"{Q}へのでぐちのそばの")}}, {}},
    {"the prizes, then the grader with a count, the way's steps by number, in Japanese",
     u8"つぎは　マップ２４７の　クレーンで　だいじな　けいひんを　とろう。\nみち　マップ２４３　↑（みぎへ２）２４５"
     u8"　↑２４７。\nそれから　マップ２４６で　けいひんを　ひろおう。みち　マップ２４７　↓２４６。"
     u8"それから　けいひん　７この　うち　５こを　もって　マップ２３８の　ひだりがわの　ＮＯＲＡ（え２６９）に　はなしかけよう。"
     u8"みち　マップ２４６　ゆかのあな２３８。",
     {{.kind = Crane, .map = 247},
      {.kind = PickUp, .map = 246, .then = true},
      {.kind = Talk, .map = 238, .figure = 269, .name = "nora", .then = true, .place = U8(u8"ひだりがわの"),
       .count = 5, .total = 7}},
     {{243, {{Far, 2, 245, AdviceCount::Right}, {Far, 0, 247}}}, {247, {{Near, 0, 246}}}, {246, {{Hole, 0, 238}}}}},
    {"the prizes, then the grader with a count, in English",
     u8"Ｎｅｘｔ　ｗｉｎ　ｔｈｅ　ｋｅｙ　ｐｒｉｚｅ　ａｔ　ｔｈｅ　ｃｒａｎｅ　ｏｎ　ｍａｐ　２４７．　Ｗａｙ　ｍａｐ　２４３　↑（２"
     u8"\nｒｉｇｈｔ）　２４５　↑　２４７．　Ｔｈｅｎ　ｐｉｃｋ　ｕｐ　ｔｈｅ　ｐｒｉｚｅ　ｏｎ　ｍａｐ　２４６．"
     u8"　Ｔｈｅｎ　ｐｉｃｋ　ｕｐ　ｔｈｅ　ｔｈｉｎｇ　ｏｎ　ｍａｐ　２４９．"
     u8"　Ｔｈｅｎ　ｗｉｔｈ　５　ｏｆ　ｔｈｅ　７　ｐｒｉｚｅｓ　ｔａｌｋ　ｔｏ"
     u8"　ＮＯＲＡ　（ｆｉｇｕｒｅ　２６９）　ｏｎ　ｍａｐ　２３８　ｏｎ　ｔｈｅ　ｌｅｆｔ　ｓｉｄｅ．",
     {{.kind = Crane, .map = 247},
      {.kind = PickUp, .map = 246, .then = true},
      {.kind = PickUp, .map = 249, .then = true},
      {.kind = Talk, .map = 238, .figure = 269, .name = "nora", .then = true, .place = "ontheleftside",
       .count = 5, .total = 7}},
     {{243, {{Far, 2, 245, AdviceCount::Right}, {Far, 0, 247}}}}},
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

// Where on its map a place the lines name puts a villager: the middle of the
// third of the map's width and depth it names; none where the place is told
// by what stands there.
TEST(AdviceReading, APlaceNamesAThirdOfTheMap) {
  const struct {
    const char8_t* place;
    std::optional<std::pair<double, double>> at;
  } cases[] = {
      {u8"ひだりおくの", std::pair{1.0 / 6, 5.0 / 6}},   {u8"inthefarleftcorner", std::pair{1.0 / 6, 5.0 / 6}},
      {u8"みぎてまえの", std::pair{5.0 / 6, 1.0 / 6}},   {u8"inthemiddle", std::pair{0.5, 0.5}},
      {u8"onthenearside", std::pair{0.5, 1.0 / 6}},      {u8"bythesavecrystal", std::nullopt},
      {u8"{Q}へのでぐちのそばの", std::nullopt},          {u8"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(PlaceOnMap(U8(c.place)), c.at) << U8(c.place);
  // As the reading keeps it.
  EXPECT_EQ(PlaceOnMap(ReadGuidance(U8(u8"つぎは　マップ２０２の　ひだりおくの　ＳＵＹＵ（え４４）に　はなしかけよう。"))
                           .goals.at(0)
                           .place),
            (std::pair{1.0 / 6, 5.0 / 6}));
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
// the labels read (a plate that reads no number is none), which mat each
// lies at (on its own floor), and the numbers seen over the figures and where
// each showed last.
TEST(AdviceSights, RemembersTheLabelsAndFiguresEachMapHasShown) {
  AdviceSights sights;
  LabelsInView first;
  first.exits = {ExitPlate(7, 1, 45), ExitPlate(-1, 30, 30)};
  first.figures = {{84, 9, 30, 20}};
  sights.See(1, first);
  LabelsInView later;
  later.exits = {ExitPlate(3, 40, 61), ExitPlate(7, 1, 45)};
  later.figures = {{84, 9, 31, 21}};
  FloorLabel onItsMat;  // digits that cover the whole of their mat: no EXIT cell beside them
  onItsMat.number = 12, onItsMat.tileX = 70, onItsMat.tileZ = 6, onItsMat.cells = 2, onItsMat.row = 16;
  later.exits.push_back(onItsMat);
  sights.See(1, later);
  sights.See(3, LabelsInView{});
  EXPECT_EQ(sights.ExitsSeen(1), (std::vector<int>{7, 3, 12}));
  EXPECT_TRUE(sights.ExitsSeen(3).empty());
  EXPECT_TRUE(sights.ExitSeen(1, 3));
  EXPECT_FALSE(sights.ExitSeen(3, 7)) << "a label belongs to the map it was seen on";
  const struct {
    const char* what;
    int x0, x1, z0, z1, row;
    bool beside;
  } mats[] = {
      {"the mat the label's mat cell is of", 38, 41, 61, 61, 12, true},
      {"a mat right beside it", 41, 42, 62, 62, 13, true},
      {"a mat a few tiles off", 43, 44, 58, 58, 14, false},
      {"a mat across the map", 10, 12, 62, 62, 12, false},
      {"a mat far overhead in the same column", 40, 40, 61, 61, 0, false},
      {"the mat under a label's own plates", 71, 72, 5, 6, 16, true},
      {"the plate that reads no number", 30, 30, 30, 30, 12, false},
  };
  for (const auto& m : mats) EXPECT_EQ(sights.LabelBeside(1, m.x0, m.x1, m.z0, m.z1, m.row), m.beside) << m.what;
  EXPECT_EQ(sights.FigureSeenAt(1, 84), (std::pair{31, 21}));
  EXPECT_FALSE(sights.FigureSeenAt(1, 85));
  EXPECT_FALSE(sights.FigureSeenAt(3, 84));
  sights.FigureGone(1, 84);  // not where it showed last
  EXPECT_FALSE(sights.FigureSeenAt(1, 84));
  // A mat taken with no label read beside it is known by the map it led to.
  EXPECT_FALSE(sights.LabelBeside(1, 50, 51, 10, 10, 20));
  sights.Led(1, WalkerMat{50, 10, 50, 10, 20}, 9);
  EXPECT_TRUE(sights.ExitSeen(1, 9));
  EXPECT_TRUE(sights.LabelBeside(1, 50, 51, 10, 10, 20));
  EXPECT_FALSE(sights.ExitSeen(9, 1));
}

// The things lying about seen on a visit: remembered where they showed while
// the screen does not show their place (one that walks, where it showed
// last); forgotten once their place shows without them, and taken only
// where the player stood at them; a new visit looks afresh.
TEST(AdviceSights, RemembersTheThingsLyingAboutTillTheirPlaceShowsWithoutThem) {
  ThingsSeen things;
  bool placeShows = false;
  const auto shows = [&](const PictureArea&) { return placeShows; };
  things.See({{10, 10, {}}, {30, 5, {}}}, shows, 1, 1);
  ASSERT_NE(things.Nearest(12, 10), nullptr);
  EXPECT_EQ(things.Nearest(12, 10)->tileX, 10);
  EXPECT_EQ(things.Nearest(29, 5)->tileX, 30);
  things.See({}, shows, 1, 1);  // both out of view: still there as far as the screen told
  EXPECT_EQ(things.Nearest(29, 5)->tileX, 30);
  placeShows = true;
  things.See({{11, 10, {}}}, shows, 20, 20);  // one stepped a tile; the other's place shows empty, far off
  EXPECT_EQ(things.Nearest(29, 5)->tileX, 11);
  EXPECT_FALSE(things.Taken());
  things.See({}, shows, 11, 11);  // the player stands at it, and it is gone
  EXPECT_EQ(things.Nearest(1, 1), nullptr);
  EXPECT_TRUE(things.Taken());
  things.Clear();
  EXPECT_FALSE(things.Taken());
}

SeenLabel Read(int number, int x, int z) { return {number, x, z, 1, 12, x, z - 1}; }

// The label a way's step names among those read: the ones reading its map;
// where several do, the one the step's count names (from where the party
// came in: as many labels toward that side up to it as the count says, the
// doorway it came in by and the map's own labels not counted), else the
// nearest; a mat that did not let the party through is passed over, and a
// mat read twice (a sign and a floor label) counts once.
TEST(AdviceMats, AWaysStepNamesTheLabelByItsMapAndCount) {
  // Map 3 (the numbers are the maps the labels read): along the far side 2,
  // 4, [came in by 1's doorway at column 12], 6, 4, 3, 4; down the left
  // side 5 and 5.
  const std::vector<SeenLabel> read = {Read(2, 5, 25),  Read(4, 8, 25),  Read(1, 12, 2),  Read(6, 13, 25),
                                       Read(4, 15, 25), Read(3, 17, 25), Read(4, 20, 25), Read(5, 2, 10),
                                       Read(5, 3, 40),  Read(3, 10, 25), Read(4, 8, 25)};
  const SeenLabel sign{4, 14, 27, 3, 8, 15, 24};  // hung over the mat of the label at column 15
  std::vector<SeenLabel> withSign = read;
  withSign.push_back(sign);
  const auto none = [](const SeenLabel&) { return false; };
  const auto shutAt15 = [](const SeenLabel& l) { return l.tileX == 15; };
  const StandingAt cameIn{3, 12, 3, 12, 2};  // just in from the doorway at column 12
  const StandingAt elsewhere{3, 19, 20, 12, 2};
  const StandingAt unknown{3, 19, 20};
  constexpr AdviceCount kRight = AdviceCount::Right, kLeft = AdviceCount::Left, kUp = AdviceCount::Up,
                        kDown = AdviceCount::Down;
  const struct {
    const char* what;
    const std::vector<SeenLabel>* read;
    int map;
    AdviceWayStep step;
    bool withStep;
    std::function<bool(const SeenLabel&)> passOver;
    StandingAt at;
    int wantX;  // -1: none
  } cases[] = {
      {"one label reads the map, whatever the count", &read, 2, {Far, 3, 2, kRight}, true, none, cameIn, 5},
      {"several, no count: the nearest", &read, 4, {Far, 0, 4}, true, none, elsewhere, 20},
      {"no step: the nearest", &read, 4, {}, false, none, cameIn, 15},
      {"the first to the left of the doorway come in by", &read, 4, {Far, 1, 4, kLeft}, true, none, elsewhere, 8},
      {"the second to the right: 6 is the first", &read, 4, {Far, 2, 4, kRight}, true, none, elsewhere, 15},
      {"the fourth to the right: 6, 4, 3 before it", &read, 4, {Far, 4, 4, kRight}, true, none, cameIn, 20},
      {"a count that fits none: the nearest it fits", &read, 4, {Far, 9, 4, kRight}, true, none, cameIn, 20},
      {"the first up from where it came in", &read, 5, {Left, 1, 5, kUp}, true, none, StandingAt{3, 2, 20, 2, 25}, 3},
      {"the first down", &read, 5, {Left, 1, 5, kDown}, true, none, StandingAt{3, 2, 30, 2, 25}, 2},
      {"where it came in not known: the nearest", &read, 4, {Far, 1, 4, kLeft}, true, none, unknown, 20},
      {"a mat that did not let the party through is passed over", &read, 4, {Far, 2, 4, kRight}, true, shutAt15,
       elsewhere, 20},
      {"a sign over a mat read already counts once", &withSign, 4, {Far, 3, 4, kRight}, true, none, elsewhere, 20},
      {"no label reads the map", &read, 9, {Far, 1, 9}, true, none, cameIn, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<SeenLabel> l = LabelForStep(*c.read, c.map, c.withStep ? &c.step : nullptr, c.at, c.passOver);
    ASSERT_EQ(l.has_value(), c.wantX >= 0);
    if (l) {
      EXPECT_EQ(l->tileX, c.wantX);
      EXPECT_EQ(l->Mat().matZ, l->tileZ - 1);
    }
  }
  const SeenLabel wide{12, 70, 6, 3, 16, -1, -1};  // digits that are their own mat
  EXPECT_EQ(wide.Mat(), (WalkerMat{71, 6, 71, 6, 16}));
}

// Runs of the bot with the battle bots, watched: the floors, the maps, the
// exit labels in view on each map and the mats they lie at (as the state log
// reports them), and where the player stood when it left each map. Every way
// out the player walks through (not a scene's hand-over) must lead to a map
// whose label was seen on the map it leaves.
class AdviceBotRun : public StoryChainTest {
 protected:
  PlayrunOptions Run(const std::string& start, int frames) {
    PlayrunOptions o;
    o.dataDir = sample_.string();
    o.start = start;
    o.bots = {"advice", "attack", "guard"};
    o.frames = frames;
    o.afterFrame = [this](int) {
      if (!maps_.empty() && maps_.back() != g_currentMap) {
        if (eventBefore_ == kNoEvent && !labelsSeen_[maps_.back()].count(g_currentMap))
          unseenWays_.push_back({maps_.back(), g_currentMap});
        leftAt_.push_back(tileBefore_);
      }
      if (maps_.empty() || maps_.back() != g_currentMap) maps_.push_back(g_currentMap);
      if (g_storyProgress != progress_) floors_.push_back(progress_ = g_storyProgress);
      if (g_updateMode == ModePauseMenu) pausedOn_.push_back(g_currentMap);
      if (const auto now = LabelsInViewNow(); now && (g_updateMode == ModePlay || g_updateMode == ModeEvent))
        for (const FloorLabel& l : now->exits) {
          labelsSeen_[g_currentMap].insert(l.number);
          matsOf_[{g_currentMap, l.number}].insert({l.matX, l.matZ});
        }
      if (const auto now = LabelsInViewNow())
        for (const FloorLabel& l : now->maps)
          if (l.number != g_currentMap) otherMapLabels_.push_back({g_currentMap, l.number});
      if (const C_chara* p = g_fieldPlayer.Get())
        tileBefore_ = {CellIndexOf(p->x, 32) + 1, CellIndexOf(p->z, 24) + 1};
      eventBefore_ = g_eventId;
    };
    return o;
  }

  static int ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    int n = 0;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()), ++n)
      text.replace(at, from.size(), to);
    return n;
  }

  static std::string Plate(int digit) { return "0#" + std::to_string(kExitDigitBlock + digit); }

  // A data folder like the sample's, but for the file `name` of its csv
  // folder, whose text `edit` changes; `edit` answers how many places it
  // changed, which must be `changes`, or at least 1 where that is -1.
  std::filesystem::path DataWithCsvEdited(const std::string& name, const std::function<int(std::string&)>& edit,
                                          int changes) {
    const std::filesystem::path data = scratch_ / "data";
    std::filesystem::create_directories(data / "csv");
    std::filesystem::create_directories(data / "data");
    for (const char* part : {"gazo", "oto"})
      std::filesystem::create_directory_symlink(std::filesystem::absolute(sample_ / part), data / part);
    for (const auto& f : std::filesystem::directory_iterator(sample_ / "csv"))
      if (f.path().filename() != std::filesystem::path(name))
        std::filesystem::create_symlink(std::filesystem::absolute(f.path()), data / "csv" / f.path().filename());
    std::ifstream in(sample_ / "csv" / name, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const int changed = edit(text);
    if (changes >= 0) {
      EXPECT_EQ(changed, changes) << name;
    }
    EXPECT_GE(changed, 1) << name;
    std::ofstream(data / "csv" / name, std::ios::binary) << text;
    return data;
  }

  // The room of `map` with its exit plates' digits read anew, all at once
  // (`from` -> `to` for each pair): the labels lead elsewhere than the exit
  // table. Each digit is on one plate of the room.
  std::filesystem::path DataWithDigitsRelabelled(int map, const std::vector<std::pair<int, int>>& digits) {
    return DataWithCsvEdited(
        GetMapInfo(map).roomName + ".csv",
        [&](std::string& text) {
          int n = 0;
          for (const auto& [from, to] : digits) n += ReplaceAll(text, Plate(from), "#relabelled" + std::to_string(to));
          for (const auto& [from, to] : digits) ReplaceAll(text, "#relabelled" + std::to_string(to), Plate(to));
          return n;
        },
        static_cast<int>(digits.size()));
  }

  // The mats of the labels reading `number` seen on `map`, as the labels field reports them.
  std::set<std::pair<int, int>> MatsOf(int map, int number) { return matsOf_[{map, number}]; }

  // Whether a tile lies within `tiles` of one of the mats.
  static bool Beside(std::pair<int, int> tile, const std::set<std::pair<int, int>>& mats, int tiles) {
    return std::ranges::any_of(mats, [&](const auto& m) {
      return std::abs(m.first - tile.first) <= tiles && std::abs(m.second - tile.second) <= tiles;
    });
  }

  std::vector<int> maps_, floors_, pausedOn_;
  std::map<int, std::set<int>> labelsSeen_;  // map -> the exit labels seen there
  std::map<std::pair<int, int>, std::set<std::pair<int, int>>> matsOf_;  // (map, number) -> the mats of its labels
  std::vector<std::pair<int, int>> unseenWays_;  // (from, to) walked with no label of `to` seen on `from`
  std::vector<std::pair<int, int>> leftAt_;      // the player's tile on the last frame on each map left
  std::vector<std::pair<int, int>> otherMapLabels_;  // (map, the MAP label of another map the field gave there)
  std::pair<int, int> tileBefore_{0, 0};
  int progress_ = -1;
  EventId eventBefore_ = kNoEvent;
};

// The opening's last line names the villager of map 4 and the way; hers names
// the caller of map 1 and the way back; his talk is the first battle.
TEST_F(AdviceBotRun, ANewGameIsPlayedFromTheScenesLastLinesToTheFirstBattle) {
  // A budget of frames; the run ends when the story reaches 30, after the
  // first battle and before the party walks on from map 1.
  PlayrunOptions o = Run("new-game", 15000);
  o.stopWhen = [] { return g_storyProgress >= 30; };
  o.stateFile = (scratch_ / "state.jsonl").string();
  std::string message;
  ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
  EXPECT_EQ(floors_, (std::vector<int>{0, 10, 20, 30}));
  EXPECT_EQ(maps_, (std::vector<int>{2, 1, 3, 4, 3, 1}));
  EXPECT_TRUE(unseenWays_.empty()) << unseenWays_.front().first << " -> " << unseenWays_.front().second;
  EXPECT_TRUE(pausedOn_.empty());  // every scene named the next goal: no advice was needed
  // The field never gives the room left behind under the next map's number
  // (its number changes a frame before its room comes).
  EXPECT_TRUE(otherMapLabels_.empty()) << otherMapLabels_.front().first << ": " << otherMapLabels_.front().second;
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
  o.dataDir = DataWithDigitsRelabelled(1, {{3, 9}}).string();
  std::string message;
  ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
  EXPECT_TRUE(labelsSeen_[1].count(9)) << "the relabelled way was never looked at";
  EXPECT_FALSE(labelsSeen_[1].count(3));
  EXPECT_EQ(std::count(maps_.begin(), maps_.end(), 3), 0) << "took the way labelled 9 to map 3";
  EXPECT_TRUE(unseenWays_.empty()) << unseenWays_.front().first << " -> " << unseenWays_.front().second;
}

// Put down on map 1 at floor 30, the advice names the way "← 8" toward the
// castle, a step with no count. With map 1's two labels on the left side
// swapped (the way to map 7 reads 8, the way to map 8 reads 7) the bot walks
// to the mat whose label reads 8 and so comes out on map 7: the label
// chooses, not the exit table.
TEST_F(AdviceBotRun, TheMatWhoseLabelReadsTheWaysMapIsTaken) {
  const struct {
    bool swapped;
    int arrivesOn;
  } cases[] = {{false, 8}, {true, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.swapped ? "labels swapped" : "labels as laid");
    maps_.clear(), leftAt_.clear(), matsOf_.clear();
    std::filesystem::remove_all(scratch_ / "data");
    PlayrunOptions o = Run("map:1:20:16:20:30", 2400);
    if (c.swapped) o.dataDir = DataWithDigitsRelabelled(1, {{7, 8}, {8, 7}}).string();
    std::string message;
    ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
    ASSERT_GE(maps_.size(), 2u);
    EXPECT_EQ(maps_[1], c.arrivesOn);
    ASSERT_FALSE(leftAt_.empty());
    EXPECT_TRUE(Beside(leftAt_[0], MatsOf(1, 8), 2))
        << "left map 1 at " << leftAt_[0].first << ", " << leftAt_[0].second << ", not at the mat labelled 8";
  }
}

// Puts `count` into every step of the dialogue master's ways that starts
// with `before` and leads on to `to` ("↑" then "４。" or "　４．"), in place
// of the count it has (none, or one in brackets): the number of places
// changed.
int SetCount(std::string& text, const std::string& before, const std::string& to, const std::string& count) {
  int n = 0;
  for (size_t at = text.find(before); at != std::string::npos; at = text.find(before, at + 1)) {
    size_t end = at + before.size();
    if (text.compare(end, std::string("（").size(), "（") == 0) {
      const size_t close = text.find("）", end);
      if (close == std::string::npos) continue;
      end = close + std::string("）").size();
    }
    if (text.compare(end, to.size(), to) != 0) continue;
    text.replace(at + before.size(), end - at - before.size(), count);
    ++n;
  }
  return n;
}

// Put down on map 1 at floor 10, the advice names the way on to map 3 and
// then up to map 4; map 3's far side has two doorways to map 4, both
// labelled 4, one on either side of where the party comes in from map 1.
// With that step's count set (in a copy of the dialogue) to the first to
// the left or to the right, the bot takes the one the count names.
TEST_F(AdviceBotRun, AWaysCountChoosesAmongTheMatsThatReadItsMap) {
  const struct {
    const char* ja;  // the count as the Japanese and English lines write it
    const char* en;
    int doorX;  // the column of the doorway it names (its mat lies in front of it)
  } cases[] = {{"（ひだりへ１）", "（１　ｌｅｆｔ）", 8}, {"（みぎへ１）", "（１　ｒｉｇｈｔ）", 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ja);
    maps_.clear(), leftAt_.clear();
    std::filesystem::remove_all(scratch_ / "data");
    PlayrunOptions o = Run("map:1:20:16:20:10", 2400);
    o.dataDir = DataWithCsvEdited(
                    U8(u8"セリフマスタ.csv"),
                    [&](std::string& text) {
                      return SetCount(text, "↑", "４。", c.ja) + SetCount(text, "↑", "　４．", c.en);
                    },
                    -1)
                    .string();
    std::string message;
    ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
    const auto on3 = std::ranges::find(maps_, 3);
    ASSERT_NE(on3, maps_.end());
    ASSERT_NE(on3 + 1, maps_.end());
    EXPECT_EQ(*(on3 + 1), 4);
    const std::pair<int, int> left = leftAt_[static_cast<size_t>(on3 - maps_.begin())];
    EXPECT_LE(std::abs(left.first - c.doorX), 2) << "left map 3 at column " << left.first;
  }
}

}  // namespace
