// C_beKaguya ("beKaguya", kind 43), the moon princess: she walks in front of the
// party and sends one spinning shot at her target.
#pragma once
#include "battle/b_enemy.h"

class C_beKaguya : public C_bEnemy {
 public:
  C_beKaguya();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;
};
