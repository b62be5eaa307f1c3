// The chapter-2 story played on the sample world, scene by scene from each
// scene's gate with the decide, attack and guard bots and the scenes' own
// actors: each ends (or leaves) with its story floor, its map and the party
// the story gives at that floor.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/game_state.h"
#include "core/party_table.h"
#include "support/sample_run_fixture.h"
#include "support/story_chain.h"

namespace {

class ChapterTwoRun : public SampleRunTest {};

struct ChainCase {
  int eventId, map, gate;
  int floor;     // where the story stands at the end
  int endMap;    // the map the party is on at the end
};

constexpr ChainCase kChain[] = {
    {39, 33, 140, 160, 34},  // map 34 at 150 starts the town's welcome on entering
    {41, 36, 160, 170, 36},
    {42, 44, 170, 180, 44},
    {45, 34, 210, 220, 34},
    {46, 34, 220, 230, 34},
    {48, 60, 230, 240, 401},  // the chapter's end: the cut-scene map
};

bool PartyAsTheStoryGives(const ChainResult& r) {
  const int kept = g_storyProgress;
  int saved[4];
  for (int i = 0; i < 4; ++i) saved[i] = g_partyMembership[i];
  g_storyProgress = r.progress;
  SetPartyByStory();
  bool same = true;
  for (int i = 0; i < 4; ++i) same = same && g_partyMembership[i] == r.party[i];
  for (int i = 0; i < 4; ++i) g_partyMembership[i] = saved[i];
  g_storyProgress = kept;
  return same;
}

TEST_F(ChapterTwoRun, EachSceneFromItsGateReachesItsFloorWithTheStorysParty) {
  for (const ChainCase& c : kChain) {
    SCOPED_TRACE("event " + std::to_string(c.eventId));
    ChainScene s;
    s.start = "event:" + std::to_string(c.eventId) + ":" + std::to_string(c.map) + ":" +
              std::to_string(c.gate);
    s.bots = {"decide", "attack", "guard"};
    s.frames = 8000;
    s.party = "0:30,1:30,2:30,3:30";  // strong enough to win the set battles
    std::set<int> events, maps;
    s.eachFrame = [&](int frame) {
      if (frame == 0) SetPartyByStory();  // the party of the gate, as a save there gives it
      if (g_eventId != kNoEvent) events.insert(EventNumber(g_eventId));
      maps.insert(g_currentMap);
    };
    const ChainResult r = PlayScene(sample_, scratch_, s);
    ASSERT_EQ(r.exit, PlayrunFramesRan) << r.message;
    EXPECT_EQ(r.eventIdSeen, c.eventId);
    EXPECT_EQ(r.progress, c.floor);
    EXPECT_TRUE(PartyAsTheStoryGives(r));
    EXPECT_EQ(r.finalEvent, 0);
    if (c.endMap != 401) {
      EXPECT_EQ(r.map, c.endMap);
    } else {
      EXPECT_TRUE(maps.count(401));  // the cut-scene, which goes on by itself
    }
    if (c.eventId == 39) {
      EXPECT_TRUE(events.count(40));  // the welcome ran on arriving
      EXPECT_EQ(r.x, 38 * 32 - 16);  // and the player stands on the arrival tile
      EXPECT_EQ(r.z, 6 * 24 - 12);
    }
    if (c.eventId == 45) {
      EXPECT_EQ(r.party[1], 1);
    }
  }
}

}  // namespace
