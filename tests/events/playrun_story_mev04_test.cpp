// Chapter four played on the sample world: entering the village of map 113
// at progress 330 starts the rhythm game's invitation, the decide bot takes
// it, the rhythm bot plays the song on map 117, and the party is back on map
// 113 with the result in the state log, where the return scene raises the
// story. Needs the sample data (skipped without it).
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/party_table.h"
#include "support/sample_run_fixture.h"
#include "support/story_chain.h"
#include "tools/playrun.h"

namespace {

class StoryMev04Run : public SampleRunTest {};

TEST_F(StoryMev04Run, TheInvitationSendsThePartyToTheRhythmGameAndBackToMap113) {
  PlayrunOptions o;
  o.dataDir = sample_.string();
  o.start = "map:113:6:10:7:330";  // entering the village starts the invitation
  o.bots = {"decide", "rhythm:0"};
  o.frames = 9000;
  o.stateFile = (scratch_ / "state.jsonl").string();
  std::vector<int> events;       // in the order they started
  bool partyOfTheStory = true;   // at every frame
  o.afterFrame = [&](int frame) {
    if (frame == 0) SetPartyByStory();  // a game under way has the party of its chapter
    if (g_eventId != kNoEvent && (events.empty() || events.back() != EventNumber(g_eventId)))
      events.push_back(EventNumber(g_eventId));
    if (!MembershipIsTheStorys()) partyOfTheStory = false;
  };
  std::string message;
  ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
  EXPECT_EQ(events, (std::vector<int>{58, 59}));
  EXPECT_TRUE(partyOfTheStory);

  std::vector<nlohmann::json> lines;
  std::ifstream in(o.stateFile);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_FALSE(lines.empty());
  std::vector<int> maps;  // in the order the party was on them
  const nlohmann::json* rhythm = nullptr;
  const nlohmann::json* back = nullptr;
  for (const nlohmann::json& j : lines) {
    const int map = j["map"];
    if (maps.empty() || maps.back() != map) maps.push_back(map);
    if (!j["rhythm"].is_null()) rhythm = &j;
    if (back == nullptr && maps.size() == 3 && !j["player"].is_null()) back = &j;
  }
  EXPECT_EQ(maps, (std::vector<int>{113, 117, 113}));
  ASSERT_NE(rhythm, nullptr);
  EXPECT_EQ((*rhythm)["rhythm"]["misses"], 0);
  EXPECT_EQ((*rhythm)["rhythm"]["result"], 0);  // the first try has no result
  EXPECT_EQ((*rhythm)["progress"], 340);
  ASSERT_NE(back, nullptr);  // arrived on the rhythm game's way back
  EXPECT_EQ((*back)["player"]["x"], 6 * 32 - 16);
  EXPECT_EQ((*back)["player"]["z"], 7 * 24 - 12);
  EXPECT_EQ(lines.back()["map"], 113);
  EXPECT_EQ(lines.back()["progress"], 350);  // the return scene ran
}

}  // namespace

namespace {

// The later scenes of the chapter, each from its own start, played by the
// decide and attack bots with a party strong enough for the set battles.
TEST_F(StoryMev04Run, ThePrizeTheFightsAndTheHandOverToMap404PlayOnTheSampleWorld) {
  struct Case {
    const char* name;
    std::string start;
    std::vector<std::string> bots;
    int frames;
    int event, progress;
    std::vector<int> maps;  // in the order the party was on them
    int item1;              // count of item 1 at the end
  };
  const Case cases[] = {
      // A replay at difficulty 1 played without a miss: the prize of result 3.
      {"prize", "rhythm:1:360", {"decide", "rhythm:0"}, 7600, 61, 360, {117, 113}, 1},
      {"map 129", "event:63:129:8:2:7:360", {"decide", "attack"}, 6500, 63, 370, {129}, 0},
      // Past the line of the trigger: the scene starts on arrival; the cut
      // scene of map 404 hands the party on to map 129 within the frames.
      {"map 143", "map:143:12:5:14:370", {"decide", "attack"}, 7600, 66, 380, {143, 404, 129}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChainScene s;
    s.start = c.start;
    s.bots = c.bots;
    s.frames = c.frames;
    if (c.start.rfind("rhythm", 0) != 0) s.party = "0:50,1:50,2:50";  // the game takes none
    std::vector<int> maps;
    bool partyOfTheStory = true;
    s.eachFrame = [&](int frame) {
      if (frame == 0) {
        SetPartyByStory();
        std::fill(std::begin(g_itemCounts), std::end(g_itemCounts), 0);
      }
      if (maps.empty() || maps.back() != g_currentMap) maps.push_back(g_currentMap);
      if (!MembershipIsTheStorys()) partyOfTheStory = false;
      if (frame + 1 == c.frames) {
        EXPECT_EQ(g_itemCounts[1], c.item1);
      }
    };
    const ChainResult r = PlayScene(sample_, scratch_, s);
    ASSERT_EQ(r.exit, PlayrunFramesRan) << r.message;
    EXPECT_EQ(r.eventIdSeen, c.event);
    EXPECT_EQ(r.progress, c.progress);
    EXPECT_EQ(maps, c.maps);
    EXPECT_TRUE(partyOfTheStory);
    if (c.event != 66) {
      EXPECT_GT(r.eventEndFrame, 0);  // 66 ends by the scene change
    }
  }
}

}  // namespace
