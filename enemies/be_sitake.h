// C_beSitake ("beSitake", kind 9), the shiitake: it rises high, floats over
// its target, drops onto it from above (a poisoning hit) and bounces off.
#pragma once
#include "battle/b_enemy.h"

class C_beSitake : public C_bEnemy {
 public:
  C_beSitake();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;
};
