/*
 * A test enemy whose turns are always the pass pattern. Each pass counts 180 frames down on the
 * debug text, then jumps to the aim with boxes live for a few frames. It holds there, goes home,
 * and holds again. passCount lasts across turns, so only the first turn runs five passes. Defeat
 * shakes, explodes, fades, then parks the enemy as idle and untargetable.
 */
#include "enemies/be_test.h"

#include "core/assets.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_stats.h"
#include "platform/platform.h"
#include "ui/efect.h"

namespace {
constexpr int kPatternPasses = 8;
constexpr int kCountdownFrames = 180;
constexpr int kHostileFrames = 5;
constexpr int kHoldFrames = 120;
// The direction of each pass of the first turn; later passes keep the reset 0.
constexpr int kPassDirections[] = {FromFront, FromLeft, FromBehind, FromRight, FromAbove};
constexpr int kPassCount = 5;
constexpr int kDefeatFadeFrames = 120;
}  // namespace

C_beTest::C_beTest() {
  ApplyEnemyStats(*this, "beTest");
  // Run last: one hit ends it, whatever its row says.
  InitDefaults();
}

void C_beTest::BeginTurn() {
  attackTarget = PickTargetMember();
  // Because the pattern is forced here, the early exit in Act only matters if something else
  // changes attackPattern.
  attackPattern = kPatternPasses;
}

void C_beTest::Act() {
  if (attackPattern != kPatternPasses) {
    battleState = ActionDone;
    return;
  }
  if (actionStep == 0) {
    homeX = x;
    homeZ = z;
    AimAtTarget(*this);
    walkSteps = 0;
    // The countdown starts at 180, and the jump happens when it reaches 1.
    frameTimer = kCountdownFrames;
    actionStep = 1;
  }
  if (actionStep == 1) {
    --frameTimer;
    ClearDebugText();
    PrintDebugText("%d\n", frameTimer);
    // On frame 1 it takes this pass's direction, jumps to the aim and turns its boxes on.
    if (frameTimer == 1) {
      if (passCount >= 0 && passCount < kPassCount) attackDirection = kPassDirections[passCount];
      PrintDebugText("攻撃向き：%d\n", attackDirection);
      x = aimX;
      z = aimZ;
      hostileBoxesActive = 1;
    }
    if (frameTimer <= 0) {
      frameTimer = 0;
      actionStep = 2;
    }
  }
  if (actionStep == 2) {
    ++frameTimer;
    // The boxes go off on the fifth frame of step 2.
    if (frameTimer >= kHostileFrames) hostileBoxesActive = 0;
    if (frameTimer >= kHoldFrames) {
      frameTimer = 0;
      x = homeX;
      z = homeZ;
      actionStep = 3;
    }
  }
  if (actionStep == 3) {
    if (++frameTimer >= kHoldFrames) {
      ++passCount;
      walkSteps = 0;
      frameTimer = kCountdownFrames;
      // On the first turn passCount runs 0 to 4, five passes. On later turns it is already 5 or
      // more, so one pass takes it past 4 and ends the action.
      if (passCount <= 4)
        actionStep = 1;
      else
        battleState = ActionDone;
    }
  }
}

void C_beTest::Defeat() {
  if (defeatStep <= 1) {
    StepDefeatShake();
  } else if (defeatStep == 2) {
    PlaySe(kSeExplosion);
    castsShadow = 0;
    SpawnEfect(ListEnd::Front, kEfectDefeatedEnemy, x, y, z, image);
    alpha = 0;
    defeatTimer = 0;
    defeatStep = 3;
  } else if (defeatStep == 3) {
    if (++defeatTimer >= kDefeatFadeFrames) {
      // Step 4 matches none of the branches, so the defeat stops here.
      paused = 1;
      targetable = 0;
      defeatStep = 4;
      battleState = EnemyIdle;
    }
  }
}

void C_beTest::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 8, 8, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 19, 19, 20, AnimOnce); break;
    case PoseDefeated: break;
    default: SetAnimWindow(*this, 1, 1, 20, AnimOnce); break;
  }
}

void C_beTest::UpdateCell() { UpdateCellSmallEnemy(*this); }
