// C_atack: an invisible hit box that a party member's blow leaves for a few
// frames where it lands. The enemies' hit scan finds it by its name "atack"
// and scores it by its kind.
#pragma once
#include "core/obj.h"

class C_atack : public C_chara {
 public:
  // value is the damage of kinds 4 and 5.
  C_atack(int kind, int value, double x, double y, double z);
  void Update() override;

  int attackKind = 0;   // 1..16; any other kind lives no frame
  int lifeFrames = 0;
  int age = 0;
  int attackValue = 0;
};
