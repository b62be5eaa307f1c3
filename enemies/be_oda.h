// C_beOda ("beOda", kind 8), the first boss: the snack bar's mama with her
// regular Mr. Oda. From behind its target it charges either straight through
// it from behind or round to its right and through it from the right; every
// two turns use both charges once, in random order. It never bounces back.
#pragma once
#include "battle/b_enemy.h"

class C_beOda : public C_bEnemy {
 public:
  C_beOda();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int chargeDeck[2] = {-1, -1};  // -1 = empty
};
