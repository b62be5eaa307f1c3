// The statistics row of every enemy class: its names, stats, rewards, sizes,
// picture and flags, one row per class in the order the game meets them. An
// enemy constructor reads its row through ApplyEnemyStats instead of setting
// the values one by one.
#pragma once
#include <span>
#include <string_view>

#include "core/sheet_manifest.h"

class C_bEnemy;

struct EnemyStatsRow {
  const char* objectName;  // "be" + the class name
  const char* nameJp;
  const char* nameEn;
  int variant = 0;  // a class whose variants differ in their rows has one row each
  int level = 1;
  int maxHp = 0, maxMp = 0;
  int attack = 0, defence = 0, guts = 0;
  int exp = 0, money = 0;
  int actionsPerTurn = 1;
  double halfX = 0, halfY = 0, halfZ = 0;
  double shadowX = 0, shadowZ = 0;
  int shadowKind = 0;
  Sheet sheet = Sheet::EnemySmall;
  int cell = -1;  // -1: the blank image
  int resistance[4] = {};  // percent per ailment: poison, weakness, sleep, faint
  unsigned char rollCertainAilments = 0;
  unsigned char deferDefeat = 0;  // a boss: defeated through the controller's check
  unsigned char showMultiHitNumbers = 0;
  unsigned char allowFirstStrike = 1;
  unsigned char noHpLoss = 0;
};

// The row of an object name (and variant); null when no class has that name.
const EnemyStatsRow* FindEnemyStats(std::string_view objectName, int variant = 0);
std::span<const EnemyStatsRow> EnemyStatsRows();

// The constructor steps every enemy class runs: half sizes, InitDefaults, then
// name, shadow, sprite, names, stats, rewards, HP and MP (HP and MP full) and
// the flags of its row. An unknown name leaves the enemy as InitDefaults made it.
void ApplyEnemyStats(C_bEnemy& enemy, std::string_view objectName, int variant = 0);
