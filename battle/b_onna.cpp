#include "battle/b_onna.h"

#include <cmath>

#include "battle/b_enemy.h"
#include "battle/b_guide.h"
#include "battle/b_member_moves.h"
#include "battle/battle_globals.h"
#include "battle/tobidogu.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/sound_names.h"
#include "platform/platform.h"
#include "ui/efect.h"
#include "ui/seni_feedio.h"

namespace {

constexpr double kPi = 3.1415926;
constexpr int kSpecialCostumeEncounter = 145;

// Animation ids of the member base to windows of Vuvevi's sheet; the second
// pair of cells is worn in the special costume.
struct AnimationRow {
  int first, last, ticks;
  AnimationMode mode;
  int costumeFirst, costumeLast;
};
constexpr AnimationRow kAnimations[kMemberAnimationCount] = {
    {257, 258, 40, AnimLoop, 257, 258},      // 0 idle
    {1, 1, 20, AnimOnce, 1, 1},              // 1 ready
    {262, 265, 3, AnimLoop, 262, 265},       // 2 formation walk
    {266, 267, 30, AnimLoop, 266, 267},      // 3 asleep
    {273, 274, 5, AnimOnce, 273, 274},       // 4 hurt
    {275, 276, 5, AnimOnce, 406, 407},       // 5 hurt after a wrong guard
    {270, 270, 20, AnimOnce, 403, 403},      // 6 guard left
    {271, 271, 20, AnimOnce, 404, 404},      // 7 guard down
    {268, 268, 20, AnimOnce, 401, 401},      // 8 guard right
    {269, 269, 20, AnimOnce, 402, 402},      // 9 guard up
    {272, 272, 20, AnimOnce, 405, 405},      // 10 guard action
    {277, 278, 10, AnimLoop, 277, 278},      // 11 raising an item
    {279, 279, 20, AnimOnce, 279, 279},      // 12 using an item
    {280, 280, 20, AnimOnce, 280, 280},      // 13 down
    {295, 295, 20, AnimOnce, 295, 295},      // 14 victory hold
    {284, 284, 20, AnimOnce, 284, 284},      // 15 defending
    {315, 317, 5, AnimPingPong, 315, 317},   // 16 escaping
    {318, 318, 20, AnimOnce, 318, 318},      // 17 failed escape
    {336, 337, 30, AnimOnce, 336, 337},      // 18 first-strike blow
    {386, 387, 20, AnimLoop, 386, 387},      // 19 fainted
    {351, 351, 20, AnimOnce, 351, 351},      // 20 weakened
    {296, 297, 30, AnimLoop, 296, 297},      // 21 pinch
    {257, 258, 40, AnimLoop, 257, 258},      // 22 dazed
    {64, 66, 5, AnimPingPong, 64, 66},       // 23 first-strike run
};

// The victory pose's four stages: the window and its length in frames.
struct VictoryStage {
  int first, last, ticks, frames;
};
constexpr VictoryStage kVictoryStages[4] = {
    {288, 288, 20, 16}, {289, 293, 4, 24}, {294, 294, 20, 24}, {295, 295, 20, 60}};

constexpr double kHomeSpeed = 8;
constexpr int kAimStep = 3;             // degrees a frame
constexpr double kAimSweep = 100;       // pixels either side of the target's depth
constexpr double kAimWindow = 16;       // the hit window in depth, either side

}  // namespace

C_bOnna::C_bOnna() {
  characterIndex = 1;
  halfX = 12, halfY = 29, halfZ = 8;
  shadowSize = 12, shadowDepth = 6, shadowKind = 1;
  itemOffsetX = 18, itemOffsetY = -8;
  hitPopupOffsetY = -10, healPopupOffsetY = -10;
  name = "bOnna";
  image = g_sheetOnna[257];
  ResetGaleCommands();
  specialCostume = g_encounterId == kSpecialCostumeEncounter ? 1 : 0;
  PlaceAtFormation();
}

C_bOnna::~C_bOnna() {
  if (dimmedTrack != kBgmNone) RestoreMusic();
}

void C_bOnna::Update() {
  C_bPlayer::Update();
  // However the quick-draw cut is left (its own end, a state the controller
  // writes over it, Vuvevi knocked out), the music comes back.
  if (dimmedTrack != kBgmNone &&
      (battleState != MemberSkill || skillIndex != 0 || GetStatus(StatHp) <= 0))
    RestoreMusic();
}

void C_bOnna::SetAnimation(int id) {
  if (id < 0 || id >= kMemberAnimationCount) return;
  const AnimationRow& a = kAnimations[id];
  if (specialCostume == 1)
    SetAnimWindow(*this, a.costumeFirst, a.costumeLast, a.ticks, a.mode);
  else
    SetAnimWindow(*this, a.first, a.last, a.ticks, a.mode);
}

void C_bOnna::ResetGaleCommands() {
  for (auto& entry : galeEntries) entry[0] = entry[1] = 0;
  galeEntries[0][0] = 2;
  galeEntries[1][0] = 1;
}

void C_bOnna::DimMusic() {
  if (!IsTrack(g_currentBgm)) return;
  SetSoundVolume(g_bgmVolume / 4, BgmHandle(g_currentBgm));
  dimmedTrack = g_currentBgm;
}

void C_bOnna::RestoreMusic() {
  if (IsTrack(dimmedTrack) && dimmedTrack != g_currentBgm)
    SetSoundVolume(g_bgmVolume, BgmHandle(dimmedTrack));
  dimmedTrack = kBgmNone;
  if (!IsTrack(g_currentBgm)) return;
  SetSoundVolume(g_bgmVolume, BgmHandle(g_currentBgm));
}

// The aimed throw: a hop back, then the aim point sweeps 100 px either side
// of the target's depth, crossing it at 90 and 270 degrees; a press within
// 16 px of it throws, exactly on the crossing for the perfect throw.
void C_bOnna::NormalAttack() {
  if (actionStep == 0) {
    const C_bEnemy* target = GetBattleEnemy(targetEnemy);
    aimTargetX = target->x;
    aimTargetY = target->y;
    aimTargetZ = target->z;
    aimX = target->x;
    aimY = target->y;
    aimZ = 0;
    aimAngle = 0;
    frameTimer = 0;
    walkSteps = 0;
    homeX = x;
    homeY = y;
    homeZ = z;
    speedY = -5;
    PushFront(new C_bGuide(1, this));
    actionStep = 1;
  }
  if (actionStep == 1) {  // the hop back
    x -= 1;
    ShowCell(*this, 67);
    ++walkSteps;
    if (IsOnGround() && speedY >= 0) {
      actionStep = 2;
    } else if (walkSteps > 300) {
      x = homeX;
      y = homeY;
      z = homeZ;
      actionStep = 2;
    }
  }
  if (actionStep == 2) {  // the aim
    ShowCell(*this, 259);
    aimAngle += kAimStep;
    if (aimAngle > 359) aimAngle = 0;
    if (aimAngle == 90 || aimAngle == 270) PlaySe(kSeFire);
    aimZ = aimTargetZ + kAimSweep * std::cos(aimAngle * kPi / 180);
    if (ButtonPressed(GameButton::Action)) {
      if (aimZ < aimTargetZ - kAimWindow || aimZ > aimTargetZ + kAimWindow) {
        PlaySe(kSeDodge);
        throwResult = 0;
      } else if (aimAngle == 90 || aimAngle == 270) {
        PlaySe(kSeThunder);
        SetPowerPercent(150);
        throwResult = 2;
      } else {
        PlaySe(kSeSticky);
        SetPowerPercent(100);
        throwResult = 1;
      }
      actionStep = 3;
    }
  }
  if (actionStep == 3) {  // the throw along the aimed line
    heading = std::atan2(aimZ - z, aimTargetX - x);
    distance = Distance2D(x, aimTargetX, z, aimZ);
    pitch = std::atan2(aimTargetY - y, distance);
    if (throwResult != 0)
      PushFront(new C_tobidogu(1, throwResult, 0, 0, x, y, z, heading, pitch));
    else
      PushFront(new C_efect(kEfectMissedThrow, 0, 0, 0, 0, x, y, z, heading, pitch, 0, 0, 0));
    frameTimer = 0;
    actionStep = 4;
  }
  if (actionStep == 4) {
    ShowCell(*this, throwResult != 0 ? 260 : 261);
    if (++frameTimer >= 120) {
      HeadHome(*this);
      actionStep = 5;
    }
  }
  if (actionStep == 5) {
    if (WalkHome(*this, kHomeSpeed, 5)) battleState = ActionDone;
  }
}

void C_bOnna::UseSkill() {
  switch (skillIndex) {
    case 0: Iaigiri(); break;
    case 1: CutInTwo(); break;
    case 2: ChopUp(); break;
    case 3: GaleCut(); break;
    case 4: LightningCut(); break;
    default: battleState = ActionDone; break;
  }
}

void C_bOnna::NoMeaningPose() { SetAnimWindow(*this, 281, 283, 20, AnimPingPong); }

void C_bOnna::PoisonPose() { ShowCell(*this, 400); }

void C_bOnna::VictoryPose() {
  int& count = victoryTimer[0];
  int& stage = victoryTimer[1];
  if (stage < 0 || stage > 3) stage = 0;
  const VictoryStage& s = kVictoryStages[stage];
  SetAnimWindow(*this, s.first, s.last, s.ticks, AnimOnce);
  if (++count >= s.frames) {
    count = 0;
    if (stage == 3)
      battleState = MemberVictoryHold;
    else
      ++stage;
  }
}
