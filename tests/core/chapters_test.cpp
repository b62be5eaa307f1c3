/*
 * Checks three lookups over story and map data: ChapterOfMap, which sorts a map number into a
 * chapter or -1; StoryReached, which compares a chapter against the global g_storyProgress; and
 * GetMapInfo, which returns a map's record by value from g_mapInfoTable or a fallback record for
 * ids outside it. The tests that write globals restore them before they return, so tests running
 * after them see the starting values.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/chapters.h"
#include "core/game_state.h"

namespace {

// Each chapter is checked at its first and last map and at the maps just outside it. The gaps
// between chapters, the maps past 399, negative numbers and both int extremes are all expected to
// give -1.
TEST(Chapters, MapsFallIntoTheirChapterAtEveryEdge) {
  const struct {
    int map, chapter;
  } cases[] = {
      {0, -1},   {13, -1},  {14, 0},   {16, 0},   {17, -1},  {19, -1},  {20, 1},   {26, 1},
      {27, 2},   {29, 2},   {30, -1},  {34, -1},  {35, 3},   {45, 3},   {46, 4},   {60, 4},
      {61, 5},   {68, 5},   {69, -1},  {71, -1},  {72, 6},   {80, 6},   {81, 7},   {98, 7},
      {99, 8},   {110, 8},  {111, -1}, {117, -1}, {118, 9},  {129, 9},  {130, 10}, {143, 10},
      {144, 11}, {158, 11}, {159, -1}, {162, -1}, {163, 12}, {184, 12}, {185, 13}, {201, 13},
      {202, -1}, {205, -1}, {206, 14}, {230, 14}, {231, 15}, {239, 15}, {240, -1}, {241, -1},
      {242, 16}, {262, 16}, {263, -1}, {264, 17}, {271, 17}, {272, 18}, {282, 18}, {283, -1},
      {285, -1}, {286, 19}, {323, 19}, {324, 20}, {334, 20}, {335, 21}, {399, 21}, {400, -1},
      {411, -1}, {412, -1}, {-1, -1},  {INT_MIN, -1}, {INT_MAX, -1},
  };
  // The streamed map number names the failing case, because the table is checked in one loop.
  for (const auto& c : cases) EXPECT_EQ(ChapterOfMap(c.map), c.chapter) << "map " << c.map;
}

// Chapter 0 is reached at progress 0, and so are chapters 22, -1 and INT_MAX, which lie outside
// the ones tested by threshold. Chapter 1 moves from false to true between 110 and 120, and
// chapter 19 between 720 and 730.
TEST(Chapters, StoryReachesAChapterAtItsThreshold) {
  const struct {
    int chapter, progress;
    bool reached;
  } cases[] = {
      {0, 0, true},     {1, 110, false},  {1, 120, true},    {2, 0, false},    {2, 810, false},
      {3, 180, false},  {3, 190, true},   {4, 240, true},    {6, 280, false},  {7, 320, true},
      {10, 370, false}, {12, 470, true},  {13, 470, false},  {14, 570, true},  {15, 580, false},
      {16, 620, true},  {19, 720, false}, {19, 730, true},   {21, 810, false}, {22, 0, true},
      {-1, 0, true},    {INT_MAX, 0, true},
  };
  for (const auto& c : cases) {
    g_storyProgress = c.progress;
    EXPECT_EQ(StoryReached(c.chapter), c.reached) << "chapter " << c.chapter << " at " << c.progress;
  }
  // StoryReached reads the global directly, so it is put back to 0 for the tests that follow.
  g_storyProgress = 0;
}

// Entries 0 and 411 and the fallback are saved first, because the test writes into shared tables
// and restores them at the end.
TEST(Chapters, MapRecordsAreCopiesWithAFallback) {
  const MapInfoRecord savedFirst = g_mapInfoTable[0], savedLast = g_mapInfoTable[411];
  const MapInfoRecord savedFallback = g_mapInfoFallback;
  g_mapInfoTable[0].roomName = "title";
  g_mapInfoTable[411].roomName = "last";
  g_mapInfoFallback.roomName = "";
  g_mapInfoFallback.sizeX = 1;

  EXPECT_EQ(GetMapInfo(0).roomName, "title");
  EXPECT_EQ(GetMapInfo(411).roomName, "last");
  // The ids 412, -1 and INT_MIN lie outside entries 0..411, so each must give the fallback's empty
  // name and sizeX 1.
  for (int bad : {412, -1, INT_MIN}) {
    const MapInfoRecord record = GetMapInfo(bad);
    EXPECT_EQ(record.roomName, "") << bad;
    EXPECT_EQ(record.sizeX, 1) << bad;
  }

  // Changing the returned record leaves the table entry as it was, which shows the caller gets a
  // copy and not a reference.
  MapInfoRecord copy = GetMapInfo(0);
  copy.roomName = "changed";
  EXPECT_EQ(g_mapInfoTable[0].roomName, "title");

  g_mapInfoTable[0] = savedFirst;
  g_mapInfoTable[411] = savedLast;
  g_mapInfoFallback = savedFallback;
}

}  // namespace
