// The last chapter as the player's scripts play it: the floor, party and
// destination of each scene, the lone battles and the final three, the
// shrine's and the stages' block edits checked cell by cell, and the cues
// the scenes wait for.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/exit_table.h"
#include "core/game_state.h"
#include "events/story_mev08.h"
#include "field/map.h"
#include "platform/platform.h"
#include "ui/feedio.h"
#include "story_scene.h"

namespace {

class StoryMev08 : public StoryScene {
 protected:
  static std::vector<int> Membership() {
    return std::vector<int>(std::begin(g_partyMembership), std::end(g_partyMembership));
  }
  // Every cell of the current map set to one block, to see what a edit wrote.
  static void FillWith(MapCell cell) {
    const MapExtent e = CurrentMapExtent();
    for (int z = 0; z < e.sizeZ; ++z)
      for (int y = 0; y < e.sizeY; ++y)
        for (int x = 0; x < e.sizeX; ++x) g_map.StoreCell(x, y, z, cell);
  }
  // The battle's own fade is done once the battle is over: the next battle
  // may start.
  static void BattleStartsDone() {
    for (C_obj* o : g_liveObjectList)
      if (auto* t = dynamic_cast<C_SeniFeedio*>(o); t != nullptr && t->mode == TransitionBattleStart)
        t->lifeState = 2;
  }
};

// Each scene from its progress to its floor: the lines in order, the lone
// battle, the party the story gives at the floor, and where it ends.
TEST_F(StoryMev08, EachSceneReachesItsFloorWithThePartyOfTheStoryAndLeavesForItsMap) {
  // Runs of keys "MEV08" + four digits, from first to last.
  const auto keys = [](std::initializer_list<std::pair<int, int>> runs) {
    std::vector<std::string> all;
    for (const auto& [first, last] : runs) {
      char block[16];
      std::snprintf(block, sizeof block, "MEV08%02d", first / 100);
      Append(all, Keys(block, first % 100, last % 100));
    }
    return all;
  };
  const struct Case {
    int event, progress;
    std::map<int, int> replies;  // the figures' answers
    std::vector<std::string> keys;
    std::vector<int> fought;
    int floor;
    std::vector<int> party;
    int map;  // 0: ends where it is
  } cases[] = {
      {113, 740, {{500, 600}, {700, 800}, {1500, 1600}, {1700, 1800}, {2500, 2600}, {2700, 2800}},
       keys({{0, 84}}), {}, 750, {1, 1, 1, 1}, 0},
      {114, 750, {}, keys({{100, 100}}), {}, 760, {1, 1, 1, 1}, 409},
      {116, 760, {{200, 300}, {400, 500}}, keys({{200, 246}, {300, 308}}), {143}, 770, {1, 1, 1, 0}, 393},
      {117, 770, {{100, 200}}, keys({{400, 422}, {500, 509}}), {144}, 780, {1, 1, 0, 0}, 395},
      {118, 780, {{200, 300}}, keys({{600, 619}, {700, 709}}), {145}, 790, {1, 0, 0, 0}, 397},
      {120, 800, {}, keys({{1200, 1209}}), {}, 810, {1, 0, 0, 0}, 0},
      {121, 810, {{0, 100}, {400, 500}, {600, 700}, {800, 900}}, keys({{1300, 1323}}), {}, 810,
       {1, 0, 0, 0}, 410},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    StartAt(c.event, c.progress);
    EXPECT_LT(Play(c.replies, 30000), 30000);
    EXPECT_EQ(shown, c.keys);
    EXPECT_EQ(fought, c.fought);
    EXPECT_EQ(g_storyProgress, c.floor);
    EXPECT_EQ(Membership(), c.party);
    ExpectPartyOfTheStory();
    if (c.map == 0) {
      EXPECT_EQ(player->facing, kFacingDown);
      EXPECT_EQ(g_currentBgm, kBgmCastleTown);
    }
    ExpectSceneLeft(c.map);
    DropMapChanges();
  }
}

// The three stages leave for the next one on its cell (3, 36, 3) facing up.
TEST_F(StoryMev08, TheStagesArriveOnTheNextStagesCell) {
  StartAt(118, 780);
  Play({{200, 300}}, 30000);
  EXPECT_EQ(g_arrivalExit.x, 3);
  EXPECT_EQ(g_arrivalExit.y, 36);
  EXPECT_EQ(g_arrivalExit.z, 3);
  EXPECT_EQ(g_arrivalExit.facingKind, 4);
  EXPECT_EQ(lowerKeys, (std::set<std::string>{"MEV080616"}));
}

// Event 119: nothing happens until the figures answer; then the three final
// battles in order, each cue of the figures given once, and home to map 2 at
// 800 with character 0 alone.
TEST_F(StoryMev08, TheFinalBattlesFollowTheFiguresAndTakeThePartyHome) {
  StartAt(119, 790);
  for (int frame = 0; frame < 300; ++frame) Frame();
  EXPECT_EQ(g_eventPhase, 100);  // the foe's figure is called and never answers here
  EXPECT_EQ(g_encounterId, 0);
  EXPECT_EQ(g_storyProgress, 790);

  std::vector<int> cuesAtBattles;
  std::vector<int> cues;
  for (int frame = 0; frame < 2000 && CountMapChanges() == 0; ++frame) {
    const int before = g_encounterId;
    Play({{100, 200}, {300, 400}, {500, 600}, {700, 800}}, 1);
    BattleStartsDone();
    if (cues.empty() || cues.back() != g_eventPhase) cues.push_back(g_eventPhase);
    if (fought.size() > cuesAtBattles.size() && before == 0) cuesAtBattles.push_back(g_eventPhase);
  }
  EXPECT_EQ(fought, (std::vector<int>{146, 147, 148}));
  EXPECT_EQ(cuesAtBattles, (std::vector<int>{900, 1000, 1200}));
  EXPECT_EQ(cues, (std::vector<int>{200, 400, 600, 800, 900, 1000, 1200, 1400}));
  EXPECT_EQ(g_storyProgress, 800);
  EXPECT_EQ(Membership(), (std::vector<int>{1, 0, 0, 0}));
  EXPECT_EQ(g_arrivalExit.x, 27);
  EXPECT_EQ(g_arrivalExit.y, 5);
  EXPECT_EQ(g_arrivalExit.z, 10);
  ExpectSceneLeft(2);
}

// The last scene waits for the caller's cue 100 exactly; any other cue keeps
// the player standing.
TEST_F(StoryMev08, TheGatheringStartsOnlyOnCueExactly100) {
  StartAt(121, 810);
  g_eventPhase = 200;
  for (int frame = 0; frame < 200; ++frame) Frame();
  EXPECT_EQ(player->eventStep, 100);
  g_eventPhase = 100;
  Frame();
  EXPECT_EQ(player->eventStep, 200);
}

// Event 116 takes the friend's cue 300 in the first frame it waits for it,
// and its own cue 400 calls the friend's 500.
TEST_F(StoryMev08, TheStageGoesOnInTheFrameTheFriendsCueIsThere) {
  StartAt(116, 760);
  stopAtStep = 1000;
  Play({}, 30000);
  ASSERT_EQ(player->eventStep, 1000);
  for (int frame = 0; frame < 100; ++frame) Frame();
  EXPECT_EQ(player->eventStep, 1000);
  g_eventPhase = 300;
  Frame();
  EXPECT_EQ(player->eventStep, 1100);
  stopAtStep = 1300;
  EXPECT_LT(Play({{400, 500}}, 600), 600);
  EXPECT_EQ(player->eventStep, 1300);
}

// Event 117's yellow light is never let go: it covers the screen until the
// map change. Event 118's white flash comes and goes at once: the hero is
// gone behind it in its third frame and it clears in the fourth.
TEST_F(StoryMev08, TheStagesLightsHoldAsLongAsTheirScenesSay) {
  const auto heldFades = [] {
    std::vector<const C_niniFeedio*> fades;
    for (const C_obj* o : g_liveObjectList)
      if (const auto* f = dynamic_cast<const C_niniFeedio*>(o)) fades.push_back(f);
    return fades;
  };
  g_fadeRelease = 0;
  StartAt(117, 770);
  Play({{100, 200}}, 30000);
  ASSERT_NE(QueuedMapChange(), nullptr);
  EXPECT_EQ(g_fadeRelease, 0);
  ASSERT_EQ(heldFades().size(), 1u);
  EXPECT_EQ(heldFades()[0]->colour, PackColor(255, 255, 0));
  EXPECT_EQ(heldFades()[0]->depthKey, 2000);
  ExpectSceneLeft(395);
  DropMapChanges();

  StartAt(118, 780);
  stopAtStep = 1600;
  Play({{200, 300}}, 30000);
  ASSERT_EQ(player->eventStep, 1600);
  ASSERT_EQ(heldFades().size(), 2u);  // the yellow one of the scene before is still in the list
  EXPECT_EQ(heldFades()[0]->colour, PackColor(255, 255, 255));
  EXPECT_EQ(heldFades()[0]->fadeInSpeed, 255);
  EXPECT_EQ(heldFades()[0]->fadeOutSpeed, 255);
  // The step's first frame is the one that made the flash.
  ASSERT_EQ(player->scriptFrame, 1);
  for (int frame = 2; frame <= 4; ++frame) {
    SCOPED_TRACE(frame);
    Frame();
    EXPECT_EQ(g_eventPhase, frame >= 3 ? 700 : 600);  // the hero is gone with cue 700
    EXPECT_EQ(g_fadeRelease, frame >= 4 ? 1 : 0);
    EXPECT_EQ(player->eventStep, frame >= 4 ? 1700 : 1600);
  }
  EXPECT_EQ(player->castsShadow, 0);
  g_fadeRelease = 0;
}

// The shrine's edit, cell by cell on a map that holds it all, and on a map too
// small for it, where nothing outside the map is written.
TEST_F(StoryMev08, TheShrineEditWritesItsCellsAndNothingElse) {
  std::map<std::tuple<int, int, int>, int> expected;
  const auto run = [&](int x0, int y, int z, std::initializer_list<int> blocks) {
    int x = x0;
    for (int b : blocks) expected[{x++, y, z}] = b;
  };
  run(10, 1, 25, {196, 197, 198, 199});
  run(10, 1, 26, {146, 147, 148, 149});
  run(10, 1, 27, {96, 97, 98, 99});
  run(10, 1, 28, {46, 47, 48, 49});
  run(10, 2, 25, {246, 247, 248, 249});
  run(10, 3, 25, {296, 297, 298, 299});
  run(10, 4, 25, {346, 347, 348, 349});
  run(11, 5, 28, {817, 817});
  for (int z = 25; z <= 27; ++z) run(10, 5, z, {817, 817, 817, 817});
  run(10, 5, 24, {936, 937, 938, 939});
  for (const auto& [z, left, right] : {std::tuple{25, 935, 940}, {26, 934, 941}, {27, 884, 887}}) {
    run(9, 5, z, {left});
    run(14, 5, z, {right});
  }
  run(10, 5, 28, {885});
  run(13, 5, 28, {886});
  for (int y = 2; y <= 4; ++y)
    for (int z = 26; z <= 28; ++z) run(10, y, z, {4, 4, 4, 4});

  const MapCell kOld{3, 1};
  for (const auto& [sx, sy, sz] : {std::tuple{20, 8, 32}, std::tuple{12, 4, 27}}) {
    SCOPED_TRACE(testing::Message() << "map " << sx << " x " << sy << " x " << sz);
    Shape(kRoomMap, "room", sx, sy, sz);
    FillWith(kOld);
    RebuildShrine();
    for (int x = 0; x < sx; ++x)
      for (int y = 0; y < sy; ++y)
        for (int z = 0; z < sz; ++z) {
          const MapCell c = g_map.CellAtIndex(x, y, z);
          const auto it = expected.find({x, y, z});
          SCOPED_TRACE(testing::Message() << "cell " << x << ", " << y << ", " << z);
          EXPECT_EQ(c.blockId, it == expected.end() ? kOld.blockId : it->second);
          EXPECT_EQ(c.variant, it == expected.end() ? kOld.variant : 0);
        }
  }
}

// The stages' gate: the top row and four rows under it on level 19, variant
// 3, and on a map with too few columns only the columns inside it.
TEST_F(StoryMev08, TheGateOfAStageWritesItsBlocksOnlyInsideTheMap) {
  const MapCell kOld{3, 1};
  for (int columns : {16, 12}) {
    SCOPED_TRACE(columns);
    Shape(kRoomMap, "room", columns, 12, 20);
    FillWith(kOld);
    OpenStageGate();
    for (int x = 0; x < columns; ++x)
      for (int y = 0; y < 12; ++y)
        for (int z = 0; z < 20; ++z) {
          const MapCell c = g_map.CellAtIndex(x, y, z);
          const bool gate = x >= 10 && x <= 12 && y >= 6 && y <= 10 && z == 19;
          const int block = !gate ? kOld.blockId : (y == 6 ? 243 : 293) + x - 10;
          EXPECT_EQ(c.blockId, block) << x << ", " << y << ", " << z;
          EXPECT_EQ(c.variant, gate ? 3 : kOld.variant) << x << ", " << y << ", " << z;
        }
  }
}

TEST_F(StoryMev08, EachScriptRunsOnlyForItsOwnEvent) {
  ExpectScriptsOfTheirOwnEventsOnly({113, 114, 116, 117, 118, 119, 120, 121});
}

}  // namespace
