// C_beTokei ("beTokei", kind 1), the alarm clock: it hops twice beside its
// target and charges through it from the right; every nineteenth turn, first
// on its third, it rings instead, and the ringing puts a member to sleep.
#pragma once
#include "battle/b_enemy.h"

class C_beTokei : public C_bEnemy {
 public:
  C_beTokei();
  void BeginTurn() override;
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int turnCount = 16;  // the ring comes when it reaches 18
  double ringSavedX = 0;
  double shakeOffset = 0;

 private:
  void Charge();
  void Ring();
};
