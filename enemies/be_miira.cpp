/*
 * Runs the mummy's action in Act. It walks to x 320 level with the formation, pauses 30 frames,
 * dances for 180 frames and steps 48 units forward. It then dashes along the heading toward its
 * target until it is 100 behind the view's left edge or has taken 300 steps. The target's position
 * class picks the dance loop, and when that class is the front one the dash strikes the whole
 * line.
 */
#include "enemies/be_miira.h"

#include <cmath>

#include "battle/b_player.h"
#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr double kStageX = 320, kWalkSpeed = 5, kStepForward = 4, kDashSpeed = 5;
constexpr int kDanceTicks = 10, kFastDanceTicks = 2;
constexpr int kFrontPosition = 0;  // a target there: the dash hurts the whole line
constexpr PoseWindows kPoses = {{230, 230, 20, AnimOnce}, {232, 233, 3, AnimLoop},
                                 {232, 232, 20, AnimOnce}, {230, 231, 20, AnimLoop}};
}  // namespace

C_beMiira::C_beMiira() {
  ApplyEnemyStats(*this, "beMiira");
  const int cells[] = {234, 237, 236, 235};
  // These fill the frame list played by SetAnimWindowList for position class 1.
  for (int i = 0; i < 4; ++i) animFrames[i] = cells[i];
}

void C_beMiira::BeginTurn() { BeginTurnByFormation(*this); }

void C_beMiira::Act() {
  if (actionStep == 0) {
    SetOffToward(*this, kStageX, g_formationCenter[1]);
    positionClass = PositionClassOf(*this);
    actionStep = 10;
  }
  if (actionStep == 10 && WalkTo(aimX, aimZ, kWalkSpeed)) {
    frameTimer = 0;
    depthBias = -24;
    actionStep = 20;
  }
  if (actionStep == 20 && ++frameTimer >= 30) {
    frameTimer = 0;
    PlaySe(kSeSpin);
    danceTicks = kDanceTicks;
    actionStep = 30;
  }
  if (actionStep >= 30 && actionStep <= 60) {
    if (positionClass == 3)
      SetAnimWindow(*this, 234, 237, danceTicks, AnimLoop);
    else if (positionClass == 1)
      SetAnimWindowList(*this, 0, 3, danceTicks, AnimLoop);
    else
      SetAnimWindow(*this, 230, 231, danceTicks, AnimLoop);
  }
  if (actionStep == 30) {
    // The equality test makes the speed-up happen once, at frame 120: the last 60 frames of the
    // dance tick every 2 frames instead of every 10.
    if (++frameTimer == 120) danceTicks = kFastDanceTicks;
    if (frameTimer >= 180) {
      frameTimer = 0;
      actionStep = 40;
    }
  }
  if (actionStep == 40) {
    x += kStepForward;
    if (++frameTimer >= 12) {
      frameTimer = 0;
      actionStep = 50;
    }
  }
  if (actionStep == 50 && ++frameTimer >= 30) {
    walkSteps = 0;
    PlaySe(kSeHammer);
    StrikeWithBody(*this, FromRight);
    AimAtTarget(*this);
    if (positionClass == kFrontPosition) attackTarget = 99;
    frameTimer = 0;
    actionStep = 60;
  }
  if (actionStep == 60) {
    // Through the member and on along the same line.
    x += kDashSpeed * std::cos(heading);
    z += kDashSpeed * std::sin(heading);
    ++walkSteps;
    ChargeDust(*this);
    // 300 steps at 5 a frame cap the dash at 1500 units.
    if (g_cameraX > x + 100 || walkSteps > 300) {
      depthBias = 0;
      ReEnter(*this);
      actionStep = 70;
    }
  }
  WaitThenWalkHome(*this, 70, 60, 80);
}

void C_beMiira::SetPose(int pose) { SetPoseWindow(*this, pose, kPoses); }

void C_beMiira::UpdateCell() { UpdateCellMobEnemyFrameList(*this); }
