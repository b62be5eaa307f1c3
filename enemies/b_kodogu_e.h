// C_bKodoguE ("bKodoguE"): a prop an enemy sets into the scene, such as a trap
// or a piece of scenery. It follows its owner's action step, and ends on the
// frame after its owner is gone. Each prop kind is a row of its table.
#pragma once
#include "battle/b_chara.h"

class C_bEnemy;

class C_bKodoguE : public C_bChara {
 public:
  C_bKodoguE(double x, double y, double z, int propKind, C_bEnemy* owner, int parameter);
  void Update() override;

  int propKind = 0;
  int parameter = 0;     // a direction or variant from the creator
  int setUpA = 0, setUpB = 0;
  double dx = 0, dz = 0;
  ObjRef<C_bEnemy> owner;
};
