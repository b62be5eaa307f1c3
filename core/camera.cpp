// C_Rchara helpers shared by field actors and event scripts: idle wandering
// around a home cell, overlap tests against the field player, and the camera
// pan and shake.
#include <cmath>

#include "core/field_map.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/obj.h"
#include "core/scene.h"
#include "platform/platform.h"

C_chara* FieldPlayerOrFallback() {
  C_chara* player = g_fieldPlayer.Get();
  return player != nullptr ? player : g_fieldPlayerFallback;
}

namespace {

// The player's extent on an axis against the actor's shrunk by 2; touching ends
// overlap.
int ExtentsOverlap(double playerPos, double playerHalf, double actorPos, double actorHalf) {
  return (playerPos - playerHalf <= actorPos + (actorHalf - 2) &&
          playerPos + playerHalf >= actorPos - (actorHalf - 2))
             ? 1
             : 0;
}

enum WanderState { WanderStart = -1, WanderIdle = 0, WanderChoose = 10, WanderWalk = 20,
                   WanderBlocked = 25, WanderArrived = 30 };

}  // namespace

int C_Rchara::PlayerOverlapsX() {
  const C_chara* p = FieldPlayerOrFallback();
  return p ? ExtentsOverlap(p->x, p->halfX, x, halfX) : 0;
}

int C_Rchara::PlayerOverlapsY() {
  const C_chara* p = FieldPlayerOrFallback();
  return p ? ExtentsOverlap(p->y, p->halfY, y, halfY) : 0;
}

int C_Rchara::PlayerOverlapsZ() {
  const C_chara* p = FieldPlayerOrFallback();
  return p ? ExtentsOverlap(p->z, p->halfZ, z, halfZ) : 0;
}

namespace {

// Whether the field player stands in the actor's way along its step: a solid
// actor, overlapping on the two other axes, the player on the side it moves
// to, with its near edge within allowance of the actor's edge.
bool PlayerBlocks(C_Rchara& a, double allowance) {
  const C_chara* p = FieldPlayerOrFallback();
  if (p == nullptr || a.solid != 1) return false;
  const bool alongX = a.wanderAxis == 0;
  if (!a.PlayerOverlapsY() || !(alongX ? a.PlayerOverlapsZ() : a.PlayerOverlapsX())) return false;
  const double pos = alongX ? a.x : a.z;
  const double half = alongX ? a.halfX : a.halfZ;
  const double playerPos = alongX ? p->x : p->z;
  const double playerHalf = alongX ? p->halfX : p->halfZ;
  if (a.wanderDirection < 0)
    return playerPos < pos && playerPos + playerHalf >= pos - half - allowance;
  return playerPos > pos && playerPos - playerHalf <= pos + half + allowance;
}

// One frame of the walk toward stepTarget along the chosen axis.
void WalkStep(C_Rchara& a) {
  if (PlayerBlocks(a, a.stepSpeed + 1)) {
    a.wanderState = WanderBlocked;
    return;
  }
  const bool alongX = a.wanderAxis == 0;
  const int dir = a.wanderDirection < 0 ? -1 : 1;
  double& pos = alongX ? a.x : a.z;
  const double half = alongX ? a.halfX : a.halfZ;
  const double cell = alongX ? 32 : 24;
  pos += dir * a.stepSpeed;
  const int side = alongX ? (dir < 0 ? 1 : 2) : (dir < 0 ? 4 : 3);
  if (g_fieldMap->SideHit(&a, side)) {
    // Flush against the wall of the cell it ran into.
    if (dir < 0)
      pos = std::floor((pos - half) / cell) * cell + half + (cell - 1);
    else
      pos = std::floor((pos + half) / cell) * cell - half;
    a.wanderState = WanderArrived;
    return;
  }
  if (PlayerBlocks(a, 0)) {
    const C_chara* p = FieldPlayerOrFallback();
    const double playerPos = alongX ? p->x : p->z;
    const double playerHalf = alongX ? p->halfX : p->halfZ;
    pos = dir < 0 ? playerPos + playerHalf + half + 2 : playerPos - playerHalf - half - 2;
    a.wanderState = WanderBlocked;
    return;
  }
  if (dir < 0 ? pos <= a.stepTarget : pos >= a.stepTarget) {
    pos = a.stepTarget;
    a.wanderState = WanderArrived;
  }
}

void ChooseStep(C_Rchara& a) {
  a.keptOffsetX = a.cellOffsetX;
  a.keptOffsetZ = a.cellOffsetZ;
  a.wanderDirection = RandomUpTo(1) == 1 ? -1 : 1;
  a.wanderAxis = RandomUpTo(1) == 1 ? 1 : 0;
  int& offset = a.wanderAxis == 1 ? a.cellOffsetZ : a.cellOffsetX;
  offset += a.wanderDirection;
  // Never more than one cell from home: past it, back home the other way.
  if (offset < -1 || offset > 1) {
    offset = 0;
    a.wanderDirection = -a.wanderDirection;
  }
  if (a.wanderAxis == 1) {
    a.wanderFacing = a.wanderDirection > 0 ? 0 : 2;
    a.stepTarget = a.wanderHomeZ + a.cellOffsetZ * kCellDepth;
  } else {
    a.wanderFacing = a.wanderDirection > 0 ? 1 : 3;
    a.stepTarget = a.wanderHomeX + a.cellOffsetX * kCellWidth;
  }
  const int cellClass = a.wanderAxis == 1 ? g_fieldMap->CellClassAt(a.x, a.y, a.stepTarget)
                                          : g_fieldMap->CellClassAt(a.stepTarget, a.y, a.z);
  if (cellClass == 1) {
    a.cellOffsetX = a.keptOffsetX;
    a.cellOffsetZ = a.keptOffsetZ;
    a.idleCounter = 0;
    a.wanderState = WanderIdle;
  } else {
    a.wanderState = WanderWalk;
  }
}

}  // namespace

void C_Rchara::WanderStep() {
  switch (wanderState) {
    case WanderIdle:
      if (++idleCounter >= idlePeriod) {
        if (RandomUpTo(1) == 1)
          idleCounter = 0;
        else
          wanderState = WanderChoose;
      }
      break;
    case WanderChoose: ChooseStep(*this); break;
    case WanderWalk: WalkStep(*this); break;
    case WanderBlocked:
      if (!PlayerBlocks(*this, stepSpeed + 1)) wanderState = WanderWalk;
      break;
    case WanderArrived:
      idleCounter = 0;
      wanderState = WanderIdle;
      break;
    default:
      if (wanderState < 0) {
        wanderHomeX = x;
        wanderHomeZ = z;
        wanderState = WanderIdle;
      }
      break;
  }
}

void C_Rchara::StartCameraPan(int frames, double targetX, double targetY, double targetZ) {
  panTargetX = targetX;
  panTargetY = targetY;
  panTargetZ = targetZ;
  DistanceAndAngles(targetX, g_cameraX, targetY, g_cameraY, targetZ, g_cameraZ, this, &heading,
                    &pitch);
  walkSteps = 0;
  panFrames = frames > 0 ? frames : 1;
  panSpeed = DistanceFromCamera(targetX, targetY, targetZ) / panFrames;
  if (!(panSpeed > 0)) panSpeed = 1;
}

int C_Rchara::StepCameraPan() {
  if (DistanceFromCamera(panTargetX, panTargetY, panTargetZ) <= 2 * panSpeed ||
      walkSteps > 2 * panFrames) {
    g_cameraX = panTargetX;
    g_cameraY = panTargetY;
    g_cameraZ = panTargetZ;
    return 1;
  }
  g_cameraX += std::cos(heading) * panSpeed;
  g_cameraZ += std::sin(heading) * panSpeed;
  g_cameraY += std::sin(pitch) * panSpeed;
  ++walkSteps;
  DistanceAndAngles(panTargetX, g_cameraX, panTargetY, g_cameraY, panTargetZ, g_cameraZ, this,
                    &heading, &pitch);
  return 0;
}

void C_Rchara::StartCameraShake(int amplitude, int axis, int decaying) {
  shakeOriginX = g_cameraX;
  shakeOriginY = g_cameraY;
  shakeAmplitude = amplitude;
  shakeAxis = axis;
  shakeDecaying = decaying;
  shakePeriod = 2;
  shakeCounter = 2;  // so the first step acts at once
  shakePhaseStep = 0;
}

void C_Rchara::StepCameraShake() {
  if (shakeDecaying && shakeAmplitude == 0) {
    g_cameraX = shakeOriginX;
    g_cameraY = shakeOriginY;
    return;
  }
  if (++shakeCounter < shakePeriod) return;
  double* coordinate = shakeAxis == 0 ? &g_cameraX : shakeAxis == 1 ? &g_cameraY : nullptr;
  const double origin = shakeAxis == 0 ? shakeOriginX : shakeOriginY;
  if (shakePhaseStep == 0) {
    if (coordinate) *coordinate = origin + shakeAmplitude;
    shakePhaseStep = 1;
  } else {
    if (coordinate) *coordinate = origin - shakeAmplitude;
    // Never below 0, so a decaying shake started with a negative amplitude
    // also comes to rest.
    if (shakeDecaying) shakeAmplitude = shakeAmplitude > 0 ? shakeAmplitude - 1 : 0;
    shakePhaseStep = 0;
  }
  shakeCounter = 0;
}
