// C_beObake ("beObake", kind 14), the ghost: it floats to a corner of the
// party chosen by where its target stands and sweeps across the party, toward
// the back or to the left.
#pragma once
#include "battle/b_enemy.h"

class C_beObake : public C_bEnemy {
 public:
  C_beObake();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int positionClass = 0;  // the target's battle position at the start of the action
};
