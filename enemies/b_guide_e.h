// C_bGuideE ("bGuideE"): a hint attached to an acting enemy, such as the
// blinking button above an enemy that waits for a guard input. It lives while
// its owner's action is in the guide type's range of steps, and ends on the
// frame after its owner is gone.
#pragma once
#include "core/obj.h"

class C_bEnemy;

class C_bGuideE : public C_chara {
 public:
  C_bGuideE(int guideType, C_bEnemy* owner, int endStep, int offset);
  void Update() override;
  void Draw() override;

  int guideType = 0;
  int endStep = 0;      // the owner's step that ends types that take one
  int offset = 0;       // added to the owner's x by types that take one
  int blinkCounter = 0;
  int blinkPhase = 0;
  double arrowScale = 1.0;
  ObjRef<C_bEnemy> owner;
};
