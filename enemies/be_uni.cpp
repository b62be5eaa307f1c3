/*
 * Runs the rolling attack. It walks to kStartOffsetX right of the camera at the target's depth and
 * waits 60 frames. It then rolls left kRollStep per frame with the body harmful until it leaves
 * the view or 300 steps pass, re-enters, waits 90 frames and walks home. BeginTurn is handed to
 * BeginTurnByFormation.
 */
#include "enemies/be_uni.h"

#include "battle/b_player.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr double kStartOffsetX = 544, kWalkSpeed = 5, kRollStep = 6, kSpin = 30;
constexpr PoseWindows kPoses = {{308, 308, 20, AnimOnce}, {308, 308, 20, AnimOnce},
                                 {308, 308, 20, AnimOnce}, {308, 308, 20, AnimOnce}};
}  // namespace

C_beUni::C_beUni() { ApplyEnemyStats(*this, "beUni"); }

void C_beUni::BeginTurn() { BeginTurnByFormation(*this); }

void C_beUni::Act() {
  if (actionStep == 0) {
    SetOffToward(*this, g_cameraX + kStartOffsetX, TargetMemberOf(*this)->z);
    actionStep = 10;
  }
  WalkToAim(*this, kWalkSpeed);
  if (actionStep == 20 && ++frameTimer >= 60) {
    walkSteps = 0;
    PlaySe(kSeHammer);
    angle = 360;
    // The roll hurts everyone in the row it crosses.
    StrikeWithBody(*this, FromRight);
    // Set only after the roll's depth and the body strike have been set up from the real target.
    attackTarget = 99;
    frameTimer = 0;
    actionStep = 30;
  }
  if (actionStep == 30) {
    x -= kRollStep;
    // The angle drops 30 per frame from 360 and wraps back to 360 at 0, so one full turn takes 12
    // frames.
    angle -= kSpin;
    if (angle <= 0) angle = 360;
    ++walkSteps;
    ChargeDust(*this);
    if (g_cameraX > x + kOffViewMargin || walkSteps > 300) {
      ReEnter(*this);
      actionStep = 50;
    }
  }
  if (actionStep == 50 && ++frameTimer >= 90) actionStep = 60;
  WalkHomeSteps(*this, 60, 70);
}

void C_beUni::SetPose(int pose) { SetPoseWindow(*this, pose, kPoses); }

void C_beUni::UpdateCell() { UpdateCellMobEnemy(*this); }
