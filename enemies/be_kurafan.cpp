/*
 * Drives an enemy that walks 25 past the right side of its target member. A three-card deck
 * chooses a stance, which sets the blow's direction, its depth bias and its cells. After a
 * 60-frame wind-up with two punch sounds, it strikes once, holds the after-cell, and walks home.
 * Cell 185 covers the walk in, the pause and the walk home.
 */
#include "enemies/be_kurafan.h"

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

// A stance: the blow's direction, where it is drawn against the member, and
// its cells before and after the blow.
struct Stance {
  int direction;
  int depthBias;
  int beforeCell, afterCell;
};
// The front and right stances draw at -24, while the behind stance draws at +24, behind the
// member.
constexpr Stance kStances[3] = {
    {FromFront, -24, 191, 192},
    {FromRight, -24, 189, 190},
    {FromBehind, 24, 193, 194},  // behind the member
};
}  // namespace

C_beKurafan::C_beKurafan() { ApplyEnemyStats(*this, "beKurafan"); }

void C_beKurafan::Act() {
  if (actionStep == 0) {
    const C_bPlayer* m = TargetMemberOf(*this);
    // The target's x plus its half width puts the stand-off past the member's right edge, whatever
    // the member's size.
    SetOffToward(*this, m->x + m->halfX + kStandOff, m->z);
    actionVariant = DrawFromDeck(patternDeck, this, 3);
    attackDirection = kStances[actionVariant].direction;
    depthBias = kStances[actionVariant].depthBias;
    actionStep = 10;
  }
  if (actionStep == 10 || actionStep == 20 || actionStep == 60)
    SetAnimWindow(*this, 185, 185, 20, AnimOnce);
  WalkThenPause(*this, kWalkSpeed);
  // The index is clamped to 0 when the drawn card is outside 0..2, and this happens before any of
  // the stance's cells are read.
  const Stance& drawn = kStances[actionVariant >= 0 && actionVariant < 3 ? actionVariant : 0];
  if (actionStep == 30) {
    SetAnimWindow(*this, drawn.beforeCell, drawn.beforeCell, 20, AnimOnce);
    // Punch sounds play at frames 0 and 30 of the 60-frame wind-up, before the hammer sound of the
    // blow itself.
    if (frameTimer == 0 || frameTimer == 30) PlaySe(kSePunch);
    if (++frameTimer >= 60) actionStep = 40;
  }
  if (actionStep == 40) {
    PlaySe(kSeHammer);
    StrikeAtTarget(*this, 8);
    frameTimer = 0;
    // The timer is zeroed, so that HoldThenTurnHome counts step 50 from 0.
    actionStep = 50;
  }
  if (actionStep == 50) {
    SetAnimWindow(*this, drawn.afterCell, drawn.afterCell, 20, AnimOnce);
    HoldThenTurnHome(*this, 100, 60);
  }
  if (actionStep == 60) WalkHome(*this);
}

void C_beKurafan::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 185, 185, 20, AnimOnce); break;
    case PoseFainted: SetAnimWindow(*this, 195, 195, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 195, 196, 3, AnimLoop); break;
    default: SetAnimWindow(*this, 185, 186, 30, AnimLoop); break;
  }
}

void C_beKurafan::UpdateCell() { UpdateCellMobEnemy2(*this); }
