// The story's first four chapters played on the sample world as one chain, in
// story order from a new game to the hand-over to cut-scene map 404: every
// scene of the player's scripts from the opening (progress 0) to the fight on
// map 143 (380) is entered on its map at its progress (or by talking to its
// villager), the decide, attack and guard bots play it, and it must end with
// its story floor, on its map or through its map change or cut-scene to the
// tile the party arrives on, with the party the story gives at every floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/master_records.h"
#include "core/party_table.h"
#include "support/sample_run_fixture.h"
#include "support/story_chain.h"
#include "tools/playrun.h"

namespace {

class StoryChainRun : public StoryChainTest {
 protected:
  void TearDown() override {
    g_rhythmResult = 0;
    g_rhythmDifficulty = 0;
    StoryChainTest::TearDown();
  }
};

struct Tile {
  int x = 0, y = 0, z = 0;  // 0: not checked
};

struct Scene {
  int eventId;
  std::string start;     // a whole playrun start ("" for a talk on the tile below)
  int progress;          // the story progress it opens at
  int talkTo;            // villager type talked to (-1 none)
  std::string party;     // members and levels; "" the new game's own
  int frames;
  int floor;             // where the story stands at the end
  int via;               // the map it changes or hands over to (0: none)
  int endMap;            // where the party is at the end
  Tile arrival;          // where it arrives there after a map change
  std::vector<int> events;  // the events that ran, in order (the first ones)
};

// Levels rise chapter by chapter as the story's battles give them; each is
// enough for the chapter's set battles to end within the scene's frames (the
// last two bosses are fought by a party far above them, as the chapter-four
// runs do, to keep the chain's frames down).
// Where a scene opens above the floor of the one before, the villagers'
// and the gimmicks' scenes between raise the rest (20, 50, 80 to 100, 130
// and 140, 190 to 210, 280, 360).
const Scene kChain[] = {
    {28, "new-game", 0, -1, "", 3500, 10, 0, 2, {}, {28}},
    {29, "map:1:8:15:22:20", 20, 9, "0:3", 6000, 30, 0, 1, {}, {29}},
    {31, "map:11:12:5:2:30", 30, -1, "0:3", 3200, 40, 0, 11, {}, {31}},
    {33, "map:3:12:14:19:50", 50, -1, "0:3", 1500, 60, 0, 3, {}, {33}},
    {34, "event:34:19:8:9:26:60", 60, -1, "0:4", 2500, 70, 0, 19, {}, {34}},
    {37, "event:37:20:8:6:10:100", 100, -1, "0:5", 5000, 110, 0, 20, {}, {37}},
    {38, "event:38:26:10:10:15:110", 110, -1, "0:5", 9600, 120, 400, 25, {11, 1, 17}, {38}},
    {39, "event:39:33:140", 140, -1, "0:6", 4500, 160, 34, 34, {38, 7, 6}, {39, 40}},
    {41, "event:41:36:160", 160, -1, "0:6", 5000, 170, 0, 36, {}, {41}},
    {42, "event:42:44:170", 170, -1, "0:6", 5000, 180, 0, 44, {}, {42}},
    {45, "event:45:34:210", 210, -1, "0:8", 4000, 220, 0, 34, {}, {45}},
    {46, "event:46:34:220", 220, -1, "0:8,1:8", 5000, 230, 0, 34, {}, {46}},
    {48, "event:48:60:230", 230, -1, "0:8,1:8", 10000, 240, 401, 31, {10, 18, 25}, {48}},
    {49, "map:61:9:2:2:240", 240, -1, "0:10,1:10", 2200, 250, 0, 61, {}, {49}},
    {50, "map:68:9:2:6:250", 250, -1, "0:10,1:10", 5000, 260, 0, 68, {}, {50}},
    {51, "map:71:14:7:2:260", 260, -1, "0:10,1:10", 2700, 270, 0, 71, {}, {51}},
    {14, "event:14:76:2:14:17:280", 280, -1, "0:10,1:10", 1800, 290, 0, 76, {}, {14}},
    {54, "map:94:9:46:10:290", 290, -1, "0:10,1:10", 1900, 300, 0, 94, {}, {54}},
    {55, "map:95:10:1:2:300", 300, -1, "0:10,1:10", 4100, 310, 0, 95, {}, {55}},
    {56, "map:98:13:10:7:310", 310, -1, "0:20,1:20,2:20", 8000, 320, 0, 98, {}, {56}},
    {57, "map:71:14:7:2:320", 320, -1, "0:20,1:20,2:20", 5400, 330, 402, 70, {24, 7, 52}, {57}},
    // The rhythm game of map 117 and the way back, where the return scene runs.
    {58, "map:113:6:10:7:330", 330, -1, "0:20,1:20,2:20", 9000, 350, 117, 113, {6, 10, 7}, {58, 59}},
    // A later rhythm game's prize: the result is set as the game leaves it.
    {61, "map:113:6:10:7:360", 360, -1, "0:20,1:20,2:20", 1500, 360, 0, 113, {}, {61}},
    {63, "event:63:129:8:2:7:360", 360, -1, "0:50,1:50,2:50", 6500, 370, 0, 129, {}, {63}},
    {66, "map:143:12:5:14:370", 370, -1, "0:50,1:50,2:50", 9200, 380, 404, 129, {8, 2, 7}, {66}},
};

TEST_F(StoryChainRun, TheFirstFourChaptersFromANewGameToTheHandOverToMap404) {
  std::vector<int> floors;  // every progress the scenes wrote, in order
  int progress = 0;
  for (const Scene& sc : kChain) {
    SCOPED_TRACE("event " + std::to_string(sc.eventId));
    EXPECT_GE(sc.progress, progress);  // never behind the floor of the scene before
    ChainScene s;
    s.start = sc.start;
    s.map = 2;
    s.x = 27;
    s.y = 5;
    s.z = 10;
    s.progress = sc.progress;
    s.talkTo = sc.talkTo;
    s.party = sc.party;
    s.bots = {"decide", "attack", "guard"};
    if (sc.eventId == 58) s.bots.push_back("rhythm:0");
    s.frames = sc.frames;
    std::vector<int> events, maps;
    Tile arrived;  // the new player's first place on the map the scene ends on, after another
    // The serial of the player of the map before (0 none): the new one may be
    // made where the old one lay.
    std::uint64_t leftBehind = 0;
    int seenProgress = -1;
    bool partyOfTheStory = true;
    s.eachFrame = [&](int frame) {
      if (frame == 0 && sc.eventId == 61) {
        g_rhythmDifficulty = 1;
        g_rhythmResult = 3;
      }
      if (g_eventId != kNoEvent && (events.empty() || events.back() != EventNumber(g_eventId)))
        events.push_back(EventNumber(g_eventId));
      if (maps.empty() || maps.back() != g_currentMap) maps.push_back(g_currentMap);
      const C_chara* p = g_fieldPlayer.Get();
      if (maps.size() == 1) leftBehind = p != nullptr ? p->Serial() : 0;
      if (maps.size() > 1 && g_currentMap == sc.endMap && arrived.x == 0 && p != nullptr &&
          p->Serial() != leftBehind) {
        arrived.x = static_cast<int>(p->x);
        arrived.z = static_cast<int>(p->z);
      }
      if (g_storyProgress != seenProgress) {
        if (seenProgress >= 0) floors.push_back(g_storyProgress);
        seenProgress = g_storyProgress;
        // At every floor the membership is the one a save there gives.
        if (!MembershipIsTheStorys()) partyOfTheStory = false;
      }
    };
    const ChainResult r = PlayScene(sample_, scratch_, s);
    ASSERT_EQ(r.exit, PlayrunFramesRan) << r.message;
    ASSERT_GE(events.size(), sc.events.size());
    EXPECT_TRUE(std::equal(sc.events.begin(), sc.events.end(), events.begin()));
    EXPECT_GT(r.eventEndFrame, 0);
    EXPECT_EQ(r.finalEvent, 0);
    EXPECT_EQ(r.progress, sc.floor);
    EXPECT_TRUE(partyOfTheStory);
    EXPECT_EQ(r.map, sc.endMap);
    if (sc.via != 0) {
      EXPECT_NE(std::find(maps.begin(), maps.end(), sc.via), maps.end());
    } else {
      EXPECT_EQ(maps, std::vector<int>{sc.endMap});
    }
    if (sc.arrival.x > 0) {
      EXPECT_EQ(arrived.x, sc.arrival.x * 32 - 16);
      EXPECT_EQ(arrived.z, sc.arrival.z * 24 - 12);
    }
    if (sc.eventId == 28) {
      EXPECT_EQ(r.party[0], 1);
    }
    progress = r.progress;
  }
  // Every floor of the player's scripts, in story order, none left out.
  EXPECT_EQ(floors, (std::vector<int>{10, 30, 40, 60, 70, 110, 120, 150, 160, 170, 180, 220, 230,
                                      240, 250, 260, 270, 290, 300, 310, 320, 330, 340, 350, 370,
                                      380}));
  EXPECT_EQ(progress, 380);
}

}  // namespace

namespace {

// A new game from the title, walked by the route bot along the sample world's
// ways while the decide, attack and guard bots play the scenes: the opening,
// the villager on map 4 (progress 20), the caller on map 1 and the scene at
// 20 with its battle on the village floor, the
// scene on map 11 (40), back to the villager on map 3 (50) whose map then
// plays its pictures (60), through the tunnel and the snow to map 19 (70),
// its villager (80), the pick-up (90) and the villager again (100), out of
// its east doorway into the scene of map 20 (110), up the stairs of the four
// shafts (maps 21 to 24, a fight on the way) and over the pass to the scene
// of map 26, which hands over to cut-scene map 400 and leaves the party on
// map 25 (120).
TEST_F(StoryChainRun, ANewGameWalkedFromTheTitleTalksAndFightsItsWayToProgress120) {
  const std::string source = SOURCE_ROOT;
  PlayrunOptions o;
  o.dataDir = sample_.string();
  o.start = "title";
  o.inputFile = (scratch_ / "title.txt").string();
  std::ofstream(o.inputFile) << "2 action\n3 -\n6 action\n7 -\n10 action\n11 -\n14 action\n15 -\n";
  o.bots = {"decide", "attack", "guard",
            std::string("route:") + source + "/tools/playrun/routes/new_game_to_120.txt"};
  o.frames = 61000;
  std::vector<int> events, maps;
  bool partyOfTheStory = true;
  int progressAt20 = -1;
  double lastX = 0, lastZ = 0;  // the field player in the last frame
  o.afterFrame = [&](int frame) {
    if (const C_chara* p = g_fieldPlayer.Get()) lastX = p->x, lastZ = p->z;
    if (g_eventId != kNoEvent && (events.empty() || events.back() != EventNumber(g_eventId)))
      events.push_back(EventNumber(g_eventId));
    if (maps.empty() || maps.back() != g_currentMap) maps.push_back(g_currentMap);
    if (g_storyProgress == 20 && progressAt20 < 0) progressAt20 = frame;
    if (!MembershipIsTheStorys()) partyOfTheStory = false;
  };
  std::string message;
  ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
  EXPECT_EQ(g_storyProgress, 120);
  EXPECT_EQ(g_currentMap, 25);
  EXPECT_EQ(lastX, 11 * 32 - 16);  // on the tile the hand-over leaves it on
  EXPECT_EQ(lastZ, 17 * 24 - 12);
  EXPECT_GT(progressAt20, 0);
  EXPECT_TRUE(partyOfTheStory);
  // The scene at 20 plays on the village's own floor, where the caller stands:
  // no fall, no re-entry.
  EXPECT_EQ(events, (std::vector<int>{28, 30, 29, 31, 32, 33, 34, 35, 36, 35, 37, 38}));
  EXPECT_EQ(maps, (std::vector<int>{0, 2, 1, 3, 4, 3, 1, 8, 9, 10, 11, 10, 9, 8, 1, 3, 1, 12, 13,
                                    14, 15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 26, 400, 25}));
}

}  // namespace
