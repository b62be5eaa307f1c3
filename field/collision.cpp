// Stand-in until the field collision lands: asks the cell-class grid only, at
// the middle of the side the character moves toward.
#include "field/collision.h"

#include "core/obj.h"
#include "field/map.h"

int HitMapSide(C_chara* c, int direction) {
  if (c == nullptr) return 0;
  double px = c->x, pz = c->z;
  switch (direction) {
    case 1: px = c->x - c->halfX; break;
    case 2: px = c->x + c->halfX; break;
    case 3: pz = c->z + c->halfZ; break;
    case 4: pz = c->z - c->halfZ; break;
    default: return 0;
  }
  return g_map.CellClassAt(px, c->y, pz) == 1 ? 1 : 0;
}
