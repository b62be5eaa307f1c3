// Stand-in until the battle overlays land: the combo total under an enemy,
// kept to what the enemy base needs. It follows its enemy through a checked
// link and goes when the enemy does.
#pragma once
#include "core/obj.h"

class C_bEnemy;

class C_totalDamage : public C_chara {
 public:
  C_totalDamage(double x, double y, double z, C_bEnemy* enemy, int frames);
  void Update() override;
  void Draw() override;

  ObjRef<C_bEnemy> enemy;
  int shownTotal = 0;
  int frameCount = 0;
  int lifeFrames = 0;
};
