/*
 * Runs the poacher's throw as steps, advanced once per Act call. He walks to a spot 240 right of
 * the formation centre and holds a throwing pose picked by the target's battle position. At frame
 * 99 he fires bullet kind 35 from 40 above himself. He then rests 180 frames and walks home.
 */
#include "enemies/be_sazae.h"

#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr int kBulletCatch = 35;
constexpr double kRightOfParty = 240, kWalkSpeed = 5, kCatchAbove = 40;
constexpr int kThrowFrame = 99;
// His throwing picture (of ザコ敵2) by the target's battle position.
constexpr int kThrowCells[4] = {451, 448, 449, 450};
constexpr PoseWindows kPoses = {{438, 438, 20, AnimOnce}, {446, 447, 3, AnimLoop},
                                 {446, 446, 20, AnimOnce}, {437, 439, 16, AnimPingPong}};
}  // namespace

C_beSazae::C_beSazae() { ApplyEnemyStats(*this, "beSazae"); }

void C_beSazae::Act() {
  if (actionStep == 0) {
    SetOffToward(*this, g_formationCenter[0] + kRightOfParty, g_formationCenter[1]);
    positionClass = PositionClassOf(*this);
    actionStep = 10;
  }
  if (WalkThenPause(*this, kWalkSpeed)) {
    PlaySe(kSePunch);
  }
  if (actionStep == 30) {
    SetAnimWindow(*this, kThrowCells[positionClass], kThrowCells[positionClass], 20, AnimOnce);
    if (++frameTimer == kThrowFrame) {
      // The bullet's run direction comes from the target's position table, not from where the
      // poacher stands.
      attackDirection = RunByPosition(positionClass).attackDirection;
      FireBullet(*this, kBulletCatch, attackDirection, attackTarget, x, y - kCatchAbove, z);
    }
    // The throw sound comes at frame 100, one frame after the bullet.
    if (frameTimer >= 100) {
      PlaySe(kSeThrow);
      frameTimer = 0;
      actionStep = 40;
    }
  }
  if (actionStep == 40) {
    SetAnimWindow(*this, 452, 452, 20, AnimOnce);
    if (++frameTimer >= 180) actionStep = 50;
  }
  WalkHomeSteps(*this, 50, 60);
}

void C_beSazae::SetPose(int pose) { SetPoseWindow(*this, pose, kPoses); }

void C_beSazae::UpdateCell() { UpdateCellMobEnemy2(*this); }
