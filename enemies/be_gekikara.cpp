/*
 * Runs the fiery curry's action as a step machine. It sets off for kStandX at the formation's
 * depth, reads its target's battle position and hands the walk and pause to WalkThenPause. At step
 * 30 it sends one drop from above, shifted kSideShift toward the side of that position. It then
 * waits 180 frames and walks home.
 */
#include "enemies/be_gekikara.h"

#include "battle/battle_globals.h"
#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr int kBulletDrop = 25;
constexpr double kStandX = 352;  // where it sends from, at the formation's depth
constexpr double kWalkSpeed = 5;
constexpr double kSideShift = 32;  // toward the side of the target's position
constexpr int kCell = 259;
}  // namespace

C_beGekikara::C_beGekikara() { ApplyEnemyStats(*this, "beGekikara"); }

void C_beGekikara::Act() {
  if (actionStep == 0) {
    SetOffToward(*this, kStandX, g_formationCenter[1]);
    // Read once, so the side shift follows the position the target held when the action began.
    targetPosition = PositionClassOf(*this);
    actionStep = 10;
  }
  WalkThenPause(*this, kWalkSpeed);
  if (actionStep == 30) {
    double ox, oz;
    SideOffset(targetPosition, kSideShift, kSideShift, ox, oz);
    PlaySe(kSePunch);
    FireBullet(*this, kBulletDrop, FromAbove, attackTarget, x + ox, y, z + oz);
    frameTimer = 0;
    actionStep = 40;
  }
  // The 180-frame wait gives the drop time to fall before the walk home starts.
  if (actionStep == 40 && ++frameTimer >= 180) actionStep = 50;
  WalkHomeSteps(*this, 50, 60);
}

void C_beGekikara::SetPose(int) { SetAnimWindow(*this, kCell, kCell, 20, AnimOnce); }

void C_beGekikara::UpdateCell() { UpdateCellMobEnemy2(*this); }
