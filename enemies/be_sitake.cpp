/*
 * Runs the shiitake's whole action as one step machine on actionStep. It stands through two poses,
 * then turns gravity off and rises. After a wait it floats to its aim and drops from above as a
 * poisoning hit. The drop ends on a landed hit, on the ground or at a frame cap. Gravity comes
 * back on for a bounce to the right, and after a wait it walks home.
 */
#include "enemies/be_sitake.h"

#include "core/assets.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr double kRiseHeight = 160, kRiseStep = 6, kDropStep = 4, kFloatSpeed = 3;
constexpr double kBounceStep = 2;
constexpr int kPoisonChance = 50;
}  // namespace

C_beSitake::C_beSitake() { ApplyEnemyStats(*this, "beSitake"); }

void C_beSitake::Act() {
  if (actionStep == 0) {
    homeX = x;
    homeZ = z;
    // Screen y grows downward, so the rise target sits 160 above the start. From y 400 it is 240;
    // after 27 steps of 6, y is 238, so it is clamped back to 240.
    aimY = y - kRiseHeight;
    AimAtTarget(*this);
    frameTimer = 0;
    walkSteps = 0;
    actionStep = 10;
  }
  if (actionStep == 10) {
    SetAnimWindow(*this, 55, 55, 20, AnimOnce);
    if (++frameTimer >= 30) {
      frameTimer = 0;
      actionStep = 20;
    }
  }
  if (actionStep == 20) {
    SetAnimWindow(*this, 57, 57, 20, AnimOnce);
    if (++frameTimer >= 30) {
      PlaySe(kSeThrow);
      // With gravity off, y changes only through the rise, lift and drop steps. It is switched
      // back on at the bounce.
      gravityOn = 0;
      walkSteps = 0;
      actionStep = 30;
    }
  }
  // While in the air, from the rise to the bounce, this single cell overrides the windows above.
  if (actionStep >= 30 && actionStep <= 90) SetAnimWindow(*this, 55, 55, 20, AnimOnce);
  if (actionStep == 30) {
    y -= kRiseStep;
    ++walkSteps;
    if (y <= aimY || walkSteps > 300) {
      y = aimY;
      frameTimer = 0;
      actionStep = 40;
    }
  }
  if (actionStep == 40 && ++frameTimer >= 60) {
    walkSteps = 0;
    actionStep = 60;
  }
  if (actionStep == 60 && WalkTo(aimX, aimZ, kFloatSpeed)) {
    frameTimer = 0;
    actionStep = 70;
  }
  if (actionStep == 70) {
    ++frameTimer;
    // Frames 30 to 40 inclusive lift it 11 pixels in all.
    if (frameTimer >= 30 && frameTimer <= 40) y -= 1;  // a last lift before the drop
    if (frameTimer >= 60) {
      PlaySe(kSeFall);
      walkSteps = 0;
      attackDirection = FromAbove;
      attackAilment = AilmentPoison;
      attackAilmentChance = kPoisonChance;
      hostileBoxesActive = 1;
      actionStep = 80;
    }
  }
  if (actionStep == 80) {
    y += kDropStep;
    ++walkSteps;
    // At 4 pixels a frame the 300-step cap allows a 1204-pixel fall before it gives up and bounces
    // anyway.
    if (attackLanded || IsOnGround() || walkSteps > 300) {
      StartBounce(*this);
      gravityOn = 1;
      walkSteps = 0;
      actionStep = 90;
    }
  }
  if (actionStep == 90) {
    x += kBounceStep;
    if (Landed(*this)) {
      frameTimer = 0;
      actionStep = 100;
    } else if (++walkSteps > 300) {
      ReEnter(*this);
      y = FloorLine();
      speedY = 0;
      actionStep = 100;
    }
  }
  WaitThenWalkHome(*this, 100, 60, 110);
}

void C_beSitake::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 55, 55, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 58, 59, 3, AnimLoop); break;
    case PoseFainted: SetAnimWindow(*this, 58, 58, 20, AnimOnce); break;
    default: SetAnimWindow(*this, 54, 56, 16, AnimPingPong); break;
  }
}

void C_beSitake::UpdateCell() { UpdateCellMobEnemy(*this); }
