// C_beGanman ("beGanman", kind 52), the gunman: he aims at the four battle
// positions in turn from in front of the party, walks to its centre and fires
// at the four positions in turn; only the shot at his target's position hits.
#pragma once
#include "battle/b_enemy.h"

class C_beGanman : public C_bEnemy {
 public:
  C_beGanman();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int aimedPosition = 0;  // the battle position the current 60-frame pass deals with

 private:
  // One 60-frame pass; true once the pass of position 3 is done.
  bool AimingPass(int targetPosition);
  bool FiringPass(int targetPosition);
  bool EndPass();
};
