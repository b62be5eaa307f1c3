// C_beTengu ("beTengu", kind 40), the tengu: it stands to the right of its
// target and fires five half-power feathers, one after another.
#pragma once
#include "battle/b_enemy.h"

class C_beTengu : public C_bEnemy {
 public:
  C_beTengu();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int shotCount = 0;  // feathers fired in this action

 private:
  void ActSteps();
};
