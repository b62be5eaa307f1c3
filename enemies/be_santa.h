// C_beSanta ("beSanta", kind 3), the dark Santa: it walks up beside its target,
// winds up twice and strikes once from the right, then walks home.
#pragma once
#include "battle/b_enemy.h"

class C_beSanta : public C_bEnemy {
 public:
  C_beSanta();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;
};
