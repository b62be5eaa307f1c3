#include "field/floor_blocks.h"

#include <cmath>

#include "core/assets.h"
#include "core/field_map.h"
#include "core/numeric.h"
#include "core/obj.h"
#include "core/scene.h"
#include "field/collision.h"
#include "field/map.h"
#include "platform/platform.h"
#include "ui/popups.h"
#include "ui/weather.h"

namespace {

// ---- Floor blocks ----

struct Conveyor {
  int blockId;
  int direction;  // side direction of the push
  double speed;
};
// Sampled under the centre only, in this order.
constexpr Conveyor kConveyors[] = {
    {19, SideMinusX, 2}, {69, SidePlusX, 2}, {119, SideMinusZ, 2}, {169, SidePlusZ, 2},
    {20, SideMinusX, 4}, {70, SidePlusX, 4}, {120, SideMinusZ, 4}, {170, SidePlusZ, 4},
};

// A turntable is 4 x 4 blocks: four rows of four ids, each row 50 ids on.
struct Turntable {
  int variant;
  int firstId;      // top-left block
  double stepRad;   // per frame, about 4 degrees
};
constexpr Turntable kTurntables[] = {{0, 27, 0.06981316888888889}, {3, 1046, -0.06981316888888889}};

// Side pushes sampled at the feet: {variant, block, direction, needs standing}.
struct FootPush {
  int variant, blockId, direction;
  bool onlyWhileStanding;  // moving ramps
};
constexpr FootPush kFootPushes[] = {
    {0, 1403, SideMinusX, false}, {0, 1353, SidePlusX, false}, {1, 12, SideMinusX, true},
    {1, 112, SideMinusX, true},   {1, 13, SidePlusX, true},    {1, 113, SidePlusX, true},
};

void Move(C_chara* c, int direction, double speed) {
  switch (direction) {
    case SideMinusX: c->x -= speed; break;
    case SidePlusX: c->x += speed; break;
    case SidePlusZ: c->z += speed; break;
    case SideMinusZ: c->z -= speed; break;
  }
}

// A push refused by a wall; one that runs into a wall is taken back.
bool Push(C_chara* c, int direction, double speed) {
  if (HitMapSide(c, direction)) return false;
  Move(c, direction, speed);
  if (HitMapSide(c, direction)) Move(c, direction, -speed);
  return true;
}

// Turns the character about the turntable's centre when the cell is one.
bool Turn(C_chara* c, MapCell cell, double sampleX, double sampleZ) {
  for (const Turntable& t : kTurntables) {
    if (cell.variant != t.variant) continue;
    for (int k = 0; k < 4; ++k) {
      const int column = cell.blockId - (t.firstId + 50 * k);
      if (column < 0 || column > 3) continue;
      // The centre is the grid corner in the middle of the square; columns run
      // toward +x and rows toward -z.
      const double cx = std::floor(sampleX / 32) * 32 + 64 - 32 * column;
      const double cz = std::floor(sampleZ / 24) * 24 - 24 + 24 * k;
      const double angle = std::atan2(c->z - cz, c->x - cx) + t.stepRad;
      const double distance = std::sqrt((c->x - cx) * (c->x - cx) + (c->z - cz) * (c->z - cz));
      c->x = cx + distance * std::cos(angle);
      c->z = cz + distance * std::sin(angle);
      return true;
    }
  }
  return false;
}

// ---- Breakable blocks ----

enum class BreakShape { Pair, Column5, Column4, Fire, Wall };

// Fragments: `count` consecutive cells of a sheet from firstCell, each with a
// direction pattern (-1: drawn by RandomUpTo(7)).
struct Fragments {
  Sheet sheet;
  int firstCell;
  int count;
  int patterns[4];  // used when not random
  int drawOrder;    // fixed depth key, -1 sorted by depth
  int shadowKind;   // the fragment's first fixed value
  int secondValue = 14;
};

struct Breakable {
  int variant;
  int blocks[5];      // Pair: upper, lower; columns: top to bottom; Wall: 48, 49
  int blockCount;
  BreakShape shape;
  int attackKinds[6];
  int attackKindCount;
  Fragments fragments;
  SoundEffect sound;
  bool shake;
  bool countsForAttacker;
};

constexpr int kRandom = -1;
constexpr Fragments kNoFragments{Sheet::EnemySmall, 0, 0, {}, -1, 2};

constexpr Breakable kBreakables[] = {
    {0, {56, 57}, 2, BreakShape::Pair, {1, 3, 4, 6, 8}, 5,
     {Sheet::EnemySmall, 244, 8, {kRandom}, -1, 2}, kSeBoxBreak, false, false},
    {0, {206, 207}, 2, BreakShape::Pair, {1, 3, 4, 6, 8, 12}, 6,
     {Sheet::ObjectSmall, 212, 4, {6, 2, 6, 2}, 3040, 2}, kSeBoxBreak, false, false},
    {3, {826, 876}, 2, BreakShape::Pair, {12}, 1,
     {Sheet::ObjectSmall, 227, 4, {6, 2, 6, 2}, 3040, 2}, kSeRumble, false, false},
    {0, {106, 107}, 2, BreakShape::Pair, {3, 6}, 2,
     {Sheet::EnemySmall, 264, 8, {kRandom}, -1, 2}, kSeRumble, true, false},
    {0, {105, 155, 205, 255, 305}, 5, BreakShape::Column5, {2, 5}, 2,
     {Sheet::EnemySmall, 255, 2, {2, 6}, -1, 1}, kSeWhirl, false, false},
    {0, {504, 554, 604, 654}, 4, BreakShape::Column4, {2, 5}, 2,
     {Sheet::EnemySmall, 436, 2, {2, 6}, -1, 1}, kSeWhirl, false, false},
    // The second fixed value of these fragments is 20 instead of 14.
    {1, {1203, 1204}, 2, BreakShape::Pair, {2, 5}, 2,
     {Sheet::EnemySmall, 361, 2, {2, 6}, -1, 2, 20}, kSeWhirl, false, false},
    {0, {156, 157}, 2, BreakShape::Pair, {6}, 1,
     {Sheet::EnemySmall, 363, 8, {kRandom}, -1, 2}, kSeRumble, true, true},
    {0, {736}, 1, BreakShape::Fire, {8}, 1, kNoFragments, kSeNone, false, false},
    {0, {153, 154}, 2, BreakShape::Pair, {8}, 1,
     {Sheet::EnemySmall, 480, 8, {kRandom}, -1, 2}, kSeIce, false, false},
    // The middle of a 3 x 6 wall; its fragments are two sets at nine points.
    {3, {48, 49}, 2, BreakShape::Wall, {3, 6}, 2,
     {Sheet::EnemySmall, 561, 4, {kRandom}, -1, 2}, kSeRumble, true, false},
};
constexpr Fragments kWallSecondSet{Sheet::EnemySmall, 268, 4, {kRandom}, -1, 2};

void Throw(const Fragments& f, double x, double y, double z) {
  for (int i = 0; i < f.count; ++i) {
    HahenArgs a;
    a.x = x;
    a.y = y;
    a.z = z;
    a.image = SheetCell(f.sheet, f.firstCell + i);
    a.shadowKind = f.shadowKind;
    a.secondValue = f.secondValue;
    a.direction = f.patterns[0] == kRandom ? RandomUpTo(7) : f.patterns[i];
    a.fixedKey = f.drawOrder;
    a.landingMode = HahenLandsOnMap;
    SpawnObject(new C_hahen(a), ListEnd::Back);
  }
}

void Clear(double x, double y, double z) { g_map.SetCellAt(x, y, z, -1, -1); }

bool Lists(const Breakable& b, int attackKind) {
  for (int i = 0; i < b.attackKindCount; ++i)
    if (b.attackKinds[i] == attackKind) return true;
  return false;
}

int IndexIn(const Breakable& b, int blockId) {
  for (int i = 0; i < b.blockCount; ++i)
    if (b.blocks[i] == blockId) return i;
  return -1;
}

}  // namespace

void ApplyFloorBlockEffects(C_chara* c) {
  if (c == nullptr) return;
  for (int i = -1; i <= 1; ++i) {
    for (int j = -1; j <= 1; ++j) {
      const double px = c->x + i * c->halfX, pz = c->z + j * c->halfZ;
      const double feet = c->y + c->halfY;
      const MapCell below = g_map.CellAt(px, feet + 4, pz);
      if (i == 0 && j == 0 && below.variant == 0)
        for (const Conveyor& belt : kConveyors)
          if (below.blockId == belt.blockId) Push(c, belt.direction, belt.speed);
      if (Turn(c, below, px, pz)) return;

      const MapCell at = g_map.CellAt(px, feet, pz);
      for (const FootPush& p : kFootPushes) {
        if (at.variant != p.variant || at.blockId != p.blockId) continue;
        if (HitMapSide(c, p.direction)) continue;
        if (p.onlyWhileStanding && !FindGround(c)) continue;
        Move(c, p.direction, 2);
        if (HitMapSide(c, p.direction)) Move(c, p.direction, -2);
        return;
      }
    }
  }
}

void BreakMapBlock(C_chara* attacker, int attackKind, double x, double y, double z) {
  const MapCell cell = g_map.CellAt(x, y, z);
  const int column = CellIndexOf(x, kCellWidth), row = CellIndexOf(y, kCellHeight);
  const int level = CellIndexOf(z, kCellDepth);
  const double cx = column * kCellWidth + 16, cz = level * kCellDepth + 12, rowTop = row * kCellHeight;
  for (const Breakable& b : kBreakables) {
    const int index = IndexIn(b, cell.blockId);
    if (cell.variant != b.variant || index < 0 || !Lists(b, attackKind)) continue;
    switch (b.shape) {
      case BreakShape::Pair: {
        const bool upper = index == 0;
        Throw(b.fragments, cx, rowTop + (upper ? 16 : 0), cz);
        Clear(cx, upper ? y + 16 : y - 16, cz);  // the partner first
        Clear(cx, y, cz);
        break;
      }
      case BreakShape::Column5: {
        static constexpr double kToCentre[5] = {40, 24, 8, -8, -24};
        const double centre = rowTop + kToCentre[index];
        Throw(b.fragments, cx, centre, cz);
        for (double dy : {-32, -16, 0, 16, 32}) Clear(cx, centre + dy, cz);
        break;
      }
      case BreakShape::Column4: {
        static constexpr double kToMiddle[4] = {24, 8, -8, -24};
        const double middle = rowTop + kToMiddle[index];
        Throw(b.fragments, cx, middle, cz);
        for (double dy : {-24, -8, 8, 24}) Clear(cx, middle + dy, cz);
        break;
      }
      case BreakShape::Fire:
        g_map.SetCellAt(x, y, z, 0, 737);
        // The fire on the cell: row, column, level, normal life, visible.
        SpawnObject(new C_bakuhiba(row, column, level, 0, 0), ListEnd::Back);
        break;
      case BreakShape::Wall: {
        const double middle = rowTop + (index == 0 ? 16 : 0);
        for (double dx : {-32, 0, 32})
          for (double dy : {-32, 0, 32}) {
            Throw(b.fragments, cx + dx, middle + dy, cz);
            Throw(kWallSecondSet, cx + dx, middle + dy, cz);
          }
        const double firstRow = y - (index == 0 ? 32 : 48);
        for (double dx : {-32, 0, 32})
          for (int k = 0; k < 6; ++k) Clear(cx + dx, firstRow + 16 * k, cz);
        break;
      }
    }
    if (b.shake) g_screenShakeFrames = 5;
    if (b.countsForAttacker && attacker != nullptr) ++attacker->brokenBlocks;
    if (b.sound != kSeNone) PlaySe(b.sound);
    return;
  }
}
