// C_beDummy, the enemy every empty slot of the battle grid holds.
#pragma once
#include "battle/b_enemy.h"

// Not in battle, never targeted, never updated or drawn.
class C_beDummy : public C_bEnemy {
 public:
  C_beDummy();
};
