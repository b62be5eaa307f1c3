// C_beSazae ("beSazae", kind 30), the poacher: he stands to the right of the
// party and lobs his catch into its middle, from where it runs off in the
// direction the target's place calls for.
#pragma once
#include "battle/b_enemy.h"

class C_beSazae : public C_bEnemy {
 public:
  C_beSazae();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int positionClass = 0;  // the target's battle position, read as the action starts
};
