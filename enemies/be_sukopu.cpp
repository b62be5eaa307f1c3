#include "enemies/be_sukopu.h"

#include "battle/b_player.h"
#include "core/assets.h"
#include "core/helpers.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr double kStandOff = 25;  // beyond the member's right side
constexpr double kWalkSpeed = 5;
constexpr int kInFront = -24;     // drawn in front of the member
// The wind-up and the follow-through of each blow.
constexpr int kWindUpCell[2] = {281, 283};
constexpr int kAfterCell[2] = {282, 284};
}  // namespace

C_beSukopu::C_beSukopu() { ApplyEnemyStats(*this, "beSukopu"); }

// After a feint the wind-up comes again: a step entered from a later one
// still runs in the frame it is entered.
void C_beSukopu::ActSteps() {
  if (actionStep == 0) {
    SetOffBesideTarget(*this, kStandOff);
    feintsDone = 0;
    feintsInAction = DrawFromDeck(feintDeck, this, 3) + 1;
    actionVariant = DrawFromDeck(patternDeck, this, 2) == 1 ? kPatternFromAbove : kPatternSwing;
    attackDirection = actionVariant == kPatternFromAbove ? FromAbove : FromRight;
    depthBias = kInFront;
    actionStep = 10;
  }
  WalkThenPause(*this, kWalkSpeed);
  const int pattern = actionVariant == kPatternFromAbove ? 1 : 0;
  const bool feinting = feintsDone < feintsInAction;
  if (actionStep == 30) {
    // A feint shows the other blow's wind-up.
    const int cell = kWindUpCell[feinting ? 1 - pattern : pattern];
    SetAnimWindow(*this, cell, cell, 20, AnimOnce);
    if (frameTimer == 0 || frameTimer == 20) PlaySe(kSePunch);
    if (++frameTimer >= 40) {
      frameTimer = 0;
      actionStep = 40;
    }
  }
  if (actionStep == 40) {
    frameTimer = 0;
    if (feinting) {
      actionStep = 60;
    } else {
      PlaySe(kSeHammer);
      StrikeAtTarget(*this, 8);
      if (pattern == 1) {
        const C_bPlayer* m = TargetMemberOf(*this);
        gravityOn = 0;
        y = m->y - m->halfY;  // on the member's head
      }
      actionStep = 50;
    }
  }
  if (actionStep == 50) {
    SetAnimWindow(*this, kAfterCell[pattern], kAfterCell[pattern], 20, AnimOnce);
    if (++frameTimer >= 60) {
      StartWalkHome(*this);
      gravityOn = 1;
      actionStep = 100;
    }
  }
  if (actionStep == 60) {
    SetAnimWindow(*this, 273, 273, 20, AnimOnce);
    if (++frameTimer >= 60) {
      ++feintsDone;
      frameTimer = 0;
      actionStep = 30;
    }
  }
  if (actionStep == 100 && WalkHome(*this)) depthBias = 0;
}

void C_beSukopu::SetPose(int pose) {
  SetPoseWindow(*this, pose,
                {{273, 273, 20, AnimOnce}, {285, 286, 3, AnimLoop}, {285, 285, 20, AnimOnce},
                 {272, 274, 20, AnimPingPong}});
}

void C_beSukopu::UpdateCell() { UpdateCellMobEnemy2(*this); }
