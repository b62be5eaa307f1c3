// The enemies whose action script comes round (a throw, a line, a dash or a
// shot done again) derive from C_bEnemyComingRound: it runs the script's
// steps in increasing order once a frame, and when a step goes back to an
// earlier one, once more, so the step gone back to still runs in the frame
// it is entered. The class keeps only its steps.
#pragma once
#include "battle/b_enemy.h"

class C_bEnemyComingRound : public C_bEnemy {
 public:
  void Act() final;

 protected:
  // One pass over the script's steps.
  virtual void ActSteps() = 0;
};
