/*
 * A jumping enemy whose Act is a step machine, each step tested in order every frame. Both
 * variants walk beside the target, wait, and throw themselves at it on an arc. When attackPattern
 * is 1, extra steps add talk, a rest on the member's head, and a drop that waits for the Action
 * input or a timeout. Both paths meet again at step 60 (falling), 70 (drifting after the bounce)
 * and 80 (the walk home).
 */
#include "enemies/be_tankoro.h"

#include "battle/b_player.h"
#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/helpers.h"
#include "core/obj.h"
#include "core/sound_names.h"
#include "enemies/b_guide_e.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr int kPatternSitting = 1;
constexpr int kCueGuide = 3;  // "press Action"
constexpr double kBesideX = 96;
constexpr double kWalkSpeed = 5, kJumpSpeed = -10, kGravity = 0.5, kBounceStep = 2;
constexpr double kSitAbove = 4;  // above the head, so the drop is seen
constexpr int kBeforeCue = 64;
}  // namespace

C_beTankoro::C_beTankoro(int v) {
  ApplyEnemyStats(*this, "beTankoro");
  variant = v;
}

void C_beTankoro::BeginTurn() { BeginTurnFirstPatternOnce(*this, variant); }

void C_beTankoro::Act() {
  // This is decided once per call, from the pattern BeginTurn leaves.
  const bool sitting = attackPattern == kPatternSitting;
  if (actionStep == 0) {
    const C_bPlayer* m = TargetMemberOf(*this);
    SetOffToward(*this, m->x + kBesideX, m->z);
    if (sitting) {
      StartTalk(*this, {"MEV020403"});
      actionStep = 5;
    } else {
      actionStep = 10;
    }
  }
  if (actionStep == 5 && TalkFinished(*this)) actionStep = 10;
  if (actionStep == 10) SetAnimWindow(*this, 63, 65, 5, AnimPingPong);
  WalkToAim(*this, kWalkSpeed);
  if (actionStep == 20) SetAnimWindow(*this, 64, 64, 20, AnimOnce);
  PauseAtAim(*this);
  if (actionStep == 30) {
    SetAnimWindow(*this, 74, 74, 20, AnimOnce);
    if (++frameTimer >= 30) actionStep = 40;
  }
  if (actionStep == 40) {
    // The sitting jump ends 4 higher than a normal throw. Its speed is recomputed with the same
    // gravity, so the arc still ends on the new aim.
    ThrowAtTarget(*this, kGravity, kJumpSpeed);
    if (sitting) {
      aimY -= kSitAbove;
      moveSpeed = CalcSpdForVy(x, aimX, y, aimY, z, aimZ, kGravity, this);
    }
    PlaySe(kSeThrow);
    walkSteps = 0;
    frameTimer = 0;
    actionStep = 50;
  }
  if (actionStep >= 50 && actionStep <= 70) SetAnimWindow(*this, 64, 64, 20, AnimOnce);
  if (actionStep == 50 && WalkTo(aimX, aimZ, moveSpeed)) {
    walkSteps = 0;
    if (sitting) {
      y = aimY;
      // Gravity is turned off so it stays on the head until the drop is released.
      gravityOn = 0;
      StartTalk(*this, {"MEV020404"});
      actionStep = 52;
    } else {
      attackDirection = FromAbove;
      hostileBoxesActive = 1;
      actionStep = 60;
    }
  }
  if (actionStep == 52 && TalkFinished(*this)) {
    frameTimer = 0;
    actionStep = 53;
  }
  // It waits 64 frames after the talk before the guide cue appears.
  if (actionStep == 53 && ++frameTimer >= kBeforeCue) {
    SpawnObject(new C_bGuideE(kCueGuide, this, 0, 0), ListEnd::Front);
    waitFrames = 0;
    waitTimedOut = 0;
    actionStep = 54;
  }
  if (actionStep == 54) {
    // This times out on frame kCueWaitFrames.
    if (++waitFrames > kCueWaitFrames - 1) waitTimedOut = 1;
    // The drop starts either on the Action input or on the timeout, with gravity back on and boxes
    // live from above.
    if (g_guardInput == GuardInputAction || waitTimedOut) {
      walkSteps = 0;
      attackDirection = FromAbove;
      hostileBoxesActive = 1;
      gravityOn = 1;
      actionStep = 60;
    }
  }
  if (actionStep == 60) {
    ++walkSteps;
    // The cap of 300 frames ends a fall that never lands.
    if (attackLanded || IsOnGround() || walkSteps > 300) {
      StartBounce(*this);
      walkSteps = 0;
      actionStep = 70;
    }
  }
  if (actionStep == 70) {
    x += kBounceStep;
    // Only the drop from the head caps the drift.
    if (Landed(*this) || (sitting && ++walkSteps > 300)) {
      frameTimer = 0;
      actionStep = 80;
    }
  }
  // From step 80 it waits, then walks home.
  WaitThenWalkHome(*this, 80, 60, 90);
}

void C_beTankoro::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 64, 64, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 72, 73, 3, AnimLoop); break;
    case PoseFainted: SetAnimWindow(*this, 72, 72, 20, AnimOnce); break;
    default: SetAnimWindow(*this, 63, 65, 20, AnimPingPong); break;
  }
}

void C_beTankoro::UpdateCell() { UpdateCellMobEnemy(*this); }
