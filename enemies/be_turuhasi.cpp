/*
 * Runs the pickaxe swing. It walks to x kStandX at the formation centre's depth and spawns a
 * pickaxe prop above and in front of itself. It holds a wind-up cell and then the swing's cell,
 * shakes the screen for 5 frames with a sound that depends on the swing, holds 120 more frames and
 * walks home.
 */
#include "enemies/be_turuhasi.h"

#include "battle/battle_globals.h"
#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/helpers.h"
#include "core/obj.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "enemies/b_kodogu_e.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr int kPropPickaxe = 6;
constexpr double kStandX = 352;  // where it swings from, at the formation's depth
constexpr double kWalkSpeed = 5;
constexpr double kPickaxeX = -42, kPickaxeY = -320;  // dropped from high above, in front
}  // namespace

C_beTuruhasi::C_beTuruhasi() { ApplyEnemyStats(*this, "beTuruhasi"); }

void C_beTuruhasi::Act() {
  if (actionStep == 0) {
    SetOffToward(*this, kStandX, g_formationCenter[1]);
    targetPosition = PositionClassOf(*this);
    // The direction comes from the target's battle position, read before the walk and kept for the
    // whole action.
    attackDirection = SideAttackDirection(targetPosition);
    // Only card 0 gives kSwingStrong; the other three cards of the deck give the side swing.
    actionVariant = DrawFromDeck(swingDeck, this, 4) == 0 ? kSwingStrong : kSwingSide;
    actionStep = 10;
  }
  WalkThenPause(*this, kWalkSpeed);
  if (actionStep == 30) {
    frameTimer = 0;
    SpawnObject(new C_bKodoguE(x + kPickaxeX, y + kPickaxeY, z, kPropPickaxe, this, 0),
                ListEnd::Front);
    actionStep = 40;
  }
  if (actionStep == 40) {
    // Cell 316 is shown for the first 60 frames, then 326 for the strong swing or 324 for the side
    // swing until frame 120.
    const int cell = frameTimer < 60 ? 316 : actionVariant == kSwingStrong ? 326 : 324;
    SetAnimWindow(*this, cell, cell, 20, AnimOnce);
    if (++frameTimer >= 120) {
      frameTimer = 0;
      g_screenShakeFrames = 5;
      PlaySe(actionVariant == kSwingStrong ? kSeExplosion : kSeRumble);
      actionStep = 50;
    }
  }
  if (actionStep == 50) {
    SetAnimWindow(*this, 325, 325, 20, AnimOnce);
    if (++frameTimer >= 120) actionStep = 60;
  }
  WalkHomeSteps(*this, 60, 70);
}

void C_beTuruhasi::SetPose(int pose) {
  SetPoseWindow(*this, pose,
                {{316, 316, 20, AnimOnce}, {310, 311, 3, AnimLoop}, {310, 310, 20, AnimOnce},
                 {315, 317, 20, AnimPingPong}});
}

void C_beTuruhasi::UpdateCell() { UpdateCellMobEnemy2(*this); }
