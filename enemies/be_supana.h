// C_beSupana ("beSupana", kind 70), the spanner worker: it walks to the
// member's right and throws its spanner twice, each throw from a direction
// drawn from a deck of three that its wind-up shows: straight from the right,
// lobbed from above, or over the member to bounce back from the left.
#pragma once
#include "enemies/enemy_coming_round.h"

class C_beSupana : public C_bEnemyComingRound {
 public:
  C_beSupana();
  void SetPose(int pose) override;
  void UpdateCell() override;

  int directionDeck[3] = {-1, -1, -1};
  int throwsDone = 0;

 private:
  void ActSteps() override;
};
