/*
 * Runs the dancer's charge one frame per call through actionStep. Step 0 chooses rows or columns
 * by the target's battle position. It sends the kind-13 partner bullet out and heads for its own
 * start point. After a 60-frame wait it sends cue 2; the partner waits for that cue and dances 60
 * frames, as the dancer does in step 30, so both charge together. The charge runs until the dancer
 * leaves the view. It then reappears harmless near its home depth and walks home.
 */
#include "enemies/be_takenoko.h"

#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/screen_coords.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "platform/platform.h"

namespace {
constexpr int kBulletPartner = 13;
constexpr int kCueNone = 0, kCueDance = 2;
constexpr double kRowsStartX = 288, kPartnerRowsZ = -80, kColumnsStartZ = 216;
constexpr double kPartnerColumnsOffsetX = -32, kWalkSpeed = 5;
constexpr double kRowStep = 3, kColumnStep = 2, kPastEdge = 48;
constexpr PoseWindows kPoses = {{461, 461, 20, AnimOnce}, {462, 463, 3, AnimLoop},
                                 {462, 462, 20, AnimOnce}, {460, 461, 20, AnimLoop}};
}  // namespace

C_beTakenoko::C_beTakenoko() { ApplyEnemyStats(*this, "beTakenoko"); }

void C_beTakenoko::Act() {
  if (actionStep == 0) {
    // The home point is saved first, because step 50 returns to homeZ and step 60 walks home.
    homeX = x;
    homeZ = z;
    ComputePartyAreaCorners();
    g_scriptSignal = kCueNone;
    positionClass = PositionClassOf(*this);
    // Positions 1 and 3 charge along rows; 0 and 2 charge down columns.
    if (positionClass == 1 || positionClass == 3) {
      // Along the back and front rows, from the right.
      actionVariant = kVariantRows;
      aimX = kRowsStartX;
      aimZ = partyAreaCorners[0][1];
      FireBullet(*this, kBulletPartner, FromRight, 99, kRowsStartX, y, kPartnerRowsZ, 0, 0,
                 partyAreaCorners[1][1]);
    } else {
      // Down the right and left columns, from behind.
      actionVariant = kVariantColumns;
      aimX = partyAreaCorners[0][0];
      aimZ = kColumnsStartZ;
      FireBullet(*this, kBulletPartner, FromBehind, 99, g_cameraX + kPartnerColumnsOffsetX, y,
                 kColumnsStartZ, 0, 0, partyAreaCorners[3][0]);
    }
    HeadToward(*this, aimX, aimZ);
    actionStep = 10;
  }
  const bool rows = actionVariant == kVariantRows;
  WalkToAim(*this, kWalkSpeed);
  // Step 20 is not set here; it follows the walk to the aim point.
  if (actionStep == 20 && ++frameTimer >= 60) {
    frameTimer = 0;
    g_scriptSignal = kCueDance;
    actionStep = 30;
  }
  if (actionStep == 30 || actionStep == 40) SetAnimWindow(*this, 460, 461, 5, AnimLoop);
  if (actionStep == 30 && ++frameTimer >= 60) {
    frameTimer = 0;
    // The charge hurts everyone on its line.
    StrikeWithBody(*this, rows ? FromRight : FromBehind);
    attackTarget = 99;
    PlaySe(kSeHammer);
    // walkSteps counts charge frames, so the charge also ends after 300 frames if the edge test
    // never passes.
    walkSteps = 0;
    actionStep = 40;
  }
  if (actionStep == 40) {
    ++walkSteps;
    bool gone;
    if (rows) {
      x -= kRowStep;
      // A row charge ends once it is kPastEdge left of the camera's left edge.
      gone = x + kPastEdge < g_cameraX;
    } else {
      z -= kColumnStep;
      // A column charge ends once its screen position is kPastEdge below the frame.
      gone = ScreenY(y, z) - kPastEdge > kFrameHeight;
    }
    if (gone || walkSteps > 300) actionStep = 50;
  }
  if (actionStep == 50) {
    // It reappears harmless, so the return trip can hit nobody.
    hostileBoxesActive = 0;
    x = g_cameraX + kReEntryOffsetX;
    z = homeZ;
    actionStep = 60;
  }
  // frameTimer was last zeroed at step 30's end and is not used in steps 40 or 50, so this wait
  // counts 60 frames from zero.
  if (actionStep == 60 && ++frameTimer >= 60) {
    StartWalkHome(*this);
    actionStep = 70;
  }
  // Cue 0 is sent only once it is home.
  if (actionStep == 70 && WalkHome(*this)) g_scriptSignal = kCueNone;
}

void C_beTakenoko::SetPose(int pose) { SetPoseWindow(*this, pose, kPoses); }

void C_beTakenoko::UpdateCell() { UpdateCellMobEnemy(*this); }
