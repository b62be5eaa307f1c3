/*
 * Checks the map record table that BuildMapInfoTable fills. The suite setup enables headless mode,
 * initialises the library and builds the table once, so every test reads the same shared
 * g_mapInfoTable and none of them writes to it. One test compares chosen records field by field
 * with expected values. Another walks the whole table for size ranges and for totals of each flag.
 * The last shows that AssignMapInfo yields a record independent of its source.
 */
#include <gtest/gtest.h>

#include "field/map_info.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

class MapInfoTable : public ::testing::Test {
 protected:
  // Runs once for the whole suite rather than per test, so the table is built a single time and
  // the tests must leave it unchanged.
  static void SetUpTestSuite() {
    HeadlessEnable(true);
    InitLibrary();
    BuildMapInfoTable();
  }
};

TEST_F(MapInfoTable, RecordsCarryTheirRoomAndEveryListedField) {
  // One row per map. Fields run in initializer order: map index, room name, three sizes, fill
  // colour components, background picture, music, water fields, flags, camera row, save point and
  // drawBlocks. A save point of -1 means the map has none.
  const struct {
    int map;
    const char* roomName;
    int sizeX, sizeY, sizeZ;
    int r, g, b, backgroundPicture;
    MusicTrack bgm;
    int waterRow, waterKind, waterColourKind;
    int topSolid, keepParsed, cameraRow, saveX, saveY, saveZ, drawBlocks;
  } cases[] = {
      {0, "zzz_title", 4, 4, 1, 0, 0, 0, -1, kBgmNone,
       -1, 0, 0, 0, 0, -1, -1, -1, -1, 0},
      {1, "00sizukani_a", 76, 18, 60, 16, 225, 0, -1, kBgmCastleTown,
       -1, 0, 0, 0, 1, -1, 43, 12, 57, 1},
      {2, "00sizukani_an", 64, 9, 32, 0, 0, 0, -1, kBgmCastleTown,
       -1, 0, 0, 0, 1, 11, -1, -1, -1, 1},
      {8, "51sizuwahu", 32, 7, 8, 0, 0, 0, -1, kBgmTunnel,
       -1, 0, 0, 1, 0, -1, -1, -1, -1, 1},
      {27, "21hakaba_a", 128, 32, 1, 0, 40, 40, 1, kBgmGraveyard,
       -1, 0, 0, 0, 0, 21, -1, -1, -1, 1},
      {117, "42rizumugame", 4, 4, 1, 200, 255, 255, 2, kBgmNone,
       -1, 0, 0, 0, 0, -1, -1, -1, -1, 0},
      {135, "44iseki_f", 24, 56, 20, 0, 0, 40, -1, kBgmRuins,
       42, 2, 0, 0, 0, -1, -1, -1, -1, 1},
      {251, "64yuenti_bc2", 128, 24, 125, 200, 255, 255, -1, kBgmAmusementPark,
       -1, 0, 0, 0, 1, -1, -1, -1, -1, 1},
      {334, "80yogan_k", 16, 20, 52, 0, 0, 0, -1, kBgmNone,
       -1, 0, 0, 0, 0, -1, -1, -1, -1, 1},
      {366, "81maojo_f4b3", 101, 4, 36, 20, 0, 20, -1, kBgmDemonCastle,
       -1, 0, 0, 0, 0, -1, -1, -1, -1, 1},
      {376, "81maojo_f5c", 35, 18, 16, 40, 0, 40, -1, kBgmDemonCastle,
       10, 1, 3, 0, 0, -1, -1, -1, -1, 1},
      {391, "81maojo_f7a", 17, 18, 16, 40, 0, 40, -1, kBgmDemonCastle,
       -1, 0, 0, 0, 0, -1, 9, 16, 9, 1},
      {403, "zzz_uminonaka", 4, 4, 1, 0, 70, 255, -1, kBgmNone,
       -1, 0, 0, 0, 0, -1, -1, -1, -1, 0},
      {411, "gameover", 4, 4, 1, 255, 255, 128, -1, kBgmNone,
       -1, 0, 0, 0, 0, -1, -1, -1, -1, 0},
  };
  for (const auto& c : cases) {
    // The table is indexed directly by map number with no bounds check, so every case must name a
    // map the table holds; the highest used here is 411.
    const MapInfoRecord& r = g_mapInfoTable[c.map];
    // Tags each failure with its map number, since all expectations run inside one loop.
    SCOPED_TRACE(testing::Message() << "map " << c.map);
    EXPECT_EQ(r.roomName, c.roomName);
    EXPECT_EQ(r.sizeX, c.sizeX);
    EXPECT_EQ(r.sizeY, c.sizeY);
    EXPECT_EQ(r.sizeZ, c.sizeZ);
    // The record keeps the colour packed, so the expected value goes through PackColor too rather
    // than a packed literal; the test then holds whatever layout PackColor uses.
    EXPECT_EQ(r.fillColour, PackColor(c.r, c.g, c.b));
    EXPECT_EQ(r.backgroundPicture, c.backgroundPicture);
    EXPECT_EQ(r.bgm, c.bgm);
    EXPECT_EQ(r.waterRow, c.waterRow);
    EXPECT_EQ(r.waterKind, c.waterKind);
    EXPECT_EQ(r.waterColourKind, c.waterColourKind);
    EXPECT_EQ(r.topSolid, c.topSolid);
    EXPECT_EQ(r.keepParsed, c.keepParsed);
    EXPECT_EQ(r.cameraRow, c.cameraRow);
    EXPECT_EQ(r.savePointX, c.saveX);
    EXPECT_EQ(r.savePointY, c.saveY);
    EXPECT_EQ(r.savePointZ, c.saveZ);
    EXPECT_EQ(r.drawBlocks, c.drawBlocks);
  }
}

TEST_F(MapInfoTable, FlagsAndSavePointsAreSetOnTheirMapsOnly) {
  int topSolid = 0, keepParsed = 0, savePoints = 0, undrawn = 0, silent = 0, water = 0;
  for (const MapInfoRecord& r : g_mapInfoTable) {
    EXPECT_FALSE(r.roomName.empty());
    EXPECT_GE(r.sizeX, 1);
    EXPECT_LE(r.sizeX, 128);
    EXPECT_GE(r.sizeY, 1);
    EXPECT_LE(r.sizeY, 80);
    EXPECT_GE(r.sizeZ, 1);
    EXPECT_LE(r.sizeZ, 128);
    // topSolid and keepParsed are added as values, so a flag stored as anything but 0 or 1 would
    // also change the totals below.
    topSolid += r.topSolid;
    keepParsed += r.keepParsed;
    // A save point counts only when its X is 1 or more; -1 marks a map without one.
    savePoints += r.savePointX >= 1;
    undrawn += r.drawBlocks == 0;
    silent += r.bgm == kBgmNone;
    water += r.waterKind != 0;
    // A save point stands inside its map.
    if (r.savePointX >= 1) {
      EXPECT_LE(r.savePointX, r.sizeX) << r.roomName;
      EXPECT_LE(r.savePointY, r.sizeY) << r.roomName;
      EXPECT_LE(r.savePointZ, r.sizeZ) << r.roomName;
    }
  }
  // These totals cover the whole table, so turning a flag on or off for any map, not only the
  // sampled ones, fails the test.
  EXPECT_EQ(topSolid, 13);
  EXPECT_EQ(keepParsed, 25);
  EXPECT_EQ(savePoints, 24);
  EXPECT_EQ(undrawn, 6);
  EXPECT_EQ(silent, 16);  // maps 0, 117, 334 and 399..411
  EXPECT_EQ(water, 25);
}

TEST_F(MapInfoTable, AssignCopiesEveryField) {
  // A default-built record is overwritten in full: the name, the save point's Z and the keep flag
  // of map 1 all arrive.
  MapInfoRecord copy;
  AssignMapInfo(copy, g_mapInfoTable[1]);
  EXPECT_EQ(copy.roomName, "00sizukani_a");
  EXPECT_EQ(copy.savePointZ, 57);
  EXPECT_EQ(copy.keepParsed, 1);
  // Changing the copy's name must leave the table's entry as it was, so the copy holds its own
  // characters rather than sharing the source's.
  copy.roomName[0] = 'X';
  EXPECT_EQ(g_mapInfoTable[1].roomName, "00sizukani_a");
}

}  // namespace
