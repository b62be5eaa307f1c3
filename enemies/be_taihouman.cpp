/*
 * Runs the cannon man's single shot one frame per call through actionStep. Step 0 sets him off
 * toward the formation centre and records the target's battle position. He hops there for
 * positions 2 and 3. Walking and aiming follow, then step 40 fires once: a strike, a cannon effect
 * offset toward the target's side, a sound and a 5-frame screen shake. He holds 90 frames and
 * walks home.
 */
#include "enemies/be_taihouman.h"

#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/obj.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "ui/efect.h"

namespace {
constexpr double kWalkSpeed = 5;
constexpr double kHopSpeed = -5;
constexpr double kBlastX = 64, kBlastZ = 48;
constexpr int kAimCells[4] = {128, 125, 126, 127};  // by battle position
}  // namespace

C_beTaihouman::C_beTaihouman() { ApplyEnemyStats(*this, "beTaihouman"); }

void C_beTaihouman::Act() {
  if (actionStep == 0) {
    SetOffToward(*this, g_formationCenter[0], g_formationCenter[1]);
    positionClass = PositionClassOf(*this);
    if (positionClass == 2 || positionClass == 3) speedY = kHopSpeed;
    actionStep = 10;
  }
  // Positions 0 and 2 use walk cell 123; 1 and 3 use 124.
  const int walkCell = positionClass == 0 || positionClass == 2 ? 123 : 124;
  // The mask keeps the index within 0 to 3; position 1, for example, gives cell 125.
  const int aimCell = kAimCells[positionClass & 3];
  if (actionStep == 10 || actionStep == 20) SetAnimWindow(*this, walkCell, walkCell, 20, AnimOnce);
  if (WalkThenPause(*this, kWalkSpeed)) PlaySe(kSePunch);
  if (actionStep == 30 || actionStep == 50) SetAnimWindow(*this, aimCell, aimCell, 20, AnimOnce);
  // frameTimer is zeroed here so step 50's 90-frame hold counts from zero.
  if (actionStep == 30 && ++frameTimer >= 30) {
    frameTimer = 0;
    actionStep = 40;
  }
  if (actionStep == 40) {
    attackDirection = SideAttackDirection(positionClass);
    StrikeAtTarget(*this, 12);
    double ox, oz;
    SideOffset(positionClass, kBlastX, kBlastZ, ox, oz);
    SpawnEfect(ListEnd::Front, kEfectCannonShot, x + ox, y, z + oz, positionClass);
    PlaySe(kSeCannon);
    g_screenShakeFrames = 5;
    actionStep = 50;
  }
  // Step 60 is the first step handed to WalkHomeSteps.
  if (actionStep == 50 && ++frameTimer >= 90) actionStep = 60;
  WalkHomeSteps(*this, 60, 70);
}

void C_beTaihouman::SetPose(int) { SetAnimWindow(*this, 123, 123, 20, AnimOnce); }

void C_beTaihouman::UpdateCell() { UpdateCellMobEnemy2(*this); }
