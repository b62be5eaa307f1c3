#include "enemies/enemy_placeholder.h"

#include "core/assets.h"

C_beDummy::C_beDummy() {
  halfX = halfY = halfZ = 1;
  shadowSize = shadowDepth = 1;
  shadowKind = 1;
  ClearHitBoxes();
  AddHitBox(-1, -1, -1, 1, 1, 1);
  name = "beDummy";
  image = g_blankImage;
  stats.nameJp = "ダミー";
  stats.nameEn = "ＤＵＭＭＹ";
  for (int& v : stats.statValues) v = 0;
  stats.statValues[3] = 1;  // defence
  stats.level = 1;
  stats.hp = stats.mp = stats.expReward = stats.moneyReward = 0;
  paused = 1;
  targetable = 0;
}

C_bePlaceholder::C_bePlaceholder(int enemyKind) : kind(enemyKind) {
  name = "bePlaceholder";
  halfX = 24;
  halfY = 24;
  halfZ = 16;
  shadowSize = 20;
  shadowDepth = 10;
  image = CellSmallEnemy(1);
  stats.nameJp = "テストよう";
  stats.nameEn = "ＴＥＳＴ";
  stats.statValues[0] = 20 + 6 * kind;  // max HP
  stats.statValues[1] = 0;
  stats.statValues[2] = 6 + 2 * kind;   // attack
  stats.statValues[3] = 2 + kind;       // defence
  stats.statValues[4] = 0;
  stats.level = 1 + kind / 2;
  stats.hp = stats.statValues[0];
  stats.expReward = 3 + 2 * kind;
  stats.moneyReward = 5 + 3 * kind;
  hitScanEnabled = 1;
  ClearHitBoxes();
  AddHitBox(-halfX, -halfY, -halfZ, halfX, halfY, halfZ);
}

void C_bePlaceholder::BeginTurn() {}
void C_bePlaceholder::Act() { battleState = 9999; }
void C_bePlaceholder::UpdateCell() { image = CellSmallEnemy(1); }

C_bEnemy* MakePlaceholderEnemy(int kind) { return new C_bePlaceholder(kind); }
