#include "enemies/be_tengu.h"

#include "battle/b_player.h"
#include "core/assets.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr int kBulletFeather = 11, kShots = 5;
constexpr double kRightOfMember = 128, kWalkSpeed = 5;
constexpr PoseWindows kPoses = {{440, 440, 20, AnimOnce}, {440, 441, 3, AnimLoop},
                                 {441, 441, 20, AnimOnce}, {0, 1, 20, AnimLoop, true}};
}  // namespace

C_beTengu::C_beTengu() {
  ApplyEnemyStats(*this, "beTengu");
  animFrames[0] = 430;
  animFrames[1] = 433;
}

// After each feather but the last the next aim begins: a step entered from a
// later one still runs in the frame it is entered, so the feathers leave 78
// frames apart (40 of aim, 40 after the shot, overlapping by a frame each).
void C_beTengu::ActSteps() {
  if (actionStep == 0) {
    const C_bPlayer* m = TargetMemberOf(*this);
    SetOffToward(*this, m->x + kRightOfMember, m->z);
    // Each feather carries the half power in its copy of the stats.
    SetPowerPercent(50);
    shotCount = 0;
    actionStep = 10;
  }
  WalkToAim(*this, kWalkSpeed);
  if (actionStep == 20 && ++frameTimer >= 60) {
    frameTimer = 0;
    actionStep = 30;
  }
  if (actionStep == 30) {
    SetAnimWindow(*this, 434 + shotCount, 434 + shotCount, 20, AnimOnce);
    if (frameTimer == 0) PlaySe(kSePunch);
    if (++frameTimer >= 40) {
      PlaySe(kSeThrow);
      FireBullet(*this, kBulletFeather, FromRight, attackTarget, x - 12, y - 12, z, shotCount);
      frameTimer = 0;
      actionStep = 40;
    }
  }
  if (actionStep == 40 || actionStep == 50) SetAnimWindow(*this, 439, 439, 20, AnimOnce);
  if (actionStep == 40 && ++frameTimer >= 40) {
    frameTimer = 0;
    actionStep = ++shotCount < kShots ? 30 : 50;
  }
  WaitThenWalkHome(*this, 50, 60, 60);
}

void C_beTengu::SetPose(int pose) { SetPoseWindow(*this, pose, kPoses); }

void C_beTengu::UpdateCell() { UpdateCellMobEnemyFrameList(*this); }
