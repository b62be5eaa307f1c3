// C_beHaikan ("beHaikan", kind 39), the Nanonen, the boss that closes the
// seaside. It acts twice a turn: a stomp (it jumps out of sight, falls into the
// middle of the party, hops twice and fires a short hit at its target) or, once
// in every three actions, a pipeline (pipe pieces drop around the party and a
// flow runs through them along a route that passes the target's place).
#pragma once
#include "battle/b_enemy.h"

class C_beHaikan : public C_bEnemy {
 public:
  C_beHaikan();
  void BeginTurn() override;
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  static constexpr int kPatternStomp = 0, kPatternPipeline = 1;

  int patternDeck[3] = {-1, -1, -1};
  int positionClass = 0;         // the target's battle position, read as the action starts
  int pipeTime = 0;              // frames the pipeline lasts once the flow starts
  double savedHalfHeightY = 0;   // the half size y to restore after the stomp

 private:
  void Stomp();
  void Pipeline();
};
