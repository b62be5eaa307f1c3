/*
 * Runs two attacks, chosen each turn by BeginTurn: a charge on most turns and a ring once
 * turnCount has reached kRingTurn. Act dispatches on attackPattern, and each script is a step
 * machine over actionStep that ends in WaitThenWalkHome. The charge hops twice beside the target
 * and sweeps left through it. The ring walks into place, shakes for a second and spawns a ring
 * projectile aimed at the target.
 */
#include "enemies/be_tokei.h"

#include "battle/b_player.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/obj.h"
#include "core/sound_names.h"
#include "enemies/be_tama.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr int kPatternCharge = 1, kPatternRing = 2;
constexpr int kRingTurn = 18;
constexpr int kRingBullet = 2;
constexpr double kWalkSpeed = 5, kHopSpeed = -8, kChargeStep = 3, kBounceStep = 2;
constexpr double kRingWideOffsetX = 128;
}  // namespace

C_beTokei::C_beTokei() { ApplyEnemyStats(*this, "beTokei"); }

// Worked through from turnCount's start of 16: the first turn charges (16 to 17), the second
// charges (17 to 18), the third sees 18, rings and resets to 0. After that, 18 charges come
// between rings, so the ring falls on every nineteenth turn.
void C_beTokei::BeginTurn() {
  attackTarget = PickTargetMember();
  if (turnCount < kRingTurn) {
    attackPattern = kPatternCharge;
    ++turnCount;
  } else {
    attackPattern = kPatternRing;
    turnCount = 0;
  }
}

void C_beTokei::Act() {
  if (attackPattern == kPatternRing)
    Ring();
  else
    Charge();
}

// Two hops on the spot, then a charge to the left through the member.
void C_beTokei::Charge() {
  SetAnimWindow(*this, 154, 155, 3, AnimLoop);
  if (actionStep == 0) {
    homeX = x;
    homeZ = z;
    AimBesideTarget(*this);
    actionStep = 10;
  }
  WalkToAim(*this, kWalkSpeed);
  // Each hop waits for Landed before a short pause (5 frames, then 7) leads to the next step, so
  // the two hops never overlap.
  if (actionStep == 20 && ++frameTimer >= 30) {
    speedY = kHopSpeed;
    PlaySe(kSeEnemyJump);
    actionStep = 30;
  }
  if (actionStep == 30 && Landed(*this)) {
    frameTimer = 0;
    actionStep = 40;
  }
  if (actionStep == 40 && ++frameTimer >= 5) {
    speedY = kHopSpeed;
    PlaySe(kSeEnemyJump);
    actionStep = 50;
  }
  if (actionStep == 50 && Landed(*this)) {
    frameTimer = 0;
    actionStep = 60;
  }
  if (actionStep == 60 && ++frameTimer >= 7) {
    walkSteps = 0;
    PlaySe(kSeHammer);
    attackDirection = FromRight;
    // The body turns harmful just before the sweep. A sweep that ends ReEntered goes straight to
    // the wait at 80; one that ends Bounced hops back at 75 first.
    hostileBoxesActive = 1;
    actionStep = 70;
  }
  if (actionStep == 70) {
    const SweepEnd end = SweepLeftInDust(*this, kChargeStep, 300);
    if (end == SweepEnd::ReEntered) actionStep = 80;
    if (end == SweepEnd::Bounced) actionStep = 75;
  }
  if (actionStep == 75 && HopBack(*this, kBounceStep)) actionStep = 80;
  WaitThenWalkHome(*this, 80, 60, 90);
}

// It shakes for a second and rings: a ring flies at the member.
void C_beTokei::Ring() {
  if (actionStep == 0) {
    const C_bPlayer* m = TargetMemberOf(*this);
    const int c = attackTarget;
    // Only a target at battle position 2 makes it stop kRingWideOffsetX right of the member; for
    // any other target it keeps its own x and changes only depth. The range check keeps an
    // out-of-range target from indexing g_battlePosition.
    const bool wide = c >= 0 && c < kPartySize && g_battlePosition[c] == 2;
    SetOffToward(*this, wide ? m->x + kRingWideOffsetX : x, m->z);
    actionStep = 10;
  }
  if (WalkThenPause(*this, kWalkSpeed)) {
    // x is saved once, when the walk ends, so the shake can swing around a fixed point without
    // drifting.
    ringSavedX = x;
    shakeOffset = 1.0;
  }
  if (actionStep == 30) {
    ++frameTimer;
    SetAnimWindow(*this, 156, 156, 20, AnimOnce);
    // The offset flips every second frame, so x alternates between saved x + 1 and saved x - 1 for
    // 60 frames; step 40 puts x back before the ring is spawned.
    if (frameTimer % 2 == 0) shakeOffset = -shakeOffset;
    x = ringSavedX + shakeOffset;
    if (frameTimer >= 60) actionStep = 40;
  }
  if (actionStep == 40) {
    PlaySe(kSeChime);
    x = ringSavedX;
    frameTimer = 0;
    SpawnObject(new C_beTama(kRingBullet, FromRight, attackTarget, 0, 0, 0, 0, 0, x, y, z, stats,
                             0, 0, 0, 0, 0),
                ListEnd::Front);
    actionStep = 50;
  }
  if (actionStep == 50) SetAnimWindow(*this, 156, 156, 20, AnimOnce);
  // Step 50 both holds the ringing cell and serves as the wait step, 180 frames before the walk
  // home.
  WaitThenWalkHome(*this, 50, 180, 60);
}

void C_beTokei::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 156, 156, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 157, 158, 3, AnimLoop); break;
    case PoseFainted: SetAnimWindow(*this, 157, 157, 20, AnimOnce); break;
    default: SetAnimWindow(*this, 154, 155, 3, AnimLoop); break;
  }
}

void C_beTokei::UpdateCell() { UpdateCellSmallEnemy(*this); }
