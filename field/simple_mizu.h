// Translucent water faces: C_simpleMizu measures once how far its 8-pixel
// strip runs to the right before a solid cell stops it (three stacked strips
// make one 24-pixel face); C_mizuKabe is a fixed 2304 x 16 sheet of water.
#pragma once
#include "core/obj.h"

class C_simpleMizu : public C_chara {
 public:
  // faceIndex 0..2 picks the strip of the face, 0 the top one.
  C_simpleMizu(int faceIndex, double x, double y, double z);
  void Update() override;
  void Draw() override;

  int column = 0, row = 0, level = 0;  // the cell the face was made in
  int done = 0;                        // 1 once the width is measured
};

class C_mizuKabe : public C_chara {
 public:
  C_mizuKabe(double x, double y, double z);
  void Draw() override;
};
