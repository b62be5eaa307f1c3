// The party's field attacks as a gimmick sees them: the attack boxes that
// follow the player and the thrown shots (C_fAtack and C_ftobiDogu,
// actors/f_atack.h) are C_fieldAttacks, so a gimmick knows them by that mark
// and asks what their hit is.
#pragma once
#include "core/facing.h"
#include "core/obj.h"

enum ProjectileKind {
  ProjectileShot = 7,
  ProjectileBlast = 8,
  ProjectileWideBox = 9,   // the ground pound's shock
  ProjectileSmallBox = 11, // the charge's impact
};

class C_fieldAttack : public C_Rchara {
 public:
  // The attack has touched a gimmick: what kind of hit it is (an attack box
  // its attackKind, a shot its ProjectileKind). A shot also leaves its
  // direction in *direction and, a plain shot, is used up by the hit.
  virtual int StrikeGimmick(Facing* direction) = 0;
};
