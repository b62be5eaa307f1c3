// C_beTest ("beTest", kind 0), the test enemy: on its first turn it jumps onto
// its target five times, once from each guardable direction, counting down
// each pass on the debug text; later turns make one unguardable pass.
#pragma once
#include "battle/b_enemy.h"

class C_beTest : public C_bEnemy {
 public:
  C_beTest();
  void BeginTurn() override;
  void Act() override;
  void Defeat() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int passCount = 0;  // kept from turn to turn
};
