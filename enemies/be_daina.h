// C_beDaina ("beDaina", kind 18), the dynamite: it walks to the front of the
// party's row and throws a stick of dynamite that rolls through every member
// in its way. Targets at battle positions 1 and 3 get the other throw.
#pragma once
#include "battle/b_enemy.h"

class C_beDaina : public C_bEnemy {
 public:
  C_beDaina();
  void BeginTurn() override;
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;
};
