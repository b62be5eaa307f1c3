// C_beSumou ("beSumou", kind 48), the Yokoduna, a boss acting twice a turn:
// a charge across its target's row, a body drop onto its target, and a
// trembling stance that ends its turn and charges it for a slam over the
// whole party at triple power that no guard blocks. A best-timed normal
// attack while it stands charged and idle breaks the stance.
#pragma once
#include "battle/b_enemy.h"

class C_beSumou : public C_bEnemy {
 public:
  C_beSumou();
  void BeginTurn() override;
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;
  void PostUpdate() override;

  enum { kPatternCharge = 0, kPatternDrop = 1, kPatternStance = 2, kPatternSlam = 3 };

  unsigned char charged = 0;       // after the stance, until the slam, a strong hit or defeat
  unsigned char chargeBroken = 0;  // from the strong hit to the end of its hurt pose
  double anchorX = 0;              // the x it trembles about
  double trembleOffset = 1.0;      // +1 or -1: the next trembling step
  int trembleCounter = 0;
  int stompCounter = 0;            // frames since the last footstep of the charge
  int patternDeck[6] = {-1, -1, -1, -1, -1, -1};

 private:
  void ActCharge();
  void ActDrop();
  void ActStance();
  void ActSlam();
};
