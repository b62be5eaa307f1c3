/*
 * A charging enemy: the target's battle position picks the side it charges from. It walks to a
 * start point, winds up for 120 frames, then charges through the whole party. ChargeOn decides
 * when the charge is over, and WalkHomeSteps takes it back from step 50.
 */
#include "enemies/be_tekkotu.h"

#include "battle/battle_globals.h"
#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr double kStandX = 352;       // the charge from the right starts here
constexpr double kBehindDepth = 240;  // the charge from behind, at the formation's x
constexpr double kWalkSpeed = 5;
constexpr double kStepRight = 8, kStepBehind = 6;
}  // namespace

C_beTekkotu::C_beTekkotu() { ApplyEnemyStats(*this, "beTekkotu"); }

void C_beTekkotu::Act() {
  const bool fromBehind = attackDirection == FromBehind;
  const int first = fromBehind ? 349 : 352;
  if (actionStep == 0) {
    targetPosition = PositionClassOf(*this);
    // A position of 0 (no member) also takes the charge from the right.
    if (targetPosition == 0 || targetPosition == 2) {
      attackDirection = FromRight;
      SetOffToward(*this, kStandX, g_formationCenter[1]);
    } else {
      attackDirection = FromBehind;
      SetOffToward(*this, g_formationCenter[0], kBehindDepth);
    }
    actionStep = 10;
  }
  WalkToAim(*this, kWalkSpeed);
  if (actionStep == 20) {
    // The animation speeds up from 20 to 5 after the first 60 frames, as a warning.
    SetAnimWindow(*this, first, first + 2, frameTimer < 60 ? 20 : 5, AnimPingPong);
    // It backs off a little before it goes.
    if (frameTimer >= 100) (fromBehind ? z : x) += 1;
    // The back-off covers frames 100 to 119, 20 units in all, and the charge begins on the 120th
    // frame.
    if (++frameTimer >= 120) {
      walkSteps = 0;
      PlaySe(kSeHammer);
      g_screenShakeFrames = 5;
      hostileBoxesActive = 1;
      attackTarget = 99;  // every member it crosses
      frameTimer = 0;
      actionStep = 30;
    }
  }
  if (actionStep == 30) {
    SetAnimWindow(*this, first, first + 2, 5, AnimPingPong);
    bool over;
    // A charge from behind moves toward the camera by 6 a frame, and a charge from the right moves
    // left by 8.
    if (fromBehind) {
      z -= kStepBehind;
      over = ChargeOn(*this, true, 0.0, -2.0);
    } else {
      x -= kStepRight;
      over = ChargeOn(*this, true);
    }
    if (over) actionStep = 40;
  }
  if (actionStep == 40 && ++frameTimer >= 60) actionStep = 50;
  WalkHomeSteps(*this, 50, 60);
}

void C_beTekkotu::SetPose(int pose) {
  SetPoseWindow(*this, pose,
                {{353, 353, 20, AnimOnce}, {361, 361, 20, AnimOnce}, {361, 361, 20, AnimOnce},
                 {352, 354, 20, AnimPingPong}});
}

void C_beTekkotu::UpdateCell() { UpdateCellMobEnemy2(*this); }
