// C_beTetumo ("beTetumo", kind 68), the iron moai: a charge from the right
// along the formation's depth that weakens every member it crosses (guarded
// with Right). Against a member at battle position 1 or 3 it splits in two on
// the way: a second body side-steps to the back edge of the party area and
// charges there, while its own side-steps to the front edge and only then
// turns harmful.
#pragma once
#include "battle/b_enemy.h"

class C_beTetumo : public C_bEnemy {
 public:
  C_beTetumo();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  static constexpr int kPatternAlong = 0, kPatternSplit = 1;
  int targetPosition = 0;  // the target's battle position, 0 for no member
  int sideStepPhase = 0;   // split: 0 running in, 1 stepping to the front edge, 2 charging

 private:
  void Charge();
};
