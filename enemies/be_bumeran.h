// C_beBumeran ("beBumeran", kind 51), the boomerang man: he walks to the right
// of his target, winds up twice and throws himself, spinning off to the left
// with his body hostile, slowing, and flying back to where he set off. A
// stand-in stays on his spot and an arrow shows while he is off the view.
#pragma once
#include "battle/b_enemy.h"

class C_beBumeran : public C_bEnemy {
 public:
  C_beBumeran();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  double flightSpeed = 0;  // x speed of the flight, pixels per frame
  double throwX = 0;       // x where he set off

 private:
  void Throw();
};
