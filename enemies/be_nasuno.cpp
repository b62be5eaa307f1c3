/*
 * Gives this enemy two attacks chosen per turn in BeginTurn and dispatched by Act to ActCharge or
 * ActDuel, which share actionStep and frameTimer. The charge walks to the formation's centre,
 * puffs through Puff, drifts back for 90 frames, then body-strikes and runs off the view before
 * re-entering. The duel stands kStandOffX right of the target and quiets the music. It waits a
 * random signal frame and reads the guard input, and quickDrawResult becomes the shot's
 * attackDirection. The music volume is restored after the shot and again on the walk home.
 */
#include "enemies/be_nasuno.h"

#include "battle/b_player.h"
#include "battle/battle_globals.h"
#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/numeric.h"
#include "core/obj.h"
#include "core/sound_names.h"
#include "enemies/b_guide_e.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "platform/platform.h"
#include "ui/efect.h"
#include "ui/popups.h"

namespace {
constexpr int kRedFlash = 3;
constexpr int kGuideSignal = 5;
constexpr double kWalkSpeed = 5;
constexpr double kStandOffX = 128;   // the duel's distance to the member's right
constexpr double kDriftX = 0.4, kDriftZ = 0.3;
constexpr double kRunMargin = 64, kRunSpeedX = 6, kRunSpeedZ = 4;
constexpr int kSignalEarliest = 120, kSignalSpread = 180;
constexpr int kShotDelay = 20;     // frames after the signal without a press
constexpr double kDuelVolume = 0.2;  // of g_bgmVolume while the duel waits

void SetMusicVolume(double factor) {
  if (IsTrack(g_currentBgm))
    SetSoundVolume(TruncToInt(g_bgmVolume * factor), BgmHandle(g_currentBgm));
}
}  // namespace

C_beNasuno::C_beNasuno() { ApplyEnemyStats(*this, "beNasuno"); }

void C_beNasuno::BeginTurn() {
  attackTarget = PickTargetMember();
  // Only a draw of 0 from the three-card deck gives the duel; every other card gives the charge.
  attackPattern = DrawFromDeck(patternDeck, this, 3) == 0 ? kPatternDuel : kPatternCharge;
}

void C_beNasuno::Act() {
  if (attackPattern == kPatternDuel)
    ActDuel();
  else
    ActCharge();
}

void C_beNasuno::Puff() {
  SetAnimWindow(*this, 84, 85, 3, AnimLoop);
  // The puff fires on every third call. From puffCounter 0, calls one and two return early, and
  // the third call (counter 3) puffs and resets to 0.
  if (++puffCounter <= 2) return;
  // A fresh card from the five-card deck picks the puff's picture for the effect.
  puffVariant = DrawFromDeck(puffDeck, this, 5);
  SpawnEfect(ListEnd::Front, kEfectChargePuff, x - 24, y - 32, z, puffVariant);
  PlaySe(kSePistol);
  puffCounter = 0;
}

void C_beNasuno::ActCharge() {
  // The puffs come before each frame's step from step 40 to step 70.
  if (actionStep >= 40 && actionStep <= 70) Puff();
  if (actionStep == 0) {
    SetOffToward(*this, g_formationCenter[0], g_formationCenter[1]);
    puffCounter = 0;
    puffVariant = 0;
    // Captured once so the drift, the strike direction and the run-off all use the target's
    // position from the start of the action.
    positionClass = PositionClassOf(*this);
    actionStep = 10;
  }
  // A true return ends the approach, and the charge jumps to step 40, where the puffs start.
  if (WalkThenPause(*this, kWalkSpeed)) {
    puffCounter = 99;  // the first puff at once
    actionStep = 40;
  }
  if (actionStep == 40 && ++frameTimer >= 60) {
    frameTimer = 0;
    actionStep = 50;
  }
  if (actionStep == 50) {
    // Backing off slowly from the target's side.
    double ox, oz;
    // Subtracting the side offset moves it away along the same axis it will later run through on.
    SideOffset(positionClass, kDriftX, kDriftZ, ox, oz);
    x -= ox;
    z -= oz;
    if (++frameTimer >= 90) {
      StrikeWithBody(*this, SideAttackDirection(positionClass));
      walkSteps = 0;
      actionStep = 60;
    }
  }
  if (actionStep == 60) {
    // The exit test is taken before the hit is cleared, so a hit landing on the same frame it
    // leaves the view is still switched off.
    const bool gone = WalkOffScreen(positionClass, kRunMargin, kRunSpeedX, kRunSpeedZ);
    // One hit at most: the rest of the way it passes through harmlessly.
    if (attackLanded) {
      hostileBoxesActive = 0;
      attackLanded = 0;
    }
    if (gone) {
      frameTimer = 0;
      actionStep = 70;
    }
  }
  if (actionStep == 70 && ++frameTimer >= 60) {
    // After 60 frames out of view it re-enters and goes on to the shared walk home at steps 80 and
    // 90.
    ReEnter(*this);
    actionStep = 80;
  }
  WalkHomeSteps(*this, 80, 90);
}

void C_beNasuno::ActDuel() {
  if (actionStep == 0) {
    const C_bPlayer* m = TargetMemberOf(*this);
    SetOffToward(*this, m->x + kStandOffX, m->z);
    // Reset each duel so a previous early press does not carry over.
    quickDrawResult = 1;
    actionStep = 10;
  }
  WalkThenPause(*this, kWalkSpeed);
  if (actionStep == 30) {
    // Gives a signal 120 to 300 frames after step 40 starts.
    signalFrame = RandomUpTo(kSignalSpread) + kSignalEarliest;
    frameTimer = 0;
    PlaySe(kSeNoteDo);
    SetMusicVolume(kDuelVolume);
    actionStep = 40;
  }
  if (actionStep == 40) {
    SetAnimWindow(*this, 70, 70, 20, AnimOnce);
    // Without a press the shot fires at signalFrame plus 20; with a signal at 150 it fires on
    // frame 170.
    if (frameTimer >= signalFrame + kShotDelay) {
      actionStep = 50;
    } else {
      ++frameTimer;
      // The check follows the increment, so frameTimer matches signalFrame exactly once.
      if (frameTimer == signalFrame) {
        PlaySe(kSeNoteHighDo);
        SpawnObject(new C_bGuideE(kGuideSignal, this, 0, 0), ListEnd::Front);
      }
      if (g_guardInput != GuardInputNone) {
        // A press on the signal frame itself is not early: frameTimer already equals signalFrame,
        // so it goes to step 50 and the guardable shot.
        if (frameTimer < signalFrame) {
          // Drew too early: no flash, and the shot cannot be guarded.
          PlaySe(kSeDodge);
          quickDrawResult = kShotEarlyPress;
          actionStep = 60;
        } else {
          // A press at or after the signal fires at once with direction 1, without waiting out the
          // 20-frame delay.
          actionStep = 50;
        }
      }
    }
  }
  if (actionStep == 50) {
    PlaySe(kSePistol);
    // Only step 50 flashes red; an early press goes straight to 60 and skips both the shot sound
    // and the flash.
    SpawnObject(new C_frashEfect(kRedFlash), ListEnd::Front);
    actionStep = 60;
  }
  if (actionStep == 60) {
    frameTimer = 0;
    if (quickDrawResult == kShotEarlyPress) {
      const C_bPlayer* m = TargetMemberOf(*this);
      SpawnEfect(ListEnd::Front, kEfectUnguardable, m->x, m->y, m->z);
    }
    // The strike takes its direction from quickDrawResult: 1 normally, or kShotEarlyPress after an
    // early press.
    attackDirection = quickDrawResult;
    StrikeAtTarget(*this, 12);
    SetMusicVolume(1.0);
    actionStep = 70;
  }
  if (actionStep == 70) {
    // The early-press shot gets its own held cell for the 90-frame wait instead of the looping
    // one.
    if (quickDrawResult == kShotEarlyPress)
      SetAnimWindow(*this, 76, 76, 20, AnimOnce);
    else
      SetAnimWindow(*this, 86, 87, 10, AnimLoop);
    if (++frameTimer >= 90) actionStep = 80;
  }
  // A true return from the shared walk home sets the volume back again.
  if (WalkHomeSteps(*this, 80, 90)) SetMusicVolume(1.0);
}

void C_beNasuno::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 76, 76, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 68, 69, 3, AnimLoop); break;
    case PoseFainted:
    case PoseDefeated: SetAnimWindow(*this, 68, 68, 20, AnimOnce); break;
    default: SetAnimWindow(*this, 75, 77, 20, AnimPingPong); break;
  }
}

void C_beNasuno::UpdateCell() { UpdateCellMobEnemy2Hidden(*this); }
