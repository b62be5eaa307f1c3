#include "enemies/be_supana.h"

#include "battle/b_player.h"
#include "core/assets.h"
#include "core/helpers.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr int kBulletSpanner = 27;
constexpr double kStandOff = 100;  // right of the member
constexpr double kWalkSpeed = 5;
constexpr int kThrows = 2;
constexpr int kCellsPerThrow = 4;  // the second throw's cells follow the first's
constexpr int kReleaseFrame = 39;  // of the 40-frame wind-up
// By the card drawn: the throw's direction and its wind-up cell's offset.
constexpr int kDirections[3] = {FromRight, FromAbove, FromLeft};
constexpr int kWindUpOffset[3] = {2, 0, 1};
}  // namespace

C_beSupana::C_beSupana() { ApplyEnemyStats(*this, "beSupana"); }

// After the first throw the second begins: a step entered from a later one
// still runs in the frame it is entered.
void C_beSupana::ActSteps() {
  if (actionStep == 0) {
    const C_bPlayer* m = TargetMemberOf(*this);
    SetOffToward(*this, m->x + kStandOff, m->z);
    throwsDone = 0;
    walkSteps = 0;
    actionStep = 10;
  }
  WalkThenPause(*this, kWalkSpeed);
  const int first = 300 + kCellsPerThrow * throwsDone;
  if (actionStep == 30) {
    const int card = DrawFromDeck(directionDeck, this, 3);
    actionVariant = card >= 0 && card < 3 ? card : 0;
    attackDirection = kDirections[actionVariant];
    PlaySe(kSePunch);
    actionStep = 50;
  }
  if (actionStep == 50) {
    const int cell = first + kWindUpOffset[actionVariant];
    SetAnimWindow(*this, cell, cell, 20, AnimOnce);
    if (++frameTimer == kReleaseFrame)
      FireBullet(*this, kBulletSpanner, attackDirection, attackTarget, x - 8, y - 8, z);
    if (frameTimer >= 40) {
      PlaySe(kSeThrow);
      frameTimer = 0;
      actionStep = 60;
    }
  }
  if (actionStep == 60) {
    SetAnimWindow(*this, first + 3, first + 3, 20, AnimOnce);
    if (++frameTimer >= 30) {
      frameTimer = 0;
      actionStep = ++throwsDone < kThrows ? 30 : 70;
    }
  }
  if (actionStep == 70) {
    SetAnimWindow(*this, 307, 307, 20, AnimOnce);
    if (++frameTimer >= 90) actionStep = 90;
  }
  WalkHomeSteps(*this, 90, 100);
}

void C_beSupana::SetPose(int pose) {
  SetPoseWindow(*this, pose,
                {{292, 292, 20, AnimOnce}, {308, 309, 3, AnimLoop}, {308, 308, 20, AnimOnce},
                 {291, 293, 20, AnimPingPong}});
}

void C_beSupana::UpdateCell() { UpdateCellMobEnemy2(*this); }
