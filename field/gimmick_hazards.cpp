// Hazards, breakables and small pick-ups: the fan lift that the electric field
// charges, the chaser that rushes through breakable walls, the stacks whose
// bottom block a charge knocks out, the flame jets, the boulder the leader
// heaves, the gatekeeper and the sensor line that send the player back, the
// rising jet, the refill and the fake floor.
#include <cmath>
#include <numbers>

#include "core/anim_window.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/event_ids.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/obj.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "field/collision.h"
#include "field/ev_sikake.h"
#include "field/field_attack.h"
#include "field/gimmick_families.h"
#include "field/gimmick_touch.h"
#include "field/map.h"
#include "field/player_view.h"
#include "platform/platform.h"
#include "ui/efect.h"
#include "ui/popups.h"

namespace {

// Field attack kinds that act on these gimmicks.
constexpr int kElectricField = 10;

// The breakable wall: block 56 over block 57, both of the first sheet.
constexpr int kBreakableUpper = 56, kBreakableLower = 57;
// The block a block watcher stands in until it is broken.
constexpr int kWatchedBlock = 1088;
constexpr int kWatchFlagCount = 4;

bool IsBreakable(MapCell c) {
  return c.variant == 0 && (c.blockId == kBreakableUpper || c.blockId == kBreakableLower);
}

// A block standing on the map itself, hit by the charge's impact, flies off
// in the direction of the projectile that hit it.
constexpr int kChargeImpact = ProjectileSmallBox;
void KnockAway(C_evSikake& g, double speed) {
  g.solid = 0;
  PlaySe(kSeQuake);
  g_screenShakeFrames = 5;
  g.moveAngle = FacingDegrees(g.projectileDirection);
  g.walkSpeed = speed;
  g.state = 10;
}

void FlyAway(C_evSikake& g) {
  const double a = g.moveAngle * std::numbers::pi / 180;
  g.x += std::cos(a) * g.walkSpeed;
  g.z -= std::sin(a) * g.walkSpeed;
  g.CullOffscreen(64, 64);
}

// ---- Electric fan lift (type 5) ----

constexpr int kFanCharged = 180, kFanChargeMax = 300;
constexpr double kFanRise = 96, kFanTopSpeed = 3, kFanSpeedStep = 1.0 / 16;

void PlayFan(C_evSikake& g) {
  SetAnimWindow(g, 427, 427, 20, AnimOnce);
  if (g.solid == 0 && !g.PlayerNear(g.halfX, g.halfY, g.halfZ)) g.solid = 1;
  double& risingSpeed = g.homeX;
  switch (g.state) {
    case 0:
      if (g.HitByFieldAttack() == kElectricField) {
        if (g.counter < kFanChargeMax) ++g.counter;
      } else if (g.counter > 0) {
        --g.counter;
      }
      if (g.counter >= 1 && g.counter <= 60)
        SetAnimWindow(g, 427, 428, 5, AnimLoop);
      else if (g.counter >= 61 && g.counter <= 120)
        SetAnimWindow(g, 427, 428, 2, AnimLoop);
      else if (g.counter > 120)
        SetAnimWindow(g, 429, 430, 3, AnimLoop);
      if (g.counter >= kFanCharged) {
        risingSpeed = 0;
        g.state = 10;
      }
      break;
    case 10:
      SetAnimWindow(g, 429, 430, 3, AnimLoop);
      risingSpeed = std::min(risingSpeed + kFanSpeedStep, kFanTopSpeed);
      g.y -= risingSpeed;
      if (g.y <= g.restY - kFanRise) {
        g.y = g.restY - kFanRise;
        g.counter = 0;
        g.state = 20;
      }
      break;
    case 20:
      SetAnimWindow(g, 429, 430, 3, AnimLoop);
      break;
    default:
      break;
  }
  g.image = SheetCell(Sheet::EnemySmall, g.StepAnimation());
}

// ---- Chaser (type 20) ----

// Breaks the breakable wall cell at a point: fragments, both halves emptied
// (the partner first), the box sound. `bottom` is where the fragments land.
void BreakBlockAt(double px, double py, double pz, double bottom) {
  const MapCell cell = g_map.CellAt(px, py, pz);
  if (!IsBreakable(cell)) return;
  const bool upper = cell.blockId == kBreakableUpper;
  HahenArgs a;
  a.x = std::floor(px / 32) * 32 + 16;
  a.y = std::floor(py / 16) * 16 + (upper ? 16 : 0);
  a.z = std::floor(pz / 24) * 24 + 12;
  a.shadowKind = 2;
  a.landingMode = HahenLandsOnMap;
  a.floorLine = bottom;
  for (int cellOfSheet : {244, 245}) {
    a.image = SheetCell(Sheet::EnemySmall, cellOfSheet);
    a.direction = RandomUpTo(7);
    SpawnObject(new C_hahen(a), ListEnd::Front);
  }
  g_map.SetCellAt(px, upper ? py + 16 : py - 16, pz, -1, -1);
  g_map.SetCellAt(px, py, pz, -1, -1);
  PlaySe(kSeBoxBreak);
}

constexpr double kChaserStartSpeed = 12, kChaserCruise = 7, kChaserBrake = 0.1;
constexpr double kChaserReach = 64;  // the break front, ahead of its centre

void PlayChaser(C_evSikake& g) {
  const double cameraX = g_cameraX;
  if (g.state == 0) {
    if (cameraX > g.x + 120) {
      g.walkSpeed = kChaserStartSpeed;
      g.state = 10;
    }
    return;
  }
  SetAnimWindow(g, 120, 121, 4, AnimLoop);
  if (g.state != 10) {
    g.image = SheetCell(Sheet::EnemyLarge, g.StepAnimation());
    return;
  }
  g.x += g.walkSpeed;
  if (cameraX < g.x + g.halfX && g.walkSpeed > kChaserCruise) g.walkSpeed -= kChaserBrake;
  for (double dy : {-16, 0, 16})
    for (double dz : {-24, 0, 24}) BreakBlockAt(g.x + kChaserReach, g.y + dy, g.z + dz, g.y + g.halfY);
  g.image = SheetCell(Sheet::EnemyLarge, g.StepAnimation());
  if (TouchingPlayer(g)) {
    PlaySe(kSeCaught);
    StartGimmickEvent(kEventHazard);
    g.state = 20;
  }
  const double frontX = g.x + g.halfX;
  if (g_map.CellClassAt(frontX, g.y, g.z) == 1 && !IsBreakable(g_map.CellAt(frontX, g.y, g.z)))
    g.state = 20;
}

// ---- Falling top block and stack blocks (types 22, 23) ----

void PlayFallingTop(C_evSikake& g) { FallAndLand(&g); }

bool StandsOnMap(const C_evSikake& g) { return g_map.CellClassAt(g.x, g.y + g.halfY + 4, g.z) == 1; }

void PlayStackBlock(C_evSikake& g) {
  if (g.state == 10) {
    FlyAway(g);
    return;
  }
  if (g.state != 0) return;
  FallAndLand(&g);
  // Only the bottom block of a stack stands on the map; the blocks above it
  // stand on blocks and cannot be knocked out.
  if (StandsOnMap(g) && g.HitByFieldAttack() == kChargeImpact) KnockAway(g, 10);
}

// ---- Flame jet (type 29) ----

bool NearView(double px, double py, double pz) {
  const double screenY = py - pz - g_cameraY + g_cameraZ;
  return g_cameraX <= px + 32 && g_cameraX + kFrameWidth >= px - 32 && screenY >= -32 && screenY <= kFrameHeight + 32;
}

void PlayFlameJet(C_evSikake& g) {
  if (g.state != 0) return;
  if (++g.counter > 9) {
    g.counter = 0;
    // The face of the jet its flame leaves from, by direction.
    static constexpr double kFace[6][3] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1},
                                           {-1, 0, 0}, {0, -1, 0}, {0, 1, 0}};
    if (g.subtype >= 0 && g.subtype < 6 && NearView(g.homeX, g.homeY, g.homeZ)) {
      const double* f = kFace[g.subtype];
      SpawnObject(new C_efect(kEfectFlameJet, g.subtype, g.weightOrLength, 0, 0, g.x + f[0] * g.halfX,
                              g.y + f[1] * g.halfY, g.z + f[2] * g.halfZ, 0, 0, 0, 0, 0),
                  ListEnd::Front);
    }
  }
  if (TouchingPlayer(g)) {
    PlaySe(kSeCaught);
    StartGimmickEvent(kEventHazard);
    g.state = 10;
  }
}

// ---- Block watcher (type 44) ----

int* WatchFlag(const C_evSikake& g) {
  if (g.subtype < 0 || g.subtype >= kWatchFlagCount) return nullptr;
  return &g_eventFlags[kFlagBlockWatch1 + g.subtype];
}

void PlayBlockWatcher(C_evSikake& g) {
  int* flag = WatchFlag(g);
  if (g.state == 0) {
    if (flag != nullptr && *flag == 1) {
      g.Remove();
      return;
    }
    g.state = 10;
  }
  if (g.state != 10) return;
  const MapCell c = g_map.CellAt(g.x, g.y, g.z);
  if (c.variant == 0 && c.blockId == kWatchedBlock) return;
  if (flag != nullptr) *flag = 1;
  g.state = 20;
}

// ---- Heavy boulder (type 45) ----

constexpr int kHeaved = 9999;

void PlayBoulder(C_evSikake& g) {
  if (g.state >= 101) {
    g.Remove();
    return;
  }
  if (g.state == 10) {
    FlyAway(g);
    return;
  }
  if (g.state != 0) return;
  C_playerView* p = TouchingPlayer(g);
  if (g_controlledMember == 0 && p != nullptr) {
    // The leader takes hold of it: he stands at its left, his feet level with
    // its base, on its near or far side facing it.
    p->x = g.x - 20;
    p->y = g.y + g.halfY - p->halfY;
    if (g.z > p->z) {
      p->z = g.z - 12;
      p->facing = kFacingUp;
    } else {
      p->z = g.z + 12;
      p->facing = kFacingDown;
    }
    StartGimmickEvent(kEventHeave);
    g.state = kHeaved;
    return;
  }
  if (g.HitByFieldAttack() == kChargeImpact) KnockAway(g, 20);
}

void EventBoulder(C_evSikake& g) {
  if (g_eventId == kEventHeave) {
    // The script of the heave sets phase 100 once the leader has thrown it.
    if (g.state >= 101 && g_eventPhase == 100) {
      EndEvent();
      g_eventPhase = 0;
      g.Remove();
    }
  } else if (g_eventId == kEventBoulderGone) {
    if (g.subtype == 1 && g_eventPhase > 199) g.Remove();
  }
}

// ---- Gatekeeper and hidden sensor line (types 46, 47) ----

constexpr int kCrouching = 2;

void PlayGatekeeper(C_evSikake& g) {
  if (g.state == 10) {
    g.state = 0;
    return;
  }
  if (g.state != 0) return;
  const C_playerView* p = g.player.Get();
  if (p == nullptr) return;
  const bool inSight = p->x > g.x - g.homeX && p->x < g.x + g.homeX && p->z > g.z - g.homeZ &&
                       p->z < g.z + g.homeZ && g.y - g.homeY < p->y + p->halfY &&
                       g.y + g.homeY > p->y - p->halfY;
  if (!inSight || p->springState == kCrouching) return;
  PlaySe(kSeEnemySpotted);
  StartGimmickEvent(kEventSentBack);
  g_eventVarA = FacingIndex(kFacingUp);  // the player turns away from the gate
  g.state = 10;
}

void PlaySensorLine(C_evSikake& g) {
  if (g.state == 10) {
    g.state = 0;
    return;
  }
  if (g.state != 0) return;
  if (g.subState == 0 && g_revealMode == 1) {
    g.image = SheetCell(Sheet::EnemyLarge, 138);
    g.subState = 10;
  } else if (g.subState == 10 && g_revealMode == 0) {
    g.image = g_blankImage;
    g.subState = 0;
  }
  const C_playerView* p = TouchingPlayer(g);
  if (p == nullptr) return;
  PlaySe(kSeHazard);
  StartGimmickEvent(kEventSentBack);
  // The facing that turns him back from the line.
  g_eventVarA = FacingIndex(g.x > p->x ? kFacingRight : kFacingLeft);
  g.image = SheetCell(Sheet::EnemyLarge, 138);
  g.state = 10;
}

// ---- Rising jet, refill, fake floor (types 51, 52, 57) ----

constexpr int kJetFrames = 240;

void PlayRisingJet(C_evSikake& g) {
  if (g.state == 0) {
    SetAnimWindow(g, 482, 483, 40, AnimLoop);
    if (TouchingPlayer(g)) {
      g.eventCounter = 0;
      PlaySe(kSeWind);
      g.state = 10;
    }
  } else if (g.state == 10) {
    ++g.eventCounter;
    g.y -= 3;
    if (g.eventCounter % 6 == 0)
      SpawnObject(new C_efect(kEfectDust, 0, 0, 0, 0, g.x, g.y + 20, g.z, 0.2, 0, 2.0, 0.003, 0.1),
                  ListEnd::Front);
    SetAnimWindow(g, 484, 485, 4, AnimLoop);
    if (g.eventCounter >= kJetFrames) g.Remove();
  }
  g.image = SheetCell(Sheet::MobEnemy2, g.StepAnimation());
}

void PlayRefill(C_evSikake& g) {
  C_playerView* p = TouchingPlayer(g);
  if (p == nullptr) return;
  PlaySe(kSeRecover);
  p->fieldLife = kKikuoFullLife;
  g.Remove();
}

void PlayFakeFloor(C_evSikake& g) {
  if (g.state != 0 || TouchingPlayer(g) == nullptr) return;
  PlaySe(kSeSwitch);
  g.image = g_blankImage;
  g.state = 10;
}

// ---- Set-ups ----

// Type 5: the fan rises from the height it is placed at.
void SetUpFan(C_evSikake& g) { g.restY = g.y; }

// Type 20: the chaser is drawn behind what stands at its depth.
void SetUpChaser(C_evSikake& g) { g.depthBias = -48; }

// Type 23: a stack block shows the face its subtype names.
void SetUpStackBlock(C_evSikake& g) { g.image = SheetCell(Sheet::EnemySmall, 441 + g.subtype); }

// Type 29: a flame jet points the way its subtype says (0 +z, 1 +x, 2 -z,
// 3 -x, 4 up, 5 down); its flame reaches as far as the beam's length.
void SetUpFlameJet(C_evSikake& g) {
  struct Beam {
    int length;
    double box[6];
  };
  static constexpr Beam kBeams[6] = {
      {192, {-8, -8, 8, 8, 8, 200}},     {256, {8, -8, -8, 264, 8, 8}},
      {192, {-8, -8, -200, 8, 8, -8}},   {256, {-264, -8, -8, -8, 8, 8}},
      {256, {-8, -264, -8, 8, -8, 8}},   {256, {-8, 8, -8, 8, 264, 8}},
  };
  const int sub = g.subtype;
  g.image = SheetCell(Sheet::EnemySmall, 466 + sub);
  g.homeX = g.x;
  g.homeY = g.y;
  g.homeZ = g.z;
  if (sub >= 0 && sub < 6) {
    const Beam& b = kBeams[sub];
    g.weightOrLength = b.length;
    g.AddHitBox(b.box[0], b.box[1], b.box[2], b.box[3], b.box[4], b.box[5]);
  }
}

// Type 46: the gatekeeper's sight, half extents around it (the second one
// looks further).
void SetUpGatekeeper(C_evSikake& g) {
  if (g.subtype == 1) {
    g.homeX = 128, g.homeY = 60, g.homeZ = 336;
  } else {
    g.homeX = 40, g.homeY = 60, g.homeZ = 192;
  }
}

// Type 47: the sensor line shows faintly.
void SetUpSensorLine(C_evSikake& g) { g.alpha = 200; }

// Type 52: the refill's shadow falls through water.
void SetUpRefill(C_evSikake& g) { g.shadowThroughWater = 1; }

struct HazardRow {
  int type;
  GimmickHandlers handlers;
};

constexpr HazardRow kHazards[] = {
    {5, {PlayFan, nullptr, SetUpFan}},
    {20, {PlayChaser, nullptr, SetUpChaser}},
    {22, {PlayFallingTop, nullptr}},
    {23, {PlayStackBlock, nullptr, SetUpStackBlock}},
    {29, {PlayFlameJet, nullptr, SetUpFlameJet}},
    {44, {PlayBlockWatcher, nullptr}},
    {45, {PlayBoulder, EventBoulder}},
    {46, {PlayGatekeeper, nullptr, SetUpGatekeeper}},
    {47, {PlaySensorLine, nullptr, SetUpSensorLine}},
    {51, {PlayRisingJet, nullptr}},
    {52, {PlayRefill, nullptr, SetUpRefill}},
    {57, {PlayFakeFloor, nullptr}},
};

}  // namespace

GimmickHandlers HazardHandlers(int type) {
  for (const HazardRow& row : kHazards)
    if (row.type == type) return row.handlers;
  return {};
}
