/*
 * Runs one attack: walk to kStandOffX right of the target, hold a pose for 60 frames, then spawn a
 * falling block projectile kDropHeight above the member's head, wait and walk home. The variant
 * drawn from a two-card deck is passed to the projectile. It also picks the pose and the wait: 150
 * frames at step 30 for variant 0, 180 frames at step 100 for variant 1.
 */
#include "enemies/be_tokitome.h"

#include "battle/b_player.h"
#include "core/assets.h"
#include "core/helpers.h"
#include "core/obj.h"
#include "core/sound_names.h"
#include "enemies/be_tama.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr int kBulletBlock = 23;
constexpr double kStandOffX = 64;
constexpr double kWalkSpeed = 5;
constexpr double kDropHeight = 270;  // above the member's head
}  // namespace

C_beTokitome::C_beTokitome() { ApplyEnemyStats(*this, "beTokitome"); }

void C_beTokitome::Act() {
  if (actionStep == 0) {
    const C_bPlayer* m = TargetMemberOf(*this);
    SetOffToward(*this, m->x + kStandOffX, m->z);
    // Drawn once, at the start, so the pose, the projectile and the wait all use the same variant.
    actionVariant = DrawFromDeck(patternDeck, this, 2);
    actionStep = 10;
  }
  WalkToAim(*this, kWalkSpeed);
  if (actionStep == 20) {
    if (actionVariant == 1)
      SetAnimWindow(*this, 170, 171, 5, AnimLoop);
    else
      SetAnimWindow(*this, 169, 169, 20, AnimOnce);
    if (++frameTimer >= 60) {
      frameTimer = 0;
      const C_bPlayer* m = TargetMemberOf(*this);
      // The block starts above the top of the member's body. For example, a member at y 400 with
      // halfY 40 gives a start y of 400 - 40 - 270 = 90, since smaller y is higher.
      SpawnObject(new C_beTama(kBulletBlock, FromAbove, attackTarget, actionVariant, 0, 0, 0, 0,
                               m->x, m->y - m->halfY - kDropHeight, m->z, stats, 0, 0, 0, 0, 0),
                  ListEnd::Front);
      PlaySe(kSeFall);
      // Variant 1 switches from cell 169 to 172 after 40 frames of its wait; both paths meet again
      // at step 1000 for the walk home.
      actionStep = actionVariant == 1 ? 100 : 30;
    }
  }
  if (actionStep == 30) {
    SetAnimWindow(*this, 169, 169, 20, AnimOnce);
    if (++frameTimer >= 150) actionStep = 1000;
  }
  if (actionStep == 100) {
    const int cell = frameTimer < 40 ? 169 : 172;
    SetAnimWindow(*this, cell, cell, 20, AnimOnce);
    if (++frameTimer >= 180) actionStep = 1000;
  }
  WalkHomeSteps(*this, 1000, 1010);
}

void C_beTokitome::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 169, 169, 20, AnimOnce); break;
    case PoseFainted: SetAnimWindow(*this, 168, 168, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 167, 168, 3, AnimLoop); break;
    default: SetAnimWindow(*this, 165, 166, 12, AnimLoop); break;
  }
}

void C_beTokitome::UpdateCell() { UpdateCellMobEnemy2(*this); }
