// C_beRanpu ("beRanpu", kind 27), the Titan, a boss. From a deck of four cards
// it leaps three times into the middle of the party and dashes off the view
// in the direction its target's place calls for, and once fires a volley of
// three half-power shots.
#pragma once
#include "battle/b_enemy.h"

class C_beRanpu : public C_bEnemy {
 public:
  C_beRanpu();
  void BeginTurn() override;
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  static constexpr int kVariantLeap = 0, kVariantVolley = 1;

  int positionClass = 0;  // the target's battle position, read as the leap starts
  int rumbleFrames = 0;   // frames since the last rumble in the middle of the party
  int volleyCount = 0;    // shots of the volley fired
  int patternDeck[4] = {-1, -1, -1, -1};

 private:
  void Leap();
  void Volley();
};

// The poses of the Titan, shared with its later return.
void SetPoseRanpu(C_bEnemy& e, int pose);
// The volley of the Titan and of its return, at half power: a shot of kind
// 7 at shotSpeed at the member chosen by formation, each after windUpFrames,
// until shots are fired or nobody is left standing; 60 frames later the
// action is done.
void TitanVolley(C_bEnemy& e, int& volleyCount, int shots, int windUpFrames, double shotSpeed);
// One frame of the Titan's rumble: its sound every fifth frame, and the
// screen kept shaking.
void TitanRumble(int& rumbleFrames);
// Step 35 of the Titan's run: a step of (dx, dz) back each frame for 20
// frames; then the body turns hostile and the run (step 40) begins.
void TitanStepBack(C_bEnemy& e, double dx, double dz);
