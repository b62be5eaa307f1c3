// C_beTobi ("beTobi", kind 72), the steeplejack: it crouches, leaps in an arc
// to just right of the member and strikes from there (guarded with Right).
#pragma once
#include "battle/b_enemy.h"

class C_beTobi : public C_bEnemy {
 public:
  C_beTobi();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;
};
