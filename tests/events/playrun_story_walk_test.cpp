// Chapter five walked from a save, as a player who saved at 380 goes on: the
// save is taken at the save point of map 159 with the party the story gives
// there, the run continues it from the title's load, and the route bot walks
// the village and the two ways out to the fights while the decide, attack
// and guard bots play every scene, to the fight on map 201 and the party's
// return to map 160 at 480.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/party_table.h"
#include "support/sample_run_fixture.h"
#include "support/story_chain.h"

namespace {

namespace fs = std::filesystem;

class StoryWalkRun : public StoryChainTest {};

TEST_F(StoryWalkRun, ASaveAt380IsWalkedTalkedAndFoughtTo480) {
  const fs::path data = DataFolderWithOwnSaves();  // the save stays between the two runs

  // The save: at the save point of the chapter's first village map, with the
  // three members of 380 at the levels chapter four leaves them.
  ChainScene save;
  save.map = 159;
  save.x = 63;
  save.y = 11;
  save.z = 19;
  save.progress = 380;
  save.party = "0:50,1:50,2:50";
  const std::string toTheSavePoint = (scratch_ / "save.txt").string();
  std::ofstream(toTheSavePoint) << "159 63 20 talk\n";
  save.bots = {"decide", "route:" + toTheSavePoint};
  save.keepSaves = true;
  save.frames = 600;
  save.eachFrame = [](int frame) {
    if (frame == 0) g_saveId = 4242;  // a game under way has its save id
  };
  const ChainResult saved = PlayScene(data, scratch_, save);
  ASSERT_EQ(saved.exit, PlayrunFramesRan) << saved.message;
  EXPECT_EQ(saved.eventIdSeen, 18) << saved.eventEndFrame;
  ASSERT_TRUE(fs::exists(data / "data" / "savedata000.dat"));

  ChainScene walk;
  walk.start = "load:0";
  walk.keepSaves = true;
  walk.bots = {"decide", "attack", "guard",
               std::string("route:") + SOURCE_ROOT + "/tools/playrun/routes/save_380_to_480.txt"};
  walk.frames = 74000;
  std::vector<int> events, floors;
  bool partyOfTheStory = true;
  walk.eachFrame = [&](int) {
    if (g_eventId != kNoEvent && (events.empty() || events.back() != EventNumber(g_eventId)))
      events.push_back(EventNumber(g_eventId));
    if (floors.empty() || floors.back() != g_storyProgress) floors.push_back(g_storyProgress);
    if (!MembershipIsTheStorys()) partyOfTheStory = false;
  };
  const ChainResult r = PlayScene(data, scratch_, walk);
  ASSERT_EQ(r.exit, PlayrunFramesRan) << r.message;
  // Arrival, the fall, the asks, the seller, the pick-up, the baker, the
  // fight on 183, the baker leading on 184 and the fight on 201.
  EXPECT_EQ(events, (std::vector<int>{67, 68, 69, 70, 71, 69, 72, 73, 74, 75}));
  std::vector<int> story = StoryFloors(save.progress, 480);  // every floor of the chapter, in order
  story.insert(story.begin(), save.progress);
  EXPECT_EQ(floors, story);
  EXPECT_TRUE(partyOfTheStory);
  EXPECT_EQ(r.finalEvent, 0);
  EXPECT_EQ(r.map, 160);
  EXPECT_EQ(r.party[3], 1);  // the baker, since 450
}

}  // namespace
