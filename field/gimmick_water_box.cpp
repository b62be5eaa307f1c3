// The water-level crystal and the floating box of the maps whose water
// surface moves (g_waterLevel). Touching a crystal moves the surface one
// pixel a frame to the crystal's own height; the box falls onto the water and
// rides it, but holds still over the player when a floor lies close under it,
// so that it does not crush him.
#include <cmath>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "field/collision.h"
#include "field/ev_sikake.h"
#include "field/gimmick_families.h"
#include "field/gimmick_state.h"
#include "field/map.h"
#include "field/player_view.h"

namespace {

constexpr int kSuctionEvery = 10;        // frames between two suction sounds
constexpr double kDeadBand = 4;          // a surface this close to the crystal stays
constexpr double kHoldFloorDepth = 80;   // a floor this far under the box makes it hold
constexpr int kIdleCell = 220, kLitCell = 221;
constexpr int kWaterSwitch = 0;          // on while a crystal moves the water

enum CrystalState { CrystalIdle = 0, CrystalMoving = 10, CrystalArriving = 20 };
enum BoxState { BoxFree = 0, BoxHolding = 10, BoxLocked = 20 };

void PlayWaterCrystal(C_evSikake& g) {
  // Under water its shadow stays off the surface.
  unsigned char& underWater = g.shadowThroughWater;
  if (underWater == 1 && g_waterLevel > g.y)
    underWater = 0;
  else if (underWater == 0 && g_waterLevel < g.y)
    underWater = 1;

  if (g.state == CrystalIdle) {
    const bool away = g_waterLevel < g.y - kDeadBand || g_waterLevel > g.y + kDeadBand;
    if (g_gimmickSwitches[kWaterSwitch] == 0 && away && g.HitBoxesOverlap(g.player.Get())) {
      PlaySe(kSeScore);
      g.image = SheetCell(Sheet::ObjectSmall, kLitCell);
      g_gimmickSwitches[kWaterSwitch] = 1;
      g_targetWaterLevel = g.y;
      g.counter = 0;
      g.state = CrystalMoving;
    }
  }
  if (g.state == CrystalMoving) {
    if (++g.counter > kSuctionEvery - 1) {
      g.counter = 0;
      PlaySe(kSeSuction);
    }
    bool arrived;
    if (g_waterLevel <= g.y) {
      g_waterLevel += 1;
      arrived = g_waterLevel >= g.y;
    } else {
      g_waterLevel -= 1;
      arrived = g_waterLevel <= g.y;
    }
    if (arrived) g.state = CrystalArriving;
  } else if (g.state == CrystalArriving) {
    g_waterLevel = g.y;
    g_gimmickSwitches[kWaterSwitch] = 0;
    g_targetWaterLevel = -1;
    g.image = SheetCell(Sheet::ObjectSmall, kIdleCell);
    g.state = CrystalIdle;
  }
}

void PlayFloatingBox(C_evSikake& g) {
  // Keyed at its back face, without bias: the scene leaves the key alone.
  g.depthKey = DepthKeyOf(g.y, g.z - g.halfZ, 0);
  unsigned char& floating = g.shadowThroughWater;
  const C_playerView* p = g.player.Get();
  switch (g.state) {
    case BoxFree:
      if (floating == 0) {
        FallAndLand(&g);
        if (g_waterLevel <= g.y) floating = 1;
        break;
      }
      if (p != nullptr && g.HitBoxesOverlap(p) && p->y > g.y &&
          g_map.CellClassAt(g.x, g.y + g.halfY + kHoldFloorDepth, g.z) == 1) {
        g.state = BoxHolding;
        break;
      }
      g.y = g_waterLevel;
      if (FindGround(&g)) floating = 0;
      break;
    case BoxHolding:
      if (!g.PlayerNear(g.halfX + 8, g.halfY + 1600, g.halfZ + 8)) {
        floating = 0;
        g.state = BoxFree;
      }
      break;
    case BoxLocked:
      if (g.param >= 0 && g.param < 8 && g_gimmickSwitches[g.param] == 1) g.state = BoxFree;
      break;
    default:
      break;
  }
}

// Type 13: the box keeps its depth keys; one made already afloat (subtype 1)
// waits locked for its switch.
void SetUpFloatingBox(C_evSikake& g) {
  g.keepDepthKeys = 1;
  if (g.subtype == 1) g.state = BoxLocked;
}

}  // namespace

GimmickHandlers WaterBoxHandlers(int type) {
  switch (type) {
    case 12:
      return {PlayWaterCrystal, nullptr};
    case 13:
      return {PlayFloatingBox, nullptr, SetUpFloatingBox};
    default:
      return {};
  }
}
