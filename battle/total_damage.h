// C_totalDamage: the running combo total under an enemy that a member's
// attack hits several times. The enemy's damage routine makes it on the
// combo's first hit; it shows the total label and the enemy's combo damage
// (at most 9999), takes every rise of the total, and goes once the total has
// not risen for its lifetime, or when its enemy is gone or dying.
#pragma once
#include "core/obj.h"

class C_bEnemy;

class C_totalDamage : public C_chara {
 public:
  C_totalDamage(double x, double y, double z, C_bEnemy* enemy, int lifetime);
  void Update() override;
  void Draw() override;

  int timer = 0;        // frames since the total last rose
  int shownTotal = 0;   // the combo damage last taken from the enemy
  int drawnTotal = 0;   // shownTotal capped at 9999, set by Draw
  ObjRef<C_bEnemy> enemy;
  int lifetime = 0;     // frames
};
