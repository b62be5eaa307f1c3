// The field player's exits played through the real game with playrun's map
// start and scripted buttons: an exit to another map with its automatic save,
// the way back restoring the kept map, and a new game walking out of the
// house. Needs the sample data (skipped without it).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "actors/kikuo.h"
#include "actors/save_records.h"
#include "core/exit_table.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "field/map.h"
#include "support/sample_run_fixture.h"
#include "tools/playrun.h"

namespace fs = std::filesystem;

namespace {

class PlayrunFieldExits : public SampleRunTest {
 protected:

  PlayrunOptions Options(const std::string& start, int frames, const std::string& input) {
    PlayrunOptions o;
    o.dataDir = sample_.string();
    o.start = start;
    o.frames = frames;
    o.inputFile = (scratch_ / "input.txt").string();
    std::ofstream(o.inputFile) << input;
    return o;
  }

  static C_kikuo* Player() { return dynamic_cast<C_kikuo*>(g_fieldPlayer.Get()); }

  std::string message_;
};

TEST_F(PlayrunFieldExits, WalkingLeftOnMapFiveTakesExitZeroToMapOneAndSaves) {
  // Tile (2, 4, 7) stands just right of exit 0, a doorway on the left edge.
  PlayrunOptions o = Options("map:5:2:4:7:120", 200, "10 left\n");
  int arrivedAt = -1, exitIndex = -1, facing = -1;
  double x = 0, z = 0;
  SaveRecord saved;
  bool savedRead = false;
  o.afterFrame = [&](int frame) {
    C_kikuo* p = Player();
    if (g_currentMap == 5 && p != nullptr && p->exitTaken == 1 && !savedRead) {
      exitIndex = p->exitIndex;
      savedRead = ReadSaveRecordFile(SaveKindAutosave, g_saveSlot, saved);
    }
    // The new player: the one that left map 5 lives on until the scene is cleared.
    if (g_currentMap == 1 && p != nullptr && p->exitTaken == 0 && arrivedAt < 0) {
      arrivedAt = frame;
      facing = FacingIndex(p->facing);
      x = p->x;
      z = p->z;
    }
  };
  ASSERT_EQ(RunPlayrun(o, &message_), PlayrunFramesRan) << message_;
  EXPECT_EQ(exitIndex, 0);
  ASSERT_TRUE(savedRead);
  EXPECT_EQ(saved.startMap, 1);
  EXPECT_EQ(saved.arrival.destinationMap, g_exitTable[1][1].destinationMap);
  EXPECT_EQ(saved.arrival.x, g_exitTable[1][1].x);
  EXPECT_EQ(saved.arrival.arrivalPending, 1);
  ASSERT_GE(arrivedAt, 0) << "never reached map 1";
  EXPECT_EQ(facing, FacingIndex(kFacingLeft));
  // Just left of map 1's exit 1, a doorway on its right edge at column 77.
  const ExitRecord& e = g_exitTable[1][1];
  EXPECT_DOUBLE_EQ(x, e.x * 32 - 16 - 12 - 16 - 8);
  EXPECT_DOUBLE_EQ(z, e.z * 24 - 12 - 12);
}

TEST_F(PlayrunFieldExits, BackAndForthRestoresMapOneFromItsKeptSlot) {
  // To map 1, then right through its exit 1 back to map 5, then left again.
  PlayrunOptions o = Options("map:5:2:4:7:120", 420, "10 left\n120 right\n250 left\n");
  std::vector<int> maps;
  int keptSlotsOfMapOne = 0;
  o.afterFrame = [&](int) {
    if (maps.empty() || maps.back() != g_currentMap) maps.push_back(g_currentMap);
    keptSlotsOfMapOne = 0;
    for (const SavedMapState& s : g_map.savedMaps) keptSlotsOfMapOne += s.mapIndex == 1;
  };
  ASSERT_EQ(RunPlayrun(o, &message_), PlayrunFramesRan) << message_;
  ASSERT_GE(maps.size(), 4u);
  EXPECT_EQ(maps[1], 1);
  EXPECT_EQ(maps[2], 5);
  EXPECT_EQ(maps[3], 1);
  EXPECT_EQ(keptSlotsOfMapOne, 1);
}

TEST_F(PlayrunFieldExits, ANewGameWalksOutOfTheHouseToMapOne) {
  // The house's door (exit 5 of map 2) lies left of and toward the viewer
  // from the new game's tile (27, 5, 10); the house after the opening scene
  // (progress 10), which a new game plays first.
  PlayrunOptions o = Options("map:2:27:5:10:10", 260, "30 down+left\n50 down\n");
  double startX = 0, startZ = 0;
  bool reachedMapOne = false;
  o.afterFrame = [&](int) {
    C_kikuo* p = Player();
    if (g_currentMap == 2 && p != nullptr && startX == 0) {
      startX = p->x;
      startZ = p->z;
    }
    if (g_currentMap == 1 && p != nullptr && p->exitTaken == 0) reachedMapOne = true;
  };
  ASSERT_EQ(RunPlayrun(o, &message_), PlayrunFramesRan) << message_;
  EXPECT_DOUBLE_EQ(startX, 27 * 32 - 16);
  EXPECT_DOUBLE_EQ(startZ, 10 * 24 - 12);
  EXPECT_TRUE(reachedMapOne);
}

}  // namespace
