// C_beMosan ("beMosan", kind 31), the man in swimwear: he walks to the middle
// of the field, spins and strikes a pose on a white screen. He hurts nobody.
#pragma once
#include "battle/b_enemy.h"

class C_beMosan : public C_bEnemy {
 public:
  C_beMosan();
  void BeginTurn() override {}  // no target: he hurts nobody
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int poseChoice = 0;  // which of three poses he strikes
};
