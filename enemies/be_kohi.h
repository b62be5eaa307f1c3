// C_beKohi ("beKohi", kind 54), the coffee cup: it walks behind its target,
// circles it at least three times and stops on one of its four sides, drawn
// from a deck; from there it splashes the member, which may poison it.
#pragma once
#include "battle/b_enemy.h"

class C_beKohi : public C_bEnemy {
 public:
  C_beKohi();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int orbitAngle = 0;   // degrees round the member, 0 behind it
  int laps = 0;
  int lapsNeeded = 0;
  int stopAngle = 0;    // 90, 180, 270 or 360
  int sideDeck[4] = {-1, -1, -1, -1};
};
