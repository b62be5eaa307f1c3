// C_beMegane ("beMegane", kind 61), the flying glasses: they go behind the
// party, circle its centre at least twice, stop on the side of their target's
// battle position and dive through the member toward the centre, hurting it
// once.
#pragma once
#include "battle/b_enemy.h"

class C_beMegane : public C_bEnemy {
 public:
  C_beMegane();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int orbitAngle = 0;  // degrees round the party's centre, 0 behind it
  int laps = 0;
  int lapsNeeded = 0;
  int stopAngle = 0;   // 90, 180, 270 or 360
  int positionClass = 0;

 private:
  // The two-cell loop facing the way it dives from its side.
  int DiveCell() const;
};
