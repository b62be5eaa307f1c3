/*
 * Runs the returning Titan's turn: BeginTurn draws from an eight-card deck, and Act sends each
 * frame to TitanVolley (six shots, 22-frame wind-ups, speed 8), Slam or Charge, step machines over
 * actionStep. The charge leaps beside the target on a side drawn at random, rumbles, steps back
 * and runs straight through until RanOffView or a frame cap, then re-enters and walks home. The
 * slam walks up, trembles about shakeCentreX and fires one bullet at raised power. Rumble, step
 * back and poses reuse the first Titan's functions.
 */
#include "enemies/be_ranpu_b.h"

#include "battle/b_player.h"
#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/scene.h"
#include "core/screen_coords.h"
#include "core/sound_names.h"
#include "enemies/be_ranpu.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "platform/platform.h"

namespace {
constexpr int kBulletSlam = 31;
constexpr int kShots = 6, kShotWindUp = 22;
constexpr double kShotSpeed = 8;
constexpr double kLeapSpeed = -15, kLeapGravity = 0.5;
constexpr int kLandLimit = 300, kRunLimit = 600;
constexpr double kRunMargin = 64;
constexpr double kWalkSpeed = 5;
constexpr int kSlamDepthBias = -24;

// The charge from each side of the member: the guard that blocks it, where
// it lands beside the member, its run each frame (and so the step back before
// it, the step back each frame before the run, the first cell of its rumble
// and the drift of its dust.
struct ChargeSide {
  int attackDirection;
  double landX, landZ;
  double runX, runZ;
  double backX, backZ;
  int rumbleCell;
  double dustX, dustY;
};
// Example, row 0: it lands 96 along +x from the member, backs off 1 per frame for 20 frames, then
// runs -8 per frame back across the member, so RanOffView side 0 waits for it to pass the view's
// left edge.
constexpr ChargeSide kSides[4] = {
    {FromRight, 96, 0, -8, 0, 1, 0, 279, 1.0, -1.0},
    {FromLeft, -96, 0, 8, 0, -1, 0, 285, -1.0, -1.0},
    {FromFront, 0, -72, 0, 6, 0, -1, 282, 0, -1.0},
    {FromBehind, 0, 72, 0, -6, 0, 1, 276, 0, -2.0},
};

// The run has carried it off the view on its side.
bool RanOffView(const C_bEnemy& e, int side) {
  // Sides 2 and 3 test the screen y, which ScreenY derives from y and z, against the top and
  // bottom of the frame; the margin of 64 lets the body leave first.
  const double sy = ScreenY(e.y, e.z);
  switch (side) {
    case 0: return e.x + kRunMargin < g_cameraX;
    case 1: return e.x - kRunMargin > g_cameraX + kFrameWidth;
    case 2: return sy + kRunMargin < 0;
    default: return sy - kRunMargin > kFrameHeight;
  }
}

void ChargeDustOf(C_bEnemy& e, const ChargeSide& s) { ChargeDust(e, 0.15, s.dustX, s.dustY); }

}  // namespace

C_beRanpuB::C_beRanpuB() {
  ApplyEnemyStats(*this, "beRanpuB");
  shakeCentreX = x;
}

void C_beRanpuB::BeginTurn() {
  const int card = DrawFromDeck(patternDeck, this, 8);
  // Card 0 is the volley, card 1 the slam and any other card a charge; only the slam and the
  // charge fix a target here.
  if (card == 0) {
    // The volley picks its targets shot by shot.
    actionVariant = kVariantVolley;
    return;
  }
  actionVariant = card == 1 ? kVariantSlam : kVariantCharge;
  attackTarget = PickTargetMember();
}

void C_beRanpuB::Act() {
  switch (actionVariant) {
    case kVariantVolley: TitanVolley(*this, volleyCount, kShots, kShotWindUp, kShotSpeed); break;
    case kVariantSlam: Slam(); break;
    default: Charge(); break;
  }
}

void C_beRanpuB::Charge() {
  if (actionStep == 0) {
    side = RandomUpTo(3);
    const ChargeSide& s = kSides[side];
    const C_bPlayer* m = TargetMemberOf(*this);
    SetOffToward(*this, m->x + s.landX, m->z + s.landZ);
    attackDirection = s.attackDirection;
    aimY = y;
    gravity = kLeapGravity;
    speedY = kLeapSpeed;
    moveSpeed = CalcSpdForVy(x, aimX, y, aimY, z, aimZ, kLeapGravity, this);
    rumbleFrames = 0;
    PlaySe(kSeThrow);
    actionStep = 10;
  }
  // Later frames index through a clamped side, falling back to row 0 for a value outside 0..3.
  const ChargeSide& s = kSides[side >= 0 && side < 4 ? side : 0];
  if (actionStep == 10 && WalkTo(aimX, aimZ, moveSpeed)) {
    walkSteps = 0;
    actionStep = 20;
  }
  if (actionStep == 20 && (IsOnGround() || ++walkSteps > kLandLimit)) {
    x = aimX;
    y = aimY;
    z = aimZ;
    actionStep = 30;
  }
  if (actionStep >= 30 && actionStep <= 40)
    SetAnimWindow(*this, s.rumbleCell, s.rumbleCell + 2, 5, AnimPingPong);
  // The ground rumbles from its landing until it walks home.
  if (actionStep >= 30 && actionStep <= 60) TitanRumble(rumbleFrames);
  if (actionStep == 30 && ++frameTimer >= 60) {
    frameTimer = 0;
    actionStep = 35;
  }
  if (actionStep == 35) TitanStepBack(*this, s.backX, s.backZ);
  if (actionStep == 40) {
    // walkSteps was cleared by TitanStepBack, so the run ends after 600 frames at most, even if it
    // never leaves the view.
    ++walkSteps;
    x += s.runX;
    z += s.runZ;
    ChargeDustOf(*this, s);
    const bool gone = RanOffView(*this, side);
    HurtOnce(*this);
    if (gone || walkSteps > kRunLimit) actionStep = 50;
    ChargeDustOf(*this, s);
  }
  if (actionStep == 50) {
    ReEnter(*this);
    actionStep = 60;
  }
  if (actionStep == 60) HoldThenTurnHome(*this, 60, 70);
  if (actionStep == 70) WalkHome(*this);
}

void C_beRanpuB::Slam() {
  if (actionStep == 0) {
    const C_bPlayer* m = TargetMemberOf(*this);
    // It stands 64 along +x from the member; depthBias is restored only when the walk home starts.
    SetOffToward(*this, m->x + 64, m->z);
    depthBias = kSlamDepthBias;
    SetPowerPercent(150);
    actionStep = 10;
  }
  if (actionStep == 10 || actionStep == 20 || actionStep == 60)
    SetAnimWindow(*this, 267, 269, 10, AnimPingPong);
  if (WalkThenPause(*this, kWalkSpeed)) {
    shakeCentreX = x;
    shakeOffset = 1.0;
    PlaySe(kSeSpin);
  }
  if (actionStep == 30) {
    SetAnimWindow(*this, 288, 288, 20, AnimOnce);
    // On every third count of frameTimer the offset flips sign, so x alternates one unit either
    // side of the centre: 30 flips in 90 frames, then x is put back on the centre.
    if (++frameTimer % 3 == 0) {
      shakeOffset = -shakeOffset;
      x = shakeCentreX + shakeOffset;
    }
    if (frameTimer >= 90) {
      x = shakeCentreX;
      actionStep = 40;
    }
  }
  if (actionStep == 40) {
    PlaySe(kSeExplosion);
    g_screenShakeFrames = 5;
    const C_bPlayer* m = TargetMemberOf(*this);
    // The slam is a bullet of kind 31 aimed at the member's position and carrying the 150 percent
    // power set at step 0.
    FireBullet(*this, kBulletSlam, FromRight, attackTarget, m->x, m->y, m->z);
    frameTimer = 0;
    actionStep = 50;
  }
  if (actionStep == 50) {
    SetAnimWindow(*this, 290, 290, 20, AnimOnce);
    if (++frameTimer >= 120) {
      frameTimer = 0;
      depthBias = 0;
      StartWalkHome(*this);
      actionStep = 60;
    }
  }
  if (actionStep == 60) WalkHome(*this);
}

void C_beRanpuB::SetPose(int pose) { SetPoseRanpu(*this, pose); }

void C_beRanpuB::UpdateCell() { UpdateCellMobEnemyHideOnDefeat(*this); }
