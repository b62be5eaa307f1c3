// C_beSensya ("beSensya", kind 57), the circus tank, a boss acting twice a
// turn. A deck of four cards gives, in every four actions, one run-over of
// the whole party (it drives off the right edge and comes back in from the
// left), one drop of props above every character with a hit on its target,
// and two cannon shots guarded from the right or with the action button as a
// sign over the member shows.
#pragma once
#include "battle/b_enemy.h"

class C_beSensya : public C_bEnemy {
 public:
  C_beSensya();
  void BeginTurn() override;
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  enum { kPatternRunOver = 0, kPatternCannon = 1, kPatternDrop = 2 };

  int patternDeck[4] = {-1, -1, -1, -1};
  int positionClass = 0;  // the target's battle position (the drop)

 private:
  void ActRunOver();
  void ActCannon();
  void ActDrop();
  // One frame of the drive: the screen keeps shaking, dust every 8th step.
  void Drive();
  void ShowSigns();
  void DropProps();
};
