// C_beHadou ("beHadou"): the final boss's wave. It grows in front of the boss
// for about three seconds, then flies at the target member. Guarded, it is
// passed on to the next living member, higher and faster each time; after
// four guards it flies back at the boss, throws it up (waveState 2) and
// harms nobody. A hit, or a landing unguarded, bursts it over the whole party.
// Its end writes the boss's actionStep 1000. It ends on the first update that
// finds the boss gone or beaten, before it reads or writes the boss.
#pragma once
#include "battle/b_chara.h"

class C_beMao;

class C_beHadou : public C_bChara {
 public:
  C_beHadou(C_beMao* owner, double x, double y, double z);
  void Update() override;

  static constexpr int kGuardsBeforeReturn = 4;

  ObjRef<C_beMao> owner;
  int pulseToggle = 0;   // frames since the pulse last changed sign
  double pulse = 0.03;   // added to baseScale for the drawn scale
  double fullScale = 1.0;
  double baseScale = 0.1;
  double growthStep = 0.005;
  int hitsOwner = 0;     // 1 when its last flight ended at the boss
  int humFrames = 0;
  int bounceCount = 0;   // times it was passed on
  int visibleMembers = 0;  // members on the field when it was made

 private:
  void Launch(C_beMao& boss);
  void Fly();
  void PassOn();
  void Burst(C_beMao& boss);
};
