// C_beRakugo ("beRakugo", kind 47), the storyteller: it tells two to six
// lines, then a punch line whose picture shows the guard against the punch
// that follows over the whole party; the punch only puts members to sleep.
#pragma once
#include "enemies/enemy_coming_round.h"

class C_beRakugo : public C_bEnemyComingRound {
 public:
  C_beRakugo();
  void BeginTurn() override {}  // the punch reaches the whole party
  void SetPose(int pose) override;
  void UpdateCell() override;

  int lineCount = 0;  // lines told in this action before the punch line

 private:
  void ActSteps() override;
  bool TellsAnotherLine() const;
};
