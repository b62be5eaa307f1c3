// C_beKabotya ("beKabotya", kind 17), the Ghost King, a boss. Most turns it
// steps to its target's row, shakes and throws a flame, straight or lobbed as
// a deck of two cards says; every third to fifth turn it rises out of view and
// falls at twice its size onto the whole party.
#pragma once
#include "battle/b_enemy.h"

class C_beKabotya : public C_bEnemy {
 public:
  C_beKabotya();
  void BeginTurn() override;
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  enum { kPatternFall = 0, kPatternFlame = 1 };

  double shakeCentreX = 0;   // x about which it shakes before it fires
  double shakeOffset = 2.0;  // signed offset from shakeCentreX
  int patternDeck[2] = {-1, -1};  // 0 a straight flame, 1 a lobbed one
  int turnCounter = 0;       // turns since its last fall

 private:
  void ActFall();
  void ActFlame();
  // The window of the drawn fire card: 132 straight, 133 lobbed.
  int FireCell() const { return actionVariant == 1 ? 133 : 132; }
  // The half sizes, shadow and one hit box of its normal or giant form.
  void SetForm(double factor);
};
