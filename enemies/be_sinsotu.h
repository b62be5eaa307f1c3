// C_beSinsotu ("beSinsotu", kind 2), the new graduate: on its first turn it
// introduces itself, bows beside its target and waits for the player to press
// Right (the input that also blocks it) before it charges; later turns charge
// at once. Both charges come from the right.
#pragma once
#include "battle/b_enemy.h"

class C_beSinsotu : public C_bEnemy {
 public:
  C_beSinsotu();
  void BeginTurn() override;
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int stepSoundCount = 0;
  unsigned char firstTurnDone = 0;
  int cueWaitFrames = 0;
  unsigned char cueWaitTimedOut = 0;

 private:
  void FirstTurn();
  void LaterTurn();
  void StepSound();
};
