// C_beTotemu ("beTotemu", kind 50), the totem pole: it rises out of the top of
// the view and lets three totems fall beside three characters, one of them
// always its target; each totem hops, waits its turn and runs through its
// character. Then the pole comes back down where it stood.
#pragma once
#include "battle/b_enemy.h"

class C_beTotemu : public C_bEnemy {
 public:
  C_beTotemu();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

 private:
  void DropTotems();
};
