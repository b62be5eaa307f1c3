// C_beKigurumi ("beKigurumi", kind 55), the costume: it walks to the right of
// its target, poses twice and throws, straight (from the right) or lobbed
// (from above) as a deck of two says, then runs off to the right and back.
#pragma once
#include "battle/b_enemy.h"

class C_beKigurumi : public C_bEnemy {
 public:
  C_beKigurumi();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int directionDeck[2] = {-1, -1};  // 0 a straight throw, 1 a lobbed one
};
