/*
 * Drives an enemy that walks 128 to the right of its target member and poses on two timed steps,
 * with a punch sound after each. It then throws a bullet and runs off the right edge of the view
 * before WalkHomeSteps brings it home. The throw's direction is drawn at step 0 and decides the
 * throwing cell. Every timed step zeroes frameTimer as it leaves, because the next step counts
 * from 0.
 */
#include "enemies/be_kigurumi.h"

#include "battle/b_player.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/obj.h"
#include "core/sound_names.h"
#include "enemies/be_tama.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "platform/platform.h"

namespace {
constexpr int kBulletThrow = 20;
constexpr double kStandOffX = 128;
constexpr double kWalkSpeed = 5, kRunSpeed = 5;
// The check comes before the increment, so the throw spawns on the 59th frame of step 50, one
// frame before the step ends at 60.
constexpr int kReleaseCount = 58;  // of step 50, before the count
constexpr int kRunLimit = 300;
constexpr double kOffViewRight = 32, kComeBackX = 544;
}  // namespace

C_beKigurumi::C_beKigurumi() { ApplyEnemyStats(*this, "beKigurumi"); }

void C_beKigurumi::Act() {
  if (actionStep == 0) {
    const C_bPlayer* m = TargetMemberOf(*this);
    SetOffToward(*this, m->x + kStandOffX, m->z);
    // Card 1 is the lobbed throw from above; any other card is the straight throw from the right.
    attackDirection = DrawFromDeck(directionDeck, this, 2) == 1 ? FromAbove : FromRight;
    actionStep = 10;
  }
  if (actionStep == 10) {
    SetAnimWindow(*this, 103, 105, 10, AnimPingPong);
    if (WalkTo(aimX, aimZ, kWalkSpeed)) {
      frameTimer = 0;
      actionStep = 20;
    }
  }
  if (actionStep == 20) {
    SetAnimWindow(*this, 112, 112, 20, AnimOnce);
    if (++frameTimer >= 30) {
      frameTimer = 0;
      actionStep = 30;
    }
  }
  if (actionStep == 30) {
    SetAnimWindow(*this, 114, 114, 20, AnimOnce);
    if (++frameTimer >= 60) {
      frameTimer = 0;
      PlaySe(kSePunch);
      actionStep = 40;
    }
  }
  if (actionStep == 40) {
    SetAnimWindow(*this, 115, 115, 20, AnimOnce);
    if (++frameTimer >= 60) {
      PlaySe(kSePunch);
      frameTimer = 0;
      actionStep = 50;
    }
  }
  if (actionStep == 50) {
    // Cell 122 goes with the straight throw and 121 with the lobbed one.
    const int cell = attackDirection == FromRight ? 122 : 121;
    SetAnimWindow(*this, cell, cell, 20, AnimOnce);
    if (frameTimer == kReleaseCount)
      SpawnObject(new C_beTama(kBulletThrow, attackDirection, attackTarget, 0, 0, 0, 0, 0, x - 32,
                               y - 32, z, stats, 0, 0, 0, 0, 0),
                  ListEnd::Front);
    if (++frameTimer >= 60) {
      PlaySe(kSeThrow);
      frameTimer = 0;
      actionStep = 60;
    }
  }
  if (actionStep == 60) {
    // Cell 117 shows for the first 60 of the 120 frames and cell 119 for the rest.
    const int cell = frameTimer < 60 ? 117 : 119;
    SetAnimWindow(*this, cell, cell, 20, AnimOnce);
    if (++frameTimer >= 120) {
      walkSteps = 0;
      actionStep = 70;
    }
  }
  if (actionStep == 70) {
    x += kRunSpeed;
    SetAnimWindow(*this, 118, 120, 10, AnimPingPong);
    // It runs right until it is more than 32 past the view's right edge, or for at most 300
    // frames. It then jumps to 544 right of the camera's x, so the walk home comes in from off
    // view.
    if (x - kOffViewRight > g_cameraX + kFrameWidth || ++walkSteps > kRunLimit) {
      frameTimer = 0;
      x = g_cameraX + kComeBackX;
      actionStep = 80;
    }
  }
  // After a 30-frame wait, step 90 hands over to WalkHomeSteps. Step 100 keeps the walking cells
  // on during that walk.
  if (actionStep == 80 && ++frameTimer >= 30) actionStep = 90;
  if (actionStep == 100) SetAnimWindow(*this, 103, 105, 10, AnimPingPong);
  WalkHomeSteps(*this, 90, 100);
}

void C_beKigurumi::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 112, 112, 20, AnimOnce); break;
    case PoseFainted: SetAnimWindow(*this, 113, 113, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 112, 113, 3, AnimLoop); break;
    default: SetAnimWindow(*this, 112, 113, 25, AnimPingPong); break;
  }
}

void C_beKigurumi::UpdateCell() { UpdateCellMobEnemy2(*this); }
