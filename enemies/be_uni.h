// C_beUni ("beUni", kind 29), the sea urchin: it rolls across its target's
// row from the right edge and hurts everyone in its way.
#pragma once
#include "battle/b_enemy.h"

class C_beUni : public C_bEnemy {
 public:
  C_beUni();
  void BeginTurn() override;
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;
};
