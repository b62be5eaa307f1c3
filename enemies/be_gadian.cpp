/*
 * Runs the guardian's action as a step machine on actionStep, advanced once per call to Act. The
 * blocks are checked in order, so one call can pass through several steps. Step 0 sets off toward
 * a point kWaitX right of the camera, at the target member's depth, and draws this action's
 * pattern from the two-card deck. It then shows a tell, runs left and leaps. The press hangs over
 * the member and drops on him; the over pattern lands past him and strikes from behind. Both paths
 * end at step 1000, the walk home.
 */
#include "enemies/be_gadian.h"

#include "battle/b_player.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr double kWaitX = 464;       // from the left of the view
constexpr double kWalkSpeed = 5;
constexpr double kRunStep = 6, kOverStep = 3, kHopBackStep = 2;
constexpr double kLeapFrom = 120;    // right of the member
constexpr double kLeapSpeed = -10, kDropSpeed = 4;
constexpr double kBehindGap = 48;    // left of the member's left side
// Each moving step (the run, the leap and the drop) also ends after this many frames, so a missed
// exit test cannot keep it moving forever.
constexpr int kStepLimit = 300;
}  // namespace

C_beGadian::C_beGadian() { ApplyEnemyStats(*this, "beGadian"); }

void C_beGadian::BeginTurn() { BeginTurnByFormation(*this); }

void C_beGadian::Act() {
  const C_bPlayer* m = TargetMemberOf(*this);
  if (actionStep == 0) {
    SetOffToward(*this, g_cameraX + kWaitX, m->z);
    // The card drawn here holds for the whole action: it picks the tell cell at step 20 and the
    // branch at step 40.
    actionVariant = DrawFromDeck(patternDeck, this, 2);
    actionStep = 10;
  }
  WalkToAim(*this, kWalkSpeed);
  if (actionStep == 20) {
    ++frameTimer;
    // For the first 60 frames it holds a still tell, cell 209 for the press or 210 for the leap
    // over. From frame 60 it shows the running cycle, and at frame 120 the run begins.
    if (frameTimer < 60) {
      const int cell = actionVariant == kPatternPress ? 209 : 210;
      SetAnimWindow(*this, cell, cell, 20, AnimOnce);
    } else {
      SetAnimWindow(*this, 200, 202, 5, AnimPingPong);
    }
    if (frameTimer >= 120) {
      PlaySe(kSeHammer);
      actionStep = 30;
    }
  }
  if (actionStep == 30) {
    x -= kRunStep;
    ++walkSteps;
    SetAnimWindow(*this, 200, 202, 5, AnimPingPong);
    // The run stops kLeapFrom to the right of the member, snapped there in case the 6-pixel step
    // overshot. For a member at x 200 the leap starts from 320.
    if (x <= m->x + kLeapFrom || walkSteps > kStepLimit) {
      x = m->x + kLeapFrom;
      walkSteps = 0;
      speedY = kLeapSpeed;
      PlaySe(kSeEnemyJump);
      actionStep = 40;
    }
  }
  if (actionStep == 40) {
    ++walkSteps;
    SetAnimWindow(*this, 200, 200, 20, AnimOnce);
    if (actionVariant == kPatternOver) {
      // It keeps full steps until it has passed the member's x, then slows to 3, so it comes down
      // a little to the left of him.
      x -= m->x >= x ? kOverStep : kRunStep;
      if (Landed(*this) || walkSteps > kStepLimit) {
        frameTimer = 0;
        PlaySe(kSeFly);
        actionStep = 100;
      }
    } else {
      x -= kRunStep;
      // The press snaps over the member's x and switches gravity off, so it hangs at whatever
      // height the leap has reached.
      if (x <= m->x || walkSteps > kStepLimit) {
        x = m->x;
        gravityOn = 0;  // it hangs above the member
        PlaySe(kSePunch);
        frameTimer = 0;
        actionStep = 50;
      }
    }
  }
  if (actionStep == 50) {
    SetAnimWindow(*this, 211, 211, 20, AnimOnce);
    // After 15 frames of hanging, gravity returns with a downward push of 4, and the strike from
    // above is armed for the fall.
    if (++frameTimer >= 15) {
      gravityOn = 1;
      speedY = kDropSpeed;
      walkSteps = 0;
      StrikeWithBody(*this, FromAbove);
      actionStep = 60;
    }
  }
  if (actionStep == 60) {
    ++walkSteps;
    SetAnimWindow(*this, 211, 211, 20, AnimOnce);
    // A press taken bounces it up at once, one missed from the floor.
    if (attackLanded || IsOnGround() || walkSteps > kStepLimit) {
      StartBounce(*this);
      walkSteps = 0;
      gravityOn = 1;
      actionStep = 70;
    }
  }
  if (actionStep == 70) {
    SetAnimWindow(*this, 211, 211, 20, AnimOnce);
    // Once the hop back reports it is done, the action pauses 60 frames at step 80 before the walk
    // home.
    if (HopBack(*this, kHopBackStep)) {
      frameTimer = 0;
      actionStep = 80;
    }
  }
  if (actionStep == 80 && ++frameTimer >= 60) actionStep = 1000;
  if (actionStep == 100) {
    SetAnimWindow(*this, 200, 200, 20, AnimOnce);
    if (++frameTimer >= 20) actionStep = 110;
  }
  if (actionStep == 110) {
    PlaySe(kSeHammer);
    // It appears kBehindGap to the left of the member's left side. A member at x 200 with halfX 16
    // puts it at 136, striking from the left.
    x = m->x - m->halfX - kBehindGap;
    attackDirection = FromLeft;
    StrikeAtTarget(*this, 8);
    frameTimer = 0;
    actionStep = 120;
  }
  if (actionStep == 120) {
    SetAnimWindow(*this, 213, 213, 20, AnimOnce);
    if (++frameTimer >= 90) actionStep = 1000;
  }
  WalkHomeSteps(*this, 1000, 1010);
}

void C_beGadian::SetPose(int pose) {
  // The last window is the same 200–202 ping-pong cycle used for the run.
  SetPoseWindow(*this, pose,
                {{201, 201, 20, AnimOnce}, {212, 212, 20, AnimOnce}, {212, 212, 20, AnimOnce},
                 {200, 202, 20, AnimPingPong}});
}

void C_beGadian::UpdateCell() { UpdateCellMobEnemy2(*this); }
