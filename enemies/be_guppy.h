// C_beGuppy ("beGuppy", kind 28), the man-eating guppy: it leaps out of
// sight, drops into the middle of the party and darts out toward its target,
// in the direction the target's place calls for.
#pragma once
#include "battle/b_enemy.h"

class C_beGuppy : public C_bEnemy {
 public:
  C_beGuppy();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int positionClass = 0;  // the target's battle position, read as the action starts
};
