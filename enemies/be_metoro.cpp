/*
 * Runs the metronome's action in Act. It walks to 45 right of its target and ticks at a tempo
 * drawn from a four-card deck. On the eighth beat it strikes from the right, then holds the blow
 * cell and walks home.
 */
#include "enemies/be_metoro.h"

#include "battle/b_player.h"
#include "core/assets.h"
#include "core/helpers.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr double kStandOffX = 45;
constexpr double kWalkSpeed = 5;
constexpr int kBlowBeat = 8;
constexpr int kStrikeDepthBias = -24;
constexpr int kSwingCells[4] = {157, 156, 155, 156};
}  // namespace

C_beMetoro::C_beMetoro() { ApplyEnemyStats(*this, "beMetoro"); }

void C_beMetoro::Act() {
  if (actionStep == 0) {
    const C_bPlayer* m = TargetMemberOf(*this);
    SetOffToward(*this, m->x + kStandOffX, m->z);
    beats = 0;
    swingPhase = 0;
    depthBias = kStrikeDepthBias;
    // A drawn card of 2 gives a beat of 30 frames and a quarter swing every 15.
    beatPeriod = 10 * DrawFromDeck(tempoDeck, this, 4) + 10;
    actionStep = 10;
  }
  if (actionStep == 10 || actionStep == 20) SetAnimWindow(*this, 157, 157, 20, AnimOnce);
  WalkThenPause(*this, kWalkSpeed);
  if (actionStep == 30) {
    const int cell = kSwingCells[swingPhase & 3];
    SetAnimWindow(*this, cell, cell, 20, AnimOnce);
    ++frameTimer;
    // A quarter swing every half beat.
    if (frameTimer % (beatPeriod / 2) == 0) swingPhase = (swingPhase + 1) % 4;
    // Beats 1 to 7 each play the tick; the eighth plays none and moves on to the blow.
    if (frameTimer % beatPeriod == 0) {
      ++beats;
      if (beats < kBlowBeat) PlaySe(kSeFire);
      if (beats >= kBlowBeat) actionStep = 40;
    }
  }
  if (actionStep == 40) {
    PlaySe(kSeHammer);
    attackDirection = FromRight;
    StrikeAtTarget(*this, 8);
    frameTimer = 0;
    actionStep = 50;
  }
  if (actionStep == 50) {
    SetAnimWindow(*this, 158, 158, 20, AnimOnce);
    HoldThenTurnHome(*this, 120, 60);
  }
  if (actionStep == 60) WalkHome(*this);
}

void C_beMetoro::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 156, 156, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 159, 160, 3, AnimLoop); break;
    case PoseFainted: SetAnimWindow(*this, 159, 159, 20, AnimOnce); break;
    default: SetAnimWindow(*this, 155, 157, 20, AnimPingPong); break;
  }
}

void C_beMetoro::UpdateCell() { UpdateCellMobEnemy2(*this); }
