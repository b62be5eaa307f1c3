// A solid block: a crate or stand that falls, rides the floor blocks and can
// be pushed by a strong enough party member.
#pragma once
#include "core/obj.h"

class C_block : public C_Rchara {
 public:
  // Types 1..9; its bottom is put on the bottom of the cell row holding y.
  C_block(int type, double x, double y, double z);
  void Update() override;

  int blockType = 0;
};
