// C_beMonorisu ("beMonrisu", kind 22), the monolith: it jumps onto its target,
// may knock it out cold, falls on through to the floor and shakes the screen
// when it lands.
#pragma once
#include "battle/b_enemy.h"

class C_beMonorisu : public C_bEnemy {
 public:
  C_beMonorisu();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;
};
