#include "enemies/be_keb.h"

#include "battle/b_player.h"
#include "battle/battle_globals.h"
#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "platform/platform.h"

namespace {
constexpr double kWaitX = 544;  // from the left of the view: just beyond its right edge
constexpr double kWalkSpeed = 5;
constexpr double kDashStep = 8;
constexpr double kInnerDepth = 20;  // the two inner decoy depths, around the formation's
constexpr double kOuterGap = 20;    // the outer ones, beyond the party area's edges
}  // namespace

C_beKeb::C_beKeb() {
  ApplyEnemyStats(*this, "beKeb");
  const int dash[4] = {214, 216, 218, 220};
  for (int i = 0; i < 4; ++i) animFrames[i] = dash[i];
}

void C_beKeb::BeginTurn() { BeginTurnByFormation(*this); }

// After each dash but the last the next begins: a step entered from a later
// one still runs in the frame it is entered.
void C_beKeb::ActSteps() {
  if (actionStep == 0) {
    dashesDone = 0;
    SetOffToward(*this, g_cameraX + kWaitX, z);
    dashesInAction = RandomUpTo(4) + 2;
    ComputePartyAreaCorners();
    walkSteps = 0;
    actionStep = 10;
  }
  WalkThenPause(*this, kWalkSpeed);
  const bool last = dashesDone == dashesInAction - 1;
  if (actionStep == 30) {
    if (last) {
      attackDirection = FromRight;
      hostileBoxesActive = 1;
      z = TargetMemberOf(*this)->z;
      attackTarget = 99;  // every member it crosses
    } else {
      const double fz = g_formationCenter[1];
      const double depths[4] = {partyAreaCorners[0][1] + kOuterGap, fz + kInnerDepth,
                                fz - kInnerDepth, partyAreaCorners[1][1] - kOuterGap};
      const int d = DrawFromDeck(depthDeck, this, 4);
      z = depths[d >= 0 && d < 4 ? d : 0];
    }
    g_screenShakeFrames = 5;
    PlaySe(kSeHammer);
    walkSteps = 0;
    actionStep = 40;
  }
  if (actionStep == 40) {
    if (last)
      SetAnimWindowList(*this, 0, 3, 2, AnimLoop);
    else
      SetAnimWindow(*this, 216, 217, 5, AnimLoop);
    x -= kDashStep;
    if (ChargeOn(*this)) actionStep = 50;
  }
  if (actionStep == 50 && ++frameTimer >= 30) actionStep = 60;
  if (actionStep == 60) {
    ++dashesDone;
    if (dashesDone < dashesInAction) {
      actionStep = 30;
    } else {
      hostileBoxesActive = 0;
      frameTimer = 0;
      actionStep = 70;
    }
  }
  if (actionStep == 70 && ++frameTimer >= 30) actionStep = 80;
  WalkHomeSteps(*this, 80, 90);
}

void C_beKeb::SetPose(int pose) {
  SetPoseWindow(*this, pose,
                {{216, 216, 20, AnimOnce}, {222, 223, 3, AnimLoop}, {222, 222, 20, AnimOnce},
                 {216, 217, 20, AnimLoop}});
}

void C_beKeb::UpdateCell() { UpdateCellMobEnemy2List(*this); }
