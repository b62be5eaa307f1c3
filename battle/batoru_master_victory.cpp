// The controller's end of a battle: victory with fanfare and poses, the reward
// window that pays experience and money, the level-up display that raises the
// members one level at a time, and the defeat that leads to the game-over map.
#include <algorithm>

#include "battle/b_enemy.h"
#include "battle/b_player.h"
#include "battle/batoru_master.h"
#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/input.h"
#include "core/map_ids.h"
#include "core/master_access.h"
#include "core/numeric.h"
#include "core/party_table.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "platform/platform.h"
#include "ui/seni_feedio.h"

namespace {

constexpr int kNoExpPiece = 86;   // worn in the pot slot: no experience
constexpr int kGamblePiece = 88;  // worn in the chest slot: the money gamble

// Level-up layout by member: portrait y, shadow cell, first pose cell.
constexpr double kPortraitY[4] = {30, 30, 39, 36};
constexpr int kPortraitShadow[4] = {12, 12, 23, 12};
// All three tables are indexed by member 0 to 3 and read in LevelUpStep state 200. The per-frame
// pose animation then overwrites levelUpPoseCell.
constexpr int kFirstPoseCell[4] = {266, 288, 288, 300};

// Returns 0 for any level outside 0 to 99, so asking for the row above level 99 yields 0.
int LevelRowStat(const PartyRecord& r, int level, int stat) {
  if (level < 0 || level > 99) return 0;
  return r.levelRows[level][stat];
}

}  // namespace

// Draw 0 halves the money with integer division, so 101 becomes 50. Any other draw doubles it
// through AddClamped with the int limits.
int GambledMoney(int money, int draw) {
  if (draw == 0) return money / 2;
  return AddClamped(money, money, INT_MIN, INT_MAX);
}

void C_batoruMaster::PhaseVictoryStep() {
  // The steps run in order: stop the music, wait 40 frames, play the fanfare, set every member's
  // battleState to 20100, then wait 180 frames before setting up the rewards.
  switch (victoryStep) {
    case 0:
      victoryTimer = 0;
      g_battleOver = 1;
      StopBgm();
      victoryStep = 1;
      break;
    case 1:
      if (++victoryTimer >= 40) {
        PlaySe(kSeVictory);
        victoryTimer = 0;
        victoryStep = 2;
      }
      break;
    case 2:
      for (int c = 0; c < 4; ++c) GetBattleMember(c)->battleState = 20100;
      victoryStep = 3;
      break;
    case 3:
      if (++victoryTimer >= 180) victoryStep = 4;
      break;
    case 4: {
      PlayBgm(kBgmResult);
      rewardWindowX = 256;
      rewardWindowY = -32;
      rewardStep = 0;
      // The product is formed in long long before it goes to AddClamped with the int limits. A
      // large total times a factor therefore does not wrap in int.
      g_battleExpWon = AddClamped(0, static_cast<long long>(g_battleExpWon) * g_battleExpFactor,
                                  INT_MIN, INT_MAX);
      g_battleMoneyWon = AddClamped(
          0, static_cast<long long>(g_battleMoneyWon) * g_battleMoneyFactor, INT_MIN, INT_MAX);
      // The factors go back to 1 so the next battle starts unmultiplied.
      g_battleExpFactor = 1;
      g_battleMoneyFactor = 1;
      moneyGamble = -1;
      // Only the first party member wearing kGamblePiece triggers a draw; the break stops a second
      // wearer from gambling again. moneyGamble stays -1 when nobody gambles.
      for (int c = 0; c < 4; ++c) {
        if (g_partyMembership[c] != 1 || GetPartyRecord(c).equipped[SlotChest] != kGamblePiece)
          continue;
        moneyGamble = RandomUpTo(1);
        g_battleMoneyWon = GambledMoney(g_battleMoneyWon, moneyGamble);
        break;
      }
      // The shown figures are taken after the factors and the gamble are applied.
      expShown = g_battleExpWon;
      moneyShown = g_battleMoneyWon;
      victoryStep = 5;
      phase = PhaseReward;
      break;
    }
  }
}

void C_batoruMaster::PhaseRewardStep() {
  switch (rewardStep) {
    case 0:
      // The window slides down from -32 at 8 a frame. It passes 144 on the 23rd frame and is
      // clamped there.
      rewardWindowY += 8;
      if (rewardWindowY > 144) {
        rewardWindowY = 144;
        rewardStep = 1;
      }
      break;
    case 1:
      if (ButtonPressed(GameButton::Action)) rewardStep = 2;
      break;
    case 2:
      // Experience goes to each party member not wearing kNoExpPiece in the pot slot; money is
      // added once. The winnings are zeroed so they cannot be paid twice. The fallthrough runs
      // step 3 in the same frame.
      for (int c = 0; c < 4; ++c) {
        if (g_partyMembership[c] != 1) continue;
        if (GetPartyRecord(c).equipped[SlotPot] == kNoExpPiece) continue;
        AddPartyStatus(c, PartyExp, g_battleExpWon);
      }
      AddMoney(g_battleMoneyWon);
      g_battleExpWon = 0;
      g_battleMoneyWon = 0;
      rewardStep = 3;
      [[fallthrough]];
    case 3:
      if (g_difficulty == 0 && g_slotClearRate < 100) g_assistUsed = 1;
      if (helpUsed && g_eventFlags[kFlagBattleHelpSeen] == 0) g_eventFlags[kFlagBattleHelpSeen] = 1;
      levelUpState = 0;
      phase = PhaseLevelUp;
      rewardStep = 4;
      break;
  }
}

// State 0 looks for the first party member whose experience reaches the next level. If none is
// found, it leaves the battle once. Otherwise states 100 to 900 fade in, count up the stat gains,
// raise the level by one and teach skills, then return to 0. A member owed several levels
// therefore goes round once per level.
void C_batoruMaster::LevelUpStep() {
  switch (levelUpState) {
    case 0: {
      levelUpBannerScale = 10;
      levelUpShade = 0;
      levelUpTimer = 0;
      levelUpScroll = 0;
      levelUpSubStep = 0;
      buttonIconShown = 0;
      levelUpCandidate = -1;
      for (int c = 0; c < 4; ++c) {
        if (g_partyMembership[c] != 1) continue;
        const PartyRecord r = GetPartyRecord(c);
        // Level 99 is the cap. A member at level 5 qualifies once exp reaches ExpForLevel(6).
        if (r.level + 1 < 100 && r.exp >= ExpForLevel(r.level + 1)) {
          levelUpCandidate = c;
          break;
        }
      }
      if (levelUpCandidate >= 0) {
        levelUpState = 100;
      } else {
        if (!battleLeft) {
          g_battleResult = 1;
          LeaveBattle();
          battleLeft = 1;
        }
        levelUpState = 99999;
      }
      break;
    }
    case 100:
      levelUpShade += 5;
      // The shade rises 5 a frame and reaches 255 after 51 frames.
      if (levelUpShade > 254) {
        levelUpShade = 255;
        levelUpState = 200;
      }
      break;
    case 200: {
      if (++levelUpTimer < 30) break;
      levelUpBannerScale = 0.4;
      levelUpLightY[0] = levelUpLightY[1] = 192;
      levelUpLightDir[0] = 1;
      levelUpLightDir[1] = -1;
      confettiOn = 1;
      levelUpMember = levelUpCandidate;
      levelUpPoseStep = levelUpPoseTimer = 0;
      levelUpShade = 0;
      newSkillShown = 0;
      const PartyRecord r = GetPartyRecord(levelUpMember);
      levelUpOldLevel = r.level;
      ClearConfetti();
      for (int i = 0; i < 5; ++i) {
        levelUpStats[i] = LevelRowStat(r, r.level, i);
        // The first five entries hold the current row and the next five hold the gain to the next
        // row. Rows of 40 and 43 give a shown 40 and a gain of 3.
        levelUpStats[5 + i] = LevelRowStat(r, r.level + 1, i) - LevelRowStat(r, r.level, i);
        if (r.level + 1 > 99) levelUpStats[5 + i] = 0;
      }
      // The clamp keeps the layout tables indexed within their four entries.
      const int m = std::clamp(levelUpMember, 0, 3);
      levelUpPortraitY = kPortraitY[m];
      levelUpPortraitA = kPortraitShadow[m];
      levelUpPoseCell = kFirstPoseCell[m];
      levelUpTimer = 0;
      levelUpState = 300;
      break;
    }
    case 300:
      if (levelUpSubStep == 0) {
        // The banner grows from 0.4 to 1 in steps of 0.1, holds for 60 frames, plays the sounds,
        // then grows by 0.25 a frame up to 10.
        levelUpBannerScale += 0.1;
        if (levelUpBannerScale >= 1) {
          levelUpBannerScale = 1;
          levelUpTimer = 0;
          levelUpSubStep = 1;
        }
      } else if (levelUpSubStep == 1) {
        if (++levelUpTimer >= 60) {
          PlaySe(kSeOneUp);
          PlaySe(kSeCheer);
          levelUpSubStep = 2;
        }
      } else {
        levelUpBannerScale += 0.25;
        if (levelUpBannerScale >= 10) {
          levelUpBannerScale = 10;
          levelUpSubStep = 0;
          levelUpTimer = 0;
          levelUpState = 400;
        }
      }
      break;
    case 400:
      if (!buttonIconShown) {
        if (++levelUpTimer >= 60) {
          buttonIconShown = 1;
          buttonIcon = SheetCell(Sheet::EnemySmall, 21);
          buttonIconPhase = 0;
          buttonIconTimer = 0;
        }
      } else if (ButtonPressed(GameButton::Action)) {
        // Setting the timer to 3 makes the first stat tick happen on the very next call.
        levelUpTimer = 3;
        buttonIconShown = 0;
        levelUpStatIndex = 0;
        levelUpState = 500;
      }
      break;
    case 500:
      // Every 3 frames one point moves from the gain to the shown stat, so a gain of 3 takes 9
      // frames.
      if (++levelUpTimer < 3) break;
      levelUpTimer = 0;
      if (levelUpStatIndex > 4) {
        levelUpState = 600;
        break;
      }
      // Zero gains are skipped within one tick and play no sound. Running past the fifth stat goes
      // straight to 600.
      if (levelUpStats[5 + levelUpStatIndex] == 0) {
        ++levelUpStatIndex;
        while (levelUpStatIndex <= 4 && levelUpStats[5 + levelUpStatIndex] == 0) ++levelUpStatIndex;
        if (levelUpStatIndex > 4) levelUpState = 600;
      } else {
        // A gain can be negative in a malformed level row: count it down to 0 either way.
        const int sign = levelUpStats[5 + levelUpStatIndex] > 0 ? 1 : -1;
        levelUpStats[5 + levelUpStatIndex] -= sign;
        levelUpStats[levelUpStatIndex] += sign;
        PlaySe(kSeGong);
      }
      break;
    case 600:
      // The level rises only after the display. State 0 then re-checks experience against the new
      // level.
      AddPartyStatus(levelUpMember, PartyLevel, 1);
      levelUpTimer = 0;
      levelUpState = 700;
      break;
    case 700:
      if (++levelUpTimer >= 30) {
        buttonIconShown = 1;
        buttonIcon = SheetCell(Sheet::EnemySmall, 21);
        buttonIconTimer = 0;
        levelUpState = 800;
      }
      break;
    case 800:
      if (ButtonPressed(GameButton::Action)) {
        const int level = GetPartyRecord(levelUpMember).level;
        bool learned = false;
        // Each of the five skill slots whose learnLevel equals the new level, and which is not yet
        // learned, becomes learned.
        for (int s = 0; s < 5; ++s) {
          const SkillRecord skill = GetSkillRecord(levelUpMember, s, this);
          if (skill.learnLevel >= 0 && skill.learnLevel <= 99 && skill.learnLevel == level &&
              skill.learned == 0) {
            SetSkillLearned(levelUpMember, s, 1);
            learned = true;
          }
        }
        if (learned) {
          newSkillShown = 1;
          PlaySe(kSeMemberSwitch);
          levelUpState = 900;
        } else {
          levelUpState = 0;
          buttonIconShown = 0;
        }
      }
      break;
    case 900:
      if (ButtonPressed(GameButton::Action)) {
        levelUpState = 0;
        buttonIconShown = 0;
      }
      break;
  }

  // Every frame, whatever the state.
  levelUpScroll -= 4;
  if (levelUpScroll <= -512) levelUpScroll = 0;
  // Every 10 frames the banner alternates between two cells. g_language 0 picks one pair and any
  // other value picks the other pair.
  if (++levelUpBannerTimer >= 10) {
    levelUpBannerTimer = 0;
    if (levelUpBannerPhase == 1) {
      levelUpBannerPhase = 0;
      levelUpBannerCell = g_language == 0 ? 30 : 31;
    } else {
      levelUpBannerPhase = 1;
      levelUpBannerCell = g_language == 0 ? 26 : 27;
    }
  }
  for (int i = 0; i < 2; ++i) {
    // Each light moves 2 units a frame and bounces between 100 and kFrameHeight-100.
    levelUpLightY[i] += 2 * levelUpLightDir[i];
    if (levelUpLightDir[i] < 0 && levelUpLightY[i] <= 100) {
      levelUpLightY[i] = 100;
      levelUpLightDir[i] = 1;
    } else if (levelUpLightDir[i] > 0 && levelUpLightY[i] + 100 >= kFrameHeight) {
      levelUpLightY[i] = kFrameHeight - 100;
      levelUpLightDir[i] = -1;
    }
  }
  // While shown, the button icon swaps between cells 21 and 22 every 20 frames.
  if (buttonIconShown && ++buttonIconTimer >= 20) {
    buttonIconTimer = 0;
    buttonIconPhase = 1 - buttonIconPhase;
    buttonIcon = SheetCell(Sheet::EnemySmall, buttonIconPhase == 0 ? 21 : 22);
  }
  if (confettiOn) {
    if (++confettiSpawnTimer >= 2) {
      confettiSpawnTimer = 0;
      SpawnConfetti();
    }
    UpdateConfetti();
  }
  // The poses run only from state 300 until state 99999, and t counts frames since state 200. For
  // member 1, frames 16 to 39 step through cells 289 to 293, four frames each.
  if (levelUpState >= 300 && levelUpState < 99999 && levelUpMember >= 0 && levelUpMember <= 3) {
    const int t = levelUpPoseTimer++;
    switch (levelUpMember) {
      case 0:
        levelUpPoseCell = t < 60 ? 266 + (t / 3) % 2 : 268;
        break;
      case 1:
        if (t < 16) levelUpPoseCell = 288;
        else if (t < 40) levelUpPoseCell = 289 + std::min((t - 16) / 4, 4);
        else if (t < 64) levelUpPoseCell = 294;
        else levelUpPoseCell = 295;
        break;
      case 2:
        levelUpPoseCell = t >= 60 ? 292 : t >= 42 ? 291 : t >= 28 ? 290 : t >= 14 ? 289 : 288;
        break;
      default:
        levelUpPoseCell = t >= 60 ? 303 : t >= 24 ? 302 : t >= 12 ? 301 : 300;
        break;
    }
  }
}

void C_batoruMaster::PhaseDefeatStep() {
  // After 60 frames the music stops and a map change to the game-over map is pushed. Step 2 then
  // does nothing more.
  if (defeatStep == 0) {
    defeatTimer = 0;
    defeatStep = 1;
  } else if (defeatStep == 1) {
    if (++defeatTimer >= 60) {
      StopBgm();
      g_liveObjectList.push_front(new C_SeniFeedio(TransitionMapChange, 60, 5, kMapGameOver, kBgmNone));
      defeatStep = 2;
    }
  }
}

void C_batoruMaster::SpawnConfetti() {
  static constexpr int kColours[7][3] = {{255, 0, 0},   {255, 128, 0}, {255, 255, 0}, {0, 255, 0},
                                         {0, 255, 255}, {0, 0, 255},   {255, 0, 255}};
  // The first inactive piece is reused. If every piece is active, nothing spawns this time.
  for (ConfettiPiece& p : confetti) {
    if (p.active) continue;
    p.x = RandomUpTo(16) * 32;
    p.y = g_cameraY - 100;
    // A draw of 0 gives a drift of -1.25 and a draw of 5 gives 1.25.
    p.vx = (RandomUpTo(5) / 10.0 - 0.25) * 5;
    p.vy = RandomUpTo(4) + 1;
    p.halfSize = p.flutterSize = RandomUpTo(4) + 1;
    p.flutterTimer = 0;
    p.flutterDir = -1;
    p.vertical = confettiVertical;
    confettiVertical = 1 - confettiVertical;
    const int* c = kColours[confettiColour];
    p.colour = PackColor(c[0], c[1], c[2]);
    // The colours cycle through all seven in order, and the vertical flag alternates from piece to
    // piece.
    confettiColour = (confettiColour + 1) % 7;
    p.active = 1;
    return;
  }
}

void C_batoruMaster::UpdateConfetti() {
  for (ConfettiPiece& p : confetti) {
    if (!p.active) continue;
    p.x += p.vx;
    p.y += p.vy;
    // A piece flips only while it moves toward an edge, so a piece already past the margin is not
    // flipped back and forth on every frame.
    if ((p.vx > 0 && p.x + 8 > g_cameraX + kFrameWidth) || (p.vx < 0 && p.x - 8 < g_cameraX)) p.vx = -p.vx;
    // Every 4 frames the size steps toward 0 and then back to halfSize. With halfSize 3 the sizes
    // run 3, 2, 1, 0, 1, 2, 3.
    if (++p.flutterTimer >= 4) {
      p.flutterTimer = 0;
      if (p.flutterDir < 0) {
        if (--p.flutterSize <= 0) {
          p.flutterSize = 0;
          p.flutterDir = 1;
        }
      } else if (++p.flutterSize >= p.halfSize) {
        p.flutterSize = p.halfSize;
        p.flutterDir = -1;
      }
    }
    // A piece is freed once it falls 12 units below the bottom of the view.
    if (p.y - 12 > g_cameraY + kFrameHeight) p.active = 0;
  }
}

void C_batoruMaster::ClearConfetti() {
  for (ConfettiPiece& p : confetti) {
    // Every piece is reset, including active ones, before state 200 turns spawning on.
    p = ConfettiPiece{};
    p.colour = PackColor(0, 0, 0);
  }
}
