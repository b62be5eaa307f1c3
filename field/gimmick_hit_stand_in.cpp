// Stand-in until the switches' family lands the gimmick's field-attack hit
// test in field/ev_sikake.cpp: a weak definition, so the real one replaces it
// at link time; delete this file once that has landed. The rail lifts of
// field/gimmick_rails.cpp start and run on it.
#include "actors/f_atack.h"
#include "core/obj.h"
#include "field/ev_sikake.h"

__attribute__((weak)) int C_evSikake::HitByFieldAttack() {
  for (C_obj* o : g_liveObjectList) {
    if (o->lifeState != 1 || !HitBoxesOverlap(o)) continue;
    if (auto* shot = dynamic_cast<C_ftobiDogu*>(o); shot != nullptr && o->name == "ftobiDogu") {
      if (shot->projectileKind == ProjectileShot) shot->Remove();
      projectileDirection = shot->projectileDirection;
      return shot->projectileKind;
    }
    if (auto* attack = dynamic_cast<C_fAtack*>(o); attack != nullptr && o->name == "fAtack")
      return attack->attackKind;
  }
  return 0;
}
