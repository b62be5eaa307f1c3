// The symbol table: every id's class, battle background, floor and level, with
// the ids that keep the level of an earlier area, and the fallback record.
#include <gtest/gtest.h>

#include <set>

#include "actors/defeated_symbols.h"
#include "actors/symbol_table.h"

namespace {

// Each row gives an inclusive id range and the class, background and floor type every id in it
// must report, plus the level most of them report.
TEST(SymbolTable, EveryClassRowGivesItsBackgroundFloorAndLevelToEachOfItsIds) {
  const struct {
    int first, last, weightClass, background, floor, level;
  } rows[] = {
      {0, 7, 0, 0, 4, 0},         {8, 18, 1, 0, 4, 1},        {19, 27, 3, 7, 5, 3},
      {28, 39, 4, 103, 7, 4},     {40, 50, 5, 104, 8, 5},     {51, 74, 6, 3, 9, 6},
      {75, 87, 7, 105, 10, 7},    {88, 98, 8, 106, 11, 8},    {99, 111, 9, 107, 12, 9},
      {112, 132, 10, 108, 13, 10}, {133, 150, 11, 109, 14, 11}, {151, 173, 12, 5, 15, 12},
      {174, 208, 13, 110, 16, 13}, {209, 222, 14, 111, 17, 14}, {223, 239, 15, 112, 18, 15},
      {240, 260, 16, 113, 19, 16}, {261, 273, 17, 115, 21, 17}, {274, 290, 18, 116, 22, 18},
      {291, 318, 19, 117, 23, 19}, {319, 331, 20, 118, 24, 20}, {332, 416, 21, 10, 25, 21},
  };
  // Old acquaintances met again later keep the level of the area they come from.
  const std::set<int> exceptions = {140, 141, 142, 143, 144, 145, 194, 195, 196, 197, 198};
  for (const auto& row : rows)
    for (int id = row.first; id <= row.last; ++id) {
      // Names the id in any failure, since one row checks up to 85 ids.
      SCOPED_TRACE(testing::Message() << "id " << id);
      const SymbolRecord r = SymbolRecordFor(id);
      EXPECT_EQ(r.weightClass, row.weightClass);
      EXPECT_EQ(r.battleBackground, row.background);
      EXPECT_EQ(r.floorType, row.floor);
      // Ids in the exception set or in 366..411 are skipped for level only. Their levels are
      // pinned in the next test: 368 expects level 1, where its row (332..416) says 21.
      if (!exceptions.count(id) && !(id >= 366 && id <= 411)) {
        EXPECT_EQ(r.level, row.level);
      }
    }
}

// Each case fixes an id's level, kind and encounter id. The exception ids show their own levels,
// e.g. 140 is level 7 inside the 133..150 row of level 11.
TEST(SymbolTable, TheIdsOfEarlierAreasKeepTheirLevelAndTheirKindAndEncounter) {
  const struct {
    int id, level, kind, encounter;
  } cases[] = {
      {139, 11, 25, 53}, {140, 7, 26, 56}, {144, 7, 26, 56}, {145, 10, 22, 57}, {146, 11, 24, 55},
      {193, 13, 32, 75}, {194, 10, 21, 40}, {196, 8, 17, 33}, {198, 10, 22, 47}, {199, 13, 41, 68},
      {365, 21, 73, 139}, {366, 0, 0, 3},  {367, 0, 1, 4},   {368, 1, 2, 5},    {370, 3, 4, 9},
      {371, 3, 76, 8},   {374, 4, 8, 13},  {381, 7, 16, 28}, {397, 14, 43, 123}, {400, 16, 77, 90},
      {410, 20, 68, 120}, {411, 20, 69, 119}, {412, 21, 70, 134}, {416, 21, 73, 140},
      // Run boundaries inside the classes.
      {0, 0, 0, 3}, {2, 0, 1, 4}, {28, 4, 6, 12}, {29, 4, 6, 15}, {39, 4, 7, 17}, {243, 16, 49, 99},
      {301, 19, 65, 117}, {304, 19, 65, 117}, {305, 19, 64, 116}, {308, 19, 66, 115}, {331, 20, 69, 122},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "id " << c.id);
    const SymbolRecord r = SymbolRecordFor(c.id);
    EXPECT_EQ(r.level, c.level);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.encounterId, c.encounter);
  }
}

TEST(SymbolTable, AnIdOutsideTheTableGivesTheFallbackRecord) {
  // Covers both sides of the table, including the lowest int, written as -2147483647 - 1 because
  // 2147483648 does not fit in an int.
  for (int id : {-1, 417, 1000, -2147483647 - 1}) {
    SCOPED_TRACE(id);
    const SymbolRecord r = SymbolRecordFor(id);
    EXPECT_EQ(r.kind, 0);
    EXPECT_EQ(r.encounterId, 0);
    EXPECT_EQ(r.weightClass, 0);
    EXPECT_EQ(r.battleBackground, 0);
    // The fallback reports level -1 and floor type 4, the same floor as the first two rows.
    EXPECT_EQ(r.floorType, 4);
    EXPECT_EQ(r.level, -1);
  }
}

TEST(SymbolTable, EveryIdBringsAKnownKindAndEncounterAndClassesWeighAboutTenThousandInAll) {
  int weightOfClass[22] = {};
  // Every id in the table must give a kind below kSymbolKindCount and an encounter id in 3..140.
  for (int id = 0; id < kSymbolIdCount; ++id) {
    const SymbolRecord r = SymbolRecordFor(id);
    EXPECT_GE(r.kind, 0) << id;
    EXPECT_LT(r.kind, kSymbolKindCount) << id;
    EXPECT_GE(r.encounterId, 3) << id;
    EXPECT_LE(r.encounterId, 140) << id;
    // ASSERT rather than EXPECT, so an out-of-range class stops the test before it indexes
    // weightOfClass.
    ASSERT_GE(r.weightClass, 0);
    ASSERT_LT(r.weightClass, 22);
    weightOfClass[r.weightClass] += SymbolWeight(id);
  }
  // Classes 0..20 divide 10000 by their own number of ids.
  for (int c = 0; c <= 20; ++c) {
    if (c == 2) continue;  // no symbol has class 2
    // A class's weights may fall short of 10000 by less than 40 but never exceed it.
    EXPECT_GT(weightOfClass[c], 10000 - 40) << "class " << c;
    EXPECT_LE(weightOfClass[c], 10000) << "class " << c;
  }
  EXPECT_EQ(weightOfClass[2], 0);
}

// Ids 78 and -1 fall outside the kinds and give a record of kind 0; SentryFor gives null for kinds
// without a sentry pattern.
TEST(SymbolTable, KindsCarryTheirSizesMotionsAndSentrySight) {
  EXPECT_EQ(SymbolKind(0).halfY, 30);
  EXPECT_EQ(SymbolKind(27).noticeRadius, 256);
  EXPECT_EQ(SymbolKind(50).noticeRadius, 96);
  EXPECT_EQ(SymbolKind(77).motion, MotionSmallCircle);
  EXPECT_EQ(SymbolKind(78).kind, 0);
  EXPECT_EQ(SymbolKind(-1).kind, 0);
  // Asserted first, since the next line dereferences the same lookup.
  ASSERT_NE(SentryFor(66), nullptr);
  EXPECT_EQ(SentryFor(66)->rotation[7], 2);
  EXPECT_EQ(SentryFor(61)->sightLength, 240);
  EXPECT_EQ(SentryFor(55), nullptr);  // looks like a sentry, chases like the others
  EXPECT_EQ(SentryFor(60), nullptr);
}

}  // namespace
