// C_beMaoTekkyu ("beMaoTekkyu"): the final boss's iron ball. Swung by the
// boss, it is thrown at the boss's target and bounces back to be swung again,
// four to eight times; then it hops past the boss off the right edge and sends
// the boss home. It writes the boss's actionStep: the swing (50), its passing
// (100) and the end (1000). It ends on the first update that finds the boss
// gone or beaten, before it reads or writes the boss.
#pragma once
#include "battle/b_chara.h"

class C_beMao;

class C_beMaoTekkyu : public C_bChara {
 public:
  C_beMaoTekkyu(C_beMao* owner, double x, double y, double z);
  void Update() override;
  // Heading, gravity and speed of a throw at the aim point; the caller has
  // set the upward speed, which the throw may raise.
  void LaunchToward();

  ObjRef<C_beMao> owner;
  int bounceCount = 0;
  int bounceLimit = 4;  // throws before it rolls away: 4 to 8

 private:
  void ReturnTest(C_beMao& boss);
};
