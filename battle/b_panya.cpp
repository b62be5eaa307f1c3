// Rizori in battle: the class, the rolling-pin draw, the skill dispatcher and
// the poses.
#include "battle/b_panya.h"

#include <cmath>

#include "battle/atack.h"
#include "battle/b_enemy.h"
#include "battle/b_member_moves.h"
#include "battle/battle_globals.h"
#include "core/anim_window.h"
#include "core/assets.h"
#include "core/input.h"
#include "core/sound_names.h"
#include "platform/platform.h"

namespace {

// MemberAnimation id -> window of the Rizori sheet.
constexpr AnimWindow kAnimations[kMemberAnimationCount] = {
    {261, 262, 25, AnimLoop},      // idle
    {277, 278, 20, AnimLoop},      // ready
    {257, 260, 3, AnimLoop},       // walk
    {335, 335, 20, AnimOnce},      // asleep
    {270, 271, 5, AnimOnce},       // hurt
    {272, 273, 5, AnimOnce},       // hurt after a wrong guard
    {267, 267, 20, AnimOnce},      // guard left
    {268, 268, 20, AnimOnce},      // guard down
    {265, 265, 20, AnimOnce},      // guard right
    {266, 266, 20, AnimOnce},      // guard up
    {269, 269, 20, AnimOnce},      // guard action
    {274, 275, 10, AnimLoop},      // raise item
    {276, 276, 20, AnimOnce},      // use item
    {279, 279, 20, AnimOnce},      // down
    {303, 303, 20, AnimOnce},      // victory hold
    {304, 304, 20, AnimOnce},      // defend
    {192, 194, 5, AnimPingPong},   // escape
    {314, 314, 20, AnimOnce},      // escape failed
    {320, 321, 30, AnimOnce},      // first strike blow
    {330, 331, 20, AnimLoop},      // fainted
    {319, 319, 20, AnimOnce},      // weak
    {333, 334, 5, AnimLoop},       // pinch
    {359, 360, 2, AnimLoop},       // dazed
    {257, 260, 3, AnimLoop},       // first strike run
};

// The bag's items: 0 the rolling pin, then three that are no weapon.
constexpr int kItemCells[4] = {288, 290, 292, 294};  // shown; the follow-through is the next cell
constexpr int kRummageFrames = 29;  // the next item comes once the count passes this
constexpr int kShowFrames = 30;     // a press is taken while the count is below this
constexpr int kBestPressFrames = 15;
constexpr double kWalkSpeed = 6;
constexpr int kBlowReach = 42;
constexpr int kFollowThroughFrames = 90;

}  // namespace

C_bPanya::C_bPanya() {
  halfX = 12, halfY = 36, halfZ = 8;
  characterIndex = 3;
  shadowKind = 1, shadowSize = 12, shadowDepth = 6;
  hitPopupOffsetY = -12, healPopupOffsetY = -12;
  itemOffsetX = -15, itemOffsetY = -15;
  name = "bPanya";
  image = g_sheetPanya[65];
  PlaceAtFormation();
}

void C_bPanya::SetAnimation(int animationId) {
  SetMemberAnimation(*this, kAnimations, animationId);
}

void C_bPanya::PoisonPose() { SetAnimWindow(*this, 305, 306, 16, AnimLoop); }

void C_bPanya::NoMeaningPose() {
  int& count = noMeaningTimer[0];
  int& stage = noMeaningTimer[1];
  if (stage == 0)
    SetAnimWindow(*this, 384, 386, 3, AnimPingPong);
  else
    SetAnimWindow(*this, 387, 389, 3, AnimPingPong);
  if (++count > 89) {
    count = 0;
    stage = stage == 0 ? 1 : 0;
  }
}

void C_bPanya::VictoryPose() {
  int& count = victoryTimer[0];
  int& stage = victoryTimer[1];
  if (stage == 0) {
    SetAnimWindow(*this, 300, 302, 12, AnimOnce);
    if (++count >= 60) {
      count = 0;
      stage = 1;
    }
  } else {
    ShowCell(*this, 303);
    if (++count >= 60) battleState = MemberVictoryHold;
  }
}

void C_bPanya::NormalAttack() {
  switch (actionStep) {
    case 0: {
      const C_bEnemy* target = GetBattleEnemy(targetEnemy);
      SetOut(*this, target->x - 48, target->z - 8);
      itemRound = 0;
      shownItem = 0;
      actionStep = 1;
      break;
    }
    case 1:
      if (WalkOut(*this, kWalkSpeed, 8)) {
        frameTimer = 0;
        actionStep = 2;
      }
      break;
    case 2:
      // A draw without repeats of the four items.
      for (int i = 0; i < 4; ++i) itemOrder[i] = itemPool[i] = i;
      for (int i = 0; i < 4; ++i) {
        const int k = RandomUpTo(3 - i);
        itemOrder[i] = itemPool[k];
        for (int j = k; j < 3 - i; ++j) itemPool[j] = itemPool[j + 1];
      }
      actionStep = 3;
      break;
    case 3:
      SetAnimWindow(*this, 286, 287, 8, AnimLoop);  // rummaging in the bag
      if (++frameTimer > kRummageFrames) {
        frameTimer = 0;
        shownItem = itemRound >= 0 && itemRound <= 3 ? itemOrder[itemRound] : 0;
        PlaySe(kSeClatter);
        actionStep = 4;
      }
      break;
    case 4:
      ++frameTimer;
      ShowCell(*this, kItemCells[shownItem & 3]);
      if (frameTimer < kShowFrames && ButtonPressed(GameButton::Action)) {
        if (shownItem == 0) {
          PlaySe(kSeSpin);
          SetPowerPercent(frameTimer <= kBestPressFrames ? 150 : 100);
          g_liveObjectList.push_front(new C_atack(3, 0, x + kBlowReach, y, z));
        } else {
          PlaySe(kSeDodge);
        }
        frameTimer = 0;
        actionStep = 5;
      } else if (frameTimer >= kShowFrames) {
        frameTimer = 0;
        if (++itemRound < 4) {
          actionStep = 3;
        } else {
          itemRound = 0;
          actionStep = 2;
        }
      }
      break;
    case 5:
      ShowCell(*this, kItemCells[shownItem & 3] + 1);
      if (++frameTimer >= kFollowThroughFrames) {
        HeadHome(*this);
        actionStep = 6;
      }
      break;
    case 6:
      if (WalkHome(*this, kWalkSpeed, 8, 192)) battleState = ActionDone;
      break;
    default:
      break;
  }
}

void C_bPanya::UseSkill() {
  switch (skillIndex) {
    case 0: ShootPistol(); break;
    case 1: ThrowDynamite(); break;
    case 2: SleepingPill(); break;
    case 3: ShootBazooka(); break;
    case 4: ShootMissile(); break;
    default: battleState = ActionDone; break;
  }
}
