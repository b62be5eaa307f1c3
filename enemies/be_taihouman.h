// C_beTaihouman ("beTaihouman", kind 56), the cannon man: he walks to the
// centre of the party (hopping on the way to a target at the back or the
// right), turns his cannon toward his target's side and fires once.
#pragma once
#include "battle/b_enemy.h"

class C_beTaihouman : public C_bEnemy {
 public:
  C_beTaihouman();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int positionClass = 0;  // the target's battle position
};
