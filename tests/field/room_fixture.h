// Rooms for the field-map tests: map records reshaped to small sizes, room
// files written into a private ./csv of the test's own working folder, and the
// object names a load hands to the factory, recorded in order.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/game_state.h"
#include "core/scene.h"
#include "field/map.h"
#include "field/map_info.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/game_fixture.h"

// One call the loader made to the object factory: the object name and the position it passed.
struct SpawnCall {
  std::string name;
  double x, y, z;
};

class RoomTest : public GameFixture {
 protected:
  // The map index every test reshapes and loads; SetUp makes it the current map.
  static constexpr int kRoomMap = 5;

  void SetUp() override {
    GameFixture::SetUp();
    home_ = std::filesystem::current_path();
    // The folder name joins the process id and the test name, so parallel runs and separate tests
    // never share room files.
    folder_ = std::filesystem::temp_directory_path() /
              ("room_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "csv");
    // The loader reads relative csv/ paths, so the working folder moves into the private folder.
    // Kept slots are cleared because g_map outlives each test.
    std::filesystem::current_path(folder_);
    ForgetKeptMaps();
    Calls().clear();
    g_currentMap = kRoomMap;
    g_flatMap = 0;
  }

  void TearDown() override {
    // Moves back to the original folder before deleting the private one, so later tests resolve
    // relative paths from where they began.
    std::filesystem::current_path(home_);
    std::filesystem::remove_all(folder_);
    ForgetKeptMaps();
    GameFixture::TearDown();
  }

  // A mapIndex of -1 marks a slot as empty, and nextSavedSlot 0 makes the next kept map take slot
  // 0.
  static void ForgetKeptMaps() {
    for (SavedMapState& s : g_map.savedMaps) {
      s.mapIndex = -1;
      s.spawns.clear();
      s.stripCount = 0;
    }
    g_map.nextSavedSlot = 0;
  }

  // Gives map `map` a room file name and a size.
  static MapInfoRecord& Shape(int map, const std::string& room, int sx, int sy, int sz, int keep = 0) {
    MapInfoRecord& r = g_mapInfoTable[map];
    r.roomName = room;
    r.sizeX = sx;
    r.sizeY = sy;
    r.sizeZ = sz;
    // topSolid is reset to 0, so cells above the map read -1 unless a test sets it.
    r.keepParsed = static_cast<unsigned char>(keep);
    r.topSolid = 0;
    return r;
  }

  static void WriteRoom(const std::string& room, const std::string& bytes) {
    // Binary mode writes the bytes exactly, so CR and LF reach the loader as the test gives them.
    std::ofstream out("csv/" + room + ".csv", std::ios::binary);
    out << bytes;
  }

  // A function-local static, because Record is passed as a plain callback without an object; SetUp
  // clears it before each test.
  static std::vector<SpawnCall>& Calls() {
    static std::vector<SpawnCall> calls;
    return calls;
  }
  static void Record(std::string name, double x, double y, double z) { Calls().push_back({name, x, y, z}); }

  static void Load() { LoadMapCsvWith(Record); }

  // Scene entry's choice: a kept slot of this map, or its room file.
  static void Enter(int map) {
    g_currentMap = map;
    // Slot 0 is checked before slot 1. A map found in neither is read from its room file.
    if (g_map.savedMaps[0].mapIndex == map)
      RestoreSavedMapWith(0, Record);
    else if (g_map.savedMaps[1].mapIndex == map)
      RestoreSavedMapWith(1, Record);
    else
      LoadMapCsvWith(Record);
  }

  static MapCell Cell(int x, int y, int z) { return g_map.CellAtIndex(x, y, z); }

 private:
  std::filesystem::path home_, folder_;
};

// Equality and printing for cells and markers, so EXPECT_EQ can compare them and show both sides
// on failure.
inline bool operator==(const MapCell& a, const MapCell& b) {
  return a.blockId == b.blockId && a.variant == b.variant;
}
inline std::ostream& operator<<(std::ostream& os, const MapCell& c) {
  return os << "{" << c.blockId << ", " << c.variant << "}";
}
inline bool operator==(const ColumnMarker& a, const ColumnMarker& b) {
  return a.markerRow == b.markerRow && a.markerKind == b.markerKind;
}
inline std::ostream& operator<<(std::ostream& os, const ColumnMarker& m) {
  return os << "{" << m.markerRow << ", " << m.markerKind << "}";
}
