// C_tstplyGuide ("tstplyGuide"): the developer's timing read-out of the test
// play mode. It shows a counter of the object it watches (mode 0: Vizov's
// star-night timer; mode 1: a tennis ball's frame counter) in the corner of
// the screen while that object is busy. Outside the test play mode it keeps
// no link and goes on its first update.
#pragma once
#include "core/obj.h"

class C_bVizov;
class C_tobidogu;

class C_tstplyGuide : public C_chara {
 public:
  C_tstplyGuide(int mode, C_obj* watched);
  void Update() override;
  void Draw() override;

  int mode = 0;
  ObjRef<C_bVizov> watchedMember;         // mode 0
  ObjRef<C_tobidogu> watchedProjectile;   // mode 1
};
