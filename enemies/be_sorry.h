// C_beSorry ("beSorry", kind 4), the apologising man: he goes to the right
// edge of the view in his target's row, charges through it from the right
// and, once the hit is taken, bows an apology.
#pragma once
#include "battle/b_enemy.h"

class C_beSorry : public C_bEnemy {
 public:
  C_beSorry();
  void BeginTurn() override;
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;
};
