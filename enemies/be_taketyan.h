// C_beTaketyan ("beTaketyan", kind 44), the bamboo: three actions a turn from
// its place. Mostly it raises a trap in the middle of the party that strikes
// its target; once in every six actions it trembles and fires a weakening
// shot at every member. Not a boss: it goes at the killing blow.
#pragma once
#include "battle/b_enemy.h"

class C_beTaketyan : public C_bEnemy {
 public:
  C_beTaketyan();
  void BeginTurn() override;
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  static constexpr int kPatternTrap = 0, kPatternVolley = 1;

  int positionClass = 0;     // the target's battle position, read as the action starts
  double trembleOffset = 0;  // +1 or -1 pixel while it trembles
  int patternDeck[6] = {-1, -1, -1, -1, -1, -1};

 private:
  void RaiseTrap();
  void Volley();
};
