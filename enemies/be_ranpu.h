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
