// Stand-in until the enemy framework lands: the enemy bullet, kept to what a
// member's guard check reads of it. The enemy framework replaces this file.
#pragma once
#include "battle/b_chara.h"

// What happens to a bullet once a member has taken it.
enum BulletOnHit { BulletFliesOn = 0, BulletRemoved = 1, BulletHarmless = 2 };

class C_beTama : public C_bChara {
 public:
  C_beTama() { name = "beTama"; }
  void Remove() override {
    if (lifeState != 2) lifeState = 2;
  }

  int kind = 0;
  int onHitBehaviour = BulletRemoved;
};
