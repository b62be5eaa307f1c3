/*
 * Drives an enemy that walks to x 352 at the formation's depth and places a target mark over her
 * target. She chants for 120 frames and then casts a spell bullet from the right. A three-card
 * deck decides, through the bullet's fourth argument, whether it is the sleeping spell. She holds
 * a casting cell for 240 frames before walking home from step 50.
 */
#include "enemies/be_mahosyo.h"

#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/helpers.h"
#include "core/sound_names.h"
#include "enemies/be_tama.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "ui/efect.h"

namespace {
constexpr int kBulletSpell = 3;
constexpr double kCastX = 352;
constexpr double kWalkSpeed = 5;
constexpr int kChantFrames = 120, kAfterCastFrames = 240;
}  // namespace

C_beMahosyo::C_beMahosyo() { ApplyEnemyStats(*this, "beMahosyo"); }

void C_beMahosyo::Act() {
  if (actionStep == 0) {
    SetOffToward(*this, kCastX, g_formationCenter[1]);
    actionStep = 10;
  }
  if (WalkThenPause(*this, kWalkSpeed)) {
    PlaySe(kSeSpin);
    // The mark is spawned 48 to the right of her and 64 above, and tied to attackTarget.
    SpawnEfect(ListEnd::Front, kEfectTargetMark, x + 48, y - 64, z, attackTarget);
  }
  if (actionStep == 30) {
    SetAnimWindow(*this, 102, 103, 5, AnimLoop);
    if (++frameTimer >= kChantFrames) {
      PlaySe(kSeScore);
      frameTimer = 0;
      const int card = DrawFromDeck(patternDeck, this, 3);
      // Card 0 passes 0, the sleeping spell by the deck's note, and cards 1 and 2 pass 1, so one
      // cast in each three cards sleeps.
      SpawnObject(new C_beTama(kBulletSpell, FromRight, attackTarget, card == 0 ? 0 : 1, 0, 0, 0,
                               0, x - 32, y - 16, z, stats, 0, 0, 0, 0, 0),
                  ListEnd::Front);
      actionStep = 40;
    }
  }
  if (actionStep == 40) SetAnimWindow(*this, 104, 104, 20, AnimOnce);
  WaitThenWalkHome(*this, 40, kAfterCastFrames, 50);
}

void C_beMahosyo::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 99, 99, 20, AnimOnce); break;
    case PoseFainted: SetAnimWindow(*this, 106, 106, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 105, 106, 3, AnimLoop); break;
    default: SetAnimWindow(*this, 98, 99, 20, AnimLoop); break;
  }
}

void C_beMahosyo::UpdateCell() { UpdateCellMobEnemy(*this); }
