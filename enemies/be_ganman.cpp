/*
 * Runs the gunman's action as a step machine. He walks to kStandX at the formation's depth, pauses
 * 30 frames and makes four aiming passes over positions 0 to 3. He then walks to the formation's
 * centre, pauses 30 frames and makes four firing passes. After a 60-frame hold he walks home.
 * AimingPass and FiringPass each run one frame per call and share aimedPosition and frameTimer
 * through EndPass. Only the pass whose position equals the target's position, as PositionClassOf
 * gives it, shows the lock-on or fires.
 */
#include "enemies/be_ganman.h"

#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/obj.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "ui/efect.h"

namespace {
constexpr double kStandX = 352;
constexpr double kWalkSpeed = 5;
constexpr int kPassFrames = 60, kPassMidFrame = 30;
// Set when he reaches his stand at step 10 and never reset in this file.
constexpr int kAimDepthBias = -24;  // kept after the first action, as the game does
// Cells of the firing passes by battle position, before and after the shot.
constexpr int kFireCells[4] = {66, 60, 62, 64};
constexpr int kFiredCells[4] = {67, 61, 63, 65};
}  // namespace

C_beGanman::C_beGanman() {
  ApplyEnemyStats(*this, "beGanman");
  animFrames[0] = 59;
  animFrames[1] = 58;
}

// Returns false until the pass has run 60 frames. Then it moves to the next position, restarts the
// timer and reports true only when the position goes past 3. Four passes therefore take 240 frames
// and leave aimedPosition at 4.
bool C_beGanman::EndPass() {
  if (frameTimer < kPassFrames) return false;
  ++aimedPosition;
  frameTimer = 0;
  return aimedPosition > 3;
}

bool C_beGanman::AimingPass(int targetPosition) {
  const bool here = aimedPosition == targetPosition;
  ++frameTimer;
  if (frameTimer < kPassMidFrame) SetAnimWindow(*this, 57, 57, 20, AnimOnce);
  // The sound at frame 30 gives the tell: kSeFly at the target's position, kSeDodge at the other
  // three.
  if (frameTimer == kPassMidFrame) PlaySe(here ? kSeFly : kSeDodge);
  if (frameTimer >= kPassMidFrame) {
    if (here)
      SetAnimWindowList(*this, 0, 1, 5, AnimOnce);
    else
      SetAnimWindow(*this, 58, 58, 20, AnimOnce);
  }
  return EndPass();
}

bool C_beGanman::FiringPass(int targetPosition) {
  // The mask keeps the cell index in 0 to 3.
  const int p = aimedPosition & 3;
  // frameTimer is 0 at the start of each pass, so every pass opens with this sound.
  if (frameTimer == 0) PlaySe(kSePunch);
  ++frameTimer;
  if (frameTimer < kPassMidFrame) SetAnimWindow(*this, kFireCells[p], kFireCells[p], 20, AnimOnce);
  if (frameTimer == kPassMidFrame) {
    // At frame 30 only the target's pass fires: a gun-shot effect offset 32 and 24 toward that
    // side, and a strike. The other passes play a miss sound.
    if (aimedPosition == targetPosition) {
      PlaySe(kSePistol);
      double ox, oz;
      SideOffset(p, 32, 24, ox, oz);
      SpawnEfect(ListEnd::Front, kEfectGunShot, x + ox, y, z + oz, aimedPosition);
      StrikeAtTarget(*this, 12);
    } else {
      PlaySe(kSeGourdMiss);
    }
  }
  if (frameTimer >= kPassMidFrame)
    SetAnimWindow(*this, kFiredCells[p], kFiredCells[p], 20, AnimOnce);
  return EndPass();
}

void C_beGanman::Act() {
  // Read again on every call; the attack direction below is set from it only once.
  const int targetPosition = PositionClassOf(*this);
  if (actionStep == 0) {
    SetOffToward(*this, kStandX, g_formationCenter[1]);
    aimedPosition = 0;
    attackDirection = SideAttackDirection(targetPosition);
    actionStep = 10;
  }
  if (actionStep == 10 && WalkTo(aimX, aimZ, kWalkSpeed)) {
    frameTimer = 0;
    depthBias = kAimDepthBias;
    actionStep = 20;
  }
  if (actionStep == 20 && ++frameTimer >= 30) {
    frameTimer = 0;
    actionStep = 30;
  }
  if (actionStep == 30 && AimingPass(targetPosition)) actionStep = 40;
  if (actionStep == 40) {
    // The second walk goes to the centre of the formation, where the firing passes are made.
    aimX = g_formationCenter[0];
    aimZ = g_formationCenter[1];
    HeadToward(*this, aimX, aimZ);
    actionStep = 50;
  }
  if (actionStep == 50) {
    SetAnimWindow(*this, 46, 48, 5, AnimPingPong);
    if (WalkTo(aimX, aimZ, kWalkSpeed)) {
      frameTimer = 0;
      actionStep = 60;
    }
  }
  if (actionStep == 60) {
    SetAnimWindow(*this, 46, 48, 5, AnimPingPong);
    if (++frameTimer >= 30) {
      frameTimer = 0;
      // Reset because the aiming passes left aimedPosition at 4.
      aimedPosition = 0;
      actionStep = 70;
    }
  }
  if (actionStep == 70 && FiringPass(targetPosition)) actionStep = 80;
  if (actionStep == 80) {
    SetAnimWindow(*this, 65, 65, 20, AnimOnce);
    if (++frameTimer >= 60) actionStep = 90;
  }
  WalkHomeSteps(*this, 90, 100);
}

void C_beGanman::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 47, 47, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 55, 56, 3, AnimLoop); break;
    case PoseFainted: SetAnimWindow(*this, 55, 55, 20, AnimOnce); break;
    default: SetAnimWindow(*this, 46, 48, 20, AnimPingPong); break;
  }
}

void C_beGanman::UpdateCell() { UpdateCellMobEnemy2List(*this); }
