/*
 * Runs a jump attack through actionStep in Act after BeginTurn picks a target by formation. It
 * walks to x 320 at the formation's depth and gestures 60 frames in cells chosen by the target's
 * position. It winds up 60 more frames, then jumps, travels to the aim point and strikes from
 * above. The first of a landed hit, the floor or 300 frames ends the fall: hit boxes off, rumble,
 * a five-frame shake and 60 frames hanging without gravity. It then walks home, restoring gravity
 * and depth bias.
 */
#include "enemies/be_patora.h"

#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr double kStageX = 320, kWalkSpeed = 5, kJumpSpeed = -13;
constexpr int kHangFrames = 60, kShakeFrames = 5;
constexpr PoseWindows kPoses = {{252, 252, 20, AnimOnce}, {259, 260, 3, AnimLoop},
                                 {260, 260, 20, AnimOnce}, {257, 258, 20, AnimLoop}};
}  // namespace

C_bePatora::C_bePatora() { ApplyEnemyStats(*this, "bePatora"); }

void C_bePatora::BeginTurn() { BeginTurnByFormation(*this); }

void C_bePatora::Act() {
  if (actionStep == 0) {
    SetOffToward(*this, kStageX, g_formationCenter[1]);
    actionStep = 10;
  }
  // The depth bias is set only on the frame the walk arrives and stays until the walk home ends.
  if (WalkToAim(*this, kWalkSpeed)) depthBias = -24;
  PauseAtAim(*this);
  if (actionStep == 30) {
    const int position = TargetBattlePosition(*this);
    // Position 3 starts the gesture at 254, position 1 at 248, and any other position at 251.
    const int first = position == 3 ? 254 : position == 1 ? 248 : 251;
    SetAnimWindow(*this, first, first + 2, 10, AnimPingPong);
    if (++frameTimer >= 60) {
      frameTimer = 0;
      actionStep = 40;
    }
  }
  if (actionStep == 40) {
    SetAnimWindow(*this, 251, 253, 3, AnimPingPong);
    if (++frameTimer >= 60) actionStep = 50;
  }
  if (actionStep == 50) {
    JumpAtTarget(*this, kJumpSpeed);
    walkSteps = 0;
    PlaySe(kSeThrow);
    frameTimer = 0;
    actionStep = 60;
  }
  if (actionStep == 60) {
    // Rising shows 253, and falling from the top of the arc shows 261.
    const int cell = speedY < 0 ? 253 : 261;
    SetAnimWindow(*this, cell, cell, 20, AnimOnce);
    if (WalkTo(aimX, aimZ, moveSpeed)) {
      walkSteps = 0;
      StrikeWithBody(*this, FromAbove);
      actionStep = 70;
    }
  }
  if (actionStep >= 70 && actionStep <= 80) SetAnimWindow(*this, 261, 261, 20, AnimOnce);
  if (actionStep == 70) {
    ++walkSteps;
    // A landed hit ends the fall at once, so it stops where it struck instead of reaching the
    // floor.
    if (attackLanded || IsOnGround() || walkSteps > 300) {
      frameTimer = 0;
      hostileBoxesActive = 0;
      attackLanded = 0;
      walkSteps = 0;
      PlaySe(kSeRumble);
      g_screenShakeFrames = kShakeFrames;
      gravityOn = 0;  // it hangs where the hit left it
      actionStep = 80;
    }
  }
  if (actionStep == 80 && ++frameTimer >= kHangFrames) {
    gravityOn = 1;
    actionStep = 90;
  }
  if (actionStep == 90) {
    StartWalkHome(*this);
    actionStep = 100;
  }
  if (actionStep == 100 && WalkHome(*this)) {
    // Gravity and depth bias are set back again whenever the walk home reports true.
    gravityOn = 1;
    depthBias = 0;
  }
}

void C_bePatora::SetPose(int pose) { SetPoseWindow(*this, pose, kPoses); }

void C_bePatora::UpdateCell() { UpdateCellMobEnemy(*this); }
