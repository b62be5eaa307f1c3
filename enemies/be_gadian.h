// C_beGadian ("beGadian", kind 63), the guardian: it waits at the right of the
// view, runs in and leaps. Its two attacks come once in every two actions: a
// body press dropped onto the member from where it hangs in the air (guarded
// with the action button), or a leap over the member and a blow from behind.
#pragma once
#include "battle/b_enemy.h"

class C_beGadian : public C_bEnemy {
 public:
  C_beGadian();
  void BeginTurn() override;
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  static constexpr int kPatternPress = 0, kPatternOver = 1;
  int patternDeck[2] = {-1, -1};
};
