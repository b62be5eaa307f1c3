// The route bot that finds its own way: the ways it finds over a room's
// cells (walking, a jump up, no jump too high, a drop, a spring) for the
// body of the member who leads, the ways only the reveal form opens, and a
// new game from the title walked by it, with no route file, to the floor the
// first villager's talk writes; the push blocks and a holed passage got
// past; a flooded shaft swum up; the saving bot at a save point on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "actors/kikuo.h"
#include "core/exit_table.h"
#include "core/game_state.h"
#include "core/party_table.h"
#include "field/gimmick_state.h"
#include "field/map.h"
#include "field/map_info.h"
#include "support/sample_run_fixture.h"
#include "support/story_chain.h"
#include "tools/playrun.h"
#include "tools/playrun/route_planner.h"

namespace {

// A small room on map 99's extent (30 x 16 x 15, open sky): a floor on row
// 15 over every level, and walls across the room on it.
class RoutePlannerRoom : public ::testing::Test {
 protected:
  enum { kMap = 99, kFloorRow = 15, kLevel = 3, kFarSide = 20 };
  void SetUp() override {
    savedMap_ = g_currentMap;
    g_currentMap = kMap;
    MapInfoRecord& r = g_mapInfoTable[kMap];
    saved_ = {r.sizeX, r.sizeY, r.sizeZ, r.topSolid};
    r.sizeX = 30;
    r.sizeY = 16;
    r.sizeZ = 15;
    r.topSolid = 0;
    Clear();
  }
  void Clear() {
    const MapExtent e = CurrentMapExtent();
    for (int x = 0; x < e.sizeX; ++x)
      for (int z = 0; z < e.sizeZ; ++z) {
        g_map.StoreMarker(x, z, {-1, -1});
        for (int y = 0; y < e.sizeY; ++y) g_map.StoreCell(x, y, z, {-1, y >= kFloorRow ? 0 : -1});
      }
  }
  void TearDown() override {
    g_currentMap = savedMap_;
    MapInfoRecord& r = g_mapInfoTable[kMap];
    r.sizeX = saved_.sx;
    r.sizeY = saved_.sy;
    r.sizeZ = saved_.sz;
    r.topSolid = saved_.top;
  }
  // A wall `rows` high across the whole depth at column x, but for the levels in `gaps`.
  void Wall(int x, int rows, std::vector<int> gaps = {}) {
    const MapExtent e = CurrentMapExtent();
    for (int z = 0; z < e.sizeZ; ++z) {
      if (std::find(gaps.begin(), gaps.end(), z) != gaps.end()) continue;
      for (int y = kFloorRow - rows; y < kFloorRow; ++y) g_map.StoreCell(x, y, z, {1, 0});
    }
  }
  static bool FarSide(const RoutePlace& p) { return p.x == kFarSide; }
  int savedMap_ = 0;
  struct {
    int sx, sy, sz;
    unsigned char top;
  } saved_{};
};

struct PlannerCase {
  const char* name;
  std::vector<int> walls;  // heights in rows of walls across the room at x 10, 11, ...
  bool spring;             // a spring in the floor at x 9, before the walls
  bool reached;            // the far side is reached
  int climb;               // rows above the floor of the highest place on the way
};

TEST_F(RoutePlannerRoom, AWallIsJumpedUpToFiveRowsHighAndASpringCarriesHigher) {
  const PlannerCase cases[] = {
      {"open floor", {}, false, true, 0},
      {"a step of three rows, and down again", {3}, false, true, 3},
      {"five rows: one jump", {5}, false, true, 5},
      {"six rows: too high", {6}, false, false, 0},
      {"six rows in two steps of three", {3, 6}, false, true, 6},
      {"twelve rows from a spring", {12}, true, true, 12},
  };
  for (const PlannerCase& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    for (size_t i = 0; i < c.walls.size(); ++i) Wall(10 + static_cast<int>(i), c.walls[i]);
    if (c.spring) g_map.StoreCell(9, kFloorRow, kLevel, {422, 3});
    const std::vector<RoutePlace> way = FindRoute({2, kLevel, kFloorRow}, FarSide, {});
    ASSERT_EQ(!way.empty(), c.reached);
    if (!c.reached) continue;
    int highest = kFloorRow;
    for (const RoutePlace& p : way) highest = std::min(highest, p.row);
    EXPECT_EQ(kFloorRow - highest, c.climb);
    EXPECT_EQ(way.back().row, kFloorRow);  // down again on the far side
  }
}

TEST_F(RoutePlannerRoom, AVillagerInTheWayIsWalkedRound) {
  // A wall too high to jump, with a gap at level 3 where a villager stands.
  Wall(10, 8, {kLevel});
  const std::vector<RoutePlace> open = FindRoute({2, kLevel, kFloorRow}, FarSide, {});
  ASSERT_FALSE(open.empty());
  EXPECT_EQ(open.size(), 19u);  // straight along level 3
  EXPECT_TRUE(FindRoute({2, kLevel, kFloorRow}, FarSide, {{10, kLevel}}).empty());
  // With the gap two levels wide, the way goes round the villager.
  Wall(10, 8, {kLevel, kLevel + 1});
  for (int y = kFloorRow - 8; y < kFloorRow; ++y) g_map.StoreCell(10, y, kLevel + 1, {-1, -1});
  const std::vector<RoutePlace> round = FindRoute({2, kLevel, kFloorRow}, FarSide, {{10, kLevel}});
  ASSERT_FALSE(round.empty());
  for (const RoutePlace& p : round) EXPECT_FALSE(p.x == 10 && p.z == kLevel);
}

// Ways are found for the body of the member who leads: members 0 and 1 are
// a cell across and four rows tall, member 2 two cells across and five rows.
TEST_F(RoutePlannerRoom, TheWayFitsTheBodyOfTheMemberWhoLeads) {
  struct Case {
    const char* name;
    double halfX, halfY, halfZ;  // the leader's body
    int gapLevels;               // the doorway's width in a wall too high to jump
    int ceilingRows;             // the room under a roof over the way (0: open sky)
    bool reached;
  };
  const Case cases[] = {
      {"a small body through a doorway a level wide", 12, 30, 12, 1, 0, true},
      {"a broad body does not fit a level wide", 23, 39, 23, 1, 0, false},
      {"a broad body through a doorway two levels wide", 23, 39, 23, 2, 0, true},
      {"a small body under a roof four rows up", 12, 30, 12, 2, 4, true},
      {"a tall body does not fit under it", 23, 39, 23, 2, 4, false},
      {"a tall body under a roof five rows up", 23, 39, 23, 2, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    std::vector<int> gap;
    for (int k = 0; k < c.gapLevels; ++k) gap.push_back(kLevel + k);
    Wall(10, 8, gap);
    if (c.ceilingRows > 0)
      for (int x = 0; x < 30; ++x)
        for (int z = 0; z < 15; ++z) g_map.StoreCell(x, kFloorRow - c.ceilingRows - 1, z, {1, 0});
    UseRouteBody(c.halfX, c.halfY, c.halfZ);
    const std::vector<RoutePlace> way = FindRoute({2, kLevel, kFloorRow}, FarSide, {});
    UseRouteBody(12, 30, 12);
    EXPECT_EQ(!way.empty(), c.reached);
  }
}

// The shrine's way on to its spring opens only in the reveal form: it is
// taken when no other way leads on, and only when asked.
TEST(RouteExits, AWayThatOnlyTheRevealFormOpensIsFoundWhenAsked) {
  BuildExitTable();
  const unsigned char keptReveal = g_revealMode;
  const int keptProgress = g_storyProgress;
  g_revealMode = 0;
  g_storyProgress = 720;
  constexpr int kShrineMap = 291;
  int closed = -1;
  for (int e = 0; e < kExitSlots && g_exitTable[kShrineMap][e].present == 1; ++e)
    if (!ExitAllowedByStory(kShrineMap, e)) closed = e;
  ASSERT_GE(closed, 0);
  EXPECT_TRUE(ExitOpenRevealed(kShrineMap, closed));
  EXPECT_EQ(g_revealMode, 0);  // the question leaves the form as it was
  const int toward = g_exitTable[kShrineMap][closed].destinationMap;
  EXPECT_EQ(NextExitToward(kShrineMap, toward, {}), -1);
  EXPECT_EQ(NextExitToward(kShrineMap, toward, {}, true), closed);
  g_revealMode = keptReveal;
  g_storyProgress = keptProgress;
}

class RouteFinderRun : public StoryChainTest {};

// From the title: the new game's opening plays (10), then the bot walks out of
// the house, across the village and through two maps to the villager who
// sends the hero home, and talks to him (20).
TEST_F(RouteFinderRun, ANewGameFromTheTitleIsWalkedToTheFirstVillagersFloor) {
  PlayrunOptions o;
  o.dataDir = sample_.string();
  o.start = "title";
  o.inputFile = (scratch_ / "title.txt").string();
  std::ofstream(o.inputFile) << "2 action\n3 -\n6 action\n7 -\n10 action\n11 -\n14 action\n15 -\n";
  o.bots = {"decide", "attack", "guard", "route"};
  o.frames = 5400;
  std::vector<int> maps, floors;
  int progress = 0;
  size_t mapsAt20 = 0;
  o.afterFrame = [&](int) {
    if (maps.empty() || maps.back() != g_currentMap) maps.push_back(g_currentMap);
    if (g_storyProgress != progress) floors.push_back(progress = g_storyProgress);
    if (progress == 20 && mapsAt20 == 0) mapsAt20 = maps.size();
  };
  std::string message;
  ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
  EXPECT_EQ(floors, (std::vector<int>{10, 20}));
  // Out of the house, across the village and the field to the villager's map.
  maps.resize(mapsAt20);
  EXPECT_EQ(maps, (std::vector<int>{0, 2, 1, 3, 4}));
}

// Where the bot once stood still for good: the numbered push blocks that open
// the desert's door (each pushed onto its own pedestal, then the door starts
// its scene), a passage whose hole spans all but its sides (walked past
// along a side and out to the next map), the cloud's hole with a ledge in one
// corner (the landing the fall from above leaves the player on; off it into
// the open part of the hole), and the ferry, the only way from the last
// village's side of the world back to the first (talked to, the first answer
// taken, landing on map 6 beside the first village).
struct GetPastCase {
  const char* name;
  const char* start;
  const char* party;
  int frames;
  int event;  // an event that must start (0: none)
  int map;    // a map that must be reached
  bool switchesOn = false;  // every push block's switch on when the event starts
};

TEST_F(RouteFinderRun, ThePushBlocksAndAPassageWithAHoleAreGotPast) {
  const GetPastCase cases[] = {
      {"the push blocks open the door", "map:76:1:14:15:280", "0:99,1:99", 700, 14, 76, true},
      {"round the hole to map 92", "map:96:24:8:7:320", "0:99,1:99,2:99", 450, 0, 92},
      {"off the cloud's ledge down its hole", "map:280:12:39:6:740", "0:99,1:99,2:99,3:99", 300, 0, 279},
      {"the ferry back to map 6", "map:205:740", "0:99,1:99,2:99,3:99", 600, 78, 6},
  };
  for (const GetPastCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlayrunOptions o;
    o.dataDir = sample_.string();
    o.start = c.start;
    o.party = c.party;
    o.bots = {"decide", "attack", "guard", "route"};
    o.frames = c.frames;
    // The switches are looked at as the door's scene starts.
    bool eventStarted = c.event == 0, mapReached = false, switchesOn = !c.switchesOn;
    o.afterFrame = [&](int) {
      if (g_eventId == EventOf(c.event) && !eventStarted) {
        eventStarted = true;
        if (c.switchesOn)
          switchesOn = std::all_of(std::begin(g_gimmickSwitches), std::end(g_gimmickSwitches),
                                   [](int s) { return s == 1; });
      }
      if (g_currentMap == c.map) mapReached = true;
    };
    std::string message;
    ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
    EXPECT_TRUE(eventStarted);
    EXPECT_TRUE(mapReached);
    EXPECT_TRUE(switchesOn);
  }
}

// Under water the cells give no footing: from the floor of the castle's
// flooded shaft (map 379, water to its top) the bot swims up, stroke after
// stroke, to the opening at the top and on to map 380.
TEST_F(RouteFinderRun, AFloodedShaftIsSwumUpToTheOpeningAtItsTop) {
  PlayrunOptions o;
  o.dataDir = sample_.string();
  o.start = "map:379:4:70:8:760";
  o.party = "0:99,1:99,2:99,3:99";
  o.bots = {"decide", "attack", "guard", "route"};
  o.frames = 1000;
  std::vector<int> maps;
  o.afterFrame = [&](int) {
    if (maps.empty() || maps.back() != g_currentMap) maps.push_back(g_currentMap);
  };
  std::string message;
  ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
  // Up and out at the top, never back down the hole at the bottom.
  ASSERT_GE(maps.size(), 2u);
  EXPECT_EQ(maps[1], 380);
  EXPECT_EQ(std::find(maps.begin(), maps.end(), 378), maps.end());
}

// route-saving: on a map with a save point from the floor asked for on, the
// bot talks to the save point, the decide bot says yes and the game saves,
// once; then the bot walks the story on out of the map.
TEST_F(RouteFinderRun, TheSavingBotSavesAtTheSavePointOnTheWayOnceAndWalksOn) {
  PlayrunOptions o;
  o.dataDir = sample_.string();
  o.start = "map:17:120";  // on the way from the mountain to the second village
  o.bots = {"decide", "attack", "guard", "route-saving:120"};
  o.frames = 1100;
  int talks = 0, savedAt = -1;
  bool talking = false;
  std::vector<int> maps;
  o.afterFrame = [&](int) {
    if (maps.empty() || maps.back() != g_currentMap) maps.push_back(g_currentMap);
    if (g_eventId == kEventSavePoint && !talking) ++talks;
    talking = g_eventId == kEventSavePoint;
    if (talking && g_eventVarA == 1) savedAt = g_storyProgress;
  };
  std::string message;
  ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
  EXPECT_EQ(talks, 1);
  EXPECT_EQ(savedAt, 120);
  // On toward the second village, through the house of map 18 (and, with the
  // sample lines typed at two frames a character, on to map 30 beyond it).
  EXPECT_NE(std::find(maps.begin(), maps.end(), 18), maps.end());
  EXPECT_NE(maps.back(), 17);
  // Floors to save from are needed.
  o.bots = {"route-saving"};
  EXPECT_EQ(RunPlayrun(o, &message), PlayrunBadArguments);
}

}  // namespace
