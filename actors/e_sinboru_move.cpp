// How an enemy symbol moves while it roams: the chase machine, its legs and
// aim, the steps along each axis with their wall, ledge, water and gravity
// rules, random turns, the patrols and circles, and the special kinds (drop-in,
// ambush and the sentries with their sight).
#include <cmath>

#include "actors/e_sinboru.h"
#include "core/assets.h"
#include "core/event_ids.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/map_info_record.h"
#include "core/map_ids.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "field/collision.h"
#include "field/map.h"
#include "platform/platform.h"
#include "ui/seni_feedio.h"

namespace {

// Approximations of 2π and π. AimAtPlayer uses them to bring the heading into [0, 2π) and to turn
// it into degrees. StepCircle uses kPi to turn whole degrees into radians.
constexpr double kFullTurn = 6.283184;
constexpr double kPi = 3.1415926;
constexpr int kLegMoving = 10, kLegPausing = 0;
constexpr int kTurnBlockVariant = 1, kTurnBlockId = 1205;
// No branch of StepSentry handles this state. Once it is set, the early return makes the sentry
// stop walking and turning, and it never looks for the player again.
constexpr int kSpottedForever = 9999;
// 65 probes 8 px apart reach 512 px out from the front face. Past that, SeesPlayer treats the view
// as clear.
constexpr int kSightProbes = 65;
constexpr double kProbeStep = 8;
// The cell of the symbol's own sheet that is shown once the drop starts.
constexpr int kDropInCell = 491;
// The horizontal distance to the player at which a waiting drop-in symbol falls.
constexpr double kDropInReach = 96;

// The wander facing (0 +z, 1 +x, 2 -z, 3 -x) and the turn deck's values as a
// symbol direction.
constexpr int kFacingToDirection[4] = {2, 3, 0, 1};

}  // namespace

// ---- The chase machine ----

void C_eSinboru::StepChase() {
  // The player may be absent. In that case state 0 still wanders and falls, but it never notices
  // anyone.
  C_chara* player = FieldPlayerOrFallback();
  switch (chaseState) {
    // Idle. The symbol wanders by its wanderMode and falls under gravity. Speed grows 0.5 a frame
    // only while below 15, and y moves by the floor of the speed. A crouching player is never
    // noticed.
    case 0: {
      if (wanderMode == 1) {
        WanderStep();
        direction = kFacingToDirection[wanderFacing & 3];
      } else if (wanderMode == 2) {
        WanderTurn();
      }
      if (gravity) {
        if (!FindGround(this) && speedY < 15) speedY += 0.5;
        y += std::floor(speedY);
        ResolveY(this);
      }
      if (player == nullptr || ViewFieldPlayerForSymbols().crouching) break;
      // Noticing needs two things: a horizontal distance within noticeRadius, and vertical spans
      // that overlap or touch. With a radius of 128, a player 100 px away on the same floor is
      // noticed.
      if (Distance2D(player->x, x, player->z, z) <= noticeRadius && y - halfY <= player->y + player->halfY &&
          y + halfY >= player->y - player->halfY) {
        PlaySe(kSeSparrow1);
        speedY = -4;  // a hop
        countdown = 5;  // lets the hop leave the ground
        AimAtPlayer();
        chaseState = 10;
      }
      break;
    }
    // This state lasts one frame. It widens screenMargin to 96 and switches the symbol to its
    // chase pace.
    case 10:
      screenMargin = 96;
      ticksPerCell = chaseTicksPerCell;
      chaseState = 20;
      break;
    // With gravity, the symbol waits until it stands on ground and is no longer rising, so the
    // notice hop plays out first. Without gravity it goes straight on.
    case 20:
      if (gravity) {
        ApplyGravity();
        ResolveY(this);
        if (!FindGround(this) || speedY < 0) break;
      }
      // The first leg starts at once, already moving and freshly aimed.
      legCounter = 0;
      legPhase = kLegMoving;
      AimAtPlayer();
      chaseState = 30;
      break;
    // Each axis is stepped and resolved on its own, so a wall on x does not stop movement along z.
    // Ground is resolved again after each step.
    case 30:
      StepLeg();
      StepX();
      ResolveX(this);
      if (gravity) ResolveY(this);
      StepZ();
      ResolveZ(this);
      if (gravity) ResolveY(this);
      StepY();
      ApplyGravity();
      if (gravity) ResolveY(this);
      break;
    default:
      break;
  }
}

// Once chasing, StepLeg is never called, so legPhase stays moving as case 20 left it and the
// symbol never pauses. It re-aims every frame, which draws a new random offset each time.
void C_eSinboru::StepChaseDirect() {
  if (chaseState != 30) {
    StepChase();
    return;
  }
  AimAtPlayer();
  StepX();
  ResolveX(this);
  if (gravity) ResolveY(this);
  StepZ();
  ResolveZ(this);
  if (gravity) ResolveY(this);
  StepY();
  ApplyGravity();
  if (gravity) ResolveY(this);
}

// A leg has two phases. While pausing, every 10th frame the symbol looks the other way or re-aims.
// After pauseFrames it re-aims and moves.
void C_eSinboru::StepLeg() {
  if (legPhase == kLegPausing) {
    ++legCounter;
    if (legCounter % 10 == 0) {
      if (pauseLookMode == 0)
        direction = direction == SymbolFacesLeft ? SymbolFacesRight : SymbolFacesLeft;
      else
        AimAtPlayer();
    }
    if (legCounter >= pauseFrames) {
      AimAtPlayer();
      legCounter = 0;
      legPhase = kLegMoving;
    }
  }
  // A pause that ends above falls through into the moving phase in the same frame, so legCounter
  // starts again at 1.
  if (legPhase != kLegMoving) return;
  ++legCounter;
  // The leg ends near the target or once it runs out of frames. With a walkSpeed of 2, it stops
  // within 4 px of the target.
  if (Distance2D(targetX, x, targetZ, z) <= 2 * walkSpeed || legCounter >= legFrames) {
    legCounter = 0;
    legPhase = kLegPausing;
    return;
  }
  // No wall ends a leg during its first two frames. StepX and StepZ still move the symbol in those
  // frames.
  if (legCounter < 3) return;
  const double dx = std::cos(heading) * walkSpeed, dz = std::sin(heading) * walkSpeed;
  // Only a step component of at least 1 px per frame is tested. A blocked axis along which the
  // symbol barely moves does not end the leg.
  if ((dx >= 1 && HitMapSide(this, SidePlusX)) || (dx <= -1 && HitMapSide(this, SideMinusX)) ||
      (dz >= 1 && HitMapSide(this, SidePlusZ)) || (dz <= -1 && HitMapSide(this, SideMinusZ))) {
    legCounter = 0;
    legPhase = kLegPausing;
  }
}

// The target is the player's position offset by 8 minus RandomUpTo(16) on each horizontal axis, so
// the symbol does not always head for the player's exact centre.
void C_eSinboru::AimAtPlayer() {
  C_chara* player = FieldPlayerOrFallback();
  if (player == nullptr) return;
  targetX = player->x + 8 - RandomUpTo(16);
  targetZ = player->z + 8 - RandomUpTo(16);
  targetY = player->y;
  // Flying symbols also get a pitch, which StepY uses. Ground symbols keep their old pitch.
  if (flies)
    DistanceAndAngles(targetX, x, targetY, y, targetZ, z, this, &heading, &pitch);
  else
    heading = std::atan2(targetZ - z, targetX - x);
  // The direction is chosen by 90° sectors centred on the axes. For example, a heading of -π/2
  // becomes 3π/2, which is 270°, and gives SymbolFacesViewer.
  double turn = heading;
  while (turn < 0) turn += kFullTurn;
  while (turn >= kFullTurn) turn -= kFullTurn;
  headingDegrees = turn * 180 / kPi;
  if (headingDegrees < 45 || headingDegrees >= 315)
    direction = SymbolFacesRight;
  else if (headingDegrees < 135)
    direction = SymbolFacesAway;
  else if (headingDegrees < 225)
    direction = SymbolFacesLeft;
  else
    direction = SymbolFacesViewer;
}

// ---- Steps along the axes ----

void C_eSinboru::StepX() {
  // The symbol moves only in the moving phase, only if its side is clear, and only if there is
  // ground ahead. A heading exactly along z leaves x unchanged.
  if (legPhase != kLegMoving) return;
  const double c = std::cos(heading);
  if (((c > 0 && !HitMapSide(this, SidePlusX)) || (c < 0 && !HitMapSide(this, SideMinusX))) && GroundAheadX())
    x += c * walkSpeed;
}

// This is the z counterpart of StepX and follows the same three conditions.
void C_eSinboru::StepZ() {
  if (legPhase != kLegMoving) return;
  const double s = std::sin(heading);
  if (((s > 0 && !HitMapSide(this, SidePlusZ)) || (s < 0 && !HitMapSide(this, SideMinusZ))) && GroundAheadZ())
    z += s * walkSpeed;
}

// Only a solid cell counts as ground ahead: slopes stop it as well.
bool C_eSinboru::GroundAheadX() const {
  // With ledgeFree set, any step is allowed. Otherwise the test reads the cell 8 px below the feet
  // under the leading edge.
  if (ledgeFree) return true;
  const double edge = std::cos(heading) > 0 ? x + halfX : x - halfX;
  return g_map.CellClassAt(edge, y + halfY + 8, z) == 1;
}

bool C_eSinboru::GroundAheadZ() const {
  if (ledgeFree) return true;
  const double edge = std::sin(heading) > 0 ? z + halfZ : z - halfZ;
  return g_map.CellClassAt(x, y + halfY + 8, edge) == 1;
}

// A flier moves vertically by sin(pitch). A positive value is allowed only while it has no ground
// under it. A negative value is allowed only with no ceiling, and in water only if the next y is
// still water or below the water level.
void C_eSinboru::StepY() {
  if (flies && legPhase == kLegMoving) {
    const double s = std::sin(pitch);
    bool allowed = false;
    if (s > 0) {
      allowed = !FindGround(this);
    } else if (s < 0) {
      allowed = !HitCeiling(this);
      const double next = y + s * walkSpeed;
      if (allowed && inWater) allowed = g_map.IsWaterAt(x, next, z) == 1 || BelowWaterLevel(next);
    }
    if (allowed) y += s * walkSpeed;
  }
  // This is separate from the flight above. In water on maps of waterKind 2, an ungrounded symbol
  // whose y is less than g_waterLevel gains 1 px a frame until it reaches the level.
  if (inWater && GetMapInfo(g_currentMap).waterKind == 2 && g_waterLevel > y && !FindGround(this)) y += 1;
}

// The speed cap is the same as in the idle state. Because y moves by the floor of the speed, a
// speed of 0.5 moves nothing and -3.5 moves 4 px up.
void C_eSinboru::ApplyGravity() {
  if (!gravity) return;
  if (!FindGround(this) && speedY < 15) speedY += 0.5;
  y += std::floor(speedY);
}

// This applies only to kinds 21 and 23, and only while idle. The rule is the same 1 px a frame as
// the end of StepY.
void C_eSinboru::SinkToWater() {
  if ((kind != 21 && kind != 23) || chaseState != 0) return;
  if (g_waterLevel > y && !FindGround(this)) y += 1;
}

// A turn is considered only every 60 frames, and made only when RandomUpTo(1) returns 0. The new
// facing is drawn from the symbol's four-slot turn deck.
void C_eSinboru::WanderTurn() {
  if (++turnCounter < 60) return;
  turnCounter = 0;
  if (RandomUpTo(1) != 0) return;
  lastTurn = DrawFromDeck(turnDeck, this, 4);
  direction = kFacingToDirection[lastTurn & 3];
}

// ---- Patrols and circles ----

void C_eSinboru::StepPatrolX() {
  // The symbol moves first and then tests. It turns on any wall, or once it passes turnAtHome from
  // home. For example, with homeX 100, a reach of 64 and a sign of +1, it turns at x ≥ 164. A
  // reach of 0 or less leaves only the walls.
  const int reach = SymbolKind(kind).turnAtHome;
  x += walkSpeed * patrolSign;
  // Both sides are asked every frame.
  const int minus = HitMapSide(this, SideMinusX);
  const int plus = HitMapSide(this, SidePlusX);
  bool turn = minus || plus;
  if (reach > 0 && ((patrolSign > 0 && x >= homeX + reach) || (patrolSign < 0 && x <= homeX - reach)))
    turn = true;
  if (turn) patrolSign = -patrolSign;
  // Kind 54 is not pushed back out of walls.
  if (kind != 54) ResolveX(this);
}

// Kind 53 ignores walls completely and is not resolved, so only the reach turns it back. Kind 18
// also spins its angle by 30 a frame, wrapping to 360 when it reaches 0.
void C_eSinboru::StepPatrolZ() {
  const int reach = SymbolKind(kind).turnAtHome;
  z += walkSpeed * patrolSign;
  bool turn = false;
  if (kind != 53) {
    const int plus = HitMapSide(this, SidePlusZ);
    const int minus = HitMapSide(this, SideMinusZ);
    turn = plus || minus;
  }
  if (reach > 0 && ((patrolSign > 0 && z >= homeZ + reach) || (patrolSign < 0 && z <= homeZ - reach)))
    turn = true;
  if (turn) patrolSign = -patrolSign;
  if (kind != 53) ResolveZ(this);
  if (kind == 18) {
    angle -= 30;
    if (angle <= 0) angle = 360;
  }
}

// The position is set from the current angle before the angle advances. Angle 0 sits at homeZ +
// radiusZ. At 5° a frame, one lap takes 72 frames, clockwise or anticlockwise by the sign of
// circleStep.
void C_eSinboru::StepCircle(double radiusX, double radiusZ) {
  const double a = circleAngle * kPi / 180;
  x = homeX + std::sin(a) * radiusX;
  z = homeZ + std::cos(a) * radiusZ;
  if (circleStep > 0) {
    circleAngle += 5;
    if (circleAngle > 359) circleAngle = 0;
  } else {
    circleAngle -= 5;
    if (circleAngle < 1) circleAngle = 360;
  }
}

// ---- Special kinds ----

void C_eSinboru::StepDropIn() {
  // The symbol waits unseen in state 0, then falls with gravity from a speed of 5. Once grounded,
  // it runs the normal chase machine from its idle state.
  C_chara* player = FieldPlayerOrFallback();
  switch (specialState) {
    case 0:
      if (player == nullptr || ViewFieldPlayerForSymbols().crouching) break;
      if (Distance2D(player->x, x, player->z, z) <= kDropInReach) {
        PlaySe(kSeFall);
        image = SheetCell(sheet_, kDropInCell);
        speedY = 5;
        castsShadow = 1;
        specialState = 10;
      }
      break;
    case 10:
      ApplyGravity();
      if (FindGround(this)) specialState = 20;
      break;
    case 20:
      StepChase();
      break;
    default:
      break;
  }
}

// The ambush runs in four states. On notice the symbol renames itself and moves far out of reach.
// It waits, reappears on the player's spot, and becomes touchable again after 30 frames. After 120
// frames it waits for a new notice from wherever it now stands.
void C_eSinboru::StepAmbush() {
  C_chara* player = FieldPlayerOrFallback();
  if (player == nullptr) return;
  switch (specialState) {
    case 0:
      if (ViewFieldPlayerForSymbols().crouching) break;
      if (Distance2D(player->x, x, player->z, z) <= noticeRadius && y - halfY <= player->y + player->halfY &&
          y + halfY >= player->y - player->halfY) {
        name = "eDummy";  // touches and field attacks look only for "eSinboru"
        y = -10000;
        castsShadow = 0;
        specialCounter = 0;
        specialState = 10;
      }
      break;
    case 10:
      // The counter passes 119 on the 120th frame of waiting.
      if (++specialCounter > 119) specialState = 20;
      break;
    case 20:
      x = player->x;
      z = player->z;
      // This puts the bottom of the symbol level with the bottom of the player.
      y = player->y + player->halfY - halfY;
      castsShadow = 1;
      specialCounter = 0;
      specialState = 30;
      break;
    case 30:
      ++specialCounter;
      if (specialCounter == 30) name = "eSinboru";
      if (specialCounter >= 120) {
        specialCounter = 0;
        specialState = 0;
      }
      break;
    default:
      break;
  }
}

// A walker moves one way until it finds a turn block behind it. It is then snapped to its cell and
// given the next facing from its rotation list. A turner takes the next facing every 120 frames.
// Both look for the player every frame in state 0.
void C_eSinboru::StepSentry() {
  const SymbolMotion motion = SymbolKind(kind).motion;
  if (specialState == 10) {
    // A negative entry ends the list. With rotation {1, 3, -1, ...}, the facings go 1, 3, 1, 3 and
    // so on.
    if (rotationIndex < 0 || rotationIndex > 7 || rotation[rotationIndex] < 0) rotationIndex = 0;
    direction = rotation[rotationIndex] & 3;
    // The position snaps to the centre of its 32 × 24 cell. For example, x = 70 becomes 2 * 32 +
    // 16 = 80.
    x = std::floor(x / 32) * 32 + 16;
    z = std::floor(z / 24) * 24 + 12;
    ++rotationIndex;
    specialCounter = 100;  // no turn block is looked at for 100 frames
    specialState = 0;
  }
  if (specialState != 0) return;
  if (motion == MotionSentryWalker) {
    if (specialCounter > 0) --specialCounter;
    // Viewer means -z and away means +z. These match the sectors used by AimAtPlayer.
    switch (direction) {
      case SymbolFacesViewer: z -= walkSpeed; break;
      case SymbolFacesLeft: x -= walkSpeed; break;
      case SymbolFacesAway: z += walkSpeed; break;
      default: x += walkSpeed; break;
    }
    if (specialCounter == 0) {
      // The cell half a cell behind its centre, 4 px above its feet.
      static constexpr double kBehindX[4] = {0, 16, 0, -16};
      static constexpr double kBehindZ[4] = {12, 0, -12, 0};
      const MapCell cell = g_map.CellAt(x + kBehindX[direction & 3], y + halfY - 4, z + kBehindZ[direction & 3]);
      if (cell.variant == kTurnBlockVariant && cell.blockId == kTurnBlockId) specialState = 10;
    }
  } else if (motion == MotionSentryTurner) {
    if (++specialCounter > 119) {
      if (rotationIndex < 0 || rotationIndex > 7 || rotation[rotationIndex] < 0) rotationIndex = 0;
      direction = rotation[rotationIndex] & 3;
      ++rotationIndex;
      specialCounter = 0;
    }
  }
  // The state moves beyond anything StepSentry handles, so the sentry freezes and cannot spot the
  // player twice.
  if (SeesPlayer()) {
    StartSpottedEvent();
    specialState = kSpottedForever;
  }
}

// The player is seen only if they stand inside a strip 2 × sightHalfWidth wide and sightLength
// long in front of the face, overlap the symbol vertically, and no solid cell lies on the line at
// the symbol's y.
bool C_eSinboru::SeesPlayer() {
  C_chara* player = FieldPlayerOrFallback();
  if (player == nullptr) return false;
  const SymbolPlayerView view = ViewFieldPlayerForSymbols();
  if (view.battleStarted || view.crouching) return false;
  if (IsDarkMap(g_currentMap) && g_darkMapVisible == 0) return false;
  const double px = player->x, pz = player->z, w = sightHalfWidth, l = sightLength;
  bool inside = false;
  switch (direction) {
    case SymbolFacesViewer:
      inside = px > x - w && px < x + w && pz > z - halfZ - l && pz < z - halfZ;
      break;
    case SymbolFacesLeft:
      inside = px > x - halfX - l && px < x - halfX && pz > z - w && pz < z + w;
      break;
    case SymbolFacesAway:
      inside = px > x - w && px < x + w && pz > z + halfZ && pz < z + halfZ + l;
      break;
    default:
      inside = px > x + halfX && px < x + halfX + l && pz > z - w && pz < z + w;
      break;
  }
  if (!inside) return false;
  // This overlap test is strict, unlike the notice test in StepChase, so spans that only touch do
  // not count.
  if (!(y - halfY < player->y + player->halfY && y + halfY > player->y - player->halfY)) return false;
  // Line of sight: probes every 8 px from the front face toward the player.
  for (int i = 0; i < kSightProbes; ++i) {
    double probeX = x, probeZ = z;
    bool reached = false;
    switch (direction) {
      case SymbolFacesViewer:
        probeZ = z - halfZ - kProbeStep * i;
        reached = probeZ <= pz;
        break;
      case SymbolFacesLeft:
        probeX = x - halfX - kProbeStep * i;
        reached = probeX <= px;
        break;
      case SymbolFacesAway:
        probeZ = z + halfZ + kProbeStep * i;
        reached = probeZ >= pz;
        break;
      default:
        probeX = x + halfX + kProbeStep * i;
        reached = probeX >= px;
        break;
    }
    // The wall test comes before the reached test, so a solid cell at the probe that reaches the
    // player still blocks the sight.
    if (g_map.CellClassAt(probeX, y, probeZ) == 1) return false;
    if (reached) return true;
  }
  return true;
}

// The game switches to the spotted event. Every live object's event step is reset. The event gets
// the symbol's encounter and the facing that turns the player toward the sentry, and the symbol is
// marked as in battle.
void C_eSinboru::StartSpottedEvent() {
  // The player facing that looks at the sentry, by the sentry's direction.
  static constexpr Facing kFacingTowardSentry[4] = {kFacingUp, kFacingRight, kFacingDown, kFacingLeft};
  PlaySe(kSeSparrow1);
  g_eventId = kEventSpotted;
  g_updateMode = ModeEvent;
  for (C_obj* o : g_liveObjectList) o->eventStep = 0;
  g_eventVarA = encounterId;
  g_eventPhase = 0;
  g_eventVarB = FacingIndex(kFacingTowardSentry[direction & 3]);
  g_battleResult = 0;
  symbolState = SymbolInBattle;
}
