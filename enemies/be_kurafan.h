// C_beKurafan ("beKurafan", kind 62), the cloud fighter: it stands to the
// right of its target in one of three stances, each once in every three
// actions, and strikes with the direction of that stance.
#pragma once
#include "battle/b_enemy.h"

class C_beKurafan : public C_bEnemy {
 public:
  C_beKurafan();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int patternDeck[3] = {-1, -1, -1};  // the stances 0..2
};
