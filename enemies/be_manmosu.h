// C_beManmosu ("beManmosu", kind 7), the mammoth: it goes round behind its
// target and charges through it from behind, toward the camera.
#pragma once
#include "battle/b_enemy.h"

class C_beManmosu : public C_bEnemy {
 public:
  C_beManmosu();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;
};
