// The enemy kind table: one row per kind 0..80 with the variants its classes
// take; kinds outside the range have no row.
#include <gtest/gtest.h>

#include "core/kind_table.h"
#include "enemies/enemy_kinds.h"

namespace {

TEST(EnemyKinds, EveryKindHasOneRowAndNothingOutsideTheRange) {
  const KindTableCheck check = CheckKindTable<kEnemyKindCount>(EnemyKindRows());
  EXPECT_TRUE(check.Complete()) << "missing " << check.missing << ", twice " << check.duplicate;
  for (int kind = 0; kind < kEnemyKindCount; ++kind) {
    const EnemyKindRow* row = FindEnemyKind(kind);
    ASSERT_NE(row, nullptr) << kind;
    EXPECT_EQ(row->kind, kind);
    EXPECT_NE(row->make, nullptr) << "kind " << kind << " is made by its own class";
  }
  for (int kind : {-1, static_cast<int>(kEnemyKindCount), 1000}) EXPECT_EQ(FindEnemyKind(kind), nullptr) << kind;
}

TEST(EnemyKinds, ClassesWithVariantsGetTheirNumbers) {
  struct Case {
    int kind, variant;
  };
  // Haniwa, Tankoro, Toreja, Zutoruta, Denko and the demon king.
  const Case cases[] = {{5, 0},  {6, 1},  {10, 0}, {11, 1}, {20, 0}, {21, 1}, {32, 0},
                        {33, 1}, {34, 2}, {35, 3}, {66, 0}, {80, 1}, {77, 0}, {78, 1}};
  for (const Case& c : cases) EXPECT_EQ(FindEnemyKind(c.kind)->variant, c.variant) << c.kind;
}

}  // namespace
