/*
 * Drives an enemy that steps 24 toward the party, points at a member picked at the start of the
 * turn, and charges left at 3 per frame. It stops 160 right of the formation centre, then crosses
 * to the member's row. It sweeps left with its hostile boxes on until it either re-enters or
 * bounces back, then waits 60 frames and walks home. SetFixedDamage(0) runs at the start of every
 * action. The two lines of talk play only on the first action, because firstTurnTalk is cleared
 * after them.
 */
#include "enemies/be_makenai.h"

#include "battle/b_player.h"
#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "ui/efect.h"

namespace {
constexpr double kStepOutX = -24, kStopBeyondCentre = 160;
constexpr double kWalkSpeed = 5, kRowStepSpeed = 3, kChargeStep = 3, kBounceStep = 2;
}  // namespace

C_beMakenai::C_beMakenai() { ApplyEnemyStats(*this, "beMakenai"); }

void C_beMakenai::BeginTurn() { attackTarget = PickTargetMemberShuffled(); }

void C_beMakenai::Act() {
  if (actionStep == 0) {
    SetOffToward(*this, x + kStepOutX, g_formationCenter[1]);
    // Whatever his attack, level or power, a hit of his does nothing.
    SetFixedDamage(0);
    if (firstTurnTalk == 1) {
      StartTalk(*this, {"MEV020816", "MEV020817"});
      firstTurnTalk = 0;
      // Step 5 holds the action until the talk has finished. Later actions go straight to step 10.
      actionStep = 5;
    } else {
      actionStep = 10;
    }
  }
  if (actionStep == 5 && TalkFinished(*this)) actionStep = 10;
  if (WalkToAim(*this, kWalkSpeed))
    SpawnEfect(ListEnd::Front, kEfectPointingFinger, x + 48, y - 64, z, attackTarget);
  if (actionStep == 20) {
    SetAnimWindow(*this, 84, 84, 20, AnimOnce);
    if (++frameTimer >= 120) {
      frameTimer = 0;
      actionStep = 30;
    }
  }
  // The two-cell loop covers the whole charge, from the wait of step 30 through the sweep of step
  // 60.
  if (actionStep >= 30 && actionStep <= 60) SetAnimWindow(*this, 82, 83, 5, AnimLoop);
  if (actionStep == 30 && ++frameTimer >= 30) {
    frameTimer = 0;
    walkSteps = 0;
    PlaySe(kSeHammer);
    actionStep = 40;
  }
  if (actionStep == 40) {
    x -= kChargeStep;
    ++walkSteps;
    // At 3 per frame it stops 160 right of the formation centre's x, or after 300 frames at most.
    if (x <= g_formationCenter[0] + kStopBeyondCentre || walkSteps > 300) {
      // The stopping x is kept, and only the row changes, to the picked member's depth, before the
      // sweep.
      aimX = x;
      aimZ = TargetMemberOf(*this)->z;
      HeadToward(*this, aimX, aimZ);
      actionStep = 50;
    }
  }
  if (actionStep == 50 && WalkTo(aimX, aimZ, kRowStepSpeed)) {
    walkSteps = 0;
    attackDirection = FromRight;
    // The body's boxes become hostile only after he is in the member's row, so the crossing
    // between rows of step 50 is harmless.
    hostileBoxesActive = 1;
    actionStep = 60;
  }
  if (actionStep == 60) {
    const SweepEnd end = SweepLeft(*this, kChargeStep, 300);
    // A re-entry skips the hop-back of step 70 and goes straight to the wait of step 80.
    if (end == SweepEnd::ReEntered) actionStep = 80;
    if (end == SweepEnd::Bounced) actionStep = 70;
  }
  if (actionStep == 70 && HopBack(*this, kBounceStep)) {
    frameTimer = 0;
    actionStep = 80;
  }
  // Step 80 waits 60 frames, then the walk home starts at step 90.
  WaitThenWalkHome(*this, 80, 60, 90);
}

void C_beMakenai::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 84, 84, 20, AnimOnce); break;
    case PoseFainted: SetAnimWindow(*this, 85, 85, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 85, 86, 3, AnimLoop); break;
    default: SetAnimWindow(*this, 82, 83, 16, AnimLoop); break;
  }
}

void C_beMakenai::UpdateCell() { UpdateCellMobEnemy(*this); }
