// C_beZutoruta ("beZutoruta", kinds 32 to 35), the turtles, one class in four
// colours: each goes to the middle of the party, spins in its shell and shoots
// out toward its own character (0, 1, 2); the ochre one (variant 3) shoots off
// into the sky instead and hurts nobody.
#pragma once
#include "battle/b_enemy.h"

class C_beZutoruta : public C_bEnemy {
 public:
  explicit C_beZutoruta(int variant);
  void BeginTurn() override {}  // the script chooses its own target
  void Act() override;
  void SetPose(int pose) override;
  // The cell of variant 0's window, 11 cells further on for each colour.
  void UpdateCell() override;

  static constexpr int kSkyVariant = 3;

  int variant = 0;        // 0 green, 1 blue, 2 red, 3 ochre
  int positionClass = 0;  // its character's battle position, read as the action starts
};
