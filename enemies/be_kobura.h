// C_beKobura ("beKobura", kind 23), the cobra charmer: it plays its flute in
// its target's row and sends a snake along it that bites every member it
// passes, then walks off to the right and comes home from there.
#pragma once
#include "battle/b_enemy.h"

class C_beKobura : public C_bEnemy {
 public:
  C_beKobura();
  void BeginTurn() override;
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;
};
