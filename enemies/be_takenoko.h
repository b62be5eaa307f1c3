// C_beTakenoko ("beTakenoko", kind 42), the dancer: it and a partner take their
// places beyond one side of the party, dance together and charge through it
// side by side along two rows or two columns. It cues its partner through
// g_scriptSignal: 0 as it starts, 2 to dance, 0 again once it is home.
#pragma once
#include "battle/b_enemy.h"

class C_beTakenoko : public C_bEnemy {
 public:
  C_beTakenoko();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  static constexpr int kVariantColumns = 0, kVariantRows = 1;

  int positionClass = 0;  // the target's battle position, read as the action starts
};
