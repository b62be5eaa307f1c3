/*
 * Drives the mermaid's one action as a frame-by-frame step machine in Act. It sets off toward a
 * point 128 right of its target, summons a fish school and waits 240 frames, then swims. After
 * that it strikes with its body from the right, carrying poison, and sweeps left. A sweep that
 * bounces first hops back; either way step 80 hands over to the shared wait-and-walk-home. SetPose
 * reads the four windows of kPoses, and UpdateCell uses the shared mob-enemy cell update.
 */
#include "enemies/be_mameido.h"

#include "battle/b_player.h"
#include "battle/gyogun.h"
#include "core/assets.h"
#include "core/obj.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr double kRightOfMember = 128, kSwimSpeed = 3, kSweepStep = 3, kHopBackStep = 2;
constexpr int kPoisonChance = 75;
constexpr PoseWindows kPoses = {{389, 389, 20, AnimOnce}, {391, 392, 3, AnimLoop},
                                 {392, 392, 20, AnimOnce}, {389, 390, 30, AnimLoop}};
}  // namespace

C_beMameido::C_beMameido() { ApplyEnemyStats(*this, "beMameido"); }

void C_beMameido::Act() {
  if (actionStep == 0) {
    const C_bPlayer* m = TargetMemberOf(*this);
    SetOffToward(*this, m->x + kRightOfMember, m->z);
    PlaySe(kSeTrumpet2);
    SpawnObject(new C_gyogun(), ListEnd::Front);
    actionStep = 5;
  }
  if (actionStep == 5 && ++frameTimer >= 240) actionStep = 10;
  if (actionStep == 10 || actionStep == 20) SetAnimWindow(*this, 395, 396, 10, AnimLoop);
  WalkToAim(*this, kSwimSpeed);
  if (actionStep == 20 && ++frameTimer >= 60) {
    frameTimer = 0;
    actionStep = 60;
  }
  if (actionStep >= 60 && actionStep <= 80) {
    // Target member 1 gets the 395-396 loop, and any other target gets the 393-394 loop.
    const int first = attackTarget == 1 ? 395 : 393;
    SetAnimWindow(*this, first, first + 1, 3, AnimLoop);
  }
  if (actionStep == 60 && ++frameTimer >= 60) {
    walkSteps = 0;
    StrikeWithBody(*this, FromRight);
    attackAilment = AilmentPoison;
    attackAilmentChance = kPoisonChance;
    actionStep = 70;
  }
  if (actionStep == 70) {
    const SweepEnd end = SweepLeft(*this, kSweepStep, 300);
    if (end == SweepEnd::ReEntered) actionStep = 80;
    if (end == SweepEnd::Bounced) actionStep = 75;
  }
  if (actionStep == 75 && HopBack(*this, kHopBackStep)) actionStep = 80;
  WaitThenWalkHome(*this, 80, 60, 90);
}

void C_beMameido::SetPose(int pose) { SetPoseWindow(*this, pose, kPoses); }

void C_beMameido::UpdateCell() { UpdateCellMobEnemy(*this); }
