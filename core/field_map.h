// The field map as the folders below field/ see it: the scene passes merge its
// draw strips with the objects and step its animated blocks, the shadows and
// the wandering ask its cells, the weather's snow and the effects that break
// blocks write cells, and falling debris asks for the ground. The field map
// (C_map, field/map.h) is the one FieldMap of the game, and g_fieldMap points
// at it; g_backgroundObject at the background (C_haikei, field/haikei.h), which
// the scene updates first and draws first. game/ sets both when the program
// starts (game/game_hooks.cpp); until then they point at stand-ins that stop
// the program with a message (core/game_hooks.h).
#pragma once

class C_chara;
class C_obj;

// A map cell's size in pixels: its width along x (a column), its height along
// y (a row) and its depth along z (a level). Cell n spans n * size up to the
// next cell's start.
inline constexpr double kCellWidth = 32, kCellHeight = 16, kCellDepth = 24;

// The ground a character stands on, as the field collision finds it
// (groundKind and standingGroundKind of core/obj.h): level, or a ramp named
// by the way it rises, gently (26 degrees along x, 33 along z) or steeply (45
// and 53 degrees).
enum GroundKind {
  kGroundLevel = 0,
  kGroundGentleRight = 1,   // rises toward +x
  kGroundSteepRight = 2,
  kGroundGentleLeft = 3,    // rises toward -x
  kGroundSteepLeft = 4,
  kGroundGentleAway = 5,    // rises toward +z, away from the viewer
  kGroundSteepAway = 6,
  kGroundGentleToward = 7,  // rises toward -z
  kGroundSteepToward = 8,
};

// blockId -1 = no block; variant -1 none (neither drawn nor solid), 0/2/3 solid
// sheets, 1 ramps, water and free cells by block id.
struct MapCell {
  int blockId;
  int variant;
};

// One row of one level, drawn as a unit and merged with the objects by depth.
struct DrawStrip {
  int row;
  int depth;
  int depthKey;  // middle of the strip's cells
  int backKey;   // back top edge of its cells
};

class FieldMap {
 public:
  // The cell of indices; the default cell {-1, -1} outside the map.
  virtual MapCell CellAtIndex(int x, int y, int z) const = 0;
  // Writes the cell at a world position; outside the map nothing happens.
  virtual void SetCellAt(double x, double y, double z, int variant, int blockId) = 0;
  // 1 solid, -1 free (also water), 2..13 ramps; fixed answers beyond the edges.
  virtual int CellClassAt(double x, double y, double z) const = 0;
  // 1 for the water block (variant 1, block 1200), else -1.
  virtual int IsWaterAt(double x, double y, double z) const = 0;
  // WaterSurfaceY (field/map.h).
  virtual double WaterSurface() const = 0;
  // FindGround of field/collision.h: 1 when the character has landed.
  virtual int GroundUnder(C_chara* character) = 0;
  // HitMapSide of field/collision.h.
  virtual int SideHit(C_chara* character, int direction) = 0;

  // The map as a scene object (its update modes).
  virtual const C_obj& AsObject() const = 0;
  // StepBlockAnimations (field/map.h).
  virtual void StepAnimations() = 0;
  // The draw strips of the map, 0..kMaxDrawStrips of them.
  virtual int StripCount() const = 0;
  virtual const ::DrawStrip& StripAt(int index) const = 0;
  virtual void DrawStrip(int row, int depth) = 0;

 protected:
  ~FieldMap() = default;
};

extern FieldMap* g_fieldMap;
extern C_chara* g_backgroundObject;
