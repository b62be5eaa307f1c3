// C_beMetoro ("beMetoro", kind 58), the metronome: it stands beside its
// target and ticks at one of four tempos, each once in every four actions;
// the eighth beat is the blow.
#pragma once
#include "battle/b_enemy.h"

class C_beMetoro : public C_bEnemy {
 public:
  C_beMetoro();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int beatPeriod = 0;  // frames a beat: 10, 20, 30 or 40
  int beats = 0;
  int swingPhase = 0;  // quarter of the pendulum's swing, 0..3
  int tempoDeck[4] = {-1, -1, -1, -1};
};
