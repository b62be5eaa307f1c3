// C_beMahosyo ("beMahosyo", kind 15), the magical girl: she walks up, marks
// her target and casts a spinning spell at it; one cast in three, drawn from
// a deck, puts the member to sleep.
#pragma once
#include "battle/b_enemy.h"

class C_beMahosyo : public C_bEnemy {
 public:
  C_beMahosyo();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int patternDeck[3] = {-1, -1, -1};  // spell cards 0..2; card 0 is the sleeping spell
};
