/*
 * Drives the new graduate's turns, one frame at a time. BeginTurn picks a target and the pattern:
 * the first turn's routine runs only once per object, because firstTurnDone is never cleared. Act
 * sends each frame to FirstTurn or LaterTurn. Both are step machines on actionStep, checked top to
 * bottom, so a step set by one check can run in a later check of the same frame. The first turn
 * talks, walks beside the target, makes a run-up and closes in. It then waits for Right or a
 * timeout before its charge. Later turns go straight to the charge.
 */
#include "enemies/be_sinsotu.h"

#include "battle/b_player.h"
#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/obj.h"
#include "core/sound_names.h"
#include "enemies/b_guide_e.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr int kPatternFirst = 1, kPatternLater = 2;
constexpr int kStepSoundEvery = 2;
constexpr int kCueGuide = 1;  // "press Right"
constexpr double kWalkSpeed = 5, kChargeStep = 3, kBounceStep = 2;
constexpr double kStopBeforeMember = 4;  // between its left edge and the member's right edge
}  // namespace

C_beSinsotu::C_beSinsotu() { ApplyEnemyStats(*this, "beSinsotu"); }

void C_beSinsotu::BeginTurn() {
  // A new target is picked on every turn, the first one included.
  attackTarget = PickTargetMember();
  if (firstTurnDone == 0) {
    attackPattern = kPatternFirst;
    firstTurnDone = 1;
  } else {
    attackPattern = kPatternLater;
  }
}

void C_beSinsotu::Act() {
  if (attackPattern == kPatternFirst)
    FirstTurn();
  else
    LaterTurn();
}

// The quick steps of its run-up and charge.
void C_beSinsotu::StepSound() {
  // With kStepSoundEvery at 2 the sound plays on every second call: the first call leaves the
  // count at 1, the second reaches 2, plays and resets it to 0.
  if (++stepSoundCount < kStepSoundEvery) return;
  PlaySe(kSeGourdMiss);
  stepSoundCount = 0;
}

void C_beSinsotu::FirstTurn() {
  // This window spans the run-up and both talks as well as the charge, so one ping-pong animation
  // runs from step 35 through 100.
  if (actionStep >= 35 && actionStep <= 100) SetAnimWindow(*this, 4, 6, 2, AnimPingPong);
  if (actionStep == 35 || actionStep == 40) StepSound();
  if (actionStep == 0) {
    // The start point is recorded here; the walk home at step 110 returns to it.
    homeX = x;
    homeZ = z;
    stepSoundCount = 0;
    AimBesideTarget(*this);
    StartTalk(*this, {"MEV000200", "MEV000201", "MEV000119"});
    actionStep = 10;
  }
  if (actionStep == 10 && TalkFinished(*this)) actionStep = 20;
  if (actionStep == 20 && WalkTo(aimX, aimZ, kWalkSpeed)) {
    frameTimer = 0;
    actionStep = 30;
  }
  if (actionStep == 30 && ++frameTimer >= 30) {
    frameTimer = 0;
    actionStep = 35;
  }
  if (actionStep == 35 && ++frameTimer >= 60) {
    walkSteps = 0;
    actionStep = 40;
  }
  // The close-in moves 3 pixels left a frame until its left edge is within 4 pixels of the
  // member's right edge. For a member at x 200 with halfX 20 it stops once x - halfX <= 224.
  // walkSteps caps it at 301 frames if that never happens.
  if (actionStep == 40) {
    ++walkSteps;
    x -= kChargeStep;
    const C_bPlayer* m = TargetMemberOf(*this);
    if (x - halfX <= m->x + m->halfX + kStopBeforeMember || walkSteps > 300) {
      StartTalk(*this, {"MEV000202"});
      actionStep = 50;
    }
  }
  if (actionStep == 50 && TalkFinished(*this)) {
    SpawnObject(new C_bGuideE(kCueGuide, this, 0, 0), ListEnd::Front);
    cueWaitFrames = 0;
    cueWaitTimedOut = 0;
    actionStep = 60;
  }
  // Either Right or the timeout starts the charge. cueWaitTimedOut is kept so that step 80 can
  // skip the closing lines.
  if (actionStep == 60) {
    if (++cueWaitFrames >= kCueWaitFrames) cueWaitTimedOut = 1;
    if (g_guardInput == GuardInputRight || cueWaitTimedOut) {
      walkSteps = 0;
      attackDirection = FromRight;
      // The hit boxes turn hostile only now, so the walk, the run-up and the close-in can't hurt
      // anyone.
      hostileBoxesActive = 1;
      actionStep = 70;
    }
  }
  if (actionStep == 70) {
    // A sweep that ends any other way keeps step 70 for the next frame. Step 80 is reached only by
    // a bounce, and a re-entry goes straight to the closing lines.
    const SweepEnd end = SweepLeft(*this, kChargeStep, 300);
    if (end == SweepEnd::ReEntered) actionStep = 90;
    if (end == SweepEnd::Bounced) actionStep = 80;
  }
  // Timed out, it skips its closing lines.
  if (actionStep == 80 && HopBack(*this, kBounceStep)) actionStep = cueWaitTimedOut ? 85 : 90;
  if (actionStep == 85 && ++frameTimer >= 60) {
    StartWalkHome(*this);
    actionStep = 110;
  }
  if (actionStep == 90 && ++frameTimer >= 60) {
    StartTalk(*this, {"MEV000203", "MEV000204"});
    actionStep = 100;
  }
  if (actionStep == 100 && TalkFinished(*this)) {
    StartWalkHome(*this);
    actionStep = 110;
  }
  if (actionStep == 110) WalkHome(*this);
}

void C_beSinsotu::LaterTurn() {
  // The later turn uses the same charge animation, over its own shorter step range.
  if (actionStep >= 30 && actionStep <= 60) SetAnimWindow(*this, 4, 6, 2, AnimPingPong);
  if (actionStep == 30 || actionStep == 40) StepSound();
  if (actionStep == 0) {
    homeX = x;
    homeZ = z;
    stepSoundCount = 0;
    AimBesideTarget(*this);
    actionStep = 10;
  }
  // No check here handles steps 10 or 20; they are left to WalkThenPause, and step 30 below takes
  // over from it.
  WalkThenPause(*this, kWalkSpeed);
  if (actionStep == 30 && ++frameTimer >= 60) {
    walkSteps = 0;
    attackDirection = FromRight;
    hostileBoxesActive = 1;
    actionStep = 40;
  }
  if (actionStep == 40) {
    const SweepEnd end = SweepLeft(*this, kChargeStep, 300);
    if (end == SweepEnd::ReEntered) actionStep = 60;
    if (end == SweepEnd::Bounced) actionStep = 50;
  }
  if (actionStep == 50 && HopBack(*this, kBounceStep)) actionStep = 60;
  WaitThenWalkHome(*this, 60, 60, 70);
}

// Poses not listed fall to the idle window, cells 1 to 3.
void C_beSinsotu::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 2, 2, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 7, 8, 3, AnimLoop); break;
    case PoseFainted: SetAnimWindow(*this, 7, 7, 20, AnimOnce); break;
    default: SetAnimWindow(*this, 1, 3, 12, AnimPingPong); break;
  }
}

void C_beSinsotu::UpdateCell() { UpdateCellMobEnemy(*this); }
