// Stand-in until the party member classes land: Vuvevi (character 1) with her
// constructor and only the fields that the guides and the enemies' hit scan
// read. The member class replaces this file.
#pragma once
#include "battle/b_player.h"

class C_bOnna : public C_bPlayer {
 public:
  C_bOnna();

  double aimTargetX = 0, aimTargetY = 0, aimTargetZ = 0;  // guide 1
  int throwResult = 0;       // 0 missed, 1 hit, 2 perfect
  int galeEntries[7][2] = {};  // display state 0..3, command 0 up, 1 right, 2 down, 3 left
  int galeCursor = 0;
  int galeFade = 0;          // 0..255
  int cutInTwoLit = 0;       // guide 19
  unsigned char lightningLit = 0;  // guide 21
};
