// The check that an enemy class carries its statistics row: its name, its
// status values, its half sizes with the one hit box over them, and its
// picture. Each table of rows adds the columns of its own (the names in other
// scripts, the shadow, the boss settings) beside the call.
#pragma once
#include "battle/b_enemy.h"

struct StatsRowCheck {
  const char* name;
  int level, hp, maxHp, maxMp, attack, defence, exp, money;
  double halfX, halfY, halfZ;
  int image;  // the picture handle it shows at rest
};

void ExpectStatsRow(C_bEnemy& e, const StatsRowCheck& row);
