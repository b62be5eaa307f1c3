/*
 * Runs the quiz attack. It walks to the formation centre, spawns a sign effect over every battle
 * member and holds for 180 frames. Over another 180 frames it sounds two beats and then a hammer,
 * lunges toward the target's battle position and walks home. ShowSigns takes the sign set from a
 * four-card deck, forced to kEnglishSignSet when g_language is 1, and reads each member's sign
 * number from kSigns. positionClass, saved before the walk, picks both the lunge and the strike
 * cell.
 */
#include "enemies/be_totigi.h"

#include "battle/b_player.h"
#include "battle/battle_globals.h"
#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/obj.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "platform/platform.h"
#include "ui/efect.h"

namespace {
constexpr int kEnglishSignSet = 1;  // the only set with English signs
constexpr double kWalkSpeed = 5;
// Indexed by positionClass & 3, so any class folds into 0..3.
constexpr int kStrikeCells[4] = {564, 561, 562, 563};  // by battle position
// The sign of each character 0..3 by the target (the last row for any other
// target): [target][RandomUpTo(1)][character]. The target's sign is 0.
constexpr int kSigns[4][2][4] = {
    {{0, 1, 2, 3}, {0, 3, 1, 2}},
    {{2, 0, 1, 3}, {1, 0, 2, 3}},
    {{1, 3, 0, 2}, {3, 2, 0, 1}},
    {{3, 2, 1, 0}, {3, 1, 2, 0}},
};
}  // namespace

C_beTotigi::C_beTotigi() { ApplyEnemyStats(*this, "beTotigi"); }

void C_beTotigi::ShowSigns() {
  // The card is drawn before the language check, so the deck moves on in every language.
  int set = DrawFromDeck(signSetDeck, this, 4);
  if (g_language == 1) set = kEnglishSignSet;
  // Only targets 0..2 get their own row; 3, negative values and any other value use row 3. For
  // example, target 1 with order 0 gives signs 2, 0, 1, 3, so character 1 shows sign 0.
  const int row = attackTarget >= 0 && attackTarget < 3 ? attackTarget : 3;
  // Folded to 0 or 1 so that kSigns is never indexed past its second row, whatever RandomUpTo(1)
  // returns.
  const int order = RandomUpTo(1) == 1 ? 1 : 0;
  for (int c = 0; c < kBattleMemberCount; ++c) {
    const C_bPlayer* m = GetBattleMember(c);
    SpawnObject(new C_efect(kEfectQuizSign, kSigns[row][order][c], set, 0, 0, m->x, m->y, m->z, 0,
                            0, 0, 0, 0),
                ListEnd::Front);
  }
}

void C_beTotigi::Act() {
  if (actionStep == 0) {
    SetOffToward(*this, g_formationCenter[0], g_formationCenter[1]);
    // Read once, here, and reused by the lunge at step 60 and the cell at step 70.
    positionClass = PositionClassOf(*this);
    actionStep = 10;
  }
  WalkThenPause(*this, kWalkSpeed);
  if (actionStep == 30) {
    ShowSigns();
    actionStep = 40;
  }
  if (actionStep == 40) {
    SetAnimWindow(*this, 548, 548, 20, AnimOnce);
    if (++frameTimer >= 180) {
      frameTimer = 0;
      actionStep = 50;
    }
  }
  if (actionStep == 50) {
    SetAnimWindow(*this, 548, 548, 20, AnimOnce);
    ++frameTimer;
    if (frameTimer == 60 || frameTimer == 120) PlaySe(kSePunch);
    if (frameTimer >= 180) {
      frameTimer = 0;
      PlaySe(kSeHammer);
      actionStep = 60;
    }
  }
  if (actionStep == 60) {
    LungeAndStrike(*this, positionClass);
    actionStep = 70;
  }
  if (actionStep == 70) {
    const int cell = kStrikeCells[positionClass & 3];
    SetAnimWindow(*this, cell, cell, 20, AnimOnce);
    if (++frameTimer >= 90) actionStep = 80;
  }
  WalkHomeSteps(*this, 80, 90);
}

void C_beTotigi::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 551, 551, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 559, 560, 3, AnimLoop); break;
    case PoseFainted: SetAnimWindow(*this, 559, 559, 20, AnimOnce); break;
    default: SetAnimWindow(*this, 550, 552, 20, AnimPingPong); break;
  }
}

void C_beTotigi::UpdateCell() { UpdateCellMobEnemy(*this); }
