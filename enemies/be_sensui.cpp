/*
 * Runs the mini submarine's turn as steps, advanced once per Act call. It walks to a spot 128
 * right of its target and heaves for 60 frames. Another 60 frames later it fires the torpedo
 * leftward. After 120 more frames it slides left 2 a frame to a dive line chosen by the target's
 * position. It then strikes with its body from behind, sinks along the line until it leaves the
 * bottom of the view, re-enters and walks home.
 */
#include "enemies/be_sensui.h"

#include "battle/b_player.h"
#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/screen_coords.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "platform/platform.h"

namespace {
constexpr int kBulletTorpedo = 8;
constexpr double kRightOfMember = 128, kWalkSpeed = 5, kMoveStep = 2, kDiveStep = 2;
constexpr double kPartyHalfWidth = 80;  // the corners of the party area
constexpr PoseWindows kPoses = {{401, 401, 20, AnimOnce}, {411, 412, 3, AnimLoop},
                                 {412, 412, 20, AnimOnce}, {401, 402, 20, AnimLoop}};
}  // namespace

C_beSensui::C_beSensui() { ApplyEnemyStats(*this, "beSensui"); }

void C_beSensui::Act() {
  if (actionStep == 0) {
    positionClass = PositionClassOf(*this);
    const C_bPlayer* m = TargetMemberOf(*this);
    SetOffToward(*this, m->x + kRightOfMember, m->z);
    ComputePartyAreaCorners();
    // The dive line: beside a target at position 0, else through the party.
    if (positionClass == 0)
      diveX = m->x + kRightOfMember;
    else if (positionClass == 2)
      diveX = g_formationCenter[0];
    else
      diveX = g_formationCenter[0] + kPartyHalfWidth;
    actionStep = 10;
  }
  WalkToAim(*this, kWalkSpeed);
  if (actionStep == 20 && ++frameTimer >= 60) {
    frameTimer = 0;
    PlaySe(kSeHeave);
    actionStep = 30;
  }
  if (actionStep == 30) {
    SetAnimWindow(*this, 407, 407, 20, AnimOnce);
    if (++frameTimer >= 60) {
      frameTimer = 0;
      PlaySe(kSeSpin);
      FireBullet(*this, kBulletTorpedo, FromRight, 99, x - 24, y, z);
      actionStep = 40;
    }
  }
  if (actionStep >= 40 && actionStep <= 80) SetAnimWindow(*this, 408, 408, 20, AnimOnce);
  if (actionStep == 40 && ++frameTimer >= 120) {
    walkSteps = 0;
    actionStep = 50;
  }
  if (actionStep == 50) {
    x -= kMoveStep;
    // It stops at the line or after 300 steps of 2. If it already stands left of the line, the
    // first frame snaps it onto the line.
    if (x <= diveX || ++walkSteps > 300) {
      x = diveX;
      actionStep = 60;
    }
  }
  if (actionStep == 60) {
    frameTimer = 0;
    walkSteps = 0;
    StrikeWithBody(*this, FromBehind);
    attackTarget = 99;
    actionStep = 70;
  }
  if (actionStep == 70) {
    z -= kDiveStep;
    ++walkSteps;
    HurtOnce(*this);
    // The dive ends when the screen y less 32 passes the frame's height, or after 600 frames.
    // HurtOnce is called on every frame of the dive.
    if (ScreenY(y, z) - 32 > kFrameHeight || walkSteps > 600) {
      ReEnter(*this);
      actionStep = 80;
    }
  }
  if (actionStep == 80 && ++frameTimer >= 60) actionStep = 90;
  WalkHomeSteps(*this, 90, 100);
}

void C_beSensui::SetPose(int pose) { SetPoseWindow(*this, pose, kPoses); }

void C_beSensui::UpdateCell() { UpdateCellMobEnemy(*this); }
