/*
 * Checks the exit table, g_exitTable, indexed by map 0..411 and exit slot, together with
 * g_arrivalExit. BuildExitTable first resets the arrival record and every slot to a default
 * ExitRecord and then fills the listed exits. SetExit writes one slot and marks it present, but
 * only when both indices are inside the table. The fixture rebuilds in SetUp and TearDown, so the
 * writes made here do not reach other tests.
 */
#include <gtest/gtest.h>

#include "core/exit_table.h"

namespace {

// Compares the eleven fields one by one, so a default-built ExitRecord can serve as the expected
// reset state.
bool SameRecord(const ExitRecord& a, const ExitRecord& b) {
  return a.destinationMap == b.destinationMap && a.destinationExit == b.destinationExit &&
         a.x == b.x && a.y == b.y && a.z == b.z && a.width == b.width && a.height == b.height &&
         a.depth == b.depth && a.facingKind == b.facingKind &&
         a.arrivalPending == b.arrivalPending && a.present == b.present;
}

class ExitTable : public ::testing::Test {
 protected:
  void SetUp() override { BuildExitTable(); }
  void TearDown() override { BuildExitTable(); }
};

// The stale values are written before the rebuild. Slot 13 of map 0 and slot 0 of map 411 must
// then equal a default record, while slot 13 of map 1 is one the build fills in.
TEST_F(ExitTable, BuildResetsTheArrivalAndEverySlotBeforeFillingThem) {
  g_arrivalExit.arrivalPending = 1;
  g_arrivalExit.destinationMap = 5;
  g_exitTable[0][13].present = 1;
  g_exitTable[411][0].x = 9;
  BuildExitTable();
  EXPECT_TRUE(SameRecord(g_arrivalExit, ExitRecord{}));
  EXPECT_TRUE(SameRecord(g_exitTable[0][13], ExitRecord{}));
  EXPECT_TRUE(SameRecord(g_exitTable[411][0], ExitRecord{}));
  EXPECT_EQ(g_exitTable[1][13].present, 1);
}

TEST_F(ExitTable, SetExitWritesOneSlotAndMarksItPresent) {
  g_exitTable[411][13].arrivalPending = 0;
  // The arguments go in the order map, exit, destination map, destination exit, x, y, z, width,
  // height, depth and facing kind. arrivalPending is left at 0.
  SetExit(411, 13, 7, 2, -1, -16, 3, 2, 1, 4, 12);
  const ExitRecord& r = g_exitTable[411][13];
  EXPECT_EQ(r.destinationMap, 7);
  EXPECT_EQ(r.destinationExit, 2);
  EXPECT_EQ(r.x, -1);
  EXPECT_EQ(r.y, -16);
  EXPECT_EQ(r.z, 3);
  EXPECT_EQ(r.width, 2);
  EXPECT_EQ(r.height, 1);
  EXPECT_EQ(r.depth, 4);
  EXPECT_EQ(r.facingKind, 12);
  EXPECT_EQ(r.arrivalPending, 0);
  EXPECT_EQ(r.present, 1);
}

TEST_F(ExitTable, SetExitOutsideTheTableChangesNothing) {
  // The copy is static because the whole table is large to hold on the stack.
  static ExitRecord before[412][kExitSlots];
  for (int m = 0; m < 412; ++m)
    for (int e = 0; e < kExitSlots; ++e) before[m][e] = g_exitTable[m][e];
  const struct {
    int map, exit;
  } cases[] = {{412, 0}, {-1, 0}, {0, 14}, {0, -1}, {-2147483647 - 1, 3}, {3, 2147483647}};
  for (const auto& c : cases) SetExit(c.map, c.exit, 1, 1, 1, 1, 1, 1, 1, 1, 0);
  for (int m = 0; m < 412; ++m)
    for (int e = 0; e < kExitSlots; ++e)
      ASSERT_TRUE(SameRecord(g_exitTable[m][e], before[m][e])) << "map " << m << " exit " << e;
}

}  // namespace
