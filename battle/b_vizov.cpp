#include "battle/b_vizov.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "battle/atack.h"
#include "battle/b_enemy.h"
#include "battle/b_member_moves.h"
#include "battle/battle_globals.h"
#include "core/assets.h"
#include "battle/battle_setup.h"
#include "core/game_state.h"
#include "core/sound_names.h"
#include "platform/platform.h"

namespace {

// Animation ids of the member base to windows of Vizov's sheet.
struct AnimationRow {
  int first, last, ticks;
  AnimationMode mode;
};
constexpr AnimationRow kAnimations[kMemberAnimationCount] = {
    {257, 258, 30, AnimLoop},      // 0 idle
    {291, 292, 20, AnimLoop},      // 1 ready
    {293, 296, 3, AnimLoop},       // 2 formation walk
    {297, 298, 30, AnimLoop},      // 3 asleep
    {263, 264, 5, AnimOnce},       // 4 hurt
    {304, 305, 5, AnimOnce},       // 5 hurt after a wrong guard
    {301, 301, 20, AnimOnce},      // 6 guard left
    {302, 302, 20, AnimOnce},      // 7 guard down
    {299, 299, 20, AnimOnce},      // 8 guard right
    {300, 300, 20, AnimOnce},      // 9 guard up
    {303, 303, 20, AnimOnce},      // 10 guard action
    {306, 307, 10, AnimLoop},      // 11 raising an item
    {308, 308, 20, AnimOnce},      // 12 using an item
    {265, 265, 20, AnimOnce},      // 13 down
    {268, 268, 20, AnimOnce},      // 14 victory hold
    {309, 309, 20, AnimOnce},      // 15 defending
    {349, 351, 5, AnimPingPong},   // 16 escaping
    {334, 334, 20, AnimOnce},      // 17 failed escape
    {364, 365, 30, AnimOnce},      // 18 first-strike blow
    {411, 412, 20, AnimLoop},      // 19 fainted
    {367, 367, 20, AnimOnce},      // 20 weakened
    {384, 385, 25, AnimLoop},      // 21 pinch
    {386, 387, 2, AnimLoop},       // 22 dazed
    {288, 290, 5, AnimPingPong},   // 23 first-strike run
};

constexpr int kStarNightPictures[57] = {
    1,   9,   32,  35,  42,  66,  68,  73,  133, 139, 169, 225, 233, 236, 258,
    268, 271, 272, 281, 287, 291, 303, 308, 309, 319, 336, 367, 391, 398, 409,
    256, 277, 285, 366, 0,   11,  3,   264, 320, 65,  71,  67,  361, 302, 294,
    130, 131, 137, 363, 301, 351, 350, 295, 192, 195, 203, 193};

constexpr double kWalkSpeed = 8;     // walking to and from an attack
constexpr double kRunSpeed = 6;      // the run of the normal attack
constexpr int kRunSoundFrames = 5;
constexpr int kReadyFrames = 30;
constexpr int kSwingBoxFrame = 3;    // frameTimer before its increment: the 4th frame
constexpr int kSwingFrames = 90;
constexpr double kSwingReach = 38;   // from Vizov to the centre of the swing's box

}  // namespace

C_bVizov::C_bVizov() {
  characterIndex = 0;
  halfX = 12, halfY = 30, halfZ = 8;
  shadowSize = 12, shadowDepth = 6, shadowKind = 1;
  itemOffsetX = -17, itemOffsetY = -14;
  hitPopupOffsetY = 0, healPopupOffsetY = -10;
  name = "bVizov";
  image = g_sheetVizov[257];
  FillStarNightPictures();
  PlaceAtFormation();
}

void C_bVizov::FillStarNightPictures() {
  std::copy(std::begin(kStarNightPictures), std::end(kStarNightPictures), starNightPictures);
}

void C_bVizov::SetAnimation(int id) {
  if (id < 0 || id >= kMemberAnimationCount) return;
  const AnimationRow& a = kAnimations[id];
  SetAnimWindow(*this, a.first, a.last, a.ticks, a.mode);
}

// The run: Vizov crosses the screen (wrapping at the edges) until Action is
// pressed; the swing's box comes on the 4th frame, 38 px ahead of him, and the
// enemy's hit scan scores a touch of its outer end as the best timing.
void C_bVizov::NormalAttack() {
  if (actionStep == 0) {
    SetOut(*this, 32, GetBattleEnemy(targetEnemy)->z);
    depthBias = -30;
    runStepCounter = 0;
    actionStep = 1;
  }
  if (actionStep == 1) {
    if (WalkOut(*this, kWalkSpeed, 5, 288)) {
      frameTimer = 0;
      actionStep = 2;
    }
  }
  if (actionStep == 2) {
    ShowCell(*this, frameTimer < 15 ? 257 : 73);
    if (++frameTimer >= kReadyFrames) {
      runStepCounter = 0;
      actionStep = 3;
    }
  }
  if (actionStep == 3) {
    x += kRunSpeed;
    ShowCell(*this, 73);
    if (++runStepCounter >= kRunSoundFrames) {
      PlaySe(kSeSlash);
      runStepCounter = 0;
    }
    // Out on the right, back in from the left.
    if (x - 100 >= g_cameraX + kFrameWidth) x = g_cameraX - 100;
    if (ButtonPressed(GameButton::Action)) {
      frameTimer = 0;
      PlaySe(kSeSpin);
      actionStep = 4;
    }
  }
  if (actionStep == 4) {
    SetAnimWindow(*this, 74, 76, 3, AnimOnce);
    if (frameTimer == kSwingBoxFrame) PushFront(new C_atack(1, 0, x + kSwingReach, y, z));
    if (++frameTimer >= kSwingFrames) {
      HeadHome(*this);
      actionStep = 5;
    }
  }
  if (actionStep == 5) {
    if (WalkHome(*this, kWalkSpeed, 5, 288)) {
      depthBias = 0;
      battleState = ActionDone;
    }
  }
}

void C_bVizov::UseSkill() {
  switch (skillIndex) {
    case 0: JumpingHeadButt(); break;
    case 1: PoisonAttack(); break;
    case 2: PlayTennis(); break;
    case 3: FakeSurrender(); break;
    case 4: StarNight(); break;
    default: battleState = ActionDone; break;
  }
}

void C_bVizov::NoMeaningPose() { SetAnimWindow(*this, 272, 287, 16, AnimLoop); }

// Two 28-frame loops, one after the other, as long as the poison lasts.
void C_bVizov::PoisonPose() {
  int& count = poisonPoseTimer[0];
  int& stage = poisonPoseTimer[1];
  if (stage == 0) {
    count = 0;
    stage = 1;
  }
  if (stage == 1)
    SetAnimWindow(*this, 320, 326, 4, AnimLoop);
  else
    SetAnimWindow(*this, 327, 333, 4, AnimLoop);
  if (++count > 27) {
    count = 0;
    stage = stage == 1 ? 2 : 1;
  }
}

void C_bVizov::VictoryPose() {
  int& count = victoryTimer[0];
  int& stage = victoryTimer[1];
  if (stage == 0) {
    SetAnimWindow(*this, 266, 267, 3, AnimLoop);
    if (++count >= 60) {
      count = 0;
      stage = 1;
    }
  } else {
    ShowCell(*this, 268);
    if (++count >= 60) battleState = MemberVictoryHold;
  }
}

// --- Moving the others off the court and back (skills 2 and 4) -----------------

namespace {

double FormationXOf(const C_bPlayer& m) {
  const int c = m.characterIndex;
  const int position = c >= 0 && c < kPartySize ? g_battlePosition[c] : -1;
  const int angle = position >= 0 && position <= 3 ? m.positionAngle[position] : 0;
  return std::floor(std::sin(angle * 3.1415926 / 180.0) * 80 + g_formationCenter[0]);
}

}  // namespace

bool C_bVizov::PushOthersLeft() {
  bool still = true;
  for (memberCursor = 1; memberCursor <= 3; ++memberCursor) {
    C_bPlayer* m = GetBattleMember(memberCursor);
    if (m == g_fallbackPlayer || m->targetable != 1) continue;
    if (m->x + m->halfX + 32 > g_cameraX) {
      m->x -= 8;
      still = false;
    }
  }
  return still;
}

bool C_bVizov::WalkEveryoneBack() {
  // Vizov walks back to where the skill found him, in x and depth alike: from
  // the storm's stage he may have to go left, or come forward.
  bool still = true;
  auto stepTo = [&still](double& v, double goal) {
    if (std::fabs(goal - v) > 8) {
      v += goal > v ? 8 : -8;
      still = false;
    } else {
      v = goal;
    }
  };
  formationX = homeX;
  stepTo(x, homeX);
  stepTo(z, homeZ);
  for (memberCursor = 1; memberCursor <= 3; ++memberCursor) {
    C_bPlayer* m = GetBattleMember(memberCursor);
    if (m == g_fallbackPlayer || m->targetable != 1) continue;
    const double goal = FormationXOf(*m);
    if (goal - m->x > 8) {
      m->x += 8;
      still = false;
    } else if (goal > m->x) {
      m->x = goal;
    }
  }
  return still;
}
