// The story's opening scenes played on the sample world in story order, from
// a new game to the hand-over to the first cut-scene map: each scene starts
// at its progress, the bots play it (lines, battles), and it ends with its
// story floor and the party the story gives at that floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "core/game_state.h"
#include "core/master_records.h"
#include "core/party_table.h"
#include "support/sample_run_fixture.h"
#include "support/story_chain.h"

namespace {

class StoryOpeningRun : public StoryChainTest {};

TEST_F(StoryOpeningRun, TheChainFromANewGameToMap400) {
  const std::vector<std::string> fighters = {"decide", "attack", "guard"};
  struct Scene {
    int eventId;
    std::string start;  // "" for the tile start below
    int map, x, y, z, progress, talkTo, startEvent;
    std::string party;
    int frames;
    int floor, mapAfter;
  };
  const Scene scenes[] = {
      {28, "new-game", 2, 0, 0, 0, 0, -1, 0, "", 3500, 10, 2},
      {29, "", 1, 8, 15, 22, 20, 9, 0, "0:40", 6000, 30, 1},
      {31, "", 11, 12, 5, 2, 30, -1, 0, "", 3200, 40, 11},        // on entering
      {33, "", 3, 12, 14, 19, 50, -1, 0, "", 1500, 60, 3},        // on entering
      {34, "", 19, 8, 9, 26, 60, -1, 34, "", 2500, 70, 19},       // past the line
      {37, "", 20, 8, 6, 10, 100, -1, 37, "0:40", 5000, 110, 20},
      // The cut scene of map 400 follows; with the sample lines typed at two
      // frames a character it is over within the frames and hands the party
      // on to map 25.
      {38, "", 26, 10, 10, 15, 110, -1, 38, "0:40", 7200, 120, 25},
  };
  int progress = 0;
  for (const Scene& sc : scenes) {
    SCOPED_TRACE("event " + std::to_string(sc.eventId));
    // Each scene opens at or after the floor the one before it wrote (the
    // villagers' scenes between them raise the rest).
    EXPECT_GE(sc.progress, progress);
    ChainScene s;
    s.start = sc.start;
    s.map = sc.map;
    s.x = sc.x;
    s.y = sc.y;
    s.z = sc.z;
    s.progress = sc.progress;
    s.talkTo = sc.talkTo;
    s.eventId = sc.startEvent;
    s.party = sc.party;
    s.bots = fighters;
    s.frames = sc.frames;
    const ChainResult r = PlayScene(sample_, scratch_, s);
    ASSERT_EQ(r.exit, PlayrunFramesRan) << r.message;
    EXPECT_EQ(r.eventIdSeen, sc.eventId);
    EXPECT_GT(r.eventEndFrame, 0);
    EXPECT_EQ(r.finalEvent, 0);
    EXPECT_EQ(r.progress, sc.floor);
    EXPECT_EQ(r.map, sc.mapAfter);
    // A save loaded at this floor gives the party the story gives.
    g_storyProgress = r.progress;
    SetPartyByStory();
    EXPECT_TRUE(std::equal(std::begin(r.party), std::end(r.party), std::begin(g_partyMembership)));
    progress = r.progress;
  }
  EXPECT_EQ(progress, 120);
}

}  // namespace
