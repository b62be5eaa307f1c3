// The arrival check refuses no place of the sample world a player can arrive
// at: a save that arrives by any exit, or in front of any save point, with
// any character leading, is a start of play; and the check leaves the game as
// it found it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "actors/arrival_check.h"
#include "actors/save_records.h"
#include "core/chapters.h"
#include "core/exit_table.h"
#include "core/game_state.h"
#include "core/obj.h"
#include "field/map.h"
#include "platform/platform.h"
#include "support/sample_run_fixture.h"
#include "tools/playrun.h"

namespace {

namespace fs = std::filesystem;

class ArrivalCheckWorld : public SampleRunTest {
 protected:
  void SetUp() override {
    SampleRunTest::SetUp();
    if (IsSkipped()) return;
    // A first run starts the game, which builds the map and exit tables; the
    // checks then read the sample rooms from the working directory.
    PlayrunOptions o;
    o.dataDir = DataFolderWithOwnSaves().string();
    o.frames = 1;
    std::string message;
    ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
    home_ = fs::current_path();
    fs::current_path(sample_);
  }
  void TearDown() override {
    if (!home_.empty()) fs::current_path(home_);
    SampleRunTest::TearDown();
  }
  fs::path home_;
};

// A record of the game in progress, as the automatic save of an exit or a
// save at a save point writes it: all four characters in the party, `leader`
// leading.
SaveRecord RecordArriving(int map, const ExitRecord& arrival, int leader) {
  SaveRecord r;
  r.saveId = 777;
  r.leader = leader;
  r.startMap = map;
  r.storyProgress = 450;
  r.arrival = arrival;
  r.arrival.arrivalPending = 1;
  return r;
}

TEST_F(ArrivalCheckWorld, EveryExitArrivalAndSavePointOfTheWorldIsAPlayableStart) {
  int checked = 0;
  for (const int leader : {0, 2, 3}) {  // character 1 has character 0's box
    for (int i = 0; i < kWorldExitRowCount; ++i) {
      const ExitRow& from = kWorldExitRows[i];
      if (from.destinationMap < 1 || from.destinationMap > 399) continue;  // field maps only
      const ExitRecord& arrival = g_exitTable[from.destinationMap][from.destinationExit];
      EXPECT_TRUE(IsPlayableStart(RecordArriving(from.destinationMap, arrival, leader)))
          << "leader " << leader << ": map " << from.map << " exit " << from.exit << " to map "
          << from.destinationMap;
      ++checked;
    }
    for (int map = 1; map <= 399; ++map) {
      const MapInfoRecord m = GetMapInfo(map);
      if (m.savePointX < 1 || m.savePointY < 1 || m.savePointZ < 1) continue;
      // As a save at the point leaves it: two levels nearer, a bare tile.
      const ExitRecord arrival{-1, -1, m.savePointX, m.savePointY, m.savePointZ - 2, 0, 0, 0, 0, 1, 0};
      EXPECT_TRUE(IsPlayableStart(RecordArriving(map, arrival, leader)))
          << "leader " << leader << ": the save point of map " << map;
      ++checked;
    }
  }
  EXPECT_GT(checked, 3 * 500);
}

TEST_F(ArrivalCheckWorld, TheMapInMemoryTheLiveListAndTheStoryStayAsTheyWere) {
  // Map 1 in memory, as the map is while a save is continued from a field
  // scene's title; the check reads a larger map and puts map 1 back.
  g_currentMap = 1;
  LoadMapCsvWith([](std::string, double, double, double) {});
  const auto cellsOfMap = [] {
    const MapExtent e = CurrentMapExtent();
    std::vector<int> cells;
    for (int z = 0; z < e.sizeZ; ++z)
      for (int y = 0; y < e.sizeY; ++y)
        for (int x = 0; x < e.sizeX; ++x) {
          const MapCell c = g_map.CellAtIndex(x, y, z);
          cells.push_back(c.blockId * 4 + c.variant);
        }
    for (int z = 0; z < e.sizeZ; ++z)
      for (int x = 0; x < e.sizeX; ++x) cells.push_back(g_map.MarkerAt(x, z).markerRow);
    return cells;
  };
  const std::vector<int> before = cellsOfMap();
  std::vector<DrawStrip> strips(g_map.strips, g_map.strips + g_map.stripCount);
  const int nextId = g_nextObjectId;
  const int story = g_storyProgress;
  const int leader = g_controlledMember;
  const std::vector<int> flags(std::begin(g_eventFlags), std::end(g_eventFlags));
  C_obj scenery;  // an object of the scene the check must leave alone
  g_liveObjectList.push_back(&scenery);
  const ObjectList objects = g_liveObjectList;
  const ExitRecord arrival = g_arrivalExit;
  const RandomDraws draws = SaveRandomDraws();
  const int nextDraw = RandomUpTo(1000000);
  RestoreRandomDraws(draws);
  // Each check builds its map with the room's objects and a field player (on
  // map 295 also the crystal the map table places) and deletes them again.
  const ExitRow& row = kWorldExitRows[0];
  ASSERT_NE(row.destinationMap, 1);
  EXPECT_TRUE(ArrivalLandsOnMap(row.destinationMap, g_exitTable[row.destinationMap][row.destinationExit], 2,
                                ArrivalStory{700, nullptr}));
  // Map 295's way back from map 296 arrives beside the crystal.
  const ExitRow* back = nullptr;
  for (int i = 0; i < kWorldExitRowCount; ++i)
    if (kWorldExitRows[i].map == 296 && kWorldExitRows[i].destinationMap == 295) back = &kWorldExitRows[i];
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(ArrivalLandsOnMap(295, g_exitTable[295][back->destinationExit], 0, ArrivalStory{700, nullptr}));
  EXPECT_EQ(g_currentMap, 1);
  EXPECT_EQ(g_storyProgress, story);
  EXPECT_EQ(g_nextObjectId, nextId);
  EXPECT_EQ(g_controlledMember, leader);
  EXPECT_EQ(std::vector<int>(std::begin(g_eventFlags), std::end(g_eventFlags)), flags);
  EXPECT_EQ(g_liveObjectList, objects);
  g_liveObjectList.remove(&scenery);
  EXPECT_EQ(g_arrivalExit.x, arrival.x);
  EXPECT_EQ(g_arrivalExit.arrivalPending, arrival.arrivalPending);
  EXPECT_EQ(RandomUpTo(1000000), nextDraw);
  EXPECT_EQ(cellsOfMap(), before);
  ASSERT_EQ(g_map.stripCount, static_cast<int>(strips.size()));
  for (size_t i = 0; i < strips.size(); ++i) {
    EXPECT_EQ(g_map.strips[i].row, strips[i].row);
    EXPECT_EQ(g_map.strips[i].depthKey, strips[i].depthKey);
  }
}

}  // namespace
