// Rail carts, rail lifts and movers: platforms the player rides along the
// rail cells drawn into the map (variant 1, blocks 1205 and 1206). The carts
// share one rail step that turns them at corners and decides what a dead end
// does; the types differ in how they start. The elevator rides a shaft
// between two rail cells; the spawner sends a stream of movers that sink at
// the map's edge.
#include <cmath>

#include "core/anim_window.h"
#include "core/assets.h"
#include "core/field_map.h"
#include "core/game_state.h"
#include "core/map_info_record.h"
#include "core/obj.h"
#include "field/ev_sikake.h"
#include "field/frame_waits.h"
#include "field/gimmick_families.h"
#include "field/map.h"

namespace {

enum CartState { Waiting = 0, Moving = 10, Pausing = 20, Falling = 30, Stopped = 999 };
enum EndAction { GoBack = 0, WaitThenGoBack = 1, Fall = 2, Stop = 3 };
enum Heading { PlusZ = 0, PlusX = 1, MinusZ = 2, MinusX = 3, Up = 4, Down = 5 };

constexpr int kDeadEndPause = 60;
constexpr double kMaxFallSpeed = 15;
constexpr int kElectricAttack = 10;  // the field attack that powers type 19
constexpr int kStartAttack = 5;      // the field attack that starts type 21
constexpr int kMoverSpawnFrames = 120;
constexpr double kMoverSinkSpeed = 4;
constexpr double kMoverSinkDepth = 64;
constexpr double kMoverEdgeMargin = 50;   // between the mover and the map's edge
constexpr double kMoverWarnMargin = 128;  // its legs start paddling this far before
constexpr int kMoverType = 49;

// Unit steps of the four rail headings.
constexpr double kStepX[4] = {0, 1, 0, -1};
constexpr double kStepZ[4] = {1, 0, -1, 0};

int Heading4(int direction) { return ((direction % 4) + 4) % 4; }

bool IsRailCell(MapCell c) { return c.variant == 1 && (c.blockId == 1205 || c.blockId == 1206); }

bool RailAt(double x, double y, double z) { return IsRailCell(g_map.CellAt(x, y, z)); }

void SetSprite(C_evSikake& g, int cell) { g.image = SheetCell(Sheet::EnemySmall, cell); }

// What a cart does on meeting a dead end (or an elevator the end of its shaft).
void EndOfRail(C_evSikake& g) {
  switch (g.railEndAction) {
    case WaitThenGoBack:
      g.cartWait = 0;
      g.cartState = Pausing;
      break;
    case Fall:
      g.cartState = Falling;
      break;
    case Stop:
      g.cartState = Stopped;
      break;
    default:  // goes back at once
      break;
  }
}

// Start on the player's first step onto it, or at once.
void StartWhenDue(C_evSikake& g) {
  if (g.railStartMode == 0 || (g.railStartMode == 1 && g.standsOn == 1)) g.cartState = Moving;
}

// Pausing at a dead end, or falling for good: the same in every rail step.
void PauseOrFall(C_evSikake& g) {
  if (g.cartState == Pausing) {
    if (++g.cartWait > kDeadEndPause - 1) g.cartState = Moving;
  } else if (g.cartState == Falling) {
    if (g.speedY < kMaxFallSpeed) g.speedY += 0.5;
    g.y += std::floor(g.speedY);
  }
}

void PlayRailCart(C_evSikake& g) { g.StepRailCart(); }

// Moves only while the electric attack touches it; a rider is carried only then.
void PlayPoweredLift(C_evSikake& g) {
  if (g.state == 0) {
    if (g.HitByFieldAttack() == kElectricAttack) {
      SetSprite(g, 435);
      g.state = 10;
    }
    return;
  }
  if (g.HitByFieldAttack() == kElectricAttack) {
    g.StepRailCart();
    return;
  }
  g.previousX = g.x;
  g.previousZ = g.z;
  SetSprite(g, 434);
  g.state = 0;
}

void PlayAttackStartedLift(C_evSikake& g) {
  if (g.state == 0) {
    if (g.HitByFieldAttack() == kStartAttack) g.state = 10;
    return;
  }
  SetAnimWindow(g, 439, 440, 3, AnimLoop);
  const int cell = g.StepAnimation();
  g.StepRailCart();
  SetSprite(g, cell);
}

// The horse's legs move only while it runs.
void PlayRiddenHorse(C_evSikake& g) {
  if (g.cartState == Moving)
    SetAnimWindow(g, 450, 451, 5, AnimLoop);
  else
    SetAnimWindow(g, 450, 450, 30, AnimOnce);
  const int cell = g.StepAnimation();
  g.StepRailCart();
  SetSprite(g, cell);
}

// Rides up and down a shaft and turns on reaching a rail cell at either end;
// it carries nobody along x or z, so it keeps no previous position.
void PlayRailElevator(C_evSikake& g) {
  if (g.cartState == Waiting) StartWhenDue(g);
  if (g.cartState == Moving) {
    g.y += g.walkSpeed * g.speedY;
    if (RailAt(g.x, g.y + 8 * g.speedY, g.z)) {
      g.y = std::floor(g.y / 16) * 16 + 8;
      if (g.railDirection == Up) {
        g.railDirection = Down;
        g.speedY = 1;
      } else {
        g.railDirection = Up;
        g.speedY = -1;
      }
      EndOfRail(g);
    }
    return;
  }
  PauseOrFall(g);
}

// Crosses the map along x, stops short of the far edge and sinks out of sight.
void PlayMover(C_evSikake& g) {
  g.previousX = g.x;
  g.previousZ = g.z;
  if (g.state == 0) {
    g.x += g.walkSpeed * g.dirX;
    const double edge = kCellWidth * GetMapInfo(g_currentMap).sizeX;
    const bool plusX = g.dirX > 0, minusX = g.dirX < 0;
    if ((plusX && g.x + g.halfX + kMoverEdgeMargin + kMoverWarnMargin >= edge) ||
        (minusX && g.x - g.halfX - kMoverEdgeMargin - kMoverWarnMargin <= 0)) {
      SetAnimWindow(g, 549, 550, 4, AnimLoop);
      SetSprite(g, g.StepAnimation());
    }
    bool arrived = false;
    if (plusX && g.x + g.halfX + kMoverEdgeMargin >= edge) {
      g.x = edge - g.halfX - kMoverEdgeMargin;
      arrived = true;
    } else if (minusX && g.x - g.halfX - kMoverEdgeMargin <= 0) {
      g.x = g.halfX + kMoverEdgeMargin;
      arrived = true;
    }
    if (arrived) {
      g.depthBias = -24;
      g.z = g.homeZ;
      SetSprite(g, 549);
      g.state = 10;
    }
    return;
  }
  if (g.state == 10) {
    g.y += kMoverSinkSpeed;
    if (g.y - g.halfY > g.homeY + kMoverSinkDepth) g.Remove();
  }
}

// A new mover every 120 frames, the first on the spawner's first frame; it
// joins the back of the list, so the walk under way updates it too.
void PlayMoverSpawner(C_evSikake& g) {
  if (!Waited(g.eventCounter, kMoverSpawnFrames)) return;
  SpawnObject(new C_evSikake(kMoverType, g.subtype, g.param, 0, g.x, g.y, g.z), ListEnd::Back);
}

// ---- Set-ups ----

// A cart heads along its rail from the start: its direction, its speed, when
// it starts (at once, or once ridden) and what it does at a dead end.
void SetUpCart(C_evSikake& g, int direction, double speed, int startMode, int endAction) {
  g.railDirection = direction;
  g.walkSpeed = speed;
  g.railStartMode = startMode;
  g.railEndAction = endAction;
  g.SetRailHeading();
}

// Type 17: the rail platform, heading as its subtype says.
void SetUpRailPlatform(C_evSikake& g) { SetUpCart(g, g.subtype, 2, 0, WaitThenGoBack); }

// Type 36: a platform on a shaft, straight up or down (subtype 5 down).
void SetUpRailElevator(C_evSikake& g) {
  SetUpRailPlatform(g);
  g.dirX = g.speedZ = 0;
  g.speedY = g.subtype == Down ? 1 : -1;
}

// Type 18: the rail lift starts as its parameter says; its extra is its speed.
void SetUpRailLift(C_evSikake& g) {
  SetUpCart(g, g.subtype, g.extra > 0 ? g.extra : 2, g.param, GoBack);
  g.depthBias = 12;
}

// Type 19: the powered lift stops at a dead end.
void SetUpPoweredLift(C_evSikake& g) {
  SetUpCart(g, g.subtype, g.extra > 0 ? g.extra : 2, 0, Stop);
  g.depthBias = 12;
}

// Type 21: the lift an attack starts.
void SetUpAttackStartedLift(C_evSikake& g) { SetUpCart(g, g.subtype, 2, 0, GoBack); }

// Type 24: a conveyor plate shows the dish its parameter names.
void SetUpConveyorPlate(C_evSikake& g) {
  SetUpAttackStartedLift(g);
  SetSprite(g, 444 + g.param);
}

// Type 25: the horse goes along +x once ridden and stops at the end.
void SetUpRiddenHorse(C_evSikake& g) { SetUpCart(g, PlusX, 2, 1, Stop); }

// Type 49: a mover swims along its heading at the speed its parameter gives
// and sinks below where it was made.
void SetUpMover(C_evSikake& g) {
  g.railDirection = g.subtype;
  g.walkSpeed = g.param;
  g.depthBias = 12;
  g.homeY = g.y;
  g.homeZ = g.z;
  g.SetRailHeading();
}

// Type 50: the spawner's first mover comes on its first frame.
void SetUpMoverSpawner(C_evSikake& g) { g.eventCounter = kMoverSpawnFrames; }

}  // namespace

void C_evSikake::SetRailHeading() {
  switch (railDirection) {
    case PlusZ:
    case PlusX:
    case MinusZ:
      dirX = kStepX[railDirection];
      speedZ = kStepZ[railDirection];
      break;
    default:
      dirX = -1;
      speedZ = 0;
      break;
  }
}

void C_evSikake::StepRailCart() {
  previousX = x;
  previousZ = z;
  if (cartState == Waiting) StartWhenDue(*this);
  if (cartState != Moving) {
    PauseOrFall(*this);
    return;
  }
  x += dirX * walkSpeed;
  z += speedZ * walkSpeed;
  if (RailAt(x + 16 * dirX, y, z + 12 * speedZ)) return;

  // A corner or an end: onto the cell's centre, then the first side that
  // goes on, left of the heading before right; else back the way it came.
  x = std::floor(x / 32) * 32 + 16;
  z = std::floor(z / 24) * 24 + 12;
  const int m = Heading4(railDirection);
  bool deadEnd = true;
  for (int turn : {3, 1}) {
    const int d = (m + turn) % 4;
    if (RailAt(x + 32 * kStepX[d], y, z + 24 * kStepZ[d])) {
      railDirection = d;
      deadEnd = false;
      break;
    }
  }
  if (deadEnd) railDirection = (m + 2) % 4;
  SetRailHeading();
  if (deadEnd) EndOfRail(*this);
}

GimmickHandlers RailHandlers(int type) {
  switch (type) {
    case 17:  // rail platform
      return {PlayRailCart, nullptr, SetUpRailPlatform};
    case 18:  // rail lift
      return {PlayRailCart, nullptr, SetUpRailLift};
    case 24:  // conveyor plate
      return {PlayRailCart, nullptr, SetUpConveyorPlate};
    case 19:
      return {PlayPoweredLift, nullptr, SetUpPoweredLift};
    case 21:
      return {PlayAttackStartedLift, nullptr, SetUpAttackStartedLift};
    case 25:
      return {PlayRiddenHorse, nullptr, SetUpRiddenHorse};
    case 36:
      return {PlayRailElevator, nullptr, SetUpRailElevator};
    case 49:
      return {PlayMover, nullptr, SetUpMover};
    case 50:
      return {PlayMoverSpawner, nullptr, SetUpMoverSpawner};
    default:
      return {};
  }
}
