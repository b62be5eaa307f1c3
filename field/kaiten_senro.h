// A rail switch: a field attack sets switchState to 10, and the switch turns
// the rail piece under it a quarter turn, rewriting the map cell, then rests
// a second before it can be turned again.
#pragma once
#include "core/obj.h"

class C_kaitenSenro : public C_chara {
 public:
  C_kaitenSenro(double x, double y, double z);
  void Update() override;

  int pieceIndex = 0;     // 0..3: rail block 451, 401, 301, 351
  int switchState = 0;    // 0 ready, 10 hit, 20 turning, 30 turned, 40 resting
  int switchCounter = 0;
  unsigned char firstFrame = 1;
};

// The rail block of each switch position.
int RailPieceBlock(int pieceIndex);
