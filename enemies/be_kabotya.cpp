/*
 * Drives a boss that picks, each turn, between throwing a flame and falling onto the whole party.
 * BeginTurn counts the turns since the last fall and sets attackPattern and attackTarget. Act then
 * runs one of two step machines keyed by actionStep. Their blocks are tested in order within one
 * frame, so a step entered in one block is handled by the next block in that same frame. The fall
 * doubles the boss's size with SetForm and sets it back to normal before the walk home. The flame
 * draws from a two-card deck to choose a straight throw or a lobbed one.
 */
#include "enemies/be_kabotya.h"

#include "battle/b_player.h"
#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "enemies/be_tama.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "platform/platform.h"

namespace {
constexpr int kBulletFlame = 4;
constexpr double kHalfSize = 40;   // its half size on every axis
constexpr double kShadowX = 48;
constexpr double kGiantFactor = 2.0;
constexpr int kGiantDepthBias = -128;
constexpr double kRiseSpeed = 8;
constexpr double kOutOfViewY = -128;
constexpr double kRollSpeed = 5;
constexpr int kMoveLimit = 300;
constexpr double kWalkSpeed = 5;
// Turns between two falls: at least 3, at most 5.
constexpr int kFallEarliestTurn = 3, kFallLatestTurn = 5;
}  // namespace

C_beKabotya::C_beKabotya() {
  ApplyEnemyStats(*this, "beKabotya");
  scale = 1.0;
  shadowScale = 1.0;
}

void C_beKabotya::BeginTurn() {
  ++turnCounter;
  // Traced from a fall: the counter reads 1 and 2 on the next turns, which give flames. At 3 or 4
  // it falls only if RandomUpTo(2) gives 0. At 5 the fall is forced. The reset to 0 then starts
  // the count again.
  if (turnCounter >= kFallLatestTurn ||
      (turnCounter >= kFallEarliestTurn && RandomUpTo(2) == 0)) {
    attackPattern = kPatternFall;
    turnCounter = 0;
  } else {
    attackPattern = kPatternFlame;
  }
  // Only the flame aims at one member; a fall carries 99 instead of a member.
  attackTarget = attackPattern == kPatternFlame ? PickTargetMemberByFormation() : 99;
}

void C_beKabotya::Act() {
  if (attackPattern == kPatternFall)
    ActFall();
  else
    ActFlame();
}

void C_beKabotya::SetForm(double factor) {
  scale = factor;
  shadowScale = factor;
  // For the giant form, factor 2 gives a half size of 80 on each axis. The shadow size stays 48 in
  // both forms.
  halfX = halfY = halfZ = kHalfSize * factor;
  shadowSize = kShadowX;
  // Called last, once the new half sizes are in place.
  ResetHitBox();
}

void C_beKabotya::ActFall() {
  if (actionStep == 0) {
    // Saved so that step 50 can put y back and the walk home has a place to return to.
    homeX = x;
    homeZ = z;
    homeY = y;
    actionStep = 10;
  }
  if (actionStep == 10) {
    if (++frameTimer >= 30) {
      // Gravity is switched off here, or it would pull against the rise of step 20.
      gravityOn = 0;
      PlaySe(kSeThrow);
      actionStep = 20;
    }
  }
  if (actionStep == 20) {
    y -= kRiseSpeed;
    ++walkSteps;
    // Starting from y 0 at 8 per frame, y first passes -128 after 17 frames. The 300-step cap ends
    // the rise even if y never gets there.
    if (y < kOutOfViewY || walkSteps > kMoveLimit) {
      y = kOutOfViewY;
      frameTimer = 0;
      castsShadow = 0;
      actionStep = 30;
    }
  }
  if (actionStep == 30) {
    // An equality test, so the growth and the jump to the formation centre's x happen on exactly
    // one frame, while the boss is still out of view.
    if (++frameTimer == 60) {
      SetForm(kGiantFactor);
      depthBias = kGiantDepthBias;
      castsShadow = 1;
      x = g_formationCenter[0];
    }
    // The hammer sound and the body strike come 30 frames after the growth; the descent itself
    // follows in step 40.
    if (frameTimer >= 90) {
      PlaySe(kSeHammer);
      // Its target is every member: each one it touches takes the hit.
      StrikeWithBody(*this, FromAbove);
      walkSteps = 0;
      actionStep = 40;
    }
  }
  if (actionStep == 40) {
    y += kRiseSpeed;
    ++walkSteps;
    // Negative y is up, so speedY -10 gives a small bounce on landing. Gravity, which is back on,
    // then brings it down again.
    if (IsOnGround() || walkSteps > kMoveLimit) {
      gravityOn = 1;
      hostileBoxesActive = 0;
      PlaySe(kSeQuake);
      g_screenShakeFrames = 10;
      speedY = -10;
      walkSteps = 0;
      actionStep = 50;
    }
  }
  if (actionStep == 50) {
    x -= kRollSpeed;
    ++walkSteps;
    // It rolls left until it is 100 left of the camera's x. It then returns to normal size and
    // depth, re-enters, and takes back its saved height.
    if (x + 100 < g_cameraX || walkSteps > kMoveLimit) {
      SetForm(1.0);
      depthBias = 0;
      frameTimer = 0;
      ReEnter(*this);
      y = homeY;
      actionStep = 60;
    }
  }
  // From step 60 on, WaitThenWalkHome takes over, with 60 as the middle argument and 70 as the
  // last.
  WaitThenWalkHome(*this, 60, 60, 70);
}

void C_beKabotya::ActFlame() {
  if (actionStep == 0) {
    // Aims 24 to the left of where it stands, in the row of the target member.
    SetOffToward(*this, x - 24, TargetMemberOf(*this)->z);
    actionStep = 10;
  }
  if (WalkThenPause(*this, kWalkSpeed)) {
    actionVariant = DrawFromDeck(patternDeck, this, 2);
    // The current x becomes the centre of the shake, so that the fire shot leaves from an unshaken
    // position.
    shakeCentreX = x;
    shakeOffset = 2.0;
    attackDirection = actionVariant == 1 ? FromAbove : FromRight;
  }
  if (actionStep == 30) {
    ++frameTimer;
    SetAnimWindow(*this, FireCell(), FireCell(), 20, AnimOnce);
    x = shakeCentreX + shakeOffset;
    // The sign flips every third frame, so x swings between centre+2 and centre-2 for the 60
    // frames of step 30.
    if (frameTimer % 3 == 0) shakeOffset = -shakeOffset;
    if (frameTimer >= 60) {
      // x is put back on the centre before the shot, so the flame spawns 48 to the left of and 22
      // below the true position.
      x = shakeCentreX;
      PlaySe(kSeCannon);
      SpawnObject(new C_beTama(kBulletFlame, attackDirection, attackTarget, 0, 0, 0, 0, 0, x - 48,
                               y + 22, z, stats, 0, 0, 0, 0, 0),
                  ListEnd::Front);
      frameTimer = 0;
      actionStep = 40;
    }
  }
  // The fire cell is held through step 40 as well, until WaitThenWalkHome moves on at its own
  // count.
  if (actionStep == 40) SetAnimWindow(*this, FireCell(), FireCell(), 20, AnimOnce);
  WaitThenWalkHome(*this, 40, 120, 50);
}

void C_beKabotya::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 128, 128, 20, AnimOnce); break;
    case PoseFainted: SetAnimWindow(*this, 133, 133, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 130, 131, 3, AnimLoop); break;
    case PoseDefeated: SetAnimWindow(*this, 131, 131, 20, AnimOnce); break;
    default: SetAnimWindow(*this, 128, 129, 20, AnimLoop); break;
  }
}

void C_beKabotya::UpdateCell() { UpdateCellMobEnemyHideOnDefeat(*this); }
