// C_beSukopu ("beSukopu", kind 69), the shovel worker: it walks up beside the
// member, feints one to three times with the wind-up of the other blow, then
// strikes: a swing from the right, or a blow from above after which it sits
// on the member's head for a second.
#pragma once
#include "enemies/enemy_coming_round.h"

class C_beSukopu : public C_bEnemyComingRound {
 public:
  C_beSukopu();
  void SetPose(int pose) override;
  void UpdateCell() override;

  static constexpr int kPatternSwing = 0, kPatternFromAbove = 1;
  int feintsDone = 0;
  int feintsInAction = 0;
  int patternDeck[2] = {-1, -1};
  int feintDeck[3] = {-1, -1, -1};  // one to three feints

 private:
  void ActSteps() override;
};
