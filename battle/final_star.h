// C_finalStar: a star of the meteor outcome of Divarov's roulette. It falls
// diagonally down to the right, spinning, with a pulsing glow, and bursts on
// the floor with a shake and four fragments. It deals no damage itself.
#pragma once
#include "battle/b_chara.h"

class C_finalStar : public C_bChara {
 public:
  C_finalStar(double x, double y, double z);
  void Update() override;
  void Draw() override;

  double fallSpeed = 0;  // pixels a frame on x and on y
  int spinCounter = 0;   // frames lived
  int glowCell = 158;    // 158 or 159 of 敵大
};
