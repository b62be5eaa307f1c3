// C_beSamurai ("beSamurai", kind 46): it shows a sign of its target, leaps out
// of sight, lands in the middle of the party, hops twice and cuts its target
// from the centre, toward the side the member stands on.
#pragma once
#include "battle/b_enemy.h"

class C_beSamurai : public C_bEnemy {
 public:
  C_beSamurai();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int positionClass = 0;  // the target's battle position, read at the start
};
