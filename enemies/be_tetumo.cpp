/*
 * A charging enemy with two patterns, picked by the target's battle position. Positions 0 and 2
 * take a straight charge along the formation's depth with boxes live from the start. Other
 * positions take a split: at 112 right of the centre it fires a second body (bullet kind 26), then
 * side-steps toward the camera and only turns its boxes on once it reaches the party's front edge.
 * Charge moves it each frame and ChargeOn decides when the charge ends. Every charge may weaken
 * the members it hits, at 50 percent.
 */
#include "enemies/be_tetumo.h"

#include "battle/battle_globals.h"
#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr int kBulletSecondBody = 26;
constexpr double kStandX = 352;  // where it charges from, at the formation's depth
constexpr double kWalkSpeed = 5, kChargeSpeed = 7;
constexpr double kSplitX = 112;     // right of the formation's centre
constexpr double kSideStep = 16;    // a frame, toward the camera
constexpr double kEdgeDepth = 48;   // the party area's front edge before the centre
constexpr int kWeaknessChance = 50;
}  // namespace

C_beTetumo::C_beTetumo() {
  ApplyEnemyStats(*this, "beTetumo");
  // These are the frame lists used by SetAnimWindowList: entries 4 to 7 animate the split walk,
  // and pose windows marked as lists index them too.
  const int frames[8] = {262, 265, 262, 266, 263, 264, 261, 262};
  for (int i = 0; i < 8; ++i) animFrames[i] = frames[i];
}

void C_beTetumo::Act() {
  if (actionStep == 0) {
    SetOffToward(*this, kStandX, g_formationCenter[1]);
    sideStepPhase = 0;
    targetPosition = PositionClassOf(*this);
    actionVariant = targetPosition == 0 || targetPosition == 2 ? kPatternAlong : kPatternSplit;
    actionStep = 10;
  }
  if (actionStep == 10 || actionStep == 20) {
    if (actionVariant == kPatternSplit)
      SetAnimWindowList(*this, 4, 7, 10, AnimLoop);
    else
      SetAnimWindow(*this, 262, 262, 20, AnimOnce);
  }
  WalkThenPause(*this, kWalkSpeed);
  if (actionStep == 30) {
    SetAnimWindow(*this, 262, 262, 20, AnimOnce);
    if (++frameTimer >= 30) {
      frameTimer = 0;
      actionStep = 40;
    }
  }
  if (actionStep == 40) {
    SetAnimWindow(*this, 262, 262, 20, AnimOnce);
    x += 1;  // it draws back
    if (++frameTimer >= 24) {
      walkSteps = 0;
      PlaySe(kSeHammer);
      attackDirection = FromRight;
      moveSpeed = kChargeSpeed;
      attackAilment = AilmentWeak;
      attackTarget = 99;
      attackAilmentChance = kWeaknessChance;
      // The split charge keeps its boxes off here and turns them on in Charge.
      if (actionVariant == kPatternAlong) hostileBoxesActive = 1;
      actionStep = 50;
    }
  }
  if (actionStep == 50) {
    Charge();
    if (ChargeOn(*this)) actionStep = 60;
  }
  if (actionStep == 60 && ++frameTimer >= 60) actionStep = 70;
  WalkHomeSteps(*this, 70, 80);
}

void C_beTetumo::Charge() {
  const double fx = g_formationCenter[0], fz = g_formationCenter[1];
  // Cell 267 shows while it side-steps and after it.
  const int cell = actionVariant == kPatternSplit && sideStepPhase > 0 ? 267 : 262;
  SetAnimWindow(*this, cell, cell, 20, AnimOnce);
  // While it side-steps it moves 16 a frame toward the camera and not along x. It stops at 48
  // before the centre, so from 16 in front of the centre that takes four frames.
  if (actionVariant == kPatternSplit && sideStepPhase == 1) {
    z -= kSideStep;
    if (z <= fz - kEdgeDepth) {
      z = fz - kEdgeDepth;
      hostileBoxesActive = 1;
      sideStepPhase = 2;
    }
    return;
  }
  x -= moveSpeed;
  // Reaching 112 right of the centre snaps it there and fires the second body. The current charge
  // speed is passed as the last parameter, and then the side step begins.
  if (actionVariant == kPatternSplit && sideStepPhase == 0 && x <= fx + kSplitX) {
    x = fx + kSplitX;
    FireBullet(*this, kBulletSecondBody, FromRight, 99, x, y, z, 0, 0, moveSpeed);
    sideStepPhase = 1;
  }
}

void C_beTetumo::SetPose(int pose) {
  SetPoseWindow(*this, pose,
                {{262, 262, 20, AnimOnce}, {2, 3, 3, AnimLoop, true}, {266, 266, 20, AnimOnce},
                 {0, 1, 20, AnimLoop, true}});
}

void C_beTetumo::UpdateCell() { UpdateCellMobEnemy2List(*this); }
