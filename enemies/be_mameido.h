// C_beMameido ("beMameido", kind 36), the mermaid: she calls up a school of
// fish, then swims into her target from the right, poisons on touch and hops
// back.
#pragma once
#include "battle/b_enemy.h"

class C_beMameido : public C_bEnemy {
 public:
  C_beMameido();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;
};
