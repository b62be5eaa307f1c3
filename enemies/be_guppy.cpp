/*
 * Runs the guppy's action as a step machine. It rises out of sight, reappears kLeapHeight above
 * the party's centre and drops to the floor. It then winds up and darts off the screen, hurting on
 * the way. It re-enters and walks home. RunByPosition supplies the wind-up motion, the attack
 * direction and the exit by the target's battle position.
 */
#include "enemies/be_guppy.h"

#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr double kLeapHeight = 300, kRiseStep = 5, kDropStep = 2;
constexpr double kDartMargin = 64, kDartSpeedX = 3, kDartSpeedZ = 2;
// The first cell of its darting window by the target's battle position.
constexpr int kDartCells[4] = {304, 295, 298, 301};
constexpr PoseWindows kPoses = {{299, 299, 20, AnimOnce}, {307, 307, 20, AnimOnce},
                                 {307, 307, 20, AnimOnce}, {298, 300, 20, AnimPingPong}};
}  // namespace

C_beGuppy::C_beGuppy() { ApplyEnemyStats(*this, "beGuppy"); }

void C_beGuppy::Act() {
  const PositionRun& run = RunByPosition(positionClass);
  if (actionStep == 0) {
    // The home point gives both the landing height after the drop and the end of the walk home.
    homeX = x;
    homeY = y;
    homeZ = z;
    // The drop starts 300 above its own height; a guppy at y 400 reappears at y 100.
    aimY = y - kLeapHeight;
    aimX = g_formationCenter[0];
    aimZ = g_formationCenter[1];
    positionClass = PositionClassOf(*this);
    actionStep = 10;
  }
  if (actionStep == 10 && ++frameTimer >= 30) {
    walkSteps = 0;
    // Gravity is off so the rise and the drop move by fixed steps alone.
    gravityOn = 0;
    actionStep = 20;
  }
  if (actionStep == 20) {
    y -= kRiseStep;
    // It rises 5 per frame until it leaves the top of the view, or for at most 300 frames. Then it
    // jumps to the aim point above the centre.
    if (LeftViewAtTop(*this) || ++walkSteps > 300) {
      frameTimer = 0;
      x = aimX;
      y = aimY;
      z = aimZ;
      actionStep = 30;
    }
  }
  if (actionStep == 30 && ++frameTimer >= 60) actionStep = 40;
  if (actionStep >= 40 && actionStep <= 90) {
    // A three-cell window from the position's first cell; position 0 plays 304 to 306.
    const int first = kDartCells[positionClass];
    SetAnimWindow(*this, first, first + 2, 3, AnimPingPong);
  }
  if (actionStep == 40) {
    walkSteps = 0;
    actionStep = 60;
  }
  if (actionStep == 60) {
    y += kDropStep;
    // Dropping 2 per frame from 300 above takes about 150 frames. The floor test or a 600-frame
    // cap ends it, and y is snapped to home height.
    if (y >= FloorLine() - 1 || ++walkSteps > 600) {
      gravityOn = 1;
      y = homeY;
      frameTimer = 0;
      actionStep = 65;
    }
  }
  if (actionStep == 65) {
    // For 20 frames it shifts by the run's wind-up amounts before the strike is armed.
    x += run.windUpX;
    z += run.windUpZ;
    if (++frameTimer >= 20) {
      frameTimer = 0;
      StrikeWithBody(*this, run.attackDirection);
      walkSteps = 0;
      PlaySe(kSeHammer);
      actionStep = 70;
    }
  }
  if (actionStep == 70) {
    const bool gone = WalkOffScreen(run.walkOff, kDartMargin, kDartSpeedX, kDartSpeedZ);
    // Called on every frame of the dart.
    HurtOnce(*this);
    if (gone) actionStep = 80;
  }
  if (actionStep == 80 && ++frameTimer >= 60) {
    // After 60 frames off the screen it is brought back in, then walks home.
    ReEnter(*this);
    actionStep = 90;
  }
  WalkHomeSteps(*this, 90, 100);
}

void C_beGuppy::SetPose(int pose) { SetPoseWindow(*this, pose, kPoses); }

void C_beGuppy::UpdateCell() { UpdateCellMobEnemy(*this); }
