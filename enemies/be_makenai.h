// C_beMakenai ("beMakenai", kind 13), the uncle man: he steps out toward the
// party, points at his target, and charges through its row from the right.
// His hits always land and always do exactly 0 damage. His first action
// begins with two lines.
#pragma once
#include "battle/b_enemy.h"

class C_beMakenai : public C_bEnemy {
 public:
  C_beMakenai();
  void BeginTurn() override;
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  unsigned char firstTurnTalk = 1;
};
