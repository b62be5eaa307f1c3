// Stand-in until the field collision lands: asks the cell-class grid only, at
// the middle of the side the character moves toward.
#include "field/collision.h"

#include <cmath>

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

// Stand-in ground test: the cell under the feet, so debris can land.
int FindGround(C_chara* character) {
  if (character == nullptr) return 0;
  const double feet = character->y + character->halfY;
  if (g_map.CellClassAt(character->x, feet, character->z) == -1) return 0;
  character->groundHeight = std::floor(feet / 16) * 16;
  return 1;
}
