/*
 * Drives an enemy that walks 48 deeper than its target member, which counts as angle 0, and shows
 * a guide arrow. It circles the member through StepOrbit for at least three laps and stops at the
 * angle of a side drawn from a four-card deck. There it splashes the member. For the 90 frames
 * after the splash it leans in from that side, then undoes the lean and walks home. The attack
 * direction fixes the stop angle, the cells and the lean.
 */
#include "enemies/be_kohi.h"

#include "battle/b_player.h"
#include "core/assets.h"
#include "core/helpers.h"
#include "core/obj.h"
#include "core/sound_names.h"
#include "enemies/b_guide_e.h"
#include "enemies/be_tama.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr int kBulletSplash = 19;
constexpr int kGuideArrow = 6, kArrowEndStep = 100, kArrowOffset = 24;
constexpr double kWalkSpeed = 5;
constexpr double kBehind = 48;
constexpr double kOrbitX = 64, kOrbitZ = 48;
constexpr int kLaps = 3;
constexpr double kLeanX = 18, kLeanZ = 9;
constexpr double kShadowDeeper = 4.0;
// By the side drawn (0..3): the attack direction and the angle it stops at.
constexpr int kSideDirections[4] = {FromRight, FromFront, FromLeft, FromBehind};
// Index for index with kSideDirections. For example, side 2 is FromLeft and stops at 270.
constexpr int kSideAngles[4] = {90, 180, 270, 360};

// The lean toward the member from the side of the direction (undone with -1).
void Lean(C_beKohi& e, double sign) {
  switch (e.attackDirection) {
    case FromRight: e.x -= sign * kLeanX; break;
    case FromLeft: e.x += sign * kLeanX; break;
    case FromBehind: e.z -= sign * kLeanZ; break;
    case FromFront: e.z += sign * kLeanZ; break;
    default: break;
  }
}

int SideIndex(int direction) {
  for (int i = 0; i < 4; ++i)
    if (kSideDirections[i] == direction) return i;
  // A direction not in the table falls back to side 0.
  return 0;
}
}  // namespace

C_beKohi::C_beKohi() {
  ApplyEnemyStats(*this, "beKohi");
  shadowOffsetZ = kShadowDeeper;
}

void C_beKohi::Act() {
  if (actionStep == 0) {
    const int side = DrawFromDeck(sideDeck, this, 4);
    const C_bPlayer* m = TargetMemberOf(*this);
    SetOffToward(*this, m->x, m->z + kBehind);
    orbitAngle = 0;
    laps = 0;
    lapsNeeded = kLaps;
    attackDirection = kSideDirections[side];
    stopAngle = kSideAngles[side];
    actionStep = 10;
  }
  if (WalkThenPause(*this, kWalkSpeed)) {
    PlaySe(kSeSpin);
    SpawnObject(new C_bGuideE(kGuideArrow, this, kArrowEndStep, kArrowOffset), ListEnd::Front);
  }
  if (actionStep == 30) {
    SetAnimWindow(*this, 88, 91, 2, AnimLoop);
    const C_bPlayer* m = TargetMemberOf(*this);
    if (StepOrbit(*this, orbitAngle, laps, lapsNeeded, stopAngle, m->x, m->z, kOrbitX, kOrbitZ)) {
      frameTimer = 0;
      PlaySe(kSeFly);
      actionStep = 40;
    }
  }
  // Worked out again each frame from attackDirection, which is fixed from step 0 on.
  const int side = SideIndex(attackDirection);
  if (actionStep == 40) {
    SetAnimWindow(*this, 88 + side, 88 + side, 20, AnimOnce);
    if (++frameTimer >= 40) actionStep = 50;
  }
  if (actionStep == 50) {
    PlaySe(kSeSplash);
    const C_bPlayer* m = TargetMemberOf(*this);
    // The splash spawns at the member's own position rather than at the cup.
    SpawnObject(new C_beTama(kBulletSplash, attackDirection, attackTarget, 0, 0, 0, 0, 0, m->x,
                             m->y, m->z, stats, 0, 0, 0, 0, 0),
                ListEnd::Front);
    Lean(*this, 1);
    frameTimer = 0;
    actionStep = 70;
  }
  if (actionStep == 70) {
    // Side 2 (FromLeft) shows cells 96 to 97, played once at 4 frames each.
    SetAnimWindow(*this, 92 + 2 * side, 93 + 2 * side, 4, AnimOnce);
    if (++frameTimer >= 90) {
      Lean(*this, -1);
      actionStep = 80;
    }
  }
  // The lean is undone just before this, so the walk home starts from the stop point of the orbit.
  WalkHomeThenRest(*this, 80, 4);
}

void C_beKohi::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep:
    case PoseFainted: SetAnimWindow(*this, 88, 88, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 88, 91, 3, AnimLoop); break;
    default: SetAnimWindow(*this, 88, 91, 20, AnimLoop); break;
  }
}

void C_beKohi::UpdateCell() { UpdateCellMobEnemy2List(*this); }
