/*
 * Runs the samurai's one attack as a chain of steps, advanced once per Act call through the shared
 * actionStep, frameTimer and walkSteps. It waits 60 frames, showing a sign of its target at frame
 * 20. It rises 12 a frame until it is out of sight, moves to the formation centre while unseen,
 * and falls back down. It hops twice, then cuts with a pose picked by the target's battle
 * position.
 */
#include "enemies/be_samurai.h"

#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/obj.h"
#include "core/scene.h"
#include "core/screen_coords.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "ui/efect.h"

namespace {
constexpr double kLeapHeight = 300, kLeapStep = 12;
constexpr double kHopSpeed = -3;
constexpr int kRiseLimit = 300, kFallLimit = 600;
constexpr int kCutCells[4] = {528, 525, 526, 527};  // by battle position
}  // namespace

C_beSamurai::C_beSamurai() { ApplyEnemyStats(*this, "beSamurai"); }

void C_beSamurai::Act() {
  if (actionStep == 0) {
    homeX = x;
    homeY = y;
    homeZ = z;
    // The rise always ends 300 above its start, and the move in x and z to the centre only happens
    // while it is out of sight.
    aimY = y - kLeapHeight;
    aimX = g_formationCenter[0];
    aimZ = g_formationCenter[1];
    positionClass = PositionClassOf(*this);
    actionStep = 10;
  }
  if (actionStep >= 10 && actionStep <= 40) SetAnimWindow(*this, 521, 521, 20, AnimOnce);
  if (actionStep == 10) {
    if (++frameTimer == 20)
      SpawnEfect(ListEnd::Front, kEfectTargetSign, x, y, z, attackTarget);
    if (frameTimer >= 60) {
      walkSteps = 0;
      gravityOn = 0;
      actionStep = 20;
    }
  }
  if (actionStep == 20) {
    y -= kLeapStep;
    // The rise ends once the sprite's bottom 48 pixels clear the top of the screen, or after 300
    // frames.
    if (ScreenY(y, z) + 48 < 0 || ++walkSteps > kRiseLimit) {
      y = aimY;
      frameTimer = 0;
      x = aimX;
      z = aimZ;
      actionStep = 30;
    }
  }
  if (actionStep == 30 && ++frameTimer >= 30) {
    walkSteps = 0;
    actionStep = 40;
  }
  if (actionStep == 40) {
    y += kLeapStep;
    // It lands at the floor line or after 600 frames. y is then reset to homeY, so it lands at its
    // own home height.
    if (y >= FloorLine() - 1 || ++walkSteps > kFallLimit) {
      gravityOn = 1;
      y = homeY;
      frameTimer = 0;
      actionStep = 50;
    }
  }
  if (actionStep == 50) {
    const int cell = frameTimer < 30 ? 521 : 533;
    SetAnimWindow(*this, cell, cell, 20, AnimOnce);
    ++frameTimer;
    // It hops at frames 30 and 60 with speed -3, which gravity, now on again, brings down. The cut
    // falls at frame 90 with a 5-frame shake.
    if (frameTimer == 30 || frameTimer == 60) {
      speedY = kHopSpeed;
      PlaySe(kSeEnemyJump);
    }
    if (frameTimer >= 90) {
      frameTimer = 0;
      PlaySe(kSeHammer);
      g_screenShakeFrames = 5;
      actionStep = 60;
    }
  }
  if (actionStep == 60) {
    LungeAndStrike(*this, positionClass);
    actionStep = 70;
  }
  if (actionStep == 70) {
    // The & 3 keeps the index inside the four-entry table. For example, position 2 shows cell 526.
    const int cell = kCutCells[positionClass & 3];
    SetAnimWindow(*this, cell, cell, 20, AnimOnce);
    if (++frameTimer >= 60) actionStep = 80;
  }
  if (WalkHomeSteps(*this, 80, 90)) gravityOn = 1;
}

void C_beSamurai::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 522, 522, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 523, 524, 3, AnimLoop); break;
    case PoseFainted: SetAnimWindow(*this, 523, 523, 20, AnimOnce); break;
    default: SetAnimWindow(*this, 521, 522, 20, AnimPingPong); break;
  }
}

void C_beSamurai::UpdateCell() { UpdateCellMobEnemy(*this); }
