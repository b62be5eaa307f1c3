// C_beBaramu ("beBaramu", kind 12): it leaps to its target's right and either
// charges through it from the right or hops and jumps down onto it. Its two
// attacks come from a deck, so every two actions use both once.
#pragma once
#include "battle/b_enemy.h"

class C_beBaramu : public C_bEnemy {
 public:
  C_beBaramu();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int patternDeck[2] = {-1, -1};  // -1 = empty
};
