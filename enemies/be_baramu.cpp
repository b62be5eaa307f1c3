/*
 * Runs one attack as a chain of actionStep checks inside a single Act call, so a step set by an
 * earlier block already runs in the same frame. Step 0 records home and draws the attack; the
 * jump-on attack first hops and lands (10). Both then pause 60 frames (20), leap beside the target
 * (30–40) and pause 30 (50). The charge sweeps left with its body hostile (60); the jump-on throws
 * itself at the target and falls onto it (70–90). A bounce (100), a 60-frame wait (110) and the
 * walk home (120) close both, though a charge that comes back in skips the bounce.
 */
#include "enemies/be_baramu.h"

#include "battle/b_player.h"
#include "core/assets.h"
#include "core/helpers.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr int kCharge = 0, kJumpOn = 1;
constexpr double kBesideX = 96;
constexpr double kHopSpeed = -8, kLeapSpeed = -12, kJumpSpeed = -10, kGravity = 0.5;
constexpr double kChargeStep = 3, kBounceStep = 2;
}  // namespace

C_beBaramu::C_beBaramu() { ApplyEnemyStats(*this, "beBaramu"); }

void C_beBaramu::Act() {
  if (actionStep == 0) {
    homeX = x;
    homeZ = z;
    walkSteps = 0;
    actionVariant = DrawFromDeck(patternDeck, this, 2);
    if (actionVariant == kJumpOn) {
      speedY = kHopSpeed;
      actionStep = 10;
    } else {
      actionStep = 20;
    }
  }
  if (actionStep == 10) {
    SetAnimWindow(*this, 80, 80, 20, AnimOnce);
    if (Landed(*this)) {
      frameTimer = 0;
      actionStep = 20;
    }
  }
  if (actionStep == 20) {
    SetAnimWindow(*this, 79, 79, 20, AnimOnce);
    if (++frameTimer >= 60) actionStep = 30;
  }
  if (actionStep == 30) {
    const C_bPlayer* m = TargetMemberOf(*this);
    aimX = m->x + kBesideX;
    aimZ = m->z;
    // Keeping aimY at the current height makes the leap end level with where it starts;
    // CalcSpdForVy gets the horizontal speed that WalkTo uses at step 40 from the two points and
    // kGravity.
    aimY = y;
    HeadToward(*this, aimX, aimZ);
    gravity = kGravity;
    speedY = kLeapSpeed;
    moveSpeed = CalcSpdForVy(x, aimX, y, aimY, z, aimZ, kGravity, this);
    PlaySe(kSeEnemyJump);
    frameTimer = 0;
    actionStep = 40;
  }
  if (actionStep == 40) {
    SetAnimWindow(*this, 80, 80, 20, AnimOnce);
    if (WalkTo(aimX, aimZ, moveSpeed)) {
      frameTimer = 0;
      actionStep = 50;
    }
  }
  if (actionStep == 50) {
    SetAnimWindow(*this, 79, 79, 20, AnimOnce);
    if (++frameTimer >= 30) {
      if (actionVariant == kJumpOn) {
        actionStep = 70;
      } else {
        walkSteps = 0;
        PlaySe(kSeHammer);
        attackDirection = FromRight;
        hostileBoxesActive = 1;
        actionStep = 60;
      }
    }
  }
  if (actionStep == 60) {
    SetAnimWindow(*this, 80, 80, 20, AnimOnce);
    // SweepLeft moves kChargeStep pixels a frame with 300 as its limit; ReEntered goes straight to
    // the wait at 110, Bounced to the hop back at 100.
    const SweepEnd end = SweepLeft(*this, kChargeStep, 300);
    if (end == SweepEnd::ReEntered) actionStep = 110;
    if (end == SweepEnd::Bounced) actionStep = 100;
  }
  if (actionStep == 70) {
    ThrowAtTarget(*this, kGravity, kJumpSpeed);
    PlaySe(kSeEnemyJump);
    walkSteps = 0;
    frameTimer = 0;
    actionStep = 80;
  }
  if (actionStep == 80) {
    SetAnimWindow(*this, 80, 80, 20, AnimOnce);
    if (WalkTo(aimX, aimZ, moveSpeed)) {
      walkSteps = 0;
      attackDirection = FromAbove;
      hostileBoxesActive = 1;
      actionStep = 90;
    }
  }
  if (actionStep == 90) {
    SetAnimWindow(*this, 80, 80, 20, AnimOnce);
    ++walkSteps;
    // The 300-frame count ends the fall even if it neither hits nor lands.
    if (attackLanded || IsOnGround() || walkSteps > 300) {
      StartBounce(*this);
      walkSteps = 0;
      actionStep = 100;
    }
  }
  if (actionStep == 100) {
    SetAnimWindow(*this, 80, 80, 20, AnimOnce);
    if (HopBack(*this, kBounceStep)) {
      frameTimer = 0;
      actionStep = 110;
    }
  }
  // frameTimer only counts while at step 110, since && skips the increment otherwise.
  if (actionStep == 110 && ++frameTimer >= 60) {
    StartWalkHome(*this);
    actionStep = 120;
  }
  if (actionStep == 120) {
    SetAnimWindow(*this, 76, 76, 20, AnimOnce);
    WalkHome(*this);
  }
}

void C_beBaramu::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 76, 76, 20, AnimOnce); break;
    case PoseHurt:
    case PoseFainted: SetAnimWindow(*this, 78, 78, 20, AnimOnce); break;
    case PoseDefeated: SetAnimWindow(*this, 79, 79, 20, AnimOnce); break;
    default: SetAnimWindow(*this, 76, 77, 20, AnimLoop); break;
  }
}

void C_beBaramu::UpdateCell() { UpdateCellMobEnemyHideOnDefeat(*this); }
