// C_bePatora ("bePatora", kind 26): it gestures in front of the party, jumps
// onto its target, hangs where the hit left it for a second and walks home.
#pragma once
#include "battle/b_enemy.h"

class C_bePatora : public C_bEnemy {
 public:
  C_bePatora();
  void BeginTurn() override;
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;
};
