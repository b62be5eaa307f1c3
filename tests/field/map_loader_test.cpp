// Room files: level texts, markers, object names, kept maps and strip order.
#include <algorithm>
#include <random>

#include "field/room_fixture.h"

namespace {

using MapLoader = RoomTest;

TEST_F(MapLoader, LevelTextsGiveTheirCells) {
  const struct {
    const char* label;
    std::string level;
    MapCell cell;
    const char* spawned;  // nullptr: no object
  } cases[] = {
      {"plain number", "12", {12, -1}, nullptr},
      {"zero", "0", {-1, -1}, nullptr},
      {"double zero", "00", {0, -1}, nullptr},
      {"water", "1#1200", {1200, 1}, nullptr},
      {"variant first, CR", "0#305\r", {305, 0}, nullptr},
      {"zero with CR", "0\r", {-1, -1}, nullptr},
      {"empty", "", {-1, -1}, nullptr},
      {"minus one", "-1", {-1, -1}, nullptr},
      {"named", "vizov:0#305", {305, 0}, "vizov"},
      {"named plain number", "mrbt001:7", {7, -1}, "mrbt001"},
      {"name and nothing", "name:", {0, -1}, "name"},
      {"colon past 20 characters", "averyveryverylongname:0#305", {0, -1}, nullptr},
      {"over-long block text", "2#0000000000000000000000007", {0, 2}, nullptr},
      {"number past 19 characters", "00000000000000000000005", {0, -1}, nullptr},
      {"name and colon in 20 characters", "abcdefghijklmnopqr:7", {7, -1}, "abcdefghijklmnopqr"},
      {"huge number", "0#99999999999999", {INT_MAX, 0}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Shape(kRoomMap, "room", 1, 1, 1);
    WriteRoom("room", c.level + "\n");
    Calls().clear();
    Load();
    EXPECT_EQ(Cell(0, 0, 0), c.cell);
    if (c.spawned == nullptr) {
      EXPECT_TRUE(Calls().empty());
    } else {
      ASSERT_EQ(Calls().size(), 1u);
      EXPECT_EQ(Calls()[0].name, c.spawned);
      EXPECT_EQ(Calls()[0].x, 16);
      EXPECT_EQ(Calls()[0].y, 8);
      EXPECT_EQ(Calls()[0].z, 12);
    }
  }
}

TEST_F(MapLoader, CellsFillRowsAndLevelsWithCarriageReturnsAndShortCells) {
  Shape(kRoomMap, "room", 2, 2, 3);
  // CR LF line ends; a last level that is only the CR; a short cell; the last
  // cell of the file has no separator.
  WriteRoom("room", "0#1|0#2|0#3,3#9|\r\n0#4,0#5|0#6|0#7");
  Load();
  const struct {
    int x, y, z;
    MapCell cell;
  } cases[] = {
      {0, 0, 0, {1, 0}},   {0, 0, 1, {2, 0}},  {0, 0, 2, {3, 0}},   {1, 0, 0, {9, 3}},
      {1, 0, 1, {0, -1}},  {1, 0, 2, {-1, -1}}, {0, 1, 0, {4, 0}},  {0, 1, 1, {-1, -1}},
      {0, 1, 2, {-1, -1}}, {1, 1, 0, {5, 0}},  {1, 1, 1, {6, 0}},   {1, 1, 2, {7, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << "," << c.z);
    EXPECT_EQ(Cell(c.x, c.y, c.z), c.cell);
  }
  EXPECT_EQ(g_map.stripCount, 6);
}

TEST_F(MapLoader, ACellOf2000BytesIsCutAndTheNextCellGoesOnFromThere) {
  Shape(kRoomMap, "room", 2, 1, 1);
  WriteRoom("room", std::string(1999, 'x') + "7" + "12,\n");
  Load();
  EXPECT_EQ(Cell(0, 0, 0), (MapCell{0, -1}));
  EXPECT_EQ(Cell(1, 0, 0), (MapCell{12, -1}));
}

TEST_F(MapLoader, RandomBytesLoadWithoutHarm) {
  std::mt19937 random(7);
  const char alphabet[] = "0123456789#|:,\n\r-vizo ";
  for (int round = 0; round < 20; ++round) {
    Shape(kRoomMap, "room", 16, 8, 6, round % 2);
    std::string bytes;
    for (int i = 0; i < 6000; ++i)
      bytes.push_back(round % 3 == 0 ? static_cast<char>(random() & 0xFF)
                                     : alphabet[random() % (sizeof(alphabet) - 1)]);
    WriteRoom("room", bytes);
    Load();
    EXPECT_EQ(g_map.stripCount, 8 * 6);
  }
}

TEST_F(MapLoader, BlocksFiveAndSixMarkTheirColumns) {
  // One column (x 0, z 0) of a 1 x 12 x 1 map, rows listed top to bottom.
  const struct {
    const char* label;
    std::vector<const char*> rows;
    ColumnMarker marker;
  } cases[] = {
      {"block 6 in rows 2 and 4", {"0", "0", "0#6", "0", "0#6", "0", "0", "0", "0", "0", "0", "0"}, {4, 6}},
      {"block 5 after block 6", {"0", "0", "0", "0#6", "0", "0", "0", "0#5", "0", "0#6", "0", "0"}, {11, 5}},
      {"no marker block", {"0", "0#1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, {-1, -1}},
      {"block 6 of variant 2 is no marker", {"2#6", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, {-1, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Shape(kRoomMap, "room", 1, 12, 1);
    std::string bytes;
    for (const char* row : c.rows) bytes += std::string(row) + "\n";
    WriteRoom("room", bytes);
    Load();
    EXPECT_EQ(g_map.MarkerAt(0, 0), c.marker);
    for (int y = 0; y <= c.marker.markerRow; ++y) EXPECT_EQ(g_map.CellClassAtIndex(0, y, 0), 1) << "row " << y;
    if (c.marker.markerRow >= 0) {
      EXPECT_EQ(g_map.CellClassAtIndex(0, -2, 0), 1);  // above the map too
    }
  }
  // Row 0 of the next room resets the markers of the last one.
  std::string empty;
  for (int y = 0; y < 12; ++y) empty += "0\n";
  WriteRoom("room", empty);
  Load();
  EXPECT_EQ(g_map.MarkerAt(0, 0), (ColumnMarker{-1, -1}));
  EXPECT_EQ(g_map.CellClassAtIndex(0, 0, 0), -1);
}

TEST_F(MapLoader, TheFirstVizovMakesThePlayerAndAKeptMapRemembersEveryName) {
  Shape(kRoomMap, "room", 3, 1, 2, /*keep=*/1);
  WriteRoom("room", "vizov:0#1|0,0|mrbt001:0#2,vizov:0#3|0\n");
  Load();
  ASSERT_EQ(Calls().size(), 2u);
  EXPECT_EQ(Calls()[0].name, "vizov");
  EXPECT_EQ(Calls()[1].name, "mrbt001");
  EXPECT_EQ(Calls()[1].z, 36);
  EXPECT_EQ(Cell(2, 0, 0), (MapCell{3, 0}));  // the second vizov still gives its block
  ASSERT_EQ(g_map.savedMaps[0].spawns.size(), 3u);
  EXPECT_EQ(g_map.savedMaps[0].spawns[2].objectName, "vizov");

  Calls().clear();
  Enter(kRoomMap);  // restored from the slot
  ASSERT_EQ(Calls().size(), 2u);
  EXPECT_EQ(Calls()[0].name, "vizov");
  EXPECT_EQ(Calls()[1].name, "mrbt001");
}

TEST_F(MapLoader, KeptMapsTakeTheTwoSlotsInTurn) {
  const int maps[3] = {kRoomMap, kRoomMap + 1, kRoomMap + 2};
  for (int i = 0; i < 3; ++i) {
    Shape(maps[i], "room" + std::to_string(i), 2, 2, 1, /*keep=*/1);
    WriteRoom("room" + std::to_string(i), "0#" + std::to_string(100 + i) + ",0\n0,0\n");
  }
  for (int map : maps) {
    Enter(map);
    EXPECT_EQ(Cell(0, 0, 0).blockId, 100 + (map - kRoomMap));
  }
  EXPECT_EQ(g_map.savedMaps[0].mapIndex, maps[2]);  // C took A's slot
  EXPECT_EQ(g_map.savedMaps[1].mapIndex, maps[1]);
  EXPECT_EQ(g_map.nextSavedSlot, 1);

  // Without the files, only a restore can bring a map back.
  std::filesystem::remove_all("csv");
  ClearDebugText();
  Enter(maps[0]);  // A is read again: the file is gone
  EXPECT_NE(HeadlessDebugText().find("read errer\n"), std::string::npos);
  EXPECT_EQ(Cell(0, 0, 0), (MapCell{-1, -1}));  // nothing of C shows through

  ClearDebugText();
  Enter(maps[1]);  // B comes back from its slot
  EXPECT_EQ(HeadlessDebugText().find("read errer"), std::string::npos);
  EXPECT_EQ(Cell(0, 0, 0), (MapCell{101, 0}));
  EXPECT_EQ(g_map.nextSavedSlot, 1);  // a restore does not move the slots on
}

TEST_F(MapLoader, AKeptMapRestoresEveryCellOfItsExtentAndNothingBeyond) {
  // Block 100 + x + 10y + 100z at each cell, read from the file, then
  // restored from the slot after another map was loaded over it.
  Shape(kRoomMap, "room", 3, 2, 2, /*keep=*/1);
  Shape(kRoomMap + 1, "other", 4, 3, 3);
  std::string room;
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      room += x ? "," : "";
      for (int z = 0; z < 2; ++z) room += (z ? "|0#" : "0#") + std::to_string(100 + x + 10 * y + 100 * z);
    }
    room += "\n";
  }
  WriteRoom("room", room);
  WriteRoom("other", std::string(3, '\n'));
  Enter(kRoomMap);
  Enter(kRoomMap + 1);
  // The kept map's size grew meanwhile: its new cells come back empty.
  Shape(kRoomMap, "room", 4, 3, 3, /*keep=*/1);
  std::filesystem::remove_all("csv");
  Enter(kRoomMap);
  for (int z = 0; z < 3; ++z)
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) {
        const bool kept = x < 3 && y < 2 && z < 2;
        EXPECT_EQ(Cell(x, y, z), kept ? (MapCell{100 + x + 10 * y + 100 * z, 0}) : (MapCell{-1, -1}))
            << x << "," << y << "," << z;
      }
}

TEST_F(MapLoader, AKeptSlotIsForgottenByAssigningAFreshState) {
  Shape(kRoomMap, "room", 2, 1, 1, /*keep=*/1);
  WriteRoom("room", "vizov:0#1,0\n");
  Load();
  ASSERT_EQ(g_map.savedMaps[0].mapIndex, kRoomMap);
  for (SavedMapState& slot : g_map.savedMaps) slot = SavedMapState{};
  EXPECT_EQ(g_map.savedMaps[0].mapIndex, -1);
  EXPECT_TRUE(g_map.savedMaps[0].spawns.empty());
  EXPECT_EQ(g_map.savedMaps[0].stripCount, 0);
}

TEST_F(MapLoader, AMissingRoomFileLeavesAnEmptyAreaWithItsStrips) {
  Shape(kRoomMap, "room", 3, 4, 2);
  WriteRoom("room", "0#1,0#6,0#1\n0#1,0#1,0#1\n0#1,0#1,0#1\n0#1,0#1,0#1\n");
  Load();
  ASSERT_EQ(g_map.MarkerAt(1, 0).markerRow, 0);
  Shape(kRoomMap, "missing", 3, 5, 2);
  Load();
  EXPECT_EQ(g_map.stripCount, 10);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(Cell(x, y, 0), (MapCell{-1, -1}));
  EXPECT_EQ(g_map.MarkerAt(1, 0), (ColumnMarker{-1, -1}));
}

// The order the loader must leave: largest key first by exactly this exchange
// sort, which decides how strips of equal keys fall.
std::vector<DrawStrip> ReferenceOrder(int rows, int levels) {
  std::vector<DrawStrip> s;
  for (int y = 0; y < rows; ++y)
    for (int z = 0; z < levels; ++z) {
      AddDrawStrip(y, z, 0);
      s.push_back(g_map.strips[0]);
    }
  for (size_t i = 0; i < s.size(); ++i)
    for (size_t j = i + 1; j < s.size(); ++j)
      if (s[i].depthKey < s[j].depthKey) std::swap(s[i], s[j]);
  return s;
}

TEST_F(MapLoader, StripsFollowTheExchangeSortOnEqualKeys) {
  const int rows = 30, levels = 40;
  Shape(kRoomMap, "room", 1, rows, levels);
  WriteRoom("room", std::string());  // every cell empty
  Load();
  const std::vector<DrawStrip> expected = ReferenceOrder(rows, levels);
  ASSERT_EQ(g_map.stripCount, rows * levels);
  int ties = 0;
  for (int i = 0; i < g_map.stripCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(g_map.strips[i].row, expected[i].row);
    EXPECT_EQ(g_map.strips[i].depth, expected[i].depth);
    EXPECT_EQ(g_map.strips[i].depthKey, expected[i].depthKey);
    if (i > 0 && g_map.strips[i].depthKey == g_map.strips[i - 1].depthKey) ++ties;
  }
  EXPECT_GT(ties, 10);  // the fixture really has equal keys
}

TEST_F(MapLoader, StripKeysAreTheDepthKeysOfTheMiddleAndTheBackTopEdge) {
  AddDrawStrip(3, 5, 0);
  // middle: trunc(sqrt(2532^2 + 1656^2)); back top edge: trunc(sqrt(2543^2 + 1648^2)).
  EXPECT_EQ(g_map.strips[0].depthKey, 3025 + 10000);
  EXPECT_EQ(g_map.strips[0].backKey, 3030 + 10000);
  g_map.strips[1] = {7, 7, 7, 7};
  AddDrawStrip(1, 1, kMaxDrawStrips);  // beyond the list: ignored
  AddDrawStrip(1, 1, -1);
  EXPECT_EQ(g_map.strips[1].row, 7);
}

TEST(ParseStrictInt, TakesOnlyDigitsAndMinus) {
  const struct {
    const char* text;
    int value;
  } cases[] = {{"12", 12}, {"-7", -7}, {"12\r", 12}, {"12\n5", 12}, {"1#2", 0}, {"x1", 0},
               {"", 0},    {"1-2", 1}, {"--3", 0},   {"99999999999", INT_MAX}, {nullptr, 0}};
  for (const auto& c : cases) EXPECT_EQ(ParseStrictInt(c.text), c.value) << (c.text ? c.text : "null");
}

}  // namespace
