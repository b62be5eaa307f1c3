// The story's ways over the sample world's exits: for every goal of the route
// bot's story table, at its progress, the exits the game lets through lead
// from where the scene before leaves the party to the goal's map, with the
// field action off and no flag raised. The story never waits on a gate that
// only the player's choice of field action or a side quest opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "core/exit_table.h"
#include "core/game_state.h"
#include "field/map.h"
#include "tools/playrun/route_planner.h"
#include "tools/playrun/story_goals.h"

namespace {

// Where a scene leaves the party before the goal at `progress`, where that is
// not the map of the goal before: a cut-scene's way back or a script's map change.
struct LeftOn {
  int progress, map;
};
constexpr LeftOn kLeftOn[] = {
    {120, 25},   // back from cut-scene map 400
    {150, 34},   // event 39 takes the party to the inn
    {240, 31},   // back from map 401
    {330, 70},   // back from map 402
    {380, 129},  // back from map 404
    {400, 159},  // the fall from the house
    {480, 160},  // back from map 405
    {490, 204},  // back from map 406
    {590, 240},  // back from map 407
    {620, 243},  // back from map 408
    {670, 295},  // the fall into the prison
    {690, 294},  // the leader's fall
    {740, 283},  // the combined character's scene ends in the cloud village
    {760, 334},  // back from map 409
    {770, 393},  // each stage's way on
    {780, 395},
    {790, 397},
    {800, 2},  // home after the final battles
};

// Goals no exit leads to for a reason other than a gate: the test fails when
// one of them gets a way (drop it from here) or when a gate is to blame after all.
struct NoWay {
  int progress;
  const char* why;
};
constexpr NoWay kNoWay[] = {
    {740, "the currents into map 125 run one way: no exit leads from the later chapters back "
          "to the castle's hall on map 11; the ferryman of map 205 takes the party to map 6 "
          "beside the first village, from where one does"},
};

class StoryWays : public ::testing::Test {
 protected:
  void SetUp() override {
    progress_ = g_storyProgress;
    reveal_ = g_revealMode;
    std::copy(std::begin(g_eventFlags), std::end(g_eventFlags), flags_);
    BuildExitTable();
  }
  void TearDown() override {
    g_storyProgress = progress_;
    g_revealMode = reveal_;
    std::copy(std::begin(flags_), std::end(flags_), g_eventFlags);
  }
  int progress_ = 0;
  unsigned char reveal_ = 0;
  int flags_[std::size(g_eventFlags)] = {};
};

TEST_F(StoryWays, EveryGoalIsReachedFromWhereTheSceneBeforeLeavesThePartyWithNoGateOpenedByChoice) {
  int from = 2;  // a new game starts in the house of map 2
  for (const StoryGoal& goal : StoryGoals()) {
    for (const LeftOn& left : kLeftOn)
      if (left.progress == goal.progress) from = left.map;
    SCOPED_TRACE("progress " + std::to_string(goal.progress) + ": from map " + std::to_string(from) +
                 " to map " + std::to_string(goal.map));
    g_storyProgress = goal.progress;
    g_revealMode = 0;
    std::fill(std::begin(g_eventFlags), std::end(g_eventFlags), 0);
    const bool way = from == goal.map || NextExitToward(from, goal.map, {}) >= 0;
    const NoWay* known = std::find_if(std::begin(kNoWay), std::end(kNoWay),
                                      [&](const NoWay& n) { return n.progress == goal.progress; });
    if (known == std::end(kNoWay)) {
      EXPECT_TRUE(way) << "no way with the gates as the story leaves them";
    } else {
      EXPECT_FALSE(way) << "listed as without a way, but it has one now";
      // Not the gates' doing: with the field action on and every flag raised, still none.
      g_revealMode = 1;
      std::fill(std::begin(g_eventFlags), std::end(g_eventFlags), 1);
      EXPECT_LT(NextExitToward(from, goal.map, {}), 0) << known->why;
    }
    from = goal.map;
  }
}

}  // namespace
