// C_beWakame ("beWakame", kind 37), the kelp: it drifts to the right of its
// target and sweeps through it with a very heavy blow.
#pragma once
#include "battle/b_enemy.h"

class C_beWakame : public C_bEnemy {
 public:
  C_beWakame();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;
};
