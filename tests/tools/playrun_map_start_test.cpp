// playrun's map start: map M entered as a field scene from its room file, at
// story progress P, with the camera on the tile; bad arguments exit with 2.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/exit_table.h"
#include "core/game_state.h"
#include "core/obj.h"
#include "core/scene.h"
#include "field/map.h"
#include "field/map_info.h"
#include "tools/playrun.h"

namespace fs = std::filesystem;

namespace {

class PlayrunMapStart : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = fs::temp_directory_path() /
               ("playrun_map_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(scratch_);
    for (const char* sub : {"gazo", "oto", "csv", "data"}) fs::create_directories(scratch_ / sub);
  }
  void TearDown() override { fs::remove_all(scratch_); }

  // Map 1 (76 x 18 x 60): a floor of block 10 in row 14 on every level.
  void WriteMapOneRoom() {
    std::string room;
    for (int y = 0; y < 18; ++y)
      for (int x = 0; x < 76; ++x) {
        for (int z = 0; z < 60; ++z) {
          if (z > 0) room += '|';
          room += y == 14 ? "0#10" : "0";
        }
        room += x + 1 < 76 ? ',' : '\n';
      }
    std::ofstream(scratch_ / "csv" / "00sizukani_a.csv", std::ios::binary) << room;
  }

  PlayrunOptions Options(const std::string& start) const {
    PlayrunOptions o;
    o.dataDir = scratch_.string();
    o.frames = 3;
    o.start = start;
    return o;
  }

  fs::path scratch_;
  std::string message_;
};

TEST_F(PlayrunMapStart, EntersTheMapFromItsRoomWithTheCameraOnTheTile) {
  WriteMapOneRoom();
  PlayrunOptions o = Options("map:1:43:12:56:40");
  int sceneState = -1;
  o.afterFrame = [&](int) { sceneState = g_sceneState; };
  ASSERT_EQ(RunPlayrun(o, &message_), PlayrunFramesRan) << message_;
  EXPECT_EQ(sceneState, SceneStateRun);
  EXPECT_EQ(g_currentMap, 1);
  EXPECT_EQ(g_storyProgress, 40);
  EXPECT_EQ(g_map.stripCount, 18 * 60);
  EXPECT_EQ(g_map.CellAtIndex(20, 14, 30).blockId, 10);
  // The tile's point (43 x 32 - 16, 12 x 16 - 8, 56 x 24 - 12) at the screen's middle.
  EXPECT_EQ(g_cameraX, 43 * 32 - 16 - 256);
  EXPECT_EQ(g_cameraY - g_cameraZ, (12 * 16 - 8) - (56 * 24 - 12) - 192);
  EXPECT_EQ(g_arrivalExit.x, 43);
  EXPECT_EQ(g_arrivalExit.arrivalPending, 1);
  EXPECT_EQ(g_arrivalExit.present, 0);
}

TEST_F(PlayrunMapStart, AMapOrEventStartIsAGameUnderWayWithASaveId) {
  // Without one a save point's record would read back as an empty slot.
  WriteMapOneRoom();
  for (const char* start : {"map:1:43:12:56:40", "map:1:40", "event:18:1:43:12:56:40"}) {
    SCOPED_TRACE(start);
    ASSERT_EQ(RunPlayrun(Options(start), &message_), PlayrunFramesRan) << message_;
    EXPECT_GE(g_saveId, 1);
    EXPECT_LE(g_saveId, 10000000);
  }
}

TEST_F(PlayrunMapStart, WithoutATileTheMapIsEnteredAsAHandOverLeavesIt) {
  WriteMapOneRoom();
  PlayrunOptions o = Options("map:1:40");
  g_arrivalExit = ExitRecord{};
  bool cameraHolder = false;
  o.afterFrame = [&](int) {
    for (const C_obj* obj : g_liveObjectList) cameraHolder |= obj->name == "playrunCamera";
  };
  ASSERT_EQ(RunPlayrun(o, &message_), PlayrunFramesRan) << message_;
  EXPECT_EQ(g_currentMap, 1);
  EXPECT_EQ(g_storyProgress, 40);
  EXPECT_EQ(g_arrivalExit.arrivalPending, 0);  // no arrival left for a player
  EXPECT_FALSE(cameraHolder);
}

TEST_F(PlayrunMapStart, ATileWhereThePlayerWouldNotComeToRestIsRefusedAsABadStart) {
  // Map 1 with a floor of block 10 in row 14 under columns 0..37 only, and
  // the room's player at column 10.
  std::string room;
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 76; ++x) {
      for (int z = 0; z < 60; ++z) {
        if (z > 0) room += '|';
        room += y == 13 && x == 10 && z == 30 ? "vizov:0" : y == 14 && x < 38 ? "0#10" : "0";
      }
      room += x + 1 < 76 ? ',' : '\n';
    }
  std::ofstream(scratch_ / "csv" / "00sizukani_a.csv", std::ios::binary) << room;
  const struct {
    const char* start;
    bool refused;
  } cases[] = {
      {"map:1:20:12:30", false},            // above the floor: falls onto it
      {"map:1:20:15:30", false},            // in the floor: stands on it
      {"map:1:50:12:30", true},             // over no floor: would fall for ever
      {"map:1:77:12:30", true},             // beyond the east side
      {"map:1:20:12:61:40", true},          // beyond the far side
      {"event:1:1:50:12:30", true},         // the event start enters the map the same way
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    fs::remove_all(scratch_ / "data");
    fs::create_directories(scratch_ / "data");
    const int status = RunPlayrun(Options(c.start), &message_);
    if (!c.refused) {
      EXPECT_EQ(status, PlayrunFramesRan) << message_;
      continue;
    }
    EXPECT_EQ(status, PlayrunBadArguments);
    EXPECT_NE(message_.find("map start: on map 1 the player at tile"), std::string::npos) << message_;
    // Refused before the game under way is made: no side record written.
    EXPECT_TRUE(fs::is_empty(scratch_ / "data"));
  }
}

TEST_F(PlayrunMapStart, BadArgumentsSayWhyAndExitWithTwo) {
  const char* starts[] = {"map", "map:1:2:3", "map:1:2:3:4:5:6", "map:412:1:1:1", "map:-1:1:1:1",
                          "map:1:a:1:1", "map:1:1:1:1:900", "map:1::1:1", "map:1:99999999999:1:1",
                          "map:1:900"};
  for (const char* start : starts) {
    SCOPED_TRACE(start);
    EXPECT_EQ(RunPlayrun(Options(start), &message_), PlayrunBadArguments);
    EXPECT_NE(message_.find("map start"), std::string::npos) << message_;
  }
}

}  // namespace
