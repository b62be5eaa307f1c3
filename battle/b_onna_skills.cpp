// Vuvevi's five sword skills. Each routine runs once a frame in MemberSkill
// and tests its steps in ascending order of actionStep, so a handover to a
// later step carries on in the same frame and one to an earlier step waits
// for the next; each ends by writing ActionDone.
#include <algorithm>
#include <cmath>

#include "battle/atack.h"
#include "battle/b_enemy.h"
#include "battle/b_guide.h"
#include "battle/b_member_moves.h"
#include "battle/b_onna.h"
#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/numeric.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "platform/platform.h"
#include "ui/background_overlay.h"
#include "ui/efect.h"
#include "ui/popups.h"

namespace {

// Pixels a frame for every walk home in this file.
constexpr double kHomeSpeed = 8;

// --- Skill 0 ---
constexpr int kSignalEarliest = 180;  // frames into the wait
constexpr int kSignalSpread = 300;    // RandomUpTo: the signal comes 180..480 frames in
// Counted from the signal: with the signal on frame 200, the try times out once frameTimer is
// already 500.
constexpr int kSignalPatience = 300;  // frames after the signal before the try times out
// Reactions of 20 frames or more still hit, at power 100.
constexpr int kQuickReaction = 19;    // reactions of 0..19 frames cut at power 200

// --- Skill 1 ---
constexpr int kPowerFresh = 150, kPowerFull = 400, kPowerGrowth = 50;

// --- Skill 2 ---
constexpr int kChopFrames = 420;      // 7 seconds of slashing
constexpr int kSecondPoseSet = 50;    // from this slash on, the other poses

// --- Skill 3 ---
constexpr int kGaleMax = 7;
// Each added command appears for this many frames before being covered.
constexpr int kGalePeriod = 60;       // frames per appearing command
// Indexed by command count minus one: 4 commands give 100.
constexpr int kGalePower[kGaleMax] = {1, 25, 50, 100, 150, 200, 300};  // by command count

// --- Skill 4 ---
constexpr int kLightningWindow = 16;  // frames of the first and second press windows
// Both windows count frames from 1 after the step starts, so a press on frames 1..16 counts, or
// 1..14 for the third.
constexpr int kDiveWindow = 14;       // frames of the third

// The direction buttons in the order a frame reads them, as skill 2 numbers them.
constexpr int kChopButtons[4] = {GameButton::Left, GameButton::Down, GameButton::Right,
                                 GameButton::Up};
// The button of each gale command: 0 up, 1 right, 2 down, 3 left.
constexpr int kGaleButtons[4] = {GameButton::Up, GameButton::Right, GameButton::Down,
                                 GameButton::Left};

// Reports whether any of the four directions is pressed on this frame.
bool AnyDirectionPressed() {
  for (int b : kGaleButtons)
    if (ButtonPressed(b)) return true;
  return false;
}

// Turns off the background colour overlay at full speed.
void BlackOverlayOff() {
  g_bgOverlaySpeed = 255;
  g_bgColourOverlay = 0;
}

}  // namespace

// --- 0: Iaigiri -------------------------------------------------------------------------

void C_bOnna::Iaigiri() {
  // The target is fetched every frame, so the jump past it and the attack follow where it stands
  // now.
  C_bEnemy* target = GetBattleEnemy(targetEnemy);
  if (actionStep == 0) {
    SetOut(*this, x + 32, z);
    signalFrame = reactionFrames = 0;
    actionStep = 10;
  }
  if (actionStep == 10) {
    if (WalkOut(*this, 5, 8)) actionStep = 20;
  }
  if (actionStep == 20) {
    frameTimer = 0;
    // The signal frame is drawn once, as the mini game starts.
    signalFrame = RandomUpTo(kSignalSpread) + kSignalEarliest;
    // Dims the music for the mini game. Every exit below restores it, and C_bOnna::Update restores
    // it too if the skill is cut off.
    DimMusic();
    actionStep = 30;
  }
  if (actionStep == 30) {  // the mini game: press as soon as the signal shows
    ShowCell(*this, 298);
    bool miss = false;
    // Timeout is checked before the count goes up, so no press is read on the frame it expires.
    if (frameTimer >= signalFrame + kSignalPatience) {
      miss = true;
    } else {
      // The signal fires when the raised count equals signalFrame. A press on that same frame
      // gives a reaction of 0.
      if (++frameTimer == signalFrame) {
        PlaySe(kSeThunder);
        PushFront(new C_bGuide(8, this));
      }
      if (ButtonPressed(GameButton::Action)) {
        // A press before the signal counts as a miss.
        if (frameTimer < signalFrame) {
          miss = true;
        } else {
          reactionFrames = frameTimer - signalFrame;
          // Example: signal on 250, press on 265, reaction 15: power 200 and the flash. A press on
          // 270 gives 20 and power 100.
          if (reactionFrames > kQuickReaction) {
            SetPowerPercent(100);
            PlaySe(kSeKnockAway);
          } else {
            SetPowerPercent(200);
            PushFront(new C_frashEfect(1));
            PlaySe(kSeThunder);
          }
          frameTimer = 0;
          // Step 40 runs in this same frame, so its count starts at 1 and the stroke follows one
          // frame later.
          actionStep = 40;
        }
      }
    }
    if (miss) {
      frameTimer = 0;
      PlaySe(kSeDodge);
      actionStep = 60;
    }
  }
  if (actionStep == 40) {
    ShowCell(*this, 298);
    if (++frameTimer >= 2) {
      // Past the enemy in one stroke.
      x = target->x + 48;
      z = target->z;
      RestoreMusic();
      frameTimer = 0;
      actionStep = 50;
    }
  }
  if (actionStep == 50) {
    ShowCell(*this, 306);
    // Attack 7 is made on frame 2 of the pose at the target's position. The pose holds until frame
    // 122.
    if (++frameTimer == 2) PushFront(new C_atack(7, 0, target->x, target->y, target->z));
    if (frameTimer >= 122) actionStep = 70;
  }
  if (actionStep == 60) {  // missed
    // The miss step starts in the same frame the miss is found, with frameTimer 0, so the music
    // returns at once.
    if (frameTimer == 0) RestoreMusic();
    SetAnimWindow(*this, 313, 314, 5, AnimLoop);
    if (++frameTimer >= 90) actionStep = 70;
  }
  if (actionStep == 70) {
    HeadHome(*this);
    actionStep = 80;
  }
  if (actionStep == 80) {
    if (WalkHome(*this, kHomeSpeed, 5)) {
      // Restoring again here is harmless: dimmedTrack is already cleared, so only the current
      // track's volume is set.
      RestoreMusic();
      battleState = ActionDone;
    }
  }
}

// --- 1: Cut in two ----------------------------------------------------------------------

void C_bOnna::CutInTwo() {
  C_bEnemy* target = GetBattleEnemy(targetEnemy);
  if (actionStep == 0) {
    SetOut(*this, target->x - 48, target->z);
    // The power carries between uses. A value outside 150..400 is reset to 150.
    if (g_growingSkillPower < kPowerFresh || g_growingSkillPower > kPowerFull)
      g_growingSkillPower = kPowerFresh;
    SetPowerPercent(g_growingSkillPower);
    cutInTwoLit = 0;
    cutInTwoBlink = 0;
    actionStep = 10;
  }
  if (actionStep == 10) {
    // Walks with the cells starting at 285.
    if (WalkOut(*this, 6, 6, 285)) actionStep = 20;
  }
  if (actionStep == 20) {
    PushFront(new C_bGuide(19, this));
    cutInTwoLit = RandomUpTo(1);
    // At full power it is forced lit, and step 30 skips the blink, so the press always succeeds.
    // From 150, four failures reach 400.
    if (g_growingSkillPower >= kPowerFull) cutInTwoLit = 1;
    frameTimer = 0;
    actionStep = 30;
  }
  if (actionStep == 30) {  // the mini game: one press, lit or not
    ShowCell(*this, 329);
    // Below full power, lit and unlit alternate every 2 frames.
    if (g_growingSkillPower < kPowerFull && ++cutInTwoBlink >= 2) {
      cutInTwoBlink = 0;
      cutInTwoLit = cutInTwoLit ? 0 : 1;
    }
    // A sword sound every 5 frames while she waits.
    if (++frameTimer >= 5) {
      PlaySe(kSeSlashForSword);
      frameTimer = 0;
    }
    if (ButtonPressed(GameButton::Action)) {
      // A single press decides. A lit press brings the flash and attack 13; an unlit one only the
      // dodge sound.
      if (cutInTwoLit == 1) {
        PlaySe(kSeThunder);
        PushFront(new C_frashEfect(3));
        PushFront(new C_atack(13, 0, target->x, target->y, target->z));
      } else {
        PlaySe(kSeDodge);
      }
      frameTimer = 0;
      actionStep = 40;
    }
  }
  // From here cutInTwoLit keeps what the press met.
  if (actionStep == 40) {
    if (cutInTwoLit == 1)
      SetAnimWindow(*this, 330, 331, 5, AnimOnce);
    else
      ShowCell(*this, 332);
    if (++frameTimer >= 120) actionStep = 50;
  }
  if (actionStep == 50) {
    HeadHome(*this);
    frameTimer = 0;
    actionStep = 60;
  }
  if (actionStep == 60) {
    if (WalkHome(*this, kHomeSpeed, 5)) {
      // A success starts afresh; every failure makes the next try stronger.
      if (cutInTwoLit == 1)
        g_growingSkillPower = kPowerFresh;
      else if (g_growingSkillPower < kPowerFull)
        g_growingSkillPower += kPowerGrowth;
      battleState = ActionDone;
    }
  }
}

// --- 2: Chop up -------------------------------------------------------------------------

void C_bOnna::ChopUp() {
  C_bEnemy* target = GetBattleEnemy(targetEnemy);
  if (actionStep == 0) {
    SetOut(*this, target->x - 48, target->z);
    chopDirection = chopLastDirection = chopHits = 0;
    // Each slash is worth 2 % of a normal hit, the tenths spread over ten slashes.
    const long long a = TruncToInt(CalcDamageToTarget() * 2.5);
    // Example: a normal hit of 110 gives a = 275, a base of 2 and tenths of 2750/125 % 10 = 2,
    // meaning 2.2 a slash, 2 % of 110.
    splitDamageBase = static_cast<int>(a / 125);
    splitDamageTenths = static_cast<int>(a * 10 / 125 % 10);
    // Zeroed for NextSplitHitDamage, which deals the slashes from base and tenths.
    splitDamageStep = 0;
    actionStep = 10;
  }
  if (actionStep == 10) {
    if (WalkOut(*this, 6, 6, 285)) actionStep = 20;
  }
  if (actionStep == 20) {
    chopDirection = -1;
    chopLastDirection = 1;  // so Down does nothing as the first press
    PushFront(new C_bGuide(4, this));
    frameTimer = 0;
    actionStep = 30;
  }
  if (actionStep == 30) {  // the mini game: alternate the directions
    // The count stops at 420. The first slash accepted after that becomes the finishing blow in
    // ChopSlash.
    if (frameTimer < kChopFrames) ++frameTimer;
    // At most one direction a frame, taken in the order left, down, right, up.
    for (int d = 0; d < 4; ++d) {
      if (ButtonPressed(kChopButtons[d])) {
        ChopSlash(d);
        break;
      }
    }
    ChopPose();
    // A target already without HP ends the slashing early, before time runs out.
    if (target->GetStatus(StatHp) < 1) {
      frameTimer = 0;
      actionStep = 40;
    }
  }
  if (actionStep == 40) {
    ChopPose();
    if (++frameTimer >= 90) actionStep = 50;
  }
  if (actionStep == 50) {
    HeadHome(*this);
    actionStep = 60;
  }
  if (actionStep == 60) {
    if (WalkHome(*this, kHomeSpeed, 5)) battleState = ActionDone;
  }
}

void C_bOnna::ChopSlash(int direction) {
  // Pressing the same direction twice in a row does nothing, so the directions must alternate.
  if (direction == chopLastDirection) return;
  ++chopHits;
  chopDirection = chopLastDirection = direction;
  PlaySe(kSeSlashDamage);
  // Until time runs out, each slash carries its share of the split damage.
  if (frameTimer < kChopFrames) {
    PushFront(new C_atack(4, NextSplitHitDamage(), x + 42, y, z));
  } else {
    // Time is up: this one is the finishing blow.
    PushFront(new C_atack(5, splitDamageBase + 1, x + 42, y, z));
    frameTimer = 0;
    actionStep = 40;
  }
}

void C_bOnna::ChopPose() {
  // Cells per direction (left, down, right, up): the first set, then from the
  // 50th slash the second.
  static constexpr int kFirstSet[4] = {311, 307, 305, 309};
  static constexpr int kSecondSet[4] = {327, 323, 321, 325};
  // Before the first slash chopDirection is -1, and cell 304 shows.
  if (chopDirection < 0 || chopDirection > 3) {
    ShowCell(*this, 304);
    return;
  }
  // Example: the 50th accepted slash and every later one use the second set.
  const int first = chopHits < kSecondPoseSet ? kFirstSet[chopDirection] : kSecondSet[chopDirection];
  SetAnimWindow(*this, first, first + 1, 4, AnimOnce);
}

// --- 3: Gale cut ------------------------------------------------------------------------

void C_bOnna::GaleCut() {
  if (actionStep == 0) {
    SetOut(*this, x + 32, z);
    // Entry 0 covered and entry 1 appearing; the commands themselves are then redrawn at random.
    ResetGaleCommands();
    galeCount = 1;
    galeCursor = 0;
    galeFade = 0;
    galeSlashes = 0;
    for (auto& entry : galeEntries) entry[1] = RandomUpTo(3);
    actionStep = 10;
  }
  if (actionStep == 10) {
    if (WalkOut(*this, 5, 8)) {
      frameTimer = 0;
      actionStep = 20;
    }
  }
  if (actionStep == 20) {
    ShowCell(*this, 299);
    if (++frameTimer >= 40) {
      frameTimer = 0;
      PushFront(new C_bGuide(12, this));
      actionStep = 30;
    }
  }
  if (actionStep == 30) {  // choosing the length: stop the count with Action
    ShowCell(*this, 299);
    ++frameTimer;
    // A press hides the entry now appearing, so it is not kept. Pressing during the first period
    // leaves 1 command; pressing during the third leaves 3.
    if (frameTimer < kGalePeriod) {
      if (ButtonPressed(GameButton::Action)) {
        if (galeCount < kGaleMax) galeEntries[galeCount][0] = 0;
        actionStep = 40;
      }
    } else {
      // When a period runs out, the appearing entry is covered and counted, and the next one
      // starts appearing.
      if (galeCount < kGaleMax) galeEntries[galeCount][0] = 2;
      ++galeCount;
      // After six periods without a press the count reaches 7, the limit, and the skill moves on
      // by itself.
      if (galeCount >= kGaleMax) {
        actionStep = 40;
      } else {
        PlaySe(kSeFire);
        galeEntries[galeCount][0] = 1;
        frameTimer = 0;
      }
    }
  }
  if (actionStep == 40) {  // shown for three seconds while the battle stands still
    for (int i = 0; i < galeCount && i < kGaleMax; ++i) galeEntries[i][0] = 3;
    frameTimer = 0;
    // Switches the game's update mode to the transition mode for the three seconds the commands
    // show.
    modeEnabled[ModeTransition] = 1;
    g_updateMode = ModeTransition;
    PushFront(new C_frashEfect(2));
    PlaySe(kSeHazard);
    actionStep = 50;
  }
  if (actionStep == 50) {
    ShowCell(*this, 300);
    if (++frameTimer >= 180) {
      for (int i = 0; i < galeCount && i < kGaleMax; ++i) galeEntries[i][0] = 2;
      actionStep = 60;
    }
  }
  if (actionStep == 60) {  // entering them from memory
    ShowCell(*this, 300);
    // Any direction press uses up the current entry and shows it. Only its own button, held down
    // in the same press, advances; anything else fails.
    if (AnyDirectionPressed() && galeCursor >= 0 && galeCursor < kGaleMax) {
      galeEntries[galeCursor][0] = 3;
      const int command = galeEntries[galeCursor][1];
      if (command >= 0 && command < 4 && ButtonPressed(kGaleButtons[command])) {
        PlaySe(kSeSwitch);
        // The last entry entered ends the input and moves on to the power.
        if (++galeCursor >= galeCount) actionStep = 100;
      } else {
        PlaySe(kSeDodge);
        actionStep = 250;
      }
    }
  }
  if (actionStep == 100) {
    // Power is set from the count, for example 7 commands give 300.
    SetPowerPercent(kGalePower[std::clamp(galeCount, 1, kGaleMax) - 1]);
    frameTimer = 0;
    actionStep = 110;
  }
  if (actionStep == 110) {
    ShowCell(*this, 300);
    if (++frameTimer >= 10) actionStep = 120;
  }
  if (actionStep == 120) {
    ShowCell(*this, 300);
    // Rising 10 a frame, the fade passes 254 on its 26th frame (260). It is then capped at 255,
    // and play mode is restored.
    galeFade += 10;
    if (galeFade > 254) {
      galeFade = 255;
      modeEnabled[ModeTransition] = 0;
      g_nextUpdateMode = ModePlay;
      g_nextUpdateModeFrames = -1;
      frameTimer = 0;
      actionStep = 130;
    }
  }
  if (actionStep == 130) {
    if (++frameTimer >= 30) {
      frameTimer = 0;
      actionStep = 140;
    }
  }
  if (actionStep == 140) {  // the slashes in the dark
    ShowCell(*this, 300);
    ++frameTimer;
    // One slash every 10 frames, one per command, each drawn with its command as the effect's
    // variant. The position is randomized in steps of 8 px.
    if (frameTimer % 10 == 0 && galeSlashes < galeCount && galeSlashes < kGaleMax) {
      PlaySe(kSeSlashDamage);
      const double sx = 368 + 8 * RandomUpTo(4);
      const double sy = 176 + 8 * RandomUpTo(4);
      PushFront(new C_efect(kEfectGaleSlash, galeEntries[galeSlashes][1], 0, 0, 0, sx, sy, 0, 0, 0, 0, 0, 0));
      ++galeSlashes;
    }
    // Example: 5 commands keep this step for 80 frames, 30 beyond the last slash.
    if (frameTimer >= galeCount * 10 + 30) {
      frameTimer = 0;
      actionStep = 150;
    }
  }
  if (actionStep == 150) {
    SetAnimWindow(*this, 301, 302, 30, AnimOnce);
    ++frameTimer;
    if (frameTimer == 30) PlaySe(kSeFire);
    // Attack 10 at a fixed point on frame 60, then the pose holds until frame 160.
    if (frameTimer == 60) PushFront(new C_atack(10, 0, 384, groundY, 108));
    if (frameTimer >= 160) actionStep = 500;
  }
  if (actionStep == 250) {  // a wrong button
    // A wrong button restores play mode at once, with no fade.
    modeEnabled[ModeTransition] = 0;
    g_nextUpdateMode = ModePlay;
    g_nextUpdateModeFrames = -1;
    frameTimer = 0;
    actionStep = 260;
  }
  if (actionStep == 260) {
    SetAnimWindow(*this, 313, 314, 5, AnimLoop);
    if (++frameTimer >= 90) actionStep = 500;
  }
  if (actionStep == 500) {
    HeadHome(*this);
    actionStep = 510;
  }
  if (actionStep == 510) {
    if (WalkHome(*this, kHomeSpeed, 5)) battleState = ActionDone;
  }
}

// --- 4: Lightning cut -------------------------------------------------------------------

void C_bOnna::LightningCut() {
  C_bEnemy* target = GetBattleEnemy(targetEnemy);
  // Failing before the leap: on to step 500 with a fresh count.
  const auto fail = [this] {
    frameTimer = 0;
    actionStep = 500;
  };
  if (actionStep == 0) {
    SetOut(*this, x + 32, z);
    // Depth bias is 24 during the charge, -24 after the first window, and 0 again at the end.
    depthBias = 24;
    lightningCell = 340;
    lightningLit = lightningEarly = 0;
    // Power 500 is set at the start, whichever way the skill ends.
    SetPowerPercent(500);
    actionStep = 10;
  }
  if (actionStep == 10) {
    if (WalkOut(*this, 5, 8)) {
      frameTimer = 0;
      actionStep = 20;
    }
  }
  if (actionStep == 20) {
    ShowCell(*this, 340);
    if (++frameTimer >= 60) {
      frameTimer = 0;
      PlaySe(kSeMaster);
      actionStep = 30;
    }
  }
  if (actionStep == 30) {  // charging: 9 cells of 16 frames; no press yet
    // Cells 340 to 348 each last 16 frames (144 in all), and each one before 348 leaves an
    // afterimage. Any press during the charge fails.
    ShowCell(*this, lightningCell);
    ++frameTimer;
    if (ButtonPressed(GameButton::Action)) {
      fail();
    } else if (frameTimer > 15) {
      if (lightningCell < 348)
        PushFront(new C_efect(kEfectAfterimage, SheetCell(Sheet::Onna, lightningCell), 0, 0, 0, x, y, z, 0, 0,
                              0, 0, 0));
      if (++lightningCell > 348) actionStep = 40;
      frameTimer = 0;
    }
  }
  if (actionStep == 40) {  // first window
    ShowCell(*this, 350);
    ++frameTimer;
    if (frameTimer <= kLightningWindow && ButtonPressed(GameButton::Action)) {
      frameTimer = 0;
      PlaySe(kSeBump);
      depthBias = -24;
      PushFront(new C_frashEfect(1));
      actionStep = 100;
    } else if (frameTimer > kLightningWindow) {
      fail();
    }
  }
  if (actionStep == 100) {  // the dark
    SetAnimWindow(*this, 348, 349, 5, AnimLoop);
    // On frame 2 the background goes black and guide 21 starts drawing her glow.
    if (++frameTimer == 2) {
      lightningLit = 1;
      g_bgOverlayColour = PackColor(0, 0, 0);
      g_bgOverlaySpeed = 255;
      g_bgOverlayOnTop = 0;
      g_bgColourOverlay = 1;
      PushFront(new C_bGuide(21, this));
    }
    if (frameTimer >= 120) {
      frameTimer = 0;
      actionStep = 110;
    }
  }
  if (actionStep == 110) {
    ShowCell(*this, 367);
    if (++frameTimer >= 60) {
      frameTimer = 0;
      PlaySe(kSePunch);
      actionStep = 120;
    }
  }
  // Action pressed during these 60 frames fails the skill.
  if (actionStep == 120) {  // no press yet
    ShowCell(*this, 364);
    if (ButtonPressed(GameButton::Action)) {
      fail();
    } else if (++frameTimer >= 60) {
      frameTimer = 0;
      actionStep = 130;
    }
  }
  if (actionStep == 130) {  // second window
    ShowCell(*this, 365);
    ++frameTimer;
    if (frameTimer <= kLightningWindow && ButtonPressed(GameButton::Action)) {
      frameTimer = 0;
      speedY = 0;
      gravityOn = 0;
      PlaySe(kSeHammer);
      // Aims at where the target stands now; the leap walks toward that point 2 px a frame.
      HeadFor(*this, target->x, target->z);
      actionStep = 140;
    } else if (frameTimer > kLightningWindow) {
      fail();
    }
  }
  // In the leap and the dive a press is too early: the third window is lost.
  const auto earlyPress = [this] {
    if (lightningEarly == 0 && ButtonPressed(GameButton::Action)) {
      PlaySe(kSeDodge);
      lightningLit = 0;
      lightningEarly = 1;
    }
  };
  if (actionStep == 140) {  // the leap
    ShowCell(*this, 366);
    ++frameTimer;
    // Rises 32 px a frame until y is at or above -128.
    if (y > -128) y -= 32;
    WalkTo(aimX, aimZ, 2);
    if (frameTimer == 30) castsShadow = 0;
    // Presses in the first two frames of the leap are not read.
    if (frameTimer >= 3) earlyPress();
    if (frameTimer >= 116) actionStep = 150;
  }
  if (actionStep == 150) {  // 128 px above the target's head
    x = target->x;
    z = target->z;
    // Put 128 px above the target's head: the four dive frames of 32 px each cover that distance.
    y = target->y - target->halfY + 16 - halfY - 128;
    hostileBoxesActive = 1;
    castsShadow = 1;
    frameTimer = 0;
    actionStep = 160;
  }
  if (actionStep == 160) {  // the dive
    ShowCell(*this, 361);
    earlyPress();
    if (++frameTimer <= 4) {
      y += 32;
    } else {
      // On the fifth frame she is snapped onto the head, whatever the four steps left.
      y = target->y - target->halfY - halfY + 16;
      frameTimer = 0;
      actionStep = 170;
    }
  }
  if (actionStep == 170) {  // third window
    ShowCell(*this, 362);
    // An early press skips the window straight to the failed dive.
    if (lightningEarly) {
      actionStep = 400;
    } else {
      ++frameTimer;
      if (frameTimer <= kDiveWindow && ButtonPressed(GameButton::Action)) {
        frameTimer = 0;
        PlaySe(kSeThunder);
        PlaySe(kSeSwordCut);
        g_screenShakeFrames = 10;
        g_bgWhiteFlash = 1;
        lightningLit = 0;
        BlackOverlayOff();
        PushFront(new C_efect(kEfectLightning, 0, 0, 0, 0, x + 32, y + halfY - 182, z, 0, 0, 0, 0, 0));
        actionStep = 180;
      } else if (frameTimer > kDiveWindow) {
        actionStep = 400;
      }
    }
  }
  if (actionStep == 180) {  // the strike: the target's hit scan meets her here
    ShowCell(*this, 363);
    // If the target is beaten and its defeat is not deferred, she is set down on the ground
    // whenever she is above it.
    if (target->GetStatus(StatHp) < 1 && target->deferDefeat == 0 && y + halfY < groundY)
      y = groundY - halfY;
    if (++frameTimer >= 150) {
      gravityOn = 1;
      speedY = -10;
      walkSteps = 0;
      g_bgWhiteFlash = 0;
      actionStep = 190;
    }
  }
  if (actionStep == 190) {  // hop back
    ShowCell(*this, 319);
    // Drifts left 3 px a frame while she is right of the camera's x.
    if (x > g_cameraX) x -= 3;
    // She lands, or after 300 frames is simply put on the ground.
    if ((IsOnGround() && speedY >= 0) || ++walkSteps > 300) {
      y = groundY - halfY;
      PlaySe(kSeFlyForLightning);
      frameTimer = 0;
      actionStep = 200;
    }
  }
  if (actionStep == 200) {
    ShowCell(*this, 364);
    if (++frameTimer >= 90) actionStep = 998;
  }
  if (actionStep == 400) {  // failed in the dive
    gravityOn = 1;
    speedY = -10;
    walkSteps = 0;
    lightningLit = 0;
    BlackOverlayOff();
    PlaySe(kSeBoing);
    actionStep = 410;
  }
  if (actionStep == 410) {
    ShowCell(*this, 303);
    if (x > g_cameraX) x -= 3;
    if ((IsOnGround() && speedY >= 0) || ++walkSteps > 300) {
      y = groundY - halfY;
      frameTimer = 0;
      actionStep = 420;
    }
  }
  if (actionStep == 420) {
    ShowCell(*this, 303);
    if (++frameTimer >= 90) actionStep = 998;
  }
  if (actionStep == 500) {  // failed before the leap
    lightningLit = 0;
    BlackOverlayOff();
    PlaySe(kSeDodge);
    frameTimer = 0;
    actionStep = 510;
  }
  if (actionStep == 510) {
    SetAnimWindow(*this, 313, 314, 5, AnimLoop);
    if (++frameTimer >= 90) actionStep = 998;
  }
  // Every path ends here: depth bias, shadow, gravity, white flash and black overlay are all put
  // back before the walk home.
  if (actionStep == 998) {
    HeadHome(*this);
    depthBias = 0;
    castsShadow = 1;
    gravityOn = 1;
    g_bgWhiteFlash = 0;
    BlackOverlayOff();
    actionStep = 999;
  }
  if (actionStep == 999) {
    if (WalkHome(*this, kHomeSpeed, 5)) battleState = ActionDone;
  }
}
