/*
 * Walks to x 352 at the formation's depth and fires one moon bullet at attackTarget from 48 above
 * her y. She then holds a looping pose and a still pose for 120 frames each. After that,
 * WalkHomeSteps handles steps 50 and 60.
 */
#include "enemies/be_kaguya.h"

#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr int kBulletMoon = 14;
constexpr double kStageX = 352, kWalkSpeed = 5, kShotAbove = 48;
constexpr PoseWindows kPoses = {{470, 470, 20, AnimOnce}, {480, 481, 3, AnimLoop},
                                 {480, 480, 20, AnimOnce}, {469, 471, 20, AnimPingPong}};
}  // namespace

C_beKaguya::C_beKaguya() { ApplyEnemyStats(*this, "beKaguya"); }

void C_beKaguya::Act() {
  if (actionStep == 0) {
    SetOffToward(*this, kStageX, g_formationCenter[1]);
    actionStep = 10;
  }
  if (WalkThenPause(*this, kWalkSpeed)) {
    PlaySe(kSeStroke);
    FireBullet(*this, kBulletMoon, FromRight, attackTarget, x, y - kShotAbove, z);
  }
  if (actionStep == 30) {
    SetAnimWindow(*this, 477, 478, 5, AnimLoop);
    if (++frameTimer >= 120) {
      // The timer is zeroed here, so step 40 counts its own 120 frames from 0.
      frameTimer = 0;
      PlaySe(kSeLanding);
      actionStep = 40;
    }
  }
  if (actionStep == 40) {
    SetAnimWindow(*this, 479, 479, 20, AnimOnce);
    if (++frameTimer >= 120) actionStep = 50;
  }
  WalkHomeSteps(*this, 50, 60);
}

void C_beKaguya::SetPose(int pose) { SetPoseWindow(*this, pose, kPoses); }

void C_beKaguya::UpdateCell() { UpdateCellMobEnemy(*this); }
