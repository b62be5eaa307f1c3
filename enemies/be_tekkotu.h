// C_beTekkotu ("beTekkotu", kind 73), the steel-frame worker: a charge with its
// own body that hurts every member it crosses, from the right along the
// formation's depth against members at battle positions 0 and 2 (guarded with
// Right), or from behind the party toward the camera against positions 1 and
// 3 (guarded with Up).
#pragma once
#include "battle/b_enemy.h"

class C_beTekkotu : public C_bEnemy {
 public:
  C_beTekkotu();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int targetPosition = 0;  // the target's battle position, 0 for no member
};
