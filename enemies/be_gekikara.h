// C_beGekikara ("beGekikara", kind 67), the fiery curry: it takes its place at
// the right of the field and sends off a drop that waits a second and then
// falls on the member (guarded with the action button). It shows one picture
// whatever it does.
#pragma once
#include "battle/b_enemy.h"

class C_beGekikara : public C_bEnemy {
 public:
  C_beGekikara();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int targetPosition = 0;  // the target's battle position, 0 for no member
};
