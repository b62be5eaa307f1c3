// C_beMiira ("beMiira", kind 24), the mummy: it dances in front of the party,
// the dance chosen by where its target stands, then dashes at the target in a
// straight line and on off the view.
#pragma once
#include "battle/b_enemy.h"

class C_beMiira : public C_bEnemy {
 public:
  C_beMiira();
  void BeginTurn() override;
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int danceTicks = 12;    // ticks a cell of the dance
  int positionClass = 0;  // the target's battle position, read as the action starts
};
