/*
 * Runs a two-way charge through actionStep in Act. It first moves 32 left of itself to a depth 72
 * behind its target, drawing the charge from a two-card deck. After 60 frames it runs left 3 per
 * frame. The behind charge stops at the target's x, turns hostile and drives down in depth until
 * it is well below the view. The right charge stops 96 right of the target, slides in depth to the
 * target's row, turns hostile and runs left off the view. Both then wait 60 frames and walk home.
 */
#include "enemies/be_oda.h"

#include "battle/b_player.h"
#include "core/assets.h"
#include "core/helpers.h"
#include "core/screen_coords.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "platform/platform.h"

namespace {
constexpr int kChargeFromBehind = 0, kChargeFromRight = 1;
constexpr double kStartOffsetX = -32, kBehindZ = 72, kBesideX = 96;
constexpr double kWalkSpeed = 5, kRunStep = 3, kBehindChargeStep = 2, kSideStep = 3;
constexpr double kBelowViewMargin = 48;
}  // namespace

C_beOda::C_beOda() { ApplyEnemyStats(*this, "beOda"); }

void C_beOda::Act() {
  if (actionStep == 0) {
    // The x comes from its own position and only the depth comes from the target, so the approach
    // is a short shift left and back.
    SetOffToward(*this, x + kStartOffsetX, TargetMemberOf(*this)->z + kBehindZ);
    actionVariant = DrawFromDeck(chargeDeck, this, 2);
    actionStep = 10;
  }
  if (actionStep >= 10 && actionStep <= 70) {
    // The charge's looping cells are chosen by variant for all of steps 10 to 70.
    if (actionVariant == kChargeFromBehind)
      SetAnimWindow(*this, 44, 45, 5, AnimLoop);
    else
      SetAnimWindow(*this, 46, 47, 5, AnimLoop);
  }
  // Fetched every frame, so each stop point follows where the member stands now rather than where
  // it stood at the start.
  const C_bPlayer* m = TargetMemberOf(*this);
  WalkToAim(*this, kWalkSpeed);
  if (actionStep == 20 && ++frameTimer >= 60) {
    frameTimer = 0;
    PlaySe(kSeHammer);
    walkSteps = 0;
    actionStep = 30;
  }
  if (actionStep == 30) {
    ++walkSteps;
    x -= kRunStep;
    if (actionVariant == kChargeFromBehind) {
      // With the target at x 200 it stops at 200, or at the 300-frame cap, and is snapped exactly
      // there.
      if (x <= m->x || walkSteps > 300) {
        x = m->x;
        walkSteps = 0;
        attackDirection = FromBehind;
        hostileBoxesActive = 1;
        actionStep = 40;
      }
    } else if (x <= m->x + kBesideX || walkSteps > 300) {
      x = m->x + kBesideX;
      walkSteps = 0;
      actionStep = 50;
    }
  }
  if (actionStep == 40) {
    ++walkSteps;
    z -= kBehindChargeStep;
    // It must be 48 past the bottom of the frame in screen terms before re-entering, with a
    // 600-frame cap.
    if (ScreenY(y, z) - kBelowViewMargin > kFrameHeight || walkSteps > 600) {
      ReEnter(*this);
      actionStep = 70;
    }
  }
  if (actionStep == 50) {
    ++walkSteps;
    z -= kSideStep;
    // Depth falls 3 per frame until it reaches the target's row, where it is snapped before the
    // hit boxes turn on.
    if (z <= m->z || walkSteps > 300) {
      z = m->z;
      walkSteps = 0;
      attackDirection = FromRight;
      hostileBoxesActive = 1;
      actionStep = 60;
    }
  }
  if (actionStep == 60) {
    ++walkSteps;
    x -= kRunStep;
    if (OffViewLeft(*this) || walkSteps > 300) {
      ReEnter(*this);
      actionStep = 70;
    }
  }
  WaitThenWalkHome(*this, 70, 60, 80);
  // Overrides the charge loop once the walk home has begun at step 80.
  if (actionStep == 80) SetAnimWindow(*this, 44, 45, 10, AnimPingPong);
}

void C_beOda::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 44, 44, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 48, 49, 3, AnimLoop); break;
    case PoseFainted: SetAnimWindow(*this, 48, 48, 20, AnimOnce); break;
    case PoseDefeated: SetAnimWindow(*this, 49, 49, 20, AnimOnce); break;
    default: SetAnimWindow(*this, 44, 45, 10, AnimLoop); break;
  }
}

void C_beOda::UpdateCell() { UpdateCellMobEnemyHideOnDefeat(*this); }
