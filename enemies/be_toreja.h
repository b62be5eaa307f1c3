// C_beToreja ("beToreja", kinds 20 and 21), the two halves of one treasure
// chest that fight side by side. Each half has two attacks, used in turn as a
// deck of two cards says: a dash that strikes on the way, and a dash that
// stops short and jumps onto the member. Variant 0 dashes leftward through its
// target or jumps from behind it; variant 1 jumps from the right or dashes
// toward the camera. Both share every number of their scripts; variant 1
// shows the cells 14 further on.
#pragma once
#include "battle/b_enemy.h"

class C_beToreja : public C_bEnemy {
 public:
  explicit C_beToreja(int variant);
  void BeginTurn() override;
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int variant = 0;
  int cellOffset = 0;              // added to every animation cell
  int patternDeck[2] = {-1, -1};   // 0 and 1, one of each per two actions
};
