/*
 * Makes pushable, ride-able blocks from a nine-row type table and moves each one frame by frame:
 * the floor blocks act on it first, then it falls and lands through the collision code.
 */
#include "field/block.h"

#include <cmath>

#include "core/assets.h"
#include "core/tile_box.h"
#include "field/collision.h"
#include "field/floor_blocks.h"

namespace {

// One row per block type, read at type - 1; the halves give the collision box, and the shadow
// sizes fill shadowSize and shadowDepth.
struct BlockType {
  int weight;
  double halfX, halfY, halfZ;
  double shadowWidth, shadowHeight;
  Sheet sheet;
  int cell;
};
// Types 1..9.
constexpr BlockType kBlockTypes[] = {
    {1, 16, 16, 12, 40, 28, Sheet::EnemySmall, 1},    {2, 16, 16, 12, 40, 28, Sheet::EnemySmall, 252},
    {3, 32, 32, 24, 80, 56, Sheet::EnemySmall, 2},    {4, 32, 32, 24, 80, 56, Sheet::EnemySmall, 253},
    {2, 16, 32, 12, 32, 24, Sheet::EnemySmall, 416},  {4, 32, 32, 24, 80, 60, Sheet::EnemySmall, 415},
    {2, 48, 16, 36, 96, 72, Sheet::EnemySmall, 512},  {4, 32, 32, 24, 72, 56, Sheet::EnemySmall, 513},
    {4, 30, 64, 24, 80, 60, Sheet::EnemyLarge, 141},
};

}  // namespace

C_block::C_block(int type, double px, double py, double pz) : blockType(type) {
  name = "block";
  solid = 1;
  collideWithObjects = 1;
  shadowSurface = 1;
  shadowKind = 2;
  touchKind = 5;  // ride-able and pushable
  if (type >= 1 && type <= 9) {
    const BlockType& t = kBlockTypes[type - 1];
    weight = t.weight;
    halfX = t.halfX;
    halfY = t.halfY;
    halfZ = t.halfZ;
    shadowSize = t.shadowWidth;
    shadowDepth = t.shadowHeight;
    image = SheetCell(t.sheet, t.cell);
  } else {
    // Any other type gets weight 999, a small box and a blank image, and no shadow size is set
    // here.
    weight = 999;
    halfX = 16;
    halfY = 16;
    halfZ = 12;
    image = g_blankImage;
  }
  x = px;
  y = RowFloor(py) - halfY;
  z = pz;
  previousX = x;
  previousZ = z;
}

void C_block::Update() {
  // These are taken before the floor blocks and the fall move it, so they keep last frame's
  // position.
  previousX = x;
  previousZ = z;
  ApplyFloorBlockEffects(this);
  FallAndLand(this);
}
