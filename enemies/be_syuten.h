// C_beSyuten ("beSyuten", kind 41), the ogre: from a deck of two it either
// strikes its target close up or throws a missile that crosses the screen
// twice, so it uses both in every two actions.
#pragma once
#include "battle/b_enemy.h"

class C_beSyuten : public C_bEnemy {
 public:
  C_beSyuten();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  static constexpr int kVariantBlow = 0, kVariantMissile = 1;

  int patternDeck[2] = {-1, -1};
};
