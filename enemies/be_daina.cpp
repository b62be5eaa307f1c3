/*
 * Runs one dynamite throw: step 0 heads for x 352 at the formation centre's depth, WalkToAim
 * carries the walk, and step 20 counts frames to the throw. On frame 30 the variant is chosen from
 * the target's battle position; from then it holds the dynamite, and on frame 90 it spawns the
 * rolling bullet and moves to step 30. WaitThenWalkHome takes over from there.
 */
#include "enemies/be_daina.h"

#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/sound_names.h"
#include "enemies/be_tama.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr int kBulletDynamite = 5;
constexpr double kThrowX = 352;
constexpr double kWalkSpeed = 5;
constexpr double kShadowOffsetX = 9;
constexpr int kLightFrame = 30, kThrowFrame = 90, kAfterThrowFrames = 120;
}  // namespace

C_beDaina::C_beDaina() {
  ApplyEnemyStats(*this, "beDaina");
  // This offset is cleared on frame 30 and restored at the throw.
  shadowOffsetX = kShadowOffsetX;
}

void C_beDaina::BeginTurn() { BeginTurnByFormation(*this); }

void C_beDaina::Act() {
  if (actionStep == 0) {
    SetOffToward(*this, kThrowX, g_formationCenter[1]);
    actionStep = 10;
  }
  WalkToAim(*this, kWalkSpeed);
  if (actionStep == 20) {
    ++frameTimer;
    if (frameTimer == kLightFrame) {
      PlaySe(kSePunch);
      // It holds the dynamite over its head: no shadow offset meanwhile.
      shadowOffsetX = 0;
      const int position = TargetBattlePosition(*this);
      // Positions 1 and 3 give variant 1 (cells 145 then 146), any other gives 0 (147 then 148);
      // the bullet gets the same variant.
      actionVariant = position == 1 || position == 3 ? 1 : 0;
    }
    if (frameTimer >= kLightFrame)
      SetAnimWindow(*this, actionVariant == 1 ? 145 : 147, actionVariant == 1 ? 145 : 147, 20,
                    AnimOnce);
    if (frameTimer >= kThrowFrame) {
      PlaySe(kSeBatSwing);
      shadowOffsetX = kShadowOffsetX;
      // The bullet starts 32 pixels left of the body, coming from the right.
      SpawnObject(new C_beTama(kBulletDynamite, FromRight, attackTarget, actionVariant, 0, 0, 0, 0,
                               x - 32, y, z, stats, 0, 0, 0, 0, 0),
                  ListEnd::Front);
      frameTimer = 0;
      actionStep = 30;
    }
  }
  if (actionStep == 30) {
    const int cell = actionVariant == 1 ? 146 : 148;
    SetAnimWindow(*this, cell, cell, 20, AnimOnce);
  }
  WaitThenWalkHome(*this, 30, kAfterThrowFrames, 40);
}

void C_beDaina::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 149, 149, 20, AnimOnce); break;
    case PoseFainted: SetAnimWindow(*this, 143, 143, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 143, 144, 3, AnimLoop); break;
    default: SetAnimWindow(*this, 137, 139, 3, AnimPingPong); break;
  }
}

void C_beDaina::UpdateCell() { UpdateCellMobEnemy(*this); }
