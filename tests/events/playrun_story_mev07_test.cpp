// Chapter seven played on the sample world, scene by scene from each scene's
// trigger with the decide, attack and guard bots and the scenes' own actors:
// the story runs from 620 to 690 without a gap, the party the scenes break
// up and rebuild is the story's at every floor, the two scenes that end with
// a map change go on in the next scene on floor at their tile, and a save
// taken between two chained scenes is continued in the second.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "actors/kikuo.h"
#include "actors/save_records.h"
#include "core/game_state.h"
#include "core/party_table.h"
#include "core/scene.h"
#include "field/map.h"
#include "support/sample_run_fixture.h"
#include "support/story_chain.h"

namespace {

namespace fs = std::filesystem;

class ChapterSevenRun : public SampleRunTest {};

// Where the field player stands: x, the feet, and whether a block is under
// them at the depth of the tile it was sent to.
struct Standing {
  int map = -1;
  double x = 0, feet = 0;
  bool onBlock = false;
};

struct Tile {
  int map, x, y, z;
};

TEST_F(ChapterSevenRun, TheStoryRunsFrom620To690WithTheStorysPartyAtEveryFloor) {
  const struct Case {
    const char* name;
    std::string start;      // on or past each scene's trigger, at its progress
    int talkTo;             // the villager who starts the scene (-1: a trigger does)
    std::vector<int> events;
    int progress;           // where the story stands at the end
    std::vector<int> maps;  // in the order the party was on them
    Tile sentTo;            // where the map change put the player (map -1: none)
  } cases[] = {
      {"the tower", "map:271:12:16:10:620", -1, {97}, 630, {271}, {-1, 0, 0, 0}},
      {"the cloud village", "map:283:51:8:4:630", -1, {98}, 640, {283}, {-1, 0, 0, 0}},
      // The carpenter's reward raises the story to 650.
      {"the reward", "map:283:51:8:4:640", 97, {99}, 650, {283}, {-1, 0, 0, 0}},
      {"the parting", "map:287:16:9:21:650", -1, {100}, 660, {287}, {-1, 0, 0, 0}},
      {"the fall to the prison", "map:293:9:9:6:660", -1, {101, 102}, 670, {293, 295}, {295, 8, 9, 18}},
      {"the fire", "map:305:30:10:10:670", -1, {105}, 680, {305}, {-1, 0, 0, 0}},
      {"the leader's fall", "map:312:8:10:2:680", -1, {106, 107}, 690, {312, 294}, {294, 11, 9, 13}},
  };
  int progress = 620;  // each scene starts where the one before left the story
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChainScene s;
    s.start = c.start;
    s.talkTo = c.talkTo;
    s.bots = {"decide", "attack", "guard"};
    s.frames = 5000;
    s.party = "0:99,1:99,2:99,3:99";  // the tower's guardian falls in about 3000 frames
    std::vector<int> events, maps;
    bool partyOfTheStory = true;
    int lastProgress = -1;
    Standing last;  // at the end of the run
    s.eachFrame = [&](int frame) {
      if (frame == 0) SetPartyByStory();  // the party a save at the trigger gives
      if (g_eventId != kNoEvent && (events.empty() || events.back() != EventNumber(g_eventId)))
        events.push_back(EventNumber(g_eventId));
      if (maps.empty() || maps.back() != g_currentMap) maps.push_back(g_currentMap);
      // The party at every floor, and at the first frame.
      if (g_storyProgress != lastProgress && !MembershipIsTheStorys()) partyOfTheStory = false;
      lastProgress = g_storyProgress;
      if (const C_chara* p = g_fieldPlayer.Get(); p != nullptr && g_sceneState == SceneStateRun) {
        last.map = g_currentMap;
        last.x = p->x;
        last.feet = p->y + p->halfY;
        last.onBlock = g_map.CellAt(p->x, last.feet + 8, c.sentTo.z * 24 - 12).blockId >= 0;
      }
    };
    const ChainResult r = PlayScene(sample_, scratch_, s);
    ASSERT_EQ(r.exit, PlayrunFramesRan) << r.message;
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(maps, c.maps);
    EXPECT_GT(r.eventEndFrame, 0);
    EXPECT_EQ(r.finalEvent, 0);
    EXPECT_EQ(r.progress, c.progress);
    EXPECT_TRUE(partyOfTheStory);
    EXPECT_TRUE(MembershipIsTheStorys());
    EXPECT_EQ(c.start.substr(c.start.rfind(':') + 1), std::to_string(progress)) << "a gap";
    progress = c.progress;
    // Sent to another map, the player stands on floor at the tile's column
    // and row once the scene there is over.
    if (c.sentTo.map >= 0) {
      EXPECT_EQ(last.map, c.sentTo.map);
      EXPECT_EQ(last.x, c.sentTo.x * 32 - 16);
      EXPECT_EQ(last.feet, c.sentTo.y * 16);
      EXPECT_TRUE(last.onBlock);
    }
  }
  EXPECT_EQ(progress, 690);
}

// The save written as map 295 is entered, before the prison's scene raises the
// story, is continued from the title into that scene at progress 660.
TEST_F(ChapterSevenRun, ASaveBetweenTheFallAndThePrisonIsContinuedInThePrisonScene) {
  const fs::path data = scratch_ / "data";
  fs::create_directories(data / "data");
  for (const char* part : {"gazo", "oto", "csv"})
    fs::create_directory_symlink(fs::absolute(sample_ / part), data / part);
  ChainScene fall;
  fall.start = "map:293:9:9:6:660";
  fall.keepSaves = true;
  fall.frames = 2500;
  bool saved = false;
  int savedProgress = -1;
  fall.eachFrame = [&](int frame) {
    if (frame == 0) {
      g_saveId = 4242;  // a game under way has its save id
      SetPartyByStory();
    }
    if (!saved && g_currentMap == 295 && g_fieldPlayer) {
      saved = SaveGame(SaveKindSavePoint);
      savedProgress = g_storyProgress;
    }
  };
  const ChainResult first = PlayScene(data, scratch_, fall);
  ASSERT_EQ(first.exit, PlayrunFramesRan) << first.message;
  ASSERT_TRUE(saved);
  EXPECT_EQ(savedProgress, 660);

  ChainScene load;
  load.start = "load:0";
  load.keepSaves = true;
  load.frames = 900;
  int progressAtLoad = -1;
  load.eachFrame = [&](int frame) {
    if (frame == 0) progressAtLoad = g_storyProgress;
  };
  const ChainResult loaded = PlayScene(data, scratch_, load);
  ASSERT_EQ(loaded.exit, PlayrunFramesRan) << loaded.message;
  EXPECT_EQ(progressAtLoad, 660);
  EXPECT_EQ(loaded.eventIdSeen, 102);
  EXPECT_EQ(loaded.map, 295);
  EXPECT_EQ(loaded.progress, 670);
  EXPECT_EQ(loaded.party[1], 1);
  EXPECT_EQ(loaded.party[0], 0);
}

}  // namespace
