// C_beTotigi ("beTotigi", kind 49), the quiz: it walks to the centre of the
// party, shows a sign over every character (the target's is sign 0), waits,
// and strikes its target from the centre toward the member's side.
#pragma once
#include "battle/b_enemy.h"

class C_beTotigi : public C_bEnemy {
 public:
  C_beTotigi();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int positionClass = 0;                // the target's battle position
  int signSetDeck[4] = {-1, -1, -1, -1};  // the four sign sets, in turn

 private:
  void ShowSigns();
};
