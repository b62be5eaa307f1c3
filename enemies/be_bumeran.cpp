/*
 * Drives one boomerang attack through actionStep: step 0 sets off for a point 128 right of the
 * target, WalkThenPause handles the walk, steps 30 and 40 are the wind-ups, and Throw starts the
 * flight at 50. Step 60 snaps him back to his start, then a 90-frame pause (70) comes before the
 * walk home (80–90).
 */
#include "enemies/be_bumeran.h"

#include "battle/b_player.h"
#include "core/assets.h"
#include "core/obj.h"
#include "core/sound_names.h"
#include "enemies/b_guide_e.h"
#include "enemies/b_kodogu_e.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr double kStandOffX = 128;
constexpr double kWalkSpeed = 5;
constexpr double kThrowSpeed = -8.0, kSlowDown = 0.125;
constexpr int kSpinStep = 45;
constexpr int kPropStandIn = 2;
constexpr int kGuideArrow = 6, kArrowEndStep = 70, kArrowOffset = 32;
constexpr int kFlightLimit = 300;
constexpr int kThrowDepthBias = -24;
}  // namespace

C_beBumeran::C_beBumeran() {
  ApplyEnemyStats(*this, "beBumeran");
  const int frames[6] = {39, 40, 39, 39, 40, 39};
  for (int i = 0; i < 6; ++i) animFrames[i] = frames[i];
}

void C_beBumeran::Throw() {
  depthBias = kThrowDepthBias;
  walkSteps = 0;
  PlaySe(kSeThrow);
  throwX = x;
  flightSpeed = kThrowSpeed;
  StrikeWithBody(*this, FromRight);
  frameTimer = 0;
  SpawnObject(new C_bKodoguE(x, y, z, kPropStandIn, this, 0), ListEnd::Front);
  SpawnObject(new C_bGuideE(kGuideArrow, this, kArrowEndStep, kArrowOffset), ListEnd::Front);
  angle = 360;
}

void C_beBumeran::Act() {
  if (actionStep == 0) {
    const C_bPlayer* m = TargetMemberOf(*this);
    SetOffToward(*this, m->x + kStandOffX, m->z);
    actionStep = 10;
  }
  WalkThenPause(*this, kWalkSpeed);
  // Two wind-ups over frame-list entries 0..2 and 3..5.
  for (int windUp = 0; windUp < 2; ++windUp) {
    // When wind-up 0 ends at step 40, the loop's next pass sees 40 in the same call, so the second
    // wind-up starts that frame with its own punch sound.
    if (actionStep != 30 + 10 * windUp) continue;
    if (frameTimer == 0) PlaySe(kSePunch);
    SetAnimWindowList(*this, 3 * windUp, 3 * windUp + 2, 5, AnimOnce);
    if (++frameTimer >= 30) {
      frameTimer = 0;
      if (windUp == 1) Throw();
      actionStep += 10;
    }
  }
  if (actionStep == 50) {
    SetAnimWindow(*this, 41, 41, 20, AnimOnce);
    angle -= kSpinStep;
    if (angle <= 0) angle = 360;
    // Starting at -8 and gaining 0.125 a frame, the speed reaches 0 after 64 frames, 260 pixels to
    // the left; after 129 frames the displacement is exactly 0 again at speed 8.125, and step 60
    // follows, well inside kFlightLimit.
    x += flightSpeed;
    flightSpeed += kSlowDown;
    ++walkSteps;
    // Turned about: the way back is blocked from the other side.
    if (attackDirection == FromRight && flightSpeed >= 0) attackDirection = FromLeft;
    if (walkSteps > kFlightLimit || (flightSpeed >= 0 && x >= throwX)) actionStep = 60;
  }
  if (actionStep == 60) {
    angle = 0;
    frameTimer = 0;
    x = throwX;
    PlaySe(kSeFly);
    actionStep = 70;
  }
  if (actionStep == 70) {
    SetAnimWindow(*this, 40, 40, 20, AnimOnce);
    if (++frameTimer >= 90) actionStep = 80;
  }
  if (actionStep == 80) depthBias = 0;
  if (WalkHomeSteps(*this, 80, 90)) angle = 0;
}

void C_beBumeran::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 32, 32, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 37, 38, 3, AnimLoop); break;
    case PoseFainted: SetAnimWindow(*this, 37, 37, 20, AnimOnce); break;
    default: SetAnimWindow(*this, 31, 33, 20, AnimPingPong); break;
  }
}

void C_beBumeran::UpdateCell() { UpdateCellMobEnemy2List(*this); }
