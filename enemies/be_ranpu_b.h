// C_beRanpuB ("beRanpuB", kind 75), the Titan come back stronger, a boss. From
// a deck of eight cards it charges six times (a leap beside its target from
// one of four sides, a rumble, and a run through the member off the view),
// fires one volley of six half-power shots, and once walks up to the member,
// shakes and slams it at one and a half times its power, which may make it
// faint. It wears the Titan's poses.
#pragma once
#include "battle/b_enemy.h"

class C_beRanpuB : public C_bEnemy {
 public:
  C_beRanpuB();
  void BeginTurn() override;
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  enum { kVariantCharge = 0, kVariantVolley = 1, kVariantSlam = 2 };

  int rumbleFrames = 0;  // frames since the last rumble of the charge
  int volleyCount = 0;   // shots of the volley fired
  int patternDeck[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
  double shakeCentreX = 0;  // where it trembles before the slam
  double shakeOffset = 1.0;
  int side = 0;  // the side of the member the charge comes from (0..3)

 private:
  void Charge();
  void Slam();
};
