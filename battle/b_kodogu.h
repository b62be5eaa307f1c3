// C_bKodogu ("bKodogu"): a prop a party member's skill puts on the battle
// field. Its kind, fixed at construction, chooses its look and its per-frame
// script; each kind is a row of the table in b_kodogu.cpp. A prop talks to its
// owner only through a few of the owner's fields (its actionStep and the ones
// named below), spawns its own effects, hit boxes and projectiles, and ends
// itself by setting lifeState 2. The creator pushes it to the front of the
// live list.
//
// The owner is held through a checked link of the owner's class; a prop whose
// kind needs an owner ends on the frame after that owner is gone (or when it
// was made without one of the right class).
#pragma once
#include "battle/b_chara.h"

class C_bVizov;
class C_bMazin;
class C_bPanya;

enum PropKind {
  PropTrampoline = 1,       // Vizov's head-butt: hops ahead, he bounces off it
  PropLever = 2,            // Rizori's missile: one of five levers
  PropMissile = 3,          // Rizori's missile: the launcher and its missile
  PropDynamite = 4,         // Rizori's dynamite: one stick thrown at a grid slot
  PropMovingTrampoline = 5, // Vizov's star night: placed round him by the direction pressed
  PropPrincipal = 6,        // Divarov's roulette: the large translucent picture
  PropLettuceThrower = 7,   // Divarov's lettuce: throws food (Action) or a hammer (Jump)
};

class C_bKodogu : public C_bChara {
 public:
  // owner: the member whose skill makes the prop (its class is checked per
  // kind); parameter: the lever 0..4 (kind 2), the target enemy slot 0..8
  // (kind 4), 0 otherwise.
  C_bKodogu(int kind, C_bChara* owner, int parameter, double x, double y, double z);
  void Update() override;

  int kind = 0;                 // PropKind
  int parameter = 0;
  int spinChoice = 0;           // 0..3 (kind 4)
  double spinSpeed = 0;         // degrees per frame (kind 4)
  int recoilCounter = 0;        // frames since the last throw (kind 7)
  int throwsMade = 0;           // in the current set of ten (kind 7)
  int specialThrow = 0;         // 0..9: the special one of the set (kind 7)
  int specialFlag = 0;          // 1 while the offered throw is the special one (kind 7)
  // Only the link of the kind's owner class is filled.
  ObjRef<C_bVizov> vizovOwner;  // kinds 1, 5
  ObjRef<C_bMazin> mazinOwner;  // kinds 6, 7
  ObjRef<C_bPanya> panyaOwner;  // kinds 2, 3, 4
  // Kind 4 keeps its target in panTargetX/Y/Z, its heading in heading and its
  // horizontal speed in moveSpeed; kinds 1 and 7 count steps in walkSteps.
};
