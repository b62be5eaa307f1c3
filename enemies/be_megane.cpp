/*
 * Runs the flying glasses' action as a step machine in Act. They walk to a point 96 behind the
 * formation centre, then orbit it on an ellipse of 160 by 96 for at least two laps, until the stop
 * angle set by the target's position class. After a 40-frame hold they dive at the centre with
 * their boxes on, hold 90 frames and go home. The orbit and the dive share one set of facing
 * cells, so the stop angle and the dive direction show the same facing.
 */
#include "enemies/be_megane.h"

#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/obj.h"
#include "core/sound_names.h"
#include "enemies/b_guide_e.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr int kGuideArrow = 6, kArrowEndStep = 70, kArrowOffset = 32;
constexpr double kBehind = 96;
constexpr double kOrbitX = 160, kOrbitZ = 96;
constexpr int kLaps = 2;
constexpr double kWalkSpeed = 5, kDiveSpeed = 6;
// By battle position: the side it dives from (its own direction) and the angle it stops at.
constexpr int kDirections[4] = {FromRight, FromFront, FromLeft, FromBehind};
constexpr int kStopAngles[4] = {90, 180, 270, 360};

// The facing of the circle by angle: behind, right, in front, left.
int OrbitCell(int angle) {
  // Angles under 45 or from 315 up give 173; 100 gives 175, 200 gives 177 and 300 gives 179.
  if (angle < 45 || angle >= 315) return 173;
  if (angle < 135) return 175;
  if (angle < 225) return 177;
  return 179;
}
}  // namespace

C_beMegane::C_beMegane() { ApplyEnemyStats(*this, "beMegane"); }

int C_beMegane::DiveCell() const {
  // The cells match OrbitCell at each stop angle: FromRight stops at 90, which OrbitCell also maps
  // to 175.
  switch (attackDirection) {
    case FromRight: return 175;
    case FromFront: return 177;
    case FromLeft: return 179;
    default: return 173;
  }
}

void C_beMegane::Act() {
  if (actionStep == 0) {
    SetOffToward(*this, g_formationCenter[0], g_formationCenter[1] + kBehind);
    positionClass = PositionClassOf(*this);
    // Masking with 3 keeps the index in 0 to 3: class 5 reads entry 1, which is FromFront with a
    // stop at 180.
    attackDirection = kDirections[positionClass & 3];
    orbitAngle = 0;
    laps = 0;
    lapsNeeded = kLaps;
    stopAngle = kStopAngles[positionClass & 3];
    actionStep = 10;
  }
  if (WalkThenPause(*this, kWalkSpeed)) {
    PlaySe(kSeSpin);
    SpawnObject(new C_bGuideE(kGuideArrow, this, kArrowEndStep, kArrowOffset), ListEnd::Front);
  }
  if (actionStep == 30) {
    const int cell = OrbitCell(orbitAngle);
    SetAnimWindow(*this, cell, cell + 1, 5, AnimLoop);
    if (StepOrbit(*this, orbitAngle, laps, lapsNeeded, stopAngle, g_formationCenter[0],
                  g_formationCenter[1], kOrbitX, kOrbitZ)) {
      frameTimer = 0;
      PlaySe(kSeFly);
      actionStep = 40;
    }
  }
  if (actionStep == 40) {
    SetAnimWindow(*this, DiveCell(), DiveCell(), 20, AnimOnce);
    if (++frameTimer >= 40) {
      PlaySe(kSeHammer);
      aimX = g_formationCenter[0];
      aimZ = g_formationCenter[1];
      HeadToward(*this, aimX, aimZ);
      hostileBoxesActive = 1;
      actionStep = 50;
    }
  }
  if (actionStep == 50) {
    SetAnimWindow(*this, DiveCell(), DiveCell() + 1, 5, AnimLoop);
    // One hit: the rest of the dive passes through harmlessly.
    if (attackLanded) {
      attackLanded = 0;
      hostileBoxesActive = 0;
    }
    // Arriving at the centre also turns the boxes off, for a dive that hit no one.
    if (WalkTo(aimX, aimZ, kDiveSpeed)) {
      frameTimer = 0;
      hostileBoxesActive = 0;
      actionStep = 70;
    }
  }
  if (actionStep == 70) {
    SetAnimWindow(*this, DiveCell(), DiveCell() + 1, 20, AnimLoop);
    if (++frameTimer >= 90) actionStep = 80;
  }
  WalkHomeThenRest(*this, 80, 4);
}

void C_beMegane::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep:
    case PoseFainted: SetAnimWindow(*this, 182, 182, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 182, 183, 3, AnimLoop); break;
    default: SetAnimWindow(*this, 181, 182, 20, AnimLoop); break;
  }
}

void C_beMegane::UpdateCell() { UpdateCellMobEnemy2List(*this); }
