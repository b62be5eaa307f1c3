// C_beHaniwa ("beHaniwa", kinds 5 and 6), the clay figure: it stands in front
// of its target and creeps into it from the front. Variant 0 (kind 5) talks
// on its first turn and waits for the player to press Down, the input that
// blocks it; variant 1 (kind 6) never talks or waits.
#pragma once
#include "battle/b_enemy.h"

class C_beHaniwa : public C_bEnemy {
 public:
  explicit C_beHaniwa(int variant);
  void BeginTurn() override;
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int variant = 0;
  int cueWaitFrames = 0;
  unsigned char cueWaitTimedOut = 0;
};
