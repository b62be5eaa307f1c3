// Stand-in until the party member classes land: Vizov (character 0) with his
// constructor and only the fields that the props, projectiles, guides and the
// enemies' hit scan read. The member class replaces this file.
#pragma once
#include "battle/b_player.h"

class C_bVizov : public C_bPlayer {
 public:
  C_bVizov();

  double jumpTargetX = 0;    // written by the trampoline prop
  double bounceAnchorX = 0;  // guides 3 and 6
  int mashCount = 0;         // 0..96, guide 3
  int chargeLevel = 0;       // 1..5, the enemies' hit scan
  double cutInX = 0;         // guide 20
  int chosenDirection = 0;   // -1 none, 0 down, 2 right, 4 up, 6 left; the robots
  double gaugeValue = 0;     // 0..180, guide 16
};
