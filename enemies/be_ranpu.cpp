/*
 * Runs the Titan's turn: BeginTurn draws from a four-card deck to choose actionVariant, and Act
 * sends each frame to Leap or TitanVolley, step machines over actionStep in which several steps
 * can pass in one frame. The leap arcs into the party's centre, rumbles, steps back and runs off
 * the view in the direction RunByPosition gives, with cells and dust from kDashLooks by the same
 * position class. TitanVolley, TitanRumble and TitanStepBack take the enemy as a parameter so
 * another enemy can share them.
 */
#include "enemies/be_ranpu.h"

#include "battle/battle_globals.h"
#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr int kBulletShot = 7;
constexpr double kLeapSpeed = -15, kLeapGravity = 0.5, kShotSpeed = 4.0;
constexpr int kRumbleEvery = 5, kShakeFrames = 2, kShots = 3;
constexpr double kDashMargin = 64, kDashSpeedX = 4, kDashSpeedZ = 3;

// By the target's battle position: the first cell of the window in the middle
// of the party, and the dust of the dash.
struct DashLook {
  int firstCell;
  double dust[5];
};
constexpr DashLook kDashLooks[4] = {
    {285, {0.15, -1.0, -1.0, 0.003, 0.1}},
    {276, {0.15, 0, -2.0, 0.003, 0.1}},
    {279, {0.15, 1.0, -1.0, 0.003, 0.1}},
    {282, {0.15, 0, -1.0, 0.003, 0.1}},
};
// Any class outside 0..3 falls back to row 1 rather than reading past the table.
const DashLook& LookFor(int positionClass) {
  return kDashLooks[positionClass >= 0 && positionClass <= 3 ? positionClass : 1];
}

constexpr PoseWindows kPoses = {{262, 262, 20, AnimOnce}, {291, 292, 3, AnimLoop},
                                 {292, 292, 20, AnimOnce}, {262, 263, 30, AnimLoop},
                                 true};
}  // namespace

void SetPoseRanpu(C_bEnemy& e, int pose) { SetPoseWindow(e, pose, kPoses); }

C_beRanpu::C_beRanpu() { ApplyEnemyStats(*this, "beRanpu"); }

void C_beRanpu::BeginTurn() {
  // Card 0 is the volley; any other card is a leap, whose target is fixed here for the whole
  // action.
  if (DrawFromDeck(patternDeck, this, 4) == 0) {
    // The volley picks its targets shot by shot.
    actionVariant = kVariantVolley;
  } else {
    attackTarget = PickTargetMember();
    actionVariant = kVariantLeap;
  }
}

void C_beRanpu::Act() {
  if (actionVariant == kVariantVolley)
    Volley();
  else
    Leap();
}

void C_beRanpu::Leap() {
  const PositionRun& run = RunByPosition(positionClass);
  if (actionStep == 0) {
    SetOffToward(*this, g_formationCenter[0], g_formationCenter[1]);
    // aimY is the take-off height, so the arc ends on the level where it began.
    aimY = y;
    gravity = kLeapGravity;
    speedY = kLeapSpeed;
    moveSpeed = CalcSpdForVy(x, aimX, y, aimY, z, aimZ, kLeapGravity, this);
    positionClass = PositionClassOf(*this);
    rumbleFrames = 0;
    PlaySe(kSeThrow);
    actionStep = 10;
  }
  if (actionStep == 10 && WalkTo(aimX, aimZ, moveSpeed)) {
    walkSteps = 0;
    actionStep = 20;
  }
  // Landing is taken from touching the ground or, as a fallback, after 300 frames in the air;
  // either way the position snaps to the aim.
  if (actionStep == 20 && (IsOnGround() || ++walkSteps > 300)) {
    x = aimX;
    y = aimY;
    z = aimZ;
    actionStep = 30;
  }
  const DashLook& look = LookFor(positionClass);
  if (actionStep >= 30 && actionStep <= 40)
    SetAnimWindow(*this, look.firstCell, look.firstCell + 2, 5, AnimPingPong);
  // The ground keeps rumbling while it stands among the party.
  if (actionStep >= 30 && actionStep <= 60) TitanRumble(rumbleFrames);
  if (actionStep == 30 && ++frameTimer >= 60) {
    attackDirection = run.attackDirection;
    frameTimer = 0;
    actionStep = 35;
  }
  if (actionStep == 35) TitanStepBack(*this, run.windUpX, run.windUpZ);
  if (actionStep == 40) {
    const bool gone = WalkOffScreen(run.walkOff, kDashMargin, kDashSpeedX, kDashSpeedZ);
    ChargeDust(*this, look.dust[0], look.dust[1], look.dust[2], look.dust[3], look.dust[4]);
    HurtOnce(*this);
    if (gone) actionStep = 50;
  }
  if (actionStep == 50) {
    ReEnter(*this);
    actionStep = 60;
  }
  if (actionStep == 60) HoldThenTurnHome(*this, 60, 70);
  if (actionStep == 70) WalkHome(*this);
}

void C_beRanpu::Volley() { TitanVolley(*this, volleyCount, kShots, 45, kShotSpeed); }

// Half power is set once at step 0. Each shot passes steps 10 to 50: a target chosen by formation,
// windUpFrames on cell 288, the shot from 32 left of and 16 above the body, then windUpFrames on
// cell 289. With shots 3, volleyCount goes to 1 and 2 back to step 10, then 3 ends at step 1000;
// no living member at step 10 ends it early.
void TitanVolley(C_bEnemy& e, int& volleyCount, int shots, int windUpFrames, double shotSpeed) {
  if (e.actionStep == 0) {
    e.SetPowerPercent(50);
    volleyCount = 0;
    e.actionStep = 10;
  }
  if (e.actionStep == 10) {
    if (CountLivingMembers() == 0) {
      e.actionStep = 1000;
    } else {
      e.attackTarget = PickTargetMemberByFormation();
      e.frameTimer = 0;
      e.actionStep = 20;
    }
  }
  if (e.actionStep == 20) {
    SetAnimWindow(e, 288, 288, 20, AnimOnce);
    if (++e.frameTimer >= windUpFrames) e.actionStep = 30;
  }
  if (e.actionStep == 30) {
    PlaySe(kSeChime);
    // The copy of the stats carries the half power.
    FireBullet(e, kBulletShot, FromRight, e.attackTarget, e.x - 32, e.y - 16, e.z, 0, 0,
               shotSpeed);
    e.frameTimer = 0;
    e.actionStep = 40;
  }
  if (e.actionStep == 40) {
    SetAnimWindow(e, 289, 289, 20, AnimOnce);
    if (++e.frameTimer >= windUpFrames) e.actionStep = 50;
  }
  if (e.actionStep == 50) e.actionStep = ++volleyCount < shots ? 10 : 1000;
  if (e.actionStep == 1000) {
    e.frameTimer = 0;
    e.actionStep = 1010;
  }
  // Steps 50, 1000 and 1010 can all pass in one frame, so the 60 frames count from the frame the
  // last wind-down ends.
  if (e.actionStep == 1010 && ++e.frameTimer >= 60) e.battleState = ActionDone;
}

void TitanStepBack(C_bEnemy& e, double dx, double dz) {
  e.x += dx;
  e.z += dz;
  // The move comes before the count, so 20 calls give 20 steps of (dx, dz); walkSteps is cleared
  // for the run that follows.
  if (++e.frameTimer < 20) return;
  e.frameTimer = 0;
  e.hostileBoxesActive = 1;
  e.walkSteps = 0;
  PlaySe(kSeHammer);
  e.actionStep = 40;
}

void TitanRumble(int& rumbleFrames) {
  if (++rumbleFrames >= kRumbleEvery) {
    PlaySe(kSeCar);
    rumbleFrames = 0;
  }
  // Only an idle shake is refreshed to 2 frames, so a longer shake set elsewhere is not cut short.
  if (g_screenShakeFrames == 0) g_screenShakeFrames = kShakeFrames;
}

void C_beRanpu::SetPose(int pose) { SetPoseRanpu(*this, pose); }

void C_beRanpu::UpdateCell() { UpdateCellMobEnemyHideOnDefeat(*this); }
