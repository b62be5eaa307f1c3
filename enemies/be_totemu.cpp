/*
 * Runs the totem pole's attack. After 60 frames it turns gravity off and rises kRiseStep per frame
 * until it is above the view, then waits 30 frames. It drops three totem projectiles through
 * DropTotems and waits 330 frames for them to act. It then falls at the same rate to the floor and
 * ends the action at its saved height. Its shadow is hidden while it is up.
 */
#include "enemies/be_totemu.h"

#include <utility>

#include "battle/b_player.h"
#include "battle/battle_globals.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/obj.h"
#include "core/screen_coords.h"
#include "enemies/be_tama.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_stats.h"
#include "platform/platform.h"

namespace {
constexpr int kBulletTotem = 18;
constexpr double kDropHeight = 364, kRiseStep = 12;
constexpr double kBeside = 24;  // gap between a totem and its character
constexpr int kRiseLimit = 300, kFallLimit = 600;
}  // namespace

C_beTotemu::C_beTotemu() {
  ApplyEnemyStats(*this, "beTotemu");
  // These two cells are the list that SetAnimWindowList steps through, by index 0 and 1, for the
  // hurt pose.
  animFrames[0] = 567;
  animFrames[1] = 573;
}

// Three characters in a random order, the target always among them; the
// totem of the j-th falls beside it on the side of its battle position and
// runs after the others that come before it.
void C_beTotemu::DropTotems() {
  int order[4];
  ShuffleDeck(4, this, order);
  // Only the first three shuffled characters get totems, so a target that landed in the fourth
  // slot is swapped into the slot that RandomUpTo(2) picks.
  if (order[3] == attackTarget) std::swap(order[3], order[RandomUpTo(2)]);
  for (int j = 0; j < 3; ++j) {
    const int m = order[j];
    const C_bPlayer* c = GetBattleMember(m);
    // Position 2 places the totem to the right, 3 in front and 0 to the left. Position 1 and any
    // out-of-range character (read as -1) fall to the default: behind the character, thrown
    // FromBehind. For example, a character at x 300 with halfX 30 at position 2 gets bx 354.
    const int p = m >= 0 && m < kPartySize ? g_battlePosition[m] : -1;
    int direction = FromBehind;
    double bx = c->x, bz = c->z + c->halfZ + kBeside;
    if (p == 2) {
      direction = FromRight;
      bx = c->x + c->halfX + kBeside;
      bz = c->z;
    } else if (p == 3) {
      direction = FromFront;
      bz = c->z - c->halfZ - kBeside;
    } else if (p == 0) {
      direction = FromLeft;
      bx = c->x - c->halfX - kBeside;
      bz = c->z;
    }
    // The totem starts at the pole's own y, which at step 50 is aimY, high above the view.
    SpawnObject(new C_beTama(kBulletTotem, direction, m, j, 0, 0, 0, 0, bx, y, bz, stats, 0, 0,
                             0, 0, 0),
                ListEnd::Front);
  }
}

void C_beTotemu::Act() {
  if (actionStep == 0) {
    homeX = x;
    homeY = y;
    homeZ = z;
    aimY = y - kDropHeight;
    actionStep = 10;
  }
  if (actionStep == 10 && ++frameTimer >= 60) {
    walkSteps = 0;
    gravityOn = 0;
    actionStep = 20;
  }
  if (actionStep == 20) {
    y -= kRiseStep;
    // The rise stops once the screen y is above -64 or after 300 steps. It then snaps to aimY,
    // kDropHeight above home, so the height the totems drop from does not depend on where the rise
    // stopped.
    if (ScreenY(y, z) < -64 || ++walkSteps > kRiseLimit) {
      y = aimY;
      frameTimer = 0;
      castsShadow = 0;
      actionStep = 30;
    }
  }
  if (actionStep == 30 && ++frameTimer >= 30) {
    walkSteps = 0;
    actionStep = 50;
  }
  if (actionStep == 50) {
    DropTotems();
    frameTimer = 0;
    actionStep = 60;
  }
  if (actionStep == 60 && ++frameTimer >= 330) {
    walkSteps = 0;
    castsShadow = 1;
    actionStep = 70;
  }
  if (actionStep == 70) {
    y += kRiseStep;
    // The fall stops at the floor line or after 600 steps, and y is set back to homeY whichever
    // ended it.
    if (y >= FloorLine() - 1 || ++walkSteps > kFallLimit) {
      gravityOn = 1;
      y = homeY;
      frameTimer = 0;
      actionStep = 80;
    }
  }
  if (actionStep == 80 && ++frameTimer >= 30) {
    gravityOn = 1;
    // The pole never moved in x or z, so the action ends by setting battleState directly, with no
    // walk home.
    battleState = ActionDone;
  }
}

void C_beTotemu::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 567, 567, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindowList(*this, 0, 1, 3, AnimLoop); break;
    case PoseFainted: SetAnimWindow(*this, 573, 573, 20, AnimOnce); break;
    default: SetAnimWindow(*this, 567, 568, 20, AnimPingPong); break;
  }
}

void C_beTotemu::UpdateCell() { UpdateCellMobEnemyFrameList(*this); }
