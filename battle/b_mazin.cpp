// Divarov in battle: the class, the charged punch, the skill dispatcher and
// the poses.
#include "battle/b_mazin.h"

#include <cmath>
#include <iterator>

#include "battle/atack.h"
#include "battle/b_enemy.h"
#include "battle/b_guide.h"
#include "battle/b_member_moves.h"
#include "battle/battle_globals.h"
#include "core/anim_window.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/sound_names.h"
#include "platform/platform.h"

namespace {

// MemberAnimation id -> window of the Divarov sheet.
constexpr AnimWindow kAnimations[kMemberAnimationCount] = {
    {261, 263, 35, AnimPingPong},  // idle
    {0, 2, 20, AnimPingPong},      // ready
    {257, 260, 3, AnimLoop},       // walk
    {264, 265, 30, AnimLoop},      // asleep
    {272, 273, 3, AnimLoop},       // hurt
    {274, 275, 3, AnimLoop},       // hurt after a wrong guard
    {268, 268, 20, AnimOnce},      // guard left
    {269, 269, 20, AnimOnce},      // guard down
    {266, 266, 20, AnimOnce},      // guard right
    {267, 267, 20, AnimOnce},      // guard up
    {270, 270, 20, AnimOnce},      // guard action
    {276, 277, 10, AnimLoop},      // raise item
    {278, 278, 20, AnimOnce},      // use item
    {279, 279, 20, AnimOnce},      // down
    {292, 292, 20, AnimOnce},      // victory hold
    {293, 293, 20, AnimOnce},      // defend
    {192, 194, 5, AnimPingPong},   // escape
    {280, 280, 20, AnimOnce},      // escape failed
    {71, 72, 30, AnimOnce},        // first strike blow
    {316, 317, 20, AnimLoop},      // fainted
    {315, 315, 20, AnimOnce},      // weak
    {346, 346, 20, AnimOnce},      // pinch
    {318, 319, 2, AnimLoop},       // dazed
    {64, 66, 5, AnimPingPong},     // first strike run
};

// The no-meaning pose: seven stages, each a window for a number of frames.
struct PoseStage {
  AnimWindow window;
  int length;
};
// NoMeaningPose plays these in order and wraps to the first. A stage lasts its length plus one
// frame, because the count moves on only once it passes the length, so the seven stages (260
// frames of lengths) take 267 frames a cycle.
constexpr PoseStage kNoMeaningStages[] = {
    {{281, 282, 30, AnimLoop}, 120}, {{283, 283, 20, AnimOnce}, 20},
    {{285, 285, 20, AnimOnce}, 20},  {{284, 284, 10, AnimOnce}, 10},
    {{285, 285, 10, AnimOnce}, 20},  {{284, 284, 10, AnimOnce}, 10},
    {{285, 285, 10, AnimOnce}, 60},
};
constexpr int kNoMeaningStageCount = static_cast<int>(std::size(kNoMeaningStages));

// The roulette's sector names, Japanese then English.
constexpr const char* kOutcomeNames[2][16] = {
    {"アイテムプレゼント", "ファイナルスターメテオ", "けいけんち２倍", "しげきがほしい", "当たり",
     "パワーアップしたっぽくなる", "絶好調な校長", "たわし", "味方全員回復", "たわし", "お金２倍",
     "ねむらせおんぱ", "ビタミンＤをうばう", "コマーシャル", "めっちゃこわいおばけ", "ていでん"},
    {"ＧｅｔＩｔｅｍ", "Ｍｅｔｅｏｒ", "ＥＸＰ×２", "Ｅｘｃｉｔｉｎｇ", "Ｈａｐｐｙ",
     "ＰｏｗｅｒＵｐ？", "Ｐｒｉｎｃｉｐａｌ", "Ｓｃｒｕｂｂｅｒ", "ＡｌｌＯＫ！", "Ｓｃｒｕｂｂｅｒ",
     "Ｍｏｎｅｙ×２", "Ｈｙｐｎｏｓｉｓ", "ＶｉｔａｍｉｎＤ", "ＣＭ", "Ｇｏａｓｔ",
     "ＰｏｗｅｒＯｕｔａｇｅ"},
};

// The charged punch.
constexpr int kMeterFull = 96;
constexpr int kMeterHoldFrames = 2;  // the full meter rests this many frames after the one it fills
// Released below 48 the punch gets 50 percent power, from 48 to 95 it gets 100, and at exactly 96
// it gets 150. A meter that ran past 96 is clamped back to 96 but, with notOvercharged at 0, gives
// 100.
constexpr int kMeterHalf = 48;       // below it the punch is a weak one
constexpr int kPunchReach = 56;
constexpr double kWalkSpeed = 6;
constexpr int kFollowThroughFrames = 90;

}  // namespace

// Sets this character's body, shadow, popup and item offsets, fills the per-instance roulette
// names and wave rings, then shows cell 65 at the formation spot.
C_bMazin::C_bMazin() {
  halfX = 24, halfY = 39, halfZ = 16;
  characterIndex = 2;
  shadowKind = 1, shadowSize = 24, shadowDepth = 12;
  hitPopupOffsetY = -20, healPopupOffsetY = -20;
  itemOffsetX = -30, itemOffsetY = -30;
  name = "bMazin";
  for (int language = 0; language < 2; ++language)
    for (int sector = 0; sector < 16; ++sector)
      outcomeNames[language][sector] = kOutcomeNames[language][sector];
  InitWaveRings();
  image = g_sheetMazin[65];
  PlaceAtFormation();
}

// Ring i starts at radius 8*i, so the 128 rings span 0 to 1016 in even steps and alternate magenta
// and blue; the hypnosis outcome grows them from here.
void C_bMazin::InitWaveRings() {
  for (int i = 0; i < 128; ++i) {
    waveRings[i][0] = 8 * i;
    waveRings[i][1] = i % 2 == 0 ? PackColor(255, 0, 255) : PackColor(0, 0, 255);
  }
}

std::string C_bMazin::OutcomeName(int sector) const {
  if (g_language < 0 || g_language > 1 || sector < 0 || sector > 15) return "";
  return outcomeNames[g_language][sector];
}

void C_bMazin::SetAnimation(int animationId) {
  SetMemberAnimation(*this, kAnimations, animationId);
}

void C_bMazin::PoisonPose() { SetAnimWindow(*this, 294, 294, 30, AnimOnce); }

// noMeaningTimer keeps the frame count in [0] and the stage in [1]; a stage outside the table is
// reset to 0 before it indexes it.
void C_bMazin::NoMeaningPose() {
  int& count = noMeaningTimer[0];
  int& stage = noMeaningTimer[1];
  if (stage < 0 || stage >= kNoMeaningStageCount) stage = 0;
  const PoseStage& s = kNoMeaningStages[stage];
  SetAnimWindow(*this, s.window);
  if (++count > s.length) {
    count = 0;
    stage = (stage + 1) % kNoMeaningStageCount;
  }
}

// Stage 0 plays cells 288 to 291 for exactly 60 frames; stage 1 holds cell 292 and, once its count
// reaches 60, hands over by setting MemberVictoryHold.
void C_bMazin::VictoryPose() {
  int& count = victoryTimer[0];
  int& stage = victoryTimer[1];
  if (stage == 0) {
    SetAnimWindow(*this, 288, 291, 14, AnimOnce);
    if (++count >= 60) {
      count = 0;
      stage = 1;
    }
  } else {
    ShowCell(*this, 292);
    if (++count >= 60) battleState = MemberVictoryHold;
  }
}

// Steps: 0 aims at the target, 1 walks out, 2 charges, 3 strikes, 4 holds the follow-through, 5
// walks home and ends the action.
void C_bMazin::NormalAttack() {
  switch (actionStep) {
    case 0: {
      const C_bEnemy* target = GetBattleEnemy(targetEnemy);
      // The walk target is 64 pixels short of the enemy in x and 8 less in z.
      SetOut(*this, target->x - 64, target->z - 8);
      chargeOriginX = x;
      chargeMeter = charging = fullHold = fullHoldFrames = 0;
      chargeShakeTick = chargeSoundTick = 0;
      notOvercharged = 1;
      chargeShakeStep = 1;
      chargeShakeSize = 1;
      actionStep = 1;
      break;
    }
    case 1:
      if (WalkOut(*this, kWalkSpeed, 8)) {
        // The origin is taken again where the walk stopped, since the shake is drawn around it and
        // step 3 puts him back on it.
        chargeOriginX = x;
        frameTimer = 0;
        g_liveObjectList.push_front(new C_bGuide(2, this));
        actionStep = 2;
      }
      break;
    case 2:
      ShowCell(*this, 71);
      // Charging latches on the first Action press; until then the meter stays at 0 and this step
      // only shows cell 71.
      if (charging == 0 && ButtonPressed(GameButton::Action)) charging = 1;
      if (charging == 1) {
        // Divarov trembles harder as the meter fills.
        x = chargeOriginX + chargeShakeStep;
        // Every 3 frames the offset flips side with the current size, 2 from meter 32 and 3 from
        // 64; at meter 40 he alternates between origin-2 and origin+2.
        if (++chargeShakeTick >= 3) {
          if (chargeMeter >= 64)
            chargeShakeSize = 3;
          else if (chargeMeter >= 32)
            chargeShakeSize = 2;
          chargeShakeStep = chargeShakeStep > 0 ? -chargeShakeSize : chargeShakeSize;
          chargeShakeTick = 0;
        }
        if (++chargeSoundTick >= 8) {
          PlaySe(kSeCharge);
          chargeSoundTick = 0;
        }
        // Trace: the frame the meter reaches 96 sets fullHold; the next two frames count
        // fullHoldFrames to 2 and clear it; the frame after raises the meter to 97, which ends the
        // charge overcharged. Release thus hits exactly 96 on three frames.
        if (fullHold == 1) {
          if (++fullHoldFrames >= kMeterHoldFrames) fullHold = 0;
        } else if (++chargeMeter == kMeterFull) {
          fullHoldFrames = 0;
          fullHold = 1;
        }
        if (chargeMeter > kMeterFull) {
          chargeMeter = kMeterFull;
          notOvercharged = 0;
          actionStep = 3;
        } else if (!ButtonHeld(GameButton::Action)) {
          actionStep = 3;
        }
      }
      break;
    case 3: {
      // Removes the shake offset so the hit is placed from the spot where the charge began.
      x = chargeOriginX;
      int power = 100;
      if (notOvercharged != 0) {
        if (chargeMeter == kMeterFull)
          power = 150;
        else if (chargeMeter < kMeterHalf)
          power = 50;
      }
      SetPowerPercent(power);
      // The hit box is created 56 pixels ahead of him at his own y and z, right after its power
      // percent is set.
      g_liveObjectList.push_front(new C_atack(2, 0, x + kPunchReach, y, z));
      frameTimer = 0;
      actionStep = 4;
      break;
    }
    case 4:
      ShowCell(*this, 72);
      if (++frameTimer >= kFollowThroughFrames) {
        HeadHome(*this);
        actionStep = 5;
      }
      break;
    case 5:
      if (WalkHome(*this, kWalkSpeed, 8, 192)) battleState = ActionDone;
      break;
    default:
      break;
  }
}

// Any skillIndex outside 0 to 4 ends the action at once.
void C_bMazin::UseSkill() {
  switch (skillIndex) {
    case 0: EatLettuce(); break;
    case 1: PressAttack(); break;
    case 2: BakeOnigiri(); break;
    case 3: WonderRoulette(); break;
    case 4: Tackle(); break;
    default: battleState = ActionDone; break;
  }
}
