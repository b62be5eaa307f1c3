/*
 * Compares an enemy against one expected statistics row with one nonfatal check per column, so
 * every column that differs is reported in a single run; the image column is the handle the enemy
 * holds as its picture.
 */
#include "enemy_row_check.h"

#include <gtest/gtest.h>

void ExpectStatsRow(C_bEnemy& e, const StatsRowCheck& row) {
  EXPECT_EQ(e.name, row.name);
  EXPECT_EQ(e.GetStatus(StatLevel), row.level);
  // The constructor's defaults come first: the HP of the row survives them.
  EXPECT_EQ(e.GetStatus(StatHp), row.hp);
  EXPECT_EQ(e.GetStatus(StatMaxHp), row.maxHp);
  EXPECT_EQ(e.GetStatus(StatMaxMp), row.maxMp);
  EXPECT_EQ(e.GetStatus(StatAttack), row.attack);
  EXPECT_EQ(e.GetStatus(StatDefence), row.defence);
  EXPECT_EQ(e.GetStatus(StatExpReward), row.exp);
  EXPECT_EQ(e.GetStatus(StatMoneyReward), row.money);
  EXPECT_EQ(e.halfX, row.halfX);
  EXPECT_EQ(e.halfY, row.halfY);
  EXPECT_EQ(e.halfZ, row.halfZ);
  EXPECT_EQ(e.hitBoxCount, 1);
  EXPECT_EQ(e.image, row.image);
}
