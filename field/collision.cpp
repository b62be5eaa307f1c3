/*
 * Keeps characters out of the map's cells and out of other live solid objects. Cell class 1 acts
 * as solid, and classes 2 to 13 are ramps whose surface comes from a table. FindGround sets a
 * character's ground and reports whether it stands on it. HitMapSide and HitCeiling test one side
 * or the top and leave touchedObject set, together with solidEdgeX, solidEdgeZ or solidCeilingY,
 * and the Resolve functions read these at once to push the character back. Heights grow downward:
 * Top is y - halfY and Feet is y + halfY.
 */
#include "field/collision.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "core/field_map.h"
#include "core/game_state.h"
#include "core/numeric.h"
#include "core/obj.h"
#include "field/map.h"
#include "field/map_info.h"

namespace {

// The slopes are the tangents of these stored angles, worked out at run time,
// so positions on a ramp come out exactly as the game has always had them.
// The 45-degree angle is stored a little short of a quarter turn.
constexpr double kRad26 = 0.4636476011428293;
constexpr double kRad45 = 0.78539815;
constexpr double kRad33 = 0.5880025935874904;
constexpr double kRad53 = 0.927295190068354;

// One ramp class: the axis it rises along, the rise per pixel (as an angle),
// the surface at the cell's near edge relative to the row top, and the sign of
// the run (-1: the surface rises as dx or dz grows).
struct RampRow {
  int cellClass;
  bool alongX;
  double radians;
  double base;   // surface at d = 0, relative to the row top
  int sign;      // surface = r + base + sign * tan(radians) * d
  int degrees;
  int groundKind;
};
// Rows must stay in class order, since RampOf reads kRamps[class - 2]. The tangent of the
// 26-degree angle is 0.5, so a class 2 cell goes from row top + 16 at d = 0 to row top + 0.5 at d
// = 31, one row over 32 pixels; the 45- and 53-degree classes span two rows, split into a lower
// and an upper cell.
constexpr RampRow kRamps[] = {
    {2, true, kRad26, 16, -1, 26, kGroundGentleRight},  {3, true, kRad26, 0, +1, 26, kGroundGentleLeft},
    {4, false, kRad33, 16, -1, 33, kGroundGentleAway}, {5, false, kRad33, 0, +1, 33, kGroundGentleToward},
    {6, true, kRad45, 16, -1, 45, kGroundSteepRight},  {7, true, kRad45, 32, -1, 45, kGroundSteepRight},
    {8, true, kRad45, -16, +1, 45, kGroundSteepLeft}, {9, true, kRad45, 0, +1, 45, kGroundSteepLeft},
    {10, false, kRad53, 16, -1, 53, kGroundSteepAway}, {11, false, kRad53, 32, -1, 53, kGroundSteepAway},
    {12, false, kRad53, -16, +1, 53, kGroundSteepToward}, {13, false, kRad53, 0, +1, 53, kGroundSteepToward},
};

// Gives null for every class that is not a ramp, so a caller that dereferences the result must
// pass only 2..13.
const RampRow* RampOf(int cellClass) {
  if (cellClass < 2 || cellClass > 13) return nullptr;
  return &kRamps[cellClass - 2];
}

// The classes climbed in each side direction (one-row, lower, upper).
constexpr int kClimbClasses[5][3] = {{0, 0, 0}, {3, 8, 9}, {2, 6, 7}, {4, 10, 11}, {5, 12, 13}};

int ClassAt(double x, double y, double z) { return g_map.CellClassAt(x, y, z); }

// True when cellClass is one of the three ramps climbed going that way; HitMapSide uses it so that
// a solid cell just past such a ramp does not block.
bool IsClimbClass(int direction, int cellClass) {
  for (int c : kClimbClasses[direction])
    if (c == cellClass) return true;
  return false;
}

bool IsRamp(int cellClass) { return cellClass >= 2 && cellClass <= 13; }

double Left(const C_obj* o) { return o->x - o->halfX; }
double Right(const C_obj* o) { return o->x + o->halfX; }
double Top(const C_obj* o) { return o->y - o->halfY; }
double Feet(const C_obj* o) { return o->y + o->halfY; }
double Front(const C_obj* o) { return o->z - o->halfZ; }
double Back(const C_obj* o) { return o->z + o->halfZ; }

bool IsLiveSolid(const C_obj* o) { return o != nullptr && o->lifeState == 1 && o->solid == 1; }

void SetGround(C_chara* c, double height, int degrees, int kind, double radians) {
  c->groundHeight = height;
  c->slopeDegrees = degrees;
  c->groundKind = kind;
  c->slopeAngle = radians;
}

// Tests 1..12 of the ground probe: the ramp classes in their fixed order, x
// ramps at the centre and the front and back edges, z ramps at the centre and
// the left and right edges. The surface is taken at the character's centre.
constexpr int kGroundRampOrder[12] = {2, 6, 7, 3, 8, 9, 4, 10, 11, 5, 12, 13};

// Ramps are tested before level ground, and the first class found at any of its three sample
// points wins; its surface is then taken at the centre even when only an edge touched it. Without
// a ramp, a solid cell along the centre row, or a free solid cell at the front or back, makes the
// ground the top of py's row: py 50 gives 48.
bool ProbeHeight(C_chara* c, double py) {
  const double x = c->x, z = c->z;
  for (int cls : kGroundRampOrder) {
    const RampRow& ramp = *RampOf(cls);
    bool hit;
    if (ramp.alongX)
      hit = ClassAt(x, py, z) == cls || ClassAt(x, py, Front(c) + 1) == cls ||
            ClassAt(x, py, Back(c) - 1) == cls;
    else
      hit = ClassAt(x, py, z) == cls || ClassAt(Left(c) + 1, py, z) == cls ||
            ClassAt(Right(c) - 1, py, z) == cls;
    if (hit) {
      const RampSurface s = RampSurfaceAt(cls, x, py, z);
      SetGround(c, s.height, s.degrees, s.groundKind, s.radians);
      return true;
    }
  }
  const double l = Left(c) + 1, r = Right(c) - 1, back = Back(c) - 1, front = Front(c) + 1;
  const bool level = ClassAt(l, py, z) == 1 || ClassAt(x, py, z) == 1 || ClassAt(r, py, z) == 1 ||
                     IsSolidBelowFree(c, l, py, back) || IsSolidBelowFree(c, x, py, back) ||
                     IsSolidBelowFree(c, r, py, back) || IsSolidBelowFree(c, l, py, front) ||
                     IsSolidBelowFree(c, x, py, front) || IsSolidBelowFree(c, r, py, front);
  if (!level) return false;
  SetGround(c, std::floor(py / 16) * 16, 0, kGroundLevel, 0);
  return true;
}

// A ramp across the direction of travel is a wall where its surface is at or
// above the sample point.
bool CrossRampBlocks(int cls, double sx, double sy, double sz) {
  return ClassAt(sx, sy, sz) == cls && RampSurfaceAt(cls, sx, sy, sz).height <= sy;
}

}  // namespace

RampSurface RampSurfaceAt(int cellClass, double x, double y, double z) {
  const double r = std::floor(y / 16) * 16;
  const RampRow* ramp = RampOf(cellClass);
  if (ramp == nullptr) return {r, 0, 0, 0};
  // The integer part of the coordinate, modulo the cell size; ramps never lie
  // at negative coordinates.
  const int d = ramp->alongX ? TruncToInt(x) % 32 : TruncToInt(z) % 24;
  const double height = r + ramp->base + ramp->sign * std::tan(ramp->radians) * d;
  return {height, ramp->degrees, ramp->groundKind, ramp->radians};
}

// Ground starts at DBL_MAX, so with no hit the closing test fails and 0 comes back. The probes run
// from 8 above the feet to 8 below, and the first that finds ground stops the rest, so the highest
// one wins.
int FindGround(C_chara* c) {
  if (c == nullptr) return 0;
  SetGround(c, DBL_MAX, 0, kGroundLevel, 0);
  const double feet = Feet(c);
  for (double py : {feet - 8, feet, feet + 8})
    if (ProbeHeight(c, py)) break;

  // The first overlapping object whose top is within 16 of the feet ends the scan, and its top
  // replaces the map ground only when it is higher.
  if (c->collideWithObjects == 1) {
    for (auto it = g_liveObjectList.begin(); it != g_liveObjectList.end(); ++it) {
      const C_obj* o = *it;
      if (o == c || !IsLiveSolid(o)) continue;
      if (Right(c) - 1 >= Left(o) && Left(c) + 1 <= Right(o) && Back(c) - 1 > Front(o) &&
          Front(c) + 1 < Back(o) && Top(o) - 16 <= feet && feet <= Top(o) + 16) {
        if (c->groundHeight > Top(o)) SetGround(c, Top(o), 0, kGroundLevel, 0);
        break;
      }
    }
  }

  // Example: walkSpeed 2 and extraSpeed 1.5 give 2 + 3 + 1 = 6, so feet up to 6 pixels above
  // groundHeight, or any depth below it, count as standing. A positive countdown always gives 0.
  const double tolerance = c->walkSpeed + 2 + 1 + std::fabs(std::floor(c->extraSpeed));
  return c->y >= c->groundHeight - c->halfY - tolerance && c->countdown <= 0 ? 1 : 0;
}

int C_map::GroundUnder(C_chara* character) { return FindGround(character); }
int C_map::SideHit(C_chara* character, int direction) { return HitMapSide(character, direction); }

// A ramp in the cell one row up, or a character standing on a slope, stops a solid cell from
// counting as level ground.
int IsSolidBelowFree(C_chara* c, double x, double y, double z) {
  if (c == nullptr) return 0;
  return ClassAt(x, y, z) == 1 && !IsRamp(ClassAt(x, y - 16, z)) && c->standingSlopeDeg == 0 ? 1
                                                                                              : 0;
}

// Gives 0 when any of nine points has class cls: three along x at the feet, and six at 4 pixels
// above the feet at half the depth in front and behind. NotOnCellClassZ is the same test with the
// axes swapped.
int NotOnCellClassX(C_chara* c, int cls) {
  const double feet = Feet(c), up = feet - 4;
  const double l = Left(c) + 1, r = Right(c) - 1, zb = c->z + c->halfZ / 2, zf = c->z - c->halfZ / 2;
  const double points[9][3] = {{c->x, feet, c->z}, {l, feet, c->z}, {r, feet, c->z},
                               {c->x, up, zb},      {l, up, zb},      {r, up, zb},
                               {c->x, up, zf},      {l, up, zf},      {r, up, zf}};
  for (const auto& p : points)
    if (ClassAt(p[0], p[1], p[2]) == cls) return 0;
  return 1;
}

int NotOnCellClassZ(C_chara* c, int cls) {
  const double feet = Feet(c), up = feet - 4;
  const double f = Front(c) + 1, b = Back(c) - 1, xr = c->x + c->halfX / 2, xl = c->x - c->halfX / 2;
  const double points[9][3] = {{c->x, feet, c->z}, {c->x, feet, f}, {c->x, feet, b},
                               {xr, up, c->z},      {xr, up, f},      {xr, up, b},
                               {xl, up, c->z},      {xl, up, f},      {xl, up, b}};
  for (const auto& p : points)
    if (ClassAt(p[0], p[1], p[2]) == cls) return 0;
  return 1;
}

// Samples three spots across the leading edge at nine heights. A solid cell at a sample blocks
// unless a ramp climbed this way lies one cell behind it. A map hit returns before any object is
// checked, so touchedObject stays 0 for it.
int HitMapSide(C_chara* c, int direction) {
  if (c == nullptr) return 0;
  c->touchedObject = 0;
  if (direction < SideMinusX || direction > SideMinusZ) return 0;
  const bool alongX = direction == SideMinusX || direction == SidePlusX;
  const int sign = (direction == SidePlusX || direction == SidePlusZ) ? 1 : -1;
  const double edge = direction == SideMinusX  ? Left(c)
                      : direction == SidePlusX ? Right(c)
                      : direction == SidePlusZ ? Back(c)
                                               : Front(c);
  const double step = alongX ? 32 : 24;
  const double hy = c->halfY;

  // Standing on a ramp across the way we go turns the low test off.
  auto notOnCrossRamp = [&] {
    // Going along x, the ramps across the way are the z ramps, and the other way round; standing
    // on any of them turns the lower samples off.
    static constexpr int kZRamps[6] = {4, 5, 10, 11, 12, 13};
    static constexpr int kXRamps[6] = {2, 3, 6, 7, 8, 9};
    for (int i = 0; i < 6; ++i)
      if (alongX ? NotOnCellClassX(c, kZRamps[i]) == 0 : NotOnCellClassZ(c, kXRamps[i]) == 0)
        return false;
    return true;
  };

  const double cross[3] = {alongX ? c->z : c->x, alongX ? Front(c) + 1 : Left(c) + 1,
                           alongX ? Back(c) - 1 : Right(c) - 1};
  struct Height {
    double y;
    bool lower;
  };
  // The entries flagged lower are the feet and the points a quarter, a half and three quarters of
  // the way down. Besides being off any cross ramp, they need both of the two cells behind to be
  // no climbed ramp.
  const Height heights[9] = {{c->y, false},           {Top(c) + 1, false},        {Feet(c) - 1, true},
                             {c->y + hy / 2, true},   {c->y - hy / 2, false},     {c->y + hy / 4, true},
                             {c->y - hy / 4, false},  {c->y + 3 * hy / 4, true},  {c->y - 3 * hy / 4, false}};
  static constexpr int kCrossRampsFirstX[6] = {4, 10, 11, 5, 12, 13};
  static constexpr int kCrossRampsSecondX[3] = {10, 11, 4};
  static constexpr int kCrossRampsFirstZ[6] = {2, 6, 7, 3, 8, 9};

  for (int ci = 0; ci < 3; ++ci) {
    for (int hi = 0; hi < 9; ++hi) {
      if (hi == 2 && c->countdown > 0) continue;  // airborne: the feet do not touch
      const double sy = heights[hi].y;
      const double sx = alongX ? edge : cross[ci];
      const double sz = alongX ? cross[ci] : edge;
      auto backClass = [&](int steps) {
        return alongX ? ClassAt(sx - sign * step * steps, sy, sz)
                      : ClassAt(sx, sy, sz - sign * step * steps);
      };
      if (!heights[hi].lower) {
        if (ClassAt(sx, sy, sz) == 1 && !IsClimbClass(direction, backClass(1))) return 1;
      } else {
        if (notOnCrossRamp() && ClassAt(sx, sy, sz) == 1 && !IsClimbClass(direction, backClass(1)) &&
            !IsClimbClass(direction, backClass(2)))
          return 1;
      }
      // Cross ramps count as walls in the centre column for all six classes, and in the first side
      // column for three classes, only when moving along x.
      if (ci == 0) {
        for (int cls : alongX ? kCrossRampsFirstX : kCrossRampsFirstZ)
          if (CrossRampBlocks(cls, sx, sy, sz)) return 1;
      } else if (ci == 1 && alongX) {
        for (int cls : kCrossRampsSecondX)
          if (CrossRampBlocks(cls, sx, sy, sz)) return 1;
      }
    }
  }

  if (c->collideWithObjects != 1) return 0;
  const double start = (direction == SidePlusX || direction == SidePlusZ) ? DBL_MAX : -DBL_MAX;
  const double found = FindSolidObjectEdge(c, direction, start);
  bool contact = false;
  switch (direction) {
    case SidePlusZ: contact = Back(c) >= found; break;
    case SideMinusZ: contact = Front(c) <= found; break;
    // Along x the overlap must also be at most 5 pixels: Right 100 touches an edge at 97 but not
    // one at 94.
    case SidePlusX: contact = Right(c) >= found && Right(c) - found <= 5; break;
    case SideMinusX: contact = Left(c) <= found && found - Left(c) <= 5; break;
  }
  if (!contact) return 0;
  (alongX ? c->solidEdgeX : c->solidEdgeZ) = found;
  c->touchedObject = 1;
  return 1;
}

// Takes only live solid objects other than c that overlap it in height and across the way, lie
// ahead of its centre and have a near face within 10 pixels of its leading edge. Scanning stops
// after two such objects in list order. nearestSolid keeps the nearest face, and with no such
// object edge is returned unchanged.
double FindSolidObjectEdge(C_chara* c, int direction, double edge) {
  if (c == nullptr) return edge;
  c->nearestSolid.Reset();
  int taken = 0;
  for (auto it = g_liveObjectList.begin(); it != g_liveObjectList.end() && taken < 2; ++it) {
    C_obj* o = *it;
    if (!IsLiveSolid(o) || o->objectId == c->objectId) continue;
    // Standing exactly on its top is no contact.
    if (!(Feet(c) >= Top(o) + 1 && Top(c) <= Feet(o))) continue;
    bool take = false, better = false;
    double candidate = 0;
    if (direction == SidePlusZ || direction == SideMinusZ) {
      if (!(Left(o) <= Right(c) && Left(c) <= Right(o))) continue;
      if (direction == SidePlusZ && c->z < o->z && Back(c) > Front(o) - 10) {
        take = true;
        candidate = Front(o);
        better = candidate < edge;
      } else if (direction == SideMinusZ && c->z > o->z && Front(c) < Back(o) + 10) {
        take = true;
        candidate = Back(o);
        better = candidate > edge;
      }
    } else if (direction == SidePlusX || direction == SideMinusX) {
      if (!(Back(c) >= Front(o) && Front(c) <= Back(o))) continue;
      if (direction == SidePlusX && c->x < o->x && Right(c) > Left(o) - 10) {
        take = true;
        candidate = Left(o);
        better = candidate < edge;
      } else if (direction == SideMinusX && c->x > o->x && Left(c) < Right(o) + 10) {
        take = true;
        candidate = Right(o);
        better = candidate > edge;
      }
    }
    if (!take) continue;
    ++taken;
    if (better) {
      edge = candidate;
      c->nearestSolid.Set(o);
    }
  }
  return edge;
}

// After the nine map points, an object counts when the overlap on x and z is more than 3 pixels,
// the character's centre is below the object's, and its top is less than 10 pixels below the
// object's feet.
int HitCeiling(C_chara* c) {
  if (c == nullptr) return 0;
  c->touchedObject = 0;
  const double top = Top(c), l = Left(c) + 1, r = Right(c) - 1, f = Front(c) + 1, b = Back(c) - 1;
  const double points[9][2] = {{c->x, c->z}, {l, c->z}, {r, c->z}, {c->x, f}, {l, f},
                               {r, f},       {c->x, b}, {l, b},    {r, b}};
  for (const auto& p : points)
    if (ClassAt(p[0], top, p[1]) == 1) return 1;
  if (c->collideWithObjects != 1) return 0;
  for (auto it = g_liveObjectList.begin(); it != g_liveObjectList.end(); ++it) {
    const C_obj* o = *it;
    if (!IsLiveSolid(o)) continue;
    if (Right(c) >= Left(o) + 3 && Left(c) <= Right(o) - 3 && Back(c) >= Front(o) + 3 &&
        Front(c) <= Back(o) - 3 && c->y > o->y && top < Feet(o) + 10) {
      // The first object that qualifies decides: if the top is already below its feet, the search
      // ends with no hit.
      if (top > Feet(o)) return 0;
      c->touchedObject = 1;
      c->solidCeilingY = Feet(o);
      return 1;
    }
  }
  return 0;
}

// Each HitMapSide call resets touchedObject, so it is read straight after its own call. A map wall
// puts the right edge on a cell boundary: x 90 with halfX 12 has Right 102 and becomes 96 - 12 =
// 84. An object leaves a one-pixel gap. ResolveZ does the same with 24-pixel cells.
void ResolveX(C_chara* c) {
  if (c == nullptr) return;
  if (HitMapSide(c, SidePlusX))
    c->x = c->touchedObject ? c->solidEdgeX - c->halfX - 1 : std::floor(Right(c) / 32) * 32 - c->halfX;
  if (HitMapSide(c, SideMinusX))
    c->x = c->touchedObject ? c->solidEdgeX + c->halfX + 1
                           : std::floor(Left(c) / 32) * 32 + c->halfX + 31;
}

void ResolveZ(C_chara* c) {
  if (c == nullptr) return;
  if (HitMapSide(c, SidePlusZ))
    c->z = c->touchedObject ? c->solidEdgeZ - c->halfZ - 1 : std::floor(Back(c) / 24) * 24 - c->halfZ;
  if (HitMapSide(c, SideMinusZ))
    c->z = c->touchedObject ? c->solidEdgeZ + c->halfZ + 1
                           : std::floor(Front(c) / 24) * 24 + c->halfZ + 23;
}

// Landing zeroes speedY before the ceiling test. A map ceiling moves the top to the last pixel of
// its row, and an object moves it one pixel under that object's feet.
void ResolveY(C_chara* c) {
  if (c == nullptr) return;
  if (FindGround(c)) {
    c->speedY = 0;
    c->y = c->groundHeight - c->halfY;
  }
  if (HitCeiling(c))
    c->y = c->touchedObject ? c->solidCeilingY + c->halfY + 1
                           : std::floor(Top(c) / 16) * 16 + c->halfY + 15;
}

// Since heights grow downward, true means at or below the surface. waterKind 1 fixes the surface
// at a row, 2 follows g_waterLevel, and any other kind has no water.
bool BelowWaterLevel(double height) {
  const MapInfoRecord& r = GetMapInfo(g_currentMap);
  double surface;
  if (r.waterKind == 1)
    surface = r.waterRow * kCellHeight;
  else if (r.waterKind == 2)
    surface = g_waterLevel;
  else
    return false;
  return surface <= height;
}

// Gravity adds 0.5 per frame while airborne and under 15, and the move uses the floored speed:
// from rest, the first airborne frame moves 0 and the second moves 1. The snap to the ground needs
// speedY >= 0, so a rising object is never pulled down onto it.
void FallAndLand(C_chara* o) {
  if (o == nullptr) return;
  if (!FindGround(o) && o->speedY < 15) o->speedY += 0.5;
  o->y += std::floor(o->speedY);
  if (FindGround(o) && o->speedY >= 0) {
    o->y = o->groundHeight - o->halfY;
    o->speedY = 0;
  }
}
