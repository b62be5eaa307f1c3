// C_beNoratoro ("beNoratoro", kind 19), the stray mine cart: it leaves the
// view on the right, lays rails across the party and runs back along them,
// either straight through its target's row or along the back of the field
// and then toward the camera at its target's x.
#pragma once
#include "battle/b_enemy.h"

class C_beNoratoro : public C_bEnemy {
 public:
  C_beNoratoro();
  void BeginTurn() override;
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  // Creates the rail pieces of layout 0 (straight through the target's row),
  // 1 or 2 (along the back, with a corner at the target's x).
  void LayRails(int layout);

  int railHoldFrames = 0;    // frames the rail pieces stay before they fade
  double savedMemberX = 0;   // the target's x when the rails are laid
};
