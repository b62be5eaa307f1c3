// C_beTokitome ("beTokitome", kind 59), the time-stop man: he stands to the
// right of his target and lets a block fall on it from high above, guarded
// with the action button. One variant in every two stops the block in the air
// for a while.
#pragma once
#include "battle/b_enemy.h"

class C_beTokitome : public C_bEnemy {
 public:
  C_beTokitome();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int patternDeck[2] = {-1, -1};  // 0 a plain drop, 1 one stopped in time
};
