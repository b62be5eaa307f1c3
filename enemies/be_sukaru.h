// C_beSukaru ("beSukaru", kind 16), the skull: it walks up to its target,
// strikes two poses with two sounds and walks back. Its action never makes an
// attack, so it never hurts anyone.
#pragma once
#include "battle/b_enemy.h"

class C_beSukaru : public C_bEnemy {
 public:
  C_beSukaru();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;
};
