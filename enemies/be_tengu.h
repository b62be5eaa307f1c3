// C_beTengu ("beTengu", kind 40), the tengu: it stands to the right of its
// target and fires five half-power feathers, one after another.
#pragma once
#include "enemies/enemy_coming_round.h"

class C_beTengu : public C_bEnemyComingRound {
 public:
  C_beTengu();
  void SetPose(int pose) override;
  void UpdateCell() override;

  int shotCount = 0;  // feathers fired in this action

 private:
  void ActSteps() override;
};
