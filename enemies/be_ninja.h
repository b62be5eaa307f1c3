// C_beNinja ("beNinja", kind 45): it walks out in front of the party and
// throws eight missiles, each at a member chosen anew. A deck of two throws
// makes every two throws one that hurts and one that heals 10 HP.
#pragma once
#include "enemies/enemy_coming_round.h"

class C_beNinja : public C_bEnemyComingRound {
 public:
  C_beNinja();
  void BeginTurn() override {}  // each throw chooses its own member
  void SetPose(int pose) override;
  void UpdateCell() override;

  int patternDeck[2] = {-1, -1};  // 0 a hurting throw, 1 a healing one
  int throwCount = 0;             // missiles thrown in this action

 private:
  void ActSteps() override;
};
