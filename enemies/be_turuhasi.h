// C_beTuruhasi ("beTuruhasi", kind 71), the pickaxe worker: it stands at the
// right of the field and brings its pickaxe down from high above, a prop that
// launches the blow toward the side of the target's battle position. One
// action in four, from a deck of four, is the strong swing from above.
#pragma once
#include "battle/b_enemy.h"

class C_beTuruhasi : public C_bEnemy {
 public:
  C_beTuruhasi();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  static constexpr int kSwingSide = 0, kSwingStrong = 1;
  int swingDeck[4] = {-1, -1, -1, -1};  // card 0 is the strong swing
  int targetPosition = 0;               // the target's battle position, 0 for no member
};
