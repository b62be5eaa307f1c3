/*
 * Runs the turtle's action as a state machine on actionStep, called once a frame. Step 0 sets home
 * and aims at the formation centre. Steps 10 to 30 walk, pause and spin. The spin then ends in a
 * ground run (40) or, for the sky variant, a flight (100). Both paths meet at 1040, where the
 * turtle re-enters from the right, waits 60 frames (1050) and walks home (1060, 1070). frameTimer
 * and walkSteps are shared counters that each step resets before reusing.
 */
#include "enemies/be_zutoruta.h"

#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "platform/platform.h"

namespace {
// Each colour's cells follow the previous colour's on the sheet.
constexpr int kCellsPerVariant = 11;
constexpr double kWalkSpeed = 6, kRunMargin = 32, kRunSpeedX = 3, kRunSpeedZ = 2;
// y falling by 2 moves the sprite up the screen, since screen height is y - z minus the camera
// terms.
constexpr double kSkyStepX = 4, kSkyStepY = 2;
// Asleep shows 342, hurt and fainted show 349, and every other pose loops 341 to 342, each at 20
// ticks; PoseDefeated uses the looping window.
constexpr PoseWindows kPoses = {{342, 342, 20, AnimOnce}, {349, 349, 20, AnimOnce},
                                 {349, 349, 20, AnimOnce}, {341, 342, 20, AnimLoop}};
}  // namespace

C_beZutoruta::C_beZutoruta(int colour) : variant(colour) {
  ApplyEnemyStats(*this, "beZutoruta", colour);
}

void C_beZutoruta::Act() {
  const PositionRun& run = RunByPosition(positionClass);
  // Runs only in the first frame, because it moves the script on to step 10.
  if (actionStep == 0) {
    SetOffToward(*this, g_formationCenter[0], g_formationCenter[1]);
    // Its own character, whatever that character's state.
    attackTarget = variant == 1 || variant == 2 ? variant : 0;
    // Read once here, so the run chosen at step 30 follows the position at the action's start.
    positionClass = PositionClassOf(*this);
    actionStep = 10;
  }
  // True only in the frame the 30-frame pause ends, so the hammer sound plays once, as the spin
  // begins.
  if (WalkThenPause(*this, kWalkSpeed)) {
    PlaySe(kSeHammer);
  }
  if (actionStep == 30) {
    ++frameTimer;
    // Frames 1 to 89 change cells every 10 ticks and later frames every 3, so the spin speeds up
    // before launch.
    SetAnimWindow(*this, 347, 348, frameTimer <= 89 ? 10 : 3, AnimLoop);
    // walkSteps is cleared here because the sky flight counts its frames on it.
    if (frameTimer >= 120) {
      frameTimer = 0;
      walkSteps = 0;
      PlaySe(kSeSpin);
      if (variant == kSkyVariant) {
        gravityOn = 0;
        actionStep = 100;
      } else {
        StrikeWithBody(*this, RunByPosition(positionClass).attackDirection);
        actionStep = 40;
      }
    }
  }
  if (actionStep == 40 || actionStep == 100) SetAnimWindow(*this, 347, 348, 3, AnimLoop);
  if (actionStep == 40) {
    // gone is read before HurtOnce, so a run that has landed its hit still leaves the view before
    // step 1040.
    const bool gone = WalkOffScreen(run.walkOff, kRunMargin, kRunSpeedX, kRunSpeedZ);
    HurtOnce(*this);
    if (gone) actionStep = 1040;
  }
  if (actionStep == 100) {
    x += kSkyStepX;
    y -= kSkyStepY;
    // At 4 pixels a frame, the 300-frame limit is 1200 pixels of flight if the view edge is never
    // passed.
    if (x - 32 > g_cameraX + kFrameWidth || ++walkSteps > 300) {
      // Gravity brings it down from the sky while it walks home.
      gravityOn = 1;
      actionStep = 1040;
    }
  }
  if (actionStep == 1040) {
    ReEnter(*this);
    actionStep = 1050;
  }
  // frameTimer was zeroed by ReEnter, so this wait lasts 60 frames.
  if (actionStep == 1050 && ++frameTimer >= 60) actionStep = 1060;
  WalkHomeSteps(*this, 1060, 1070);
}

void C_beZutoruta::SetPose(int pose) { SetPoseWindow(*this, pose, kPoses); }

void C_beZutoruta::UpdateCell() {
  // For example, variant 2 showing animation cell 5 uses sheet cell 27.
  image = SheetCell(Sheet::MobEnemy, StepAnimation() + kCellsPerVariant * variant);
}
