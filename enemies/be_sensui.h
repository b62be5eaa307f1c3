// C_beSensui ("beSensui", kind 38), the mini submarine: it fires a torpedo
// along its target's row, then moves left to a line chosen by the target's
// place and dives along it toward the camera, out of the view.
#pragma once
#include "battle/b_enemy.h"

class C_beSensui : public C_bEnemy {
 public:
  C_beSensui();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int positionClass = 0;  // the target's battle position, read as the action starts
  double diveX = 0;       // the x of the line it dives along
};
