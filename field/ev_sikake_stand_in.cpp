// STAND-IN: delete at merge. The hit test of the gimmicks against field attacks
// is written with the switches (field/ev_sikake.cpp); this copy only keeps
// this branch building and its hazards testable until then.
#include "actors/f_atack.h"
#include "core/obj.h"
#include "field/ev_sikake.h"

int C_evSikake::HitByFieldAttack() {
  for (C_obj* o : g_liveObjectList) {
    if (o->lifeState != 1 || !HitBoxesOverlap(o)) continue;
    if (o->name == "ftobiDogu") {
      if (auto* shot = dynamic_cast<C_ftobiDogu*>(o)) {
        const int kind = shot->projectileKind;
        if (kind == ProjectileShot) shot->Remove();
        projectileDirection = shot->projectileDirection;
        return kind;
      }
    } else if (o->name == "fAtack") {
      if (auto* attack = dynamic_cast<C_fAtack*>(o)) return attack->attackKind;
    }
  }
  return 0;
}
