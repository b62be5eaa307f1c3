/*
 * Runs the ogre's action one frame per call as a chain of actionStep values. Step 0 aims it just
 * right of its target member and draws blow or missile from patternDeck. Walking then brings it to
 * step 30, since nothing here sets 30. Steps 30, 40 and 50 each count frames in frameTimer and
 * zero it when they hand on, except at 50. Step 1000 clears the depth bias and hands over to the
 * walk home.
 */
#include "enemies/be_syuten.h"

#include "battle/b_player.h"
#include "core/assets.h"
#include "core/helpers.h"
#include "core/obj.h"
#include "core/sound_names.h"
#include "enemies/be_atari.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr int kBulletMissile = 12;
constexpr double kRightOfMember = 45, kWalkSpeed = 5, kBlowReach = 32;
constexpr PoseWindows kPoses = {{446, 446, 20, AnimOnce}, {459, 459, 20, AnimOnce},
                                 {459, 459, 20, AnimOnce}, {445, 447, 25, AnimPingPong}};
}  // namespace

C_beSyuten::C_beSyuten() { ApplyEnemyStats(*this, "beSyuten"); }

void C_beSyuten::Act() {
  if (actionStep == 0) {
    const C_bPlayer* m = TargetMemberOf(*this);
    SetOffToward(*this, m->x + kRightOfMember, m->z);
    // Stored in actionVariant, so the choice holds for every later step of this action.
    actionVariant = DrawFromDeck(patternDeck, this, 2);
    actionStep = 10;
  }
  const bool missile = actionVariant == kVariantMissile;
  WalkThenPause(*this, kWalkSpeed);
  if (actionStep == 30) {
    if (frameTimer == 0) PlaySe(kSePunch);
    SetAnimWindow(*this, 454, 454, 20, AnimOnce);
    // A 30-frame wind-up; frameTimer is zeroed so step 40 starts its own count.
    if (++frameTimer >= 30) {
      frameTimer = 0;
      actionStep = 40;
    }
  }
  if (actionStep == 40) {
    const int cell = missile ? 456 : 455;
    SetAnimWindow(*this, cell, cell, 20, AnimOnce);
    if (frameTimer == 0) {
      PlaySe(kSePunch);
      // Thrown to the right, it comes back round from the left edge.
      if (missile) FireBullet(*this, kBulletMissile, FromLeft, 99, x + 32, y - 16, z);
    }
    if (++frameTimer >= 30) {
      // The depth bias stays on through recovery and is cleared only at step 1000.
      depthBias = -24;
      if (!missile)
        SpawnObject(new C_beAtari(FromRight, attackTarget, x - kBlowReach, y, z, 8, 8, 8, stats),
                    ListEnd::Front);
      frameTimer = 0;
      actionStep = 50;
    }
  }
  if (actionStep == 50) {
    if (frameTimer == 0) PlaySe(missile ? kSeDodge : kSePunch);
    const int cell = missile ? 458 : 457;
    SetAnimWindow(*this, cell, cell, 20, AnimOnce);
    // frameTimer is not zeroed here; the missile's recovery runs 161 frames against the blow's
    // 101.
    if (++frameTimer >= (missile ? 161 : 101)) actionStep = 1000;
  }
  if (actionStep == 1000) depthBias = 0;
  WalkHomeSteps(*this, 1000, 1010);
}

void C_beSyuten::SetPose(int pose) { SetPoseWindow(*this, pose, kPoses); }

void C_beSyuten::UpdateCell() { UpdateCellMobEnemy(*this); }
