/*
 * Runs the apologising man's action. He sets off toward a point 488 pixels right of the view's
 * left edge, in his target's row. When WalkThenPause reports done, he strikes with his body from
 * the right and sweeps left through the row. If he re-enters from the edge he goes straight home.
 * If he bounces, he hops back and waits, showing a sorry sign, before walking home.
 */
#include "enemies/be_sorry.h"

#include "battle/b_player.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/obj.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "ui/efect.h"

namespace {
constexpr int kApologyAt = 60, kApologyFrames = 150;
constexpr double kStartOffsetX = 488;  // from the left edge of the view
constexpr double kWalkSpeed = 5, kChargeStep = 4, kBounceStep = 2;
}  // namespace

C_beSorry::C_beSorry() { ApplyEnemyStats(*this, "beSorry"); }

void C_beSorry::BeginTurn() { BeginTurnByFormation(*this); }

void C_beSorry::Act() {
  // Cell 9 is set on every frame, so the whole action shows that single cell.
  SetAnimWindow(*this, 9, 9, 20, AnimOnce);
  if (actionStep == 0) {
    SetOffToward(*this, g_cameraX + kStartOffsetX, TargetMemberOf(*this)->z);
    actionStep = 10;
  }
  if (WalkThenPause(*this, kWalkSpeed)) {
    walkSteps = 0;
    PlaySe(kSeHammer);
    StrikeWithBody(*this, FromRight);
  }
  if (actionStep == 30) {
    const SweepEnd end = SweepLeftInDust(*this, kChargeStep, 300);
    if (end == SweepEnd::ReEntered) actionStep = 60;
    if (end == SweepEnd::Bounced) actionStep = 40;
  }
  if (actionStep == 40 && HopBack(*this, kBounceStep)) {
    frameTimer = 0;
    actionStep = 50;
  }
  if (actionStep == 50) {
    // The sign is spawned once, when the timer equals 60, offset 66 right and 40 up. The step
    // lasts 150 frames, so 90 frames pass after the sign before the walk home.
    if (++frameTimer == kApologyAt) SpawnEfect(ListEnd::Front, kEfectSorrySign, x + 66, y - 40, z);
    if (frameTimer >= kApologyFrames) actionStep = 60;
  }
  WalkHomeSteps(*this, 60, 70);
}

void C_beSorry::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 9, 9, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 9, 10, 5, AnimLoop); break;
    case PoseFainted: SetAnimWindow(*this, 10, 10, 20, AnimOnce); break;
    default: SetAnimWindow(*this, 9, 10, 20, AnimPingPong); break;
  }
}

void C_beSorry::UpdateCell() { UpdateCellMobEnemy(*this); }
