/*
 * Drives the bamboo from its place. BeginTurn draws the action's pattern from a six-card deck, and
 * Act sends every frame to RaiseTrap or Volley by that pattern. Both advance through actionStep
 * and end the action by setting battleState to ActionDone rather than walking home. The trap is a
 * C_bKodoguE prop placed at the formation centre with this enemy as owner. The bamboo only poses
 * while that prop works. The volley fires its own kind-15 shot at each living, targetable member.
 */
#include "enemies/be_taketyan.h"

#include "battle/b_player.h"
#include "battle/battle_globals.h"
#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/helpers.h"
#include "core/obj.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "enemies/b_kodogu_e.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr int kPropTrap = 1, kBulletWeakening = 15;
constexpr int kRaiseFrame = 30, kPoseFrom = 90, kTrapActionFrames = 320;
constexpr int kTrembleFrames = 60, kTrembleEvery = 3, kVolleyWait = 120;
constexpr int kShakeFrames = 5;
constexpr PoseWindows kPoses = {{483, 483, 20, AnimOnce}, {0, 1, 3, AnimLoop, true},
                                 {485, 485, 20, AnimOnce}, {483, 484, 20, AnimLoop}, true};

// Its picture while the trap works, by the guard the trap's strike needs.
int TrapPoseCell(int direction) {
  // FromLeft and any other direction fall to the default cell 487.
  switch (direction) {
    case FromBehind: return 482;
    case FromRight: return 484;
    case FromFront: return 489;
    default: return 487;
  }
}
}  // namespace

C_beTaketyan::C_beTaketyan() {
  ApplyEnemyStats(*this, "beTaketyan");
  // No shadow; its depth bias is fixed at -24 for its whole life.
  castsShadow = 0;
  depthBias = -24;
  animFrames[0] = 483;
  animFrames[1] = 485;
}

void C_beTaketyan::BeginTurn() {
  // One volley in every six actions; the volley picks every member itself.
  if (DrawFromDeck(patternDeck, this, 6) == 0) {
    attackPattern = kPatternVolley;
  } else {
    // Only the trap needs a chosen target; the volley leaves attackTarget alone.
    attackTarget = PickTargetMember();
    attackPattern = kPatternTrap;
  }
}

void C_beTaketyan::Act() {
  if (attackPattern == kPatternVolley)
    Volley();
  else
    RaiseTrap();
}

void C_beTaketyan::RaiseTrap() {
  if (actionStep == 0) {
    positionClass = PositionClassOf(*this);
    // The guard direction is fixed once per action, by the target's position at its start.
    attackDirection = RunByPosition(positionClass).attackDirection;
    actionStep = 10;
  }
  if (actionStep == 10 && ++frameTimer >= kRaiseFrame) {
    PlaySe(kSeHammer);
    g_screenShakeFrames = kShakeFrames;
    // The trap strikes the target 150 frames from now.
    SpawnObject(new C_bKodoguE(g_formationCenter[0], groundY, g_formationCenter[1], kPropTrap,
                               this, 0),
                ListEnd::Front);
    actionStep = 20;
  }
  if (actionStep == 20) {
    // frameTimer is not zeroed between steps 10 and 20, so kPoseFrom and kTrapActionFrames count
    // from the start of step 10. The pose therefore begins 60 frames after the trap is spawned.
    if (frameTimer >= kPoseFrom) {
      const int cell = TrapPoseCell(attackDirection);
      SetAnimWindow(*this, cell, cell, 20, AnimOnce);
    }
    if (++frameTimer >= kTrapActionFrames) battleState = ActionDone;
  }
}

void C_beTaketyan::Volley() {
  SetAnimWindow(*this, 486, 486, 20, AnimOnce);
  if (actionStep == 0) {
    homeX = x;
    trembleOffset = 1;
    actionStep = 10;
  }
  if (actionStep == 10) {
    // Every third frame x swaps between homeX+1 and homeX-1, so the first move is to the right at
    // frame 3.
    if (++frameTimer % kTrembleEvery == 0) {
      x = homeX + trembleOffset;
      trembleOffset = -trembleOffset;
    }
    if (frameTimer >= kTrembleFrames) {
      // x is put back exactly on homeX, so trembling leaves no drift.
      x = homeX;
      actionStep = 20;
    }
  }
  if (actionStep == 20) {
    // Step 20 lasts one frame, so the sound and the shots happen once.
    PlaySe(kSeCrouch);
    // A shot of its own for each living member, guarded with Action.
    for (int c = 0; c < kBattleMemberCount; ++c) {
      C_bPlayer* m = GetBattleMember(c);
      if (m->targetable != 1 || m->GetStatus(StatHp) <= 0) continue;
      // The start height depends on the member's size: a member with halfY 20 gets a shot from
      // y+38, and a taller one gets a lower value.
      FireBullet(*this, kBulletWeakening, FromAbove, c, x - 32, y + 18 + (60 - 2 * m->halfY), z);
    }
    frameTimer = 0;
    actionStep = 30;
  }
  // frameTimer was zeroed above, so this waits 120 frames after the shots.
  if (actionStep == 30 && ++frameTimer >= kVolleyWait) battleState = ActionDone;
}

void C_beTaketyan::SetPose(int pose) { SetPoseWindow(*this, pose, kPoses); }

void C_beTaketyan::UpdateCell() { UpdateCellMobEnemyFrameListHideOnDefeat(*this); }
