/*
 * Drives an enemy that walks to x 352 in its target's row and plays a 120-frame flute there. On
 * frame 119 it fires a snake along the row. It then walks off to the right and, after 200 frames
 * of step 30, is placed beyond the right edge at its home depth to walk home.
 */
#include "enemies/be_kobura.h"

#include "battle/b_player.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "platform/platform.h"

namespace {
constexpr int kBulletSnake = 6;
constexpr double kFluteX = 352, kWalkSpeed = 5, kWalkOffStep = 8;
constexpr double kComeBackOffsetX = 542;  // where it comes back from, beyond the right edge
// The tune is a single still cell for frames 1 to 59. From 60 on it plays the two-cell list set in
// the constructor.
constexpr int kFluteFrames = 120, kSnakeFrame = 119, kFastTunesFrom = 60;
constexpr PoseWindows kPoses = {{211, 211, 20, AnimOnce}, {221, 222, 3, AnimLoop},
                                 {222, 222, 20, AnimOnce}, {210, 212, 20, AnimPingPong}};
}  // namespace

C_beKobura::C_beKobura() {
  ApplyEnemyStats(*this, "beKobura");
  // These two entries are the list that SetAnimWindowList(0, 1) plays in step 20.
  animFrames[0] = 211;
  animFrames[1] = 220;
}

void C_beKobura::BeginTurn() { BeginTurnByFormation(*this); }

void C_beKobura::Act() {
  if (actionStep == 0) {
    SetOffToward(*this, kFluteX, TargetMemberOf(*this)->z);
    actionStep = 10;
  }
  WalkToAim(*this, kWalkSpeed);
  if (actionStep == 20) {
    ++frameTimer;
    if (frameTimer < kFastTunesFrom)
      SetAnimWindow(*this, 211, 211, 20, AnimOnce);
    else
      SetAnimWindowList(*this, 0, 1, 2, AnimLoop);
    // The timer is incremented first, so this is the 119th frame, one before the step ends at 120.
    if (frameTimer == kSnakeFrame) {
      PlaySe(kSeCannon);
      // The snake bites whoever stands in the row, not only the chosen member.
      FireBullet(*this, kBulletSnake, FromRight, 99, x, y, z);
    }
    if (frameTimer >= kFluteFrames) {
      frameTimer = 0;
      actionStep = 30;
    }
  }
  if (actionStep == 30) {
    ++frameTimer;
    SetAnimWindow(*this, 223, 223, 20, AnimOnce);
    // It moves 8 per frame until x is 30 past the view's right edge, then waits there out of view
    // until frame 200.
    if (x - 30 < g_cameraX + kFrameWidth) x += kWalkOffStep;
    if (frameTimer >= 200) {
      z = homeZ;
      // It is placed 542 right of the camera's x at its home depth, so the walk home enters from
      // the right.
      x = g_cameraX + kComeBackOffsetX;
      StartWalkHome(*this);
      actionStep = 60;
    }
  }
  if (actionStep == 60) WalkHome(*this);
}

void C_beKobura::SetPose(int pose) { SetPoseWindow(*this, pose, kPoses); }

void C_beKobura::UpdateCell() { UpdateCellMobEnemyFrameList(*this); }
