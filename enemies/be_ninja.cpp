/*
 * Overrides the per-step hook of C_bEnemyComingRound for a throwing attack. It walks to x 352 at
 * the formation's depth and waits 30 frames. It then repeats steps 25 to 40 once per throw: pick a
 * member and a variant, wind up 20 frames releasing a C_beTama on frame 19, then recover 20
 * frames. After eight throws it waits 60 frames and walks home through steps 50 and 60.
 */
#include "enemies/be_ninja.h"

#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/helpers.h"
#include "core/obj.h"
#include "core/sound_names.h"
#include "enemies/be_tama.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr int kBulletMissile = 16;
constexpr double kStandX = 352;  // where it throws from, at the formation's depth
constexpr double kWalkSpeed = 5;
constexpr int kThrows = 8;
constexpr int kReleaseFrame = 19;  // of the 20-frame wind-up
}  // namespace

C_beNinja::C_beNinja() { ApplyEnemyStats(*this, "beNinja"); }

// Steps 25 to 40 come round once per throw: a step entered from a later one
// still runs in the frame it is entered.
void C_beNinja::ActSteps() {
  if (actionStep == 0) {
    SetOffToward(*this, kStandX, g_formationCenter[1]);
    throwCount = 0;
    actionStep = 10;
  }
  // The arrival at the aim point is expected to move the step to 20, where the 30-frame wait
  // starts.
  WalkToAim(*this, kWalkSpeed);
  if (actionStep == 20 && ++frameTimer >= 30) actionStep = 25;
  if (actionStep == 25) {
    frameTimer = 0;
    attackTarget = PickTargetMember();
    // The variant picks the wind-up cell, 504 or 505, and is passed on to the missile.
    actionVariant = DrawFromDeck(patternDeck, this, 2);
    actionStep = 30;
  }
  if (actionStep == 30) {
    SetAnimWindow(*this, 504 + actionVariant, 504 + actionVariant, 20, AnimOnce);
    // The missile leaves on frame 19 and the punch sound plays one frame later, when the wind-up
    // ends at 20.
    if (++frameTimer == kReleaseFrame)
      SpawnObject(new C_beTama(kBulletMissile, FromAbove, attackTarget, actionVariant, 0, 0, 0, 0,
                               x - 16, y - 16, z, stats, 0, 0, 0, 0, 0),
                  ListEnd::Front);
    if (frameTimer >= 20) {
      PlaySe(kSePunch);
      frameTimer = 0;
      actionStep = 40;
    }
  }
  if (actionStep == 40) {
    SetAnimWindow(*this, 506, 506, 20, AnimOnce);
    if (++frameTimer >= 20) {
      ++throwCount;
      frameTimer = 0;
      // throwCount is counted before the test, so the eighth throw makes it 8 and ends the loop at
      // step 45. Step 25 sits above this block, so the next throw starts on the following frame.
      actionStep = throwCount < kThrows ? 25 : 45;
    }
  }
  // A 60-frame pause separates the last throw from the walk home.
  if (actionStep == 45 && ++frameTimer >= 60) actionStep = 50;
  WalkHomeSteps(*this, 50, 60);
}

void C_beNinja::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 494, 494, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 502, 503, 3, AnimLoop); break;
    case PoseFainted: SetAnimWindow(*this, 502, 502, 20, AnimOnce); break;
    default: SetAnimWindow(*this, 493, 495, 20, AnimPingPong); break;
  }
}

void C_beNinja::UpdateCell() { UpdateCellMobEnemy(*this); }
