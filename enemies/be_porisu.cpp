/*
 * Walks the enemy to stand 50 beyond its target's right side, winds up 60 frames, fires a bullet
 * of kind 24 and holds 120 frames before walking home. The actionStep values are checked in order
 * in one Act call, so a step set mid-call runs in the same frame.
 */
#include "enemies/be_porisu.h"

#include "battle/b_player.h"
#include "core/assets.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr int kBulletShot = 24;
constexpr double kStandOff = 50;  // beyond the member's right side
constexpr double kWalkSpeed = 5;
constexpr int kSpared = 1;        // the character she never shoots
}  // namespace

C_bePorisu::C_bePorisu() { ApplyEnemyStats(*this, "bePorisu"); }

void C_bePorisu::Act() {
  if (actionStep == 0) {
    SetOffBesideTarget(*this, kStandOff);
    actionStep = 10;
  }
  WalkThenPause(*this, kWalkSpeed);
  if (actionStep == 30) {
    SetAnimWindow(*this, 238, 238, 20, AnimOnce);
    if (frameTimer == 0 || frameTimer == 30) PlaySe(kSePunch);
    if (++frameTimer >= 60) {
      frameTimer = 0;
      actionStep = 40;
    }
  }
  if (actionStep == 40) {
    PlaySe(kSeHammer);
    // Against character 1 the sound, the hold and the walk home still play; only the bullet is
    // skipped.
    if (attackTarget != kSpared) {
      const C_bPlayer* m = TargetMemberOf(*this);
      FireBullet(*this, kBulletShot, FromLeft, attackTarget, m->x, m->y, m->z);
    }
    frameTimer = 0;
    actionStep = 50;
  }
  if (actionStep == 50) {
    // The first 31 frames (frameTimer 0..30 before its increment) show cell 239, and the rest show
    // 238.
    const int cell = frameTimer <= 30 ? 239 : 238;
    SetAnimWindow(*this, cell, cell, 20, AnimOnce);
    if (++frameTimer >= 120) {
      StartWalkHome(*this);
      actionStep = 60;
    }
  }
  if (actionStep == 60) WalkHome(*this);
}

void C_bePorisu::SetPose(int pose) {
  SetPoseWindow(*this, pose,
                {{228, 228, 20, AnimOnce}, {236, 237, 3, AnimLoop}, {236, 236, 20, AnimOnce},
                 {227, 229, 15, AnimPingPong}});
}

void C_bePorisu::UpdateCell() { UpdateCellMobEnemy2(*this); }
