/*
 * Scripts the salad's turn as steps, advanced once per Act call. Step 0 draws one target per
 * strike. The turn then runs the same pair of helpers twice. WindUp holds two poses for 120 frames
 * and clears the strike counters. RunStrikes steps strikeIndex through strikeTargets, taking 60
 * frames per strike. The first pass only poses at home. After the walk to the formation centre,
 * the second pass deals the strikes.
 */
#include "enemies/be_sarada.h"

#include <algorithm>

#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr double kWalkSpeed = 8;
constexpr double kJumpX = 32, kJumpZ = 24;
constexpr int kStrikeCells[4] = {471, 468, 469, 470};  // by battle position
}  // namespace

C_beSarada::C_beSarada() { ApplyEnemyStats(*this, "beSarada"); }

// It plays a punch at frames 1 and 60 and changes pose at 60. At 120 it clears the counters that
// RunStrikes reads, so it must run right before each pass.
void C_beSarada::WindUp(int next) {
  ++frameTimer;
  if (frameTimer == 1 || frameTimer == 60) PlaySe(kSePunch);
  const int cell = frameTimer < 60 ? 466 : 467;
  SetAnimWindow(*this, cell, cell, 20, AnimOnce);
  if (frameTimer < 120) return;
  frameTimer = 0;
  strikeIndex = 0;
  strikeStep = 0;
  actionStep = next;
}

void C_beSarada::RunStrikes(int next, bool strike) {
  if (strikeStep == 0) {
    // An index outside 0..3 falls back to member 0.
    attackTarget = strikeIndex >= 0 && strikeIndex <= 3 ? strikeTargets[strikeIndex] : 0;
    positionClass = PositionClassOf(*this);
    if (strike) {
      attackDirection = SideAttackDirection(positionClass);
      StrikeAtTarget(*this, 12);
      double ox, oz;
      SideOffset(positionClass, kJumpX, kJumpZ, ox, oz);
      // Only a nonzero offset is applied, so a jump toward a depth side moves z alone. The jump is
      // measured from aimX/aimZ, the centre it walked to.
      if (ox != 0) x = aimX + ox;
      if (oz != 0) z = aimZ + oz;
    }
    PlaySe(kSeHammer);
    frameTimer = 0;
    strikeStep = 10;
  }
  ++frameTimer;
  if (frameTimer < 30) {
    const int cell = kStrikeCells[positionClass & 3];
    SetAnimWindow(*this, cell, cell, 20, AnimOnce);
  }
  // At frame 30 it snaps back to the centre, so every strike starts from the same spot.
  if (strike && frameTimer == 30) {
    x = aimX;
    z = aimZ;
  }
  if (frameTimer >= 30) SetAnimWindow(*this, 467, 467, 20, AnimOnce);
  if (frameTimer < 60) return;
  ++strikeIndex;
  // With strikeCount 4, strikes run at indices 0 to 3, taking 240 frames in all, before control
  // goes to next.
  if (strikeIndex >= strikeCount) {
    frameTimer = 0;
    actionStep = next;
  } else {
    strikeStep = 0;
  }
}

void C_beSarada::Act() {
  if (actionStep == 0) {
    SetOffToward(*this, g_formationCenter[0], g_formationCenter[1]);
    // Clamping keeps the count inside the four slots of strikeTargets.
    strikeCount = std::clamp(strikeCount, 1, 4);
    for (int i = 0; i < strikeCount; ++i) strikeTargets[i] = PickTargetMember();
    strikeStep = 0;
    frameTimer = 0;
    actionStep = 10;
  }
  if (actionStep == 10 && ++frameTimer >= 30) {
    frameTimer = 0;
    actionStep = 20;
  }
  if (actionStep == 20) WindUp(30);
  if (actionStep == 30) RunStrikes(40, false);
  if (actionStep == 40 && ++frameTimer >= 30) {
    frameTimer = 0;
    actionStep = 50;
  }
  if (actionStep == 50 && WalkTo(aimX, aimZ, kWalkSpeed)) {
    frameTimer = 0;
    actionStep = 60;
  }
  if (actionStep == 60 && ++frameTimer >= 30) {
    frameTimer = 0;
    actionStep = 70;
  }
  if (actionStep == 70) WindUp(80);
  if (actionStep == 80) RunStrikes(90, true);
  if (actionStep == 90 && ++frameTimer >= 30) {
    frameTimer = 0;
    actionStep = 100;
  }
  WalkHomeSteps(*this, 100, 110);
}

void C_beSarada::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 463, 463, 20, AnimOnce); break;
    case PoseFainted: SetAnimWindow(*this, 465, 465, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 464, 465, 3, AnimLoop); break;
    default: SetAnimWindow(*this, 463, 464, 24, AnimLoop); break;
  }
}

void C_beSarada::UpdateCell() { UpdateCellMobEnemy2(*this); }
