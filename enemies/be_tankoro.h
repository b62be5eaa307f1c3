// C_beTankoro ("beTankoro", kinds 10 and 11), the persimmon: it jumps onto
// its target from the right. Variant 0 (kind 10), on its first turn, talks,
// sits on the member's head and drops only when the player presses Action
// (the input that blocks it) or after a minute; afterwards, and always for
// variant 1 (kind 11), it jumps straight through the member.
#pragma once
#include "battle/b_enemy.h"

class C_beTankoro : public C_bEnemy {
 public:
  explicit C_beTankoro(int variant);
  void BeginTurn() override;
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int variant = 0;
  int waitFrames = 0;
  unsigned char waitTimedOut = 0;
};
