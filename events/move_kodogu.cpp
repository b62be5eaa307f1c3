// The cut-scene actors: their 22 kinds (body, sprite, place and script, one
// row each) and the scripts of the scenery. The directors are in
// events/move_kodogu_directors.cpp.
#include "events/move_kodogu.h"

#include "core/anim_window.h"
#include "core/assets.h"
#include "core/field_map.h"
#include "core/game_state.h"
#include "core/kind_table.h"

namespace {

// Where a kind stands: a point, or a tile (PlaceAtTile) moved on by shiftX.
struct Spot {
  bool tile = false;
  double x = 0, y = 0, z = 0;  // the point, or tile x, y, z
  double shiftX = 0;
};

constexpr Spot At(double x, double y, double z) { return {false, x, y, z, 0}; }
constexpr Spot Tile(int x, int y, int z, double shiftX = 0) { return {true, double(x), double(y), double(z), shiftX}; }

// Shadow: a round one of the shadow sheet (width cell, depth), cast or not.
enum ShadowUse { kNoShadow, kShadowOn, kShadowOff };

struct MoveKodoguKindRow {
  int kind;
  double halfX, halfY, halfZ;
  ShadowUse shadow;
  int shadowWidth, shadowDepth;
  Sheet sheet;
  int cell;           // -1: the blank image
  Spot spot[2];       // by variant
  MoveKodoguScript script;
  double angle = 0;   // degrees
  int depthBias = 0;
  unsigned char keepDepthKeys = 0;
};

// ---- Scenery scripts ----

// Kinds 3, 9, 18 and 19 only stand there.
void StandStill(C_moveKodogu& m) { m.step = kMoveKodoguDone; }

// Once the director's cue reaches 100 the sprite changes, once.
void SpriteOnCue(C_moveKodogu& m, Sheet sheet, int cell) {
  if (m.step != 0 || g_eventPhase < 100) return;
  m.image = SheetCell(sheet, cell);
  m.step = kMoveKodoguDone;
}

// After `wait` frames it walks toward the viewer by dz a frame until z reaches
// the target (or the 300-frame safety passes), then stands on the target.
struct WalkIn {
  int wait;
  double dz, targetZ;
  int first, last, ticks;  // ザコ敵2 cells, back and forth
  int restCell;
};

void RunWalkIn(C_moveKodogu& m, const WalkIn& w) {
  if (m.step == 0) {
    m.frameCounter = 0;
    m.step = 100;
  }
  if (m.step == 100 && ++m.frameCounter >= w.wait) {
    m.walkSteps = 0;
    m.step = 200;
  }
  if (m.step == 200) {
    m.z += w.dz;
    ++m.walkSteps;
    AnimateOnSheet(m, Sheet::MobEnemy2, w.first, w.last, w.ticks, AnimPingPong);
    if (m.z >= w.targetZ || m.walkSteps > 300) {
      m.z = w.targetZ;
      m.image = SheetCell(Sheet::MobEnemy2, w.restCell);
      m.step = kMoveKodoguDone;
    }
  }
}

void Kind1(C_moveKodogu& m) { SpriteOnCue(m, Sheet::MobEnemy2, 518); }
void Kind7(C_moveKodogu& m) { RunWalkIn(m, {90, 2, 168, 523, 525, 10, 524}); }
void Kind8(C_moveKodogu& m) {
  m.step = 100;  // loops for as long as the scene lasts
  AnimateOnSheet(m, Sheet::MobEnemy2, 362, 364, 10, AnimPingPong);
}
void Kind11(C_moveKodogu& m) {
  m.step = 100;
  AnimateOnSheet(m, Sheet::MobEnemy2, 368, 370, 10, AnimPingPong);
}
void Kind14(C_moveKodogu& m) { SpriteOnCue(m, Sheet::Onna, 1); }
void Kind15(C_moveKodogu& m) { SpriteOnCue(m, Sheet::Mazin, 65); }
void Kind16(C_moveKodogu& m) { SpriteOnCue(m, Sheet::Panya, 135); }
void Kind21(C_moveKodogu& m) { RunWalkIn(m, {60, 6, 192, 275, 277, 4, 276}); }

// ---- The kinds ----

constexpr Sheet kLarge = Sheet::EnemyLarge, kMob = Sheet::MobEnemy, kMob2 = Sheet::MobEnemy2;
constexpr Spot kOrigin = At(0, 0, 0);

// kind, half sizes, shadow, sprite, place by variant, script, angle, depth bias, keep keys.
constexpr MoveKodoguKindRow kKinds[] = {
    {0, 16, 50, 16, kShadowOff, 22, 11, kLarge, 2, {At(288, -18, 288), At(288, -18, 288)}, &DirectMaomv1},
    {1, 10, 32, 10, kShadowOn, 10, 5, kMob2, 524, {At(272, 16, 180), At(272, 16, 180)}, &Kind1},
    {2, 16, 50, 16, kShadowOn, 22, 11, kLarge, 3, {At(288, -2, 264), At(288, -2, 264)}, &DirectMaomv2},
    {3, 10, 32, 10, kShadowOn, 10, 5, kMob2, 524, {Tile(9, 3, 8), Tile(7, 3, 9)}, &StandStill},
    {4, 16, 50, 16, kShadowOn, 22, 11, kLarge, 68, {At(288, -2, 264), At(288, -2, 264)}, &DirectMaomv3},
    {5, 16, 16, 16, kNoShadow, 0, 0, kLarge, -1, {kOrigin, kOrigin}, &DirectUmimv, 0, 0, 1},
    {6, 16, 50, 16, kShadowOn, 22, 11, kLarge, 82, {At(288, 30, 264), At(288, 30, 264)}, &DirectMaomv4, 90},
    {7, 10, 32, 10, kShadowOn, 10, 5, kMob2, 524, {At(272, 16, 12), At(272, 16, 12)}, &Kind7},
    {8, 16, 26, 16, kShadowOn, 20, 10, kMob2, 363, {At(176, 22, 276), At(176, 22, 276)}, &Kind8},
    {9, 8, 30, 8, kShadowOn, 10, 5, kMob, 2, {At(368, 18, 252), At(368, 18, 252)}, &StandStill},
    {10, 16, 50, 16, kShadowOn, 22, 11, kLarge, 68, {At(288, -2, 264), At(288, -2, 264)}, &DirectMaomv5},
    {11, 16, 26, 16, kShadowOn, 20, 10, kMob2, 369, {Tile(9, 3, 9, 16), Tile(9, 3, 9)}, &Kind11},
    {12, 16, 16, 16, kNoShadow, 0, 0, kLarge, -1, {kOrigin, kOrigin}, &DirectResmv1, 0, 0, 1},
    {13, 12, 30, 12, kShadowOn, 12, 6, Sheet::Vizov, 51, {At(240, 2, 300), At(240, 2, 300)}, &DirectResmv2},
    {14, 12, 30, 12, kShadowOn, 12, 6, Sheet::Onna, 256, {At(176, 2, 348), At(176, 2, 348)}, &Kind14, 0, -24},
    {15, 23, 39, 23, kShadowOn, 24, 12, Sheet::Mazin, 279, {At(112, -7, 288), At(112, -7, 288)}, &Kind15},
    {16, 15, 36, 15, kShadowOn, 12, 6, Sheet::Panya, 314, {At(192, -4, 252), At(192, -4, 252)}, &Kind16},
    {17, 16, 50, 16, kShadowOn, 22, 11, kLarge, 68, {At(288, -2, 264), At(288, -2, 264)}, &DirectMaomv6},
    // Variant 1 would stand at the origin; no map makes it.
    {18, 8, 30, 8, kShadowOn, 10, 5, kMob, 585, {Tile(10, 3, 9, 16), kOrigin}, &StandStill},
    {19, 32, 45, 24, kShadowOn, 32, 16, kMob, 415, {Tile(12, 3, 9, 16), kOrigin}, &StandStill},
    {20, 16, 50, 16, kNoShadow, 0, 0, kLarge, 68, {At(288, -2, 264), At(288, -2, 264)}, &DirectMaomv7},
    {21, 12, 30, 12, kShadowOn, 12, 6, kMob2, 276, {At(288, 18, 12), At(288, 18, 12)}, &Kind21},
};

static_assert(CheckKindTable<kMoveKodoguKindCount>(std::span<const MoveKodoguKindRow>(kKinds)).Complete());

constexpr bool KindsInOrder() {
  for (int i = 0; i < kMoveKodoguKindCount; ++i)
    if (kKinds[i].kind != i) return false;
  return true;
}
static_assert(KindsInOrder());

const MoveKodoguKindRow* FindKind(int kind) {
  if (kind < 0 || kind >= kMoveKodoguKindCount) return nullptr;
  return &kKinds[kind];
}

}  // namespace

C_moveKodogu::C_moveKodogu(int actorKind, int actorVariant)
    : kind(actorKind), variant(actorVariant) {
  x = y = z = 0;
  halfX = halfY = halfZ = 16;
  name = "moveKodogu";
  image = g_blankImage;
  castsShadow = 0;
  const MoveKodoguKindRow* row = FindKind(kind);
  if (row == nullptr) return;
  halfX = row->halfX;
  halfY = row->halfY;
  halfZ = row->halfZ;
  shadowKind = 1;
  shadowSize = row->shadowWidth;
  shadowDepth = row->shadowDepth;
  castsShadow = row->shadow == kShadowOn ? 1 : 0;
  image = row->cell < 0 ? g_blankImage : SheetCell(row->sheet, row->cell);
  angle = row->angle;
  depthBias = row->depthBias;
  keepDepthKeys = row->keepDepthKeys;
  const Spot& spot = row->spot[variant == 1 ? 1 : 0];
  if (spot.tile)
    PlaceAtTile(static_cast<int>(spot.x), static_cast<int>(spot.y), static_cast<int>(spot.z));
  else {
    x = spot.x;
    y = spot.y;
    z = spot.z;
  }
  x += spot.shiftX;
}

void C_moveKodogu::Update() {
  if (const MoveKodoguKindRow* row = FindKind(kind)) row->script(*this);
}

void C_moveKodogu::Remove() { lifeState = 2; }

void C_moveKodogu::PlaceAtTile(int tileX, int tileY, int tileZ) {
  x = kCellWidth * tileX - 16;
  z = kCellDepth * tileZ - 12;
  y = kCellHeight * tileY - halfY;
}
