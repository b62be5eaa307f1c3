/*
 * Runs one sweep. It drifts at speed 3 to 128 right of the target at the target's depth, waits 60
 * frames, sways for another 60, then turns harmful from the right and sweeps left 2 per frame. A
 * sweep that re-enters goes straight to the 60-frame wait at 80; one that bounces first hops back
 * at step 75. Both paths then walk home.
 */
#include "enemies/be_wakame.h"

#include "battle/b_player.h"
#include "core/assets.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr double kRightOfMember = 128, kDriftSpeed = 3, kSweepStep = 2, kHopBackStep = 2;
// Two of the four windows loop cells 397 and 398; the other two hold cell 397.
constexpr PoseWindows kPoses = {{397, 397, 20, AnimOnce}, {397, 398, 20, AnimLoop},
                                 {397, 397, 20, AnimOnce}, {397, 398, 20, AnimLoop}};
}  // namespace

C_beWakame::C_beWakame() { ApplyEnemyStats(*this, "beWakame"); }

void C_beWakame::Act() {
  if (actionStep == 0) {
    const C_bPlayer* m = TargetMemberOf(*this);
    SetOffToward(*this, m->x + kRightOfMember, m->z);
    actionStep = 10;
  }
  WalkToAim(*this, kDriftSpeed);
  if (actionStep == 20 && ++frameTimer >= 60) {
    frameTimer = 0;
    // The wait jumps straight from 20 to 60, so steps 30 to 50 are never used here.
    actionStep = 60;
  }
  if (actionStep == 60 || actionStep == 70) SetAnimWindow(*this, 397, 398, 3, AnimLoop);
  if (actionStep == 60 && ++frameTimer >= 60) {
    walkSteps = 0;
    StrikeWithBody(*this, FromRight);
    PlaySe(kSeHammer);
    actionStep = 70;
  }
  if (actionStep == 70) {
    const SweepEnd end = SweepLeft(*this, kSweepStep, 300);
    if (end == SweepEnd::ReEntered) actionStep = 80;
    if (end == SweepEnd::Bounced) actionStep = 75;
  }
  if (actionStep == 75) {
    SetAnimWindow(*this, 398, 398, 20, AnimOnce);
    if (HopBack(*this, kHopBackStep)) actionStep = 80;
  }
  WaitThenWalkHome(*this, 80, 60, 90);
}

void C_beWakame::SetPose(int pose) { SetPoseWindow(*this, pose, kPoses); }

void C_beWakame::UpdateCell() { UpdateCellMobEnemy(*this); }
