// Stand-in until the battle characters land.
#include "battle/b_enemy.h"

#include "core/numeric.h"

C_bChara::C_bChara() {}

C_bEnemy::C_bEnemy() { name = "bEnemy"; }

void ApplyEnemyDamage(EnemyHitRecord, int, int damage, C_bEnemy* enemy) {
  if (enemy == nullptr) return;
  enemy->stats.hp = AddClamped(enemy->stats.hp, -static_cast<long long>(damage), 0,
                               enemy->stats.statValues[0]);
}
