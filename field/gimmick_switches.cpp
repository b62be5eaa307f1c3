// Switches: the gimmicks that turn the player's doings into the eight shared
// switch states (stepping on a plate, lighting or putting out a candle,
// hitting a post, driving a stake down, breaking a crate with a shot), the
// block that stands solid only while switches 0..3 are all off, and the four
// pumpkins, which write saved event flags and shake the ground (event 47)
// once all four are pressed.
#include <initializer_list>
#include <utility>

#include "core/anim_window.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/event_ids.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/map_ids.h"
#include "core/sound_names.h"
#include "field/ev_sikake.h"
#include "field/field_attack.h"
#include "field/frame_waits.h"
#include "field/gimmick_families.h"
#include "field/gimmick_state.h"
#include "field/map.h"
#include "field/player_view.h"
#include "ui/popups.h"

namespace {

constexpr int kPumpkinCount = 4;
constexpr int kStakeBlock = 865;

// What the switches answer to (the kinds the field attacks report).
constexpr int kSlash = 2, kShot = ProjectileShot, kBlast = ProjectileBlast;

enum { Waiting = 0, Done = 10, Lit = 20, PumpkinPressed = 20 };

bool Touched(C_evSikake& g) {
  C_playerView* p = g.player.Get();
  return p != nullptr && g.HitBoxesOverlap(p) != 0;
}

void PlayUnlessQuiet(const C_evSikake& g, SoundEffect sound) {
  if (g.quietFirstPass != 1) PlaySe(sound);
}

// Type 3: a ghost block that turns solid while switches 0..3 are all off,
// once the player is out of its box, and back into a ghost when any is on.
// Nothing it does on the frame it is made makes a sound.
void PlaySwitchOffBlock(C_evSikake& g) {
  bool allOff = true, anyOn = false;
  for (int i = 0; i < 4; ++i) {
    allOff = allOff && SwitchAt(i) == 0;
    anyOn = anyOn || SwitchAt(i) == 1;
  }
  if (g.state == 0 && allOff) g.state = 1;
  if (g.state == 1) {
    if (g.solid == 0 && !g.PlayerNear(g.halfX, g.halfY, g.halfZ)) {
      g.shadowSurface = 1;
      g.alpha = 255;
      g.image = SheetCell(Sheet::EnemySmall, 406);
      g.solid = 1;
      PlayUnlessQuiet(g, kSeBoing);
    }
    if (anyOn) {
      g.shadowSurface = 0;
      g.alpha = 128;
      g.solid = 0;
      g.image = SheetCell(Sheet::EnemySmall, g.subtype == 1 ? 565 : 407);
      PlayUnlessQuiet(g, kSeFall);
      g.state = 0;
    }
  }
  g.quietFirstPass = 0;
}

// Types 7 and 8: a blast lights the candle, a slash puts it out.
void PlayCandle(C_evSikake& g) {
  if (g.state == Waiting) {
    if (g.HitByFieldAttack() == kBlast) {
      PlaySe(kSeChime);
      SetSwitch(g.subtype, 1);
      g.state = Lit;
    }
    return;
  }
  if (g.state != Lit) return;
  AnimateOnSheet(g, Sheet::EnemySmall, 408, 409, 5, AnimLoop);
  if (g.HitByFieldAttack() == kSlash) {
    PlaySe(kSeLanding);
    SetSwitch(g.subtype, 0);
    g.image = SheetCell(Sheet::EnemySmall, 410);
    g.state = Waiting;
  }
}

bool AllPumpkinsPressed() {
  for (int i = 0; i < kPumpkinCount; ++i)
    if (g_eventFlags[kFlagPumpkin1 + i] == 0) return false;
  return true;
}

// Type 9: pressing a pumpkin sets its saved flag (subtypes 0..3 are flags
// 1..4); the fourth one pressed starts the quake.
void PlayPumpkin(C_evSikake& g) {
  if (g.state != Waiting || !Touched(g)) return;
  PlaySe(kSeSwitch);
  g.image = SheetCell(Sheet::EnemySmall, 412);
  if (g.subtype >= 0 && g.subtype < kPumpkinCount) g_eventFlags[kFlagPumpkin1 + g.subtype] = 1;
  if (AllPumpkinsPressed()) StartGimmickEvent(kEventPumpkins);
  g.state = PumpkinPressed;
}

// Event 47: a minute's wait, two seconds of quake, a minute's wait, a line.
void EventPumpkinQuake(C_evSikake& g) {
  if (g_eventId != kEventPumpkins) return;
  switch (g.eventStep) {
    case 0:
      g.eventCounter = 0;
      g.eventStep = 10;
      break;
    case 10:
      if (Waited(g.eventCounter, 60)) {
        g.StartCameraShake(10, 0, 1);  // x axis, decaying
        PlaySe(kSeQuake);
        g.eventStep = 20;
      }
      break;
    case 20:
      g.StepCameraShake();
      if (Waited(g.eventCounter, 120)) {
        g_cameraX = g.shakeOriginX;
        g_cameraY = g.shakeOriginY;
        g.eventStep = 30;
      }
      break;
    case 30:
      if (FramesPassed(g.eventCounter, 60)) {
        g.QueueLine("KABOTYAAL");
        g.eventStep = 40;
      }
      break;
    case 40:
      if (g.RunTalkQueue()) {
        g.CloseTalkWindows();
        EndEvent();
        g.eventStep = 999999;
      }
      break;
    default:
      break;
  }
}

// Type 14: a slash against the post.
void PlayHitSwitch(C_evSikake& g) {
  if (g.state != Waiting || g.HitByFieldAttack() != kSlash) return;
  PlaySe(kSeSticky);
  SetSwitch(g.subtype, 1);
  g.image = SheetCell(Sheet::EnemyLarge, 118);
  g.state = Done;
}

// Type 16: the stake in its cell driven down (or broken away). A param 1
// switch was made on and goes off.
void PlayBlockWatch(C_evSikake& g) {
  if (g.state != Waiting) return;
  const MapCell c = g_map.CellAt(g.x, g.y, g.z);
  if (c.blockId == kStakeBlock && c.variant == 0) return;
  SetSwitch(g.subtype, g.param == 1 ? 0 : 1);
  g.state = Done;
}

// Type 26: a shot breaks the crate (the hit test uses the shot up).
void PlayTargetCrate(C_evSikake& g) {
  if (g.state != Waiting || g.HitByFieldAttack() != kShot) return;
  PlaySe(kSeBoxBreak);
  SetSwitch(g.subtype, 1);
  for (auto [cell, direction] : {std::pair{454, 2}, std::pair{453, 6}}) {
    HahenArgs a;
    a.x = g.x;
    a.y = g.y;
    a.z = g.z;
    a.image = SheetCell(Sheet::EnemySmall, cell);
    a.shadowKind = 2;
    a.direction = direction;
    a.fixedKey = -1;
    a.landingMode = HahenFallsOffScreen;  // no drop shadow
    SpawnObject(new C_hahen(a), ListEnd::Front);
  }
  g.Remove();
  g.state = Done;
}

// Type 35: the floor switch, pressed once.
void PlayFloorSwitch(C_evSikake& g) {
  if (g.state != Waiting || !Touched(g)) return;
  PlaySe(kSeSwitch);
  g.image = SheetCell(Sheet::EnemySmall, 405);
  SetSwitch(0, 1);
  g.state = Done;
}

// Type 41: an invisible, silent plate.
void PlayPressurePad(C_evSikake& g) {
  if (g.state != Waiting || !Touched(g)) return;
  SetSwitch(0, 1);
  g.state = Done;
}

// ---- Set-ups ----

// Type 3: the second kind shows its own face and casts no shadow; both stand
// half seen until the switches are pressed.
void SetUpSwitchOffBlock(C_evSikake& g) {
  if (g.subtype == 1) {
    g.image = SheetCell(Sheet::EnemySmall, 565);
    g.castsShadow = 0;
  }
  g.alpha = 128;
  g.state = 1;
}

// Types 7 and 8: a candle of the candle room stays lit once its riddle is
// solved; a type 8 candle is made lit. Both play as a 7.
void SetUpCandle(C_evSikake& g) {
  if (g_currentMap == kMapCandleRoom && g_eventFlags[kFlagCandleRiddleSolved] != 0) {
    SetSwitch(g.subtype, 1);
    g.state = Lit;
  }
  if (g.GimmickType == 8) {
    SetSwitch(g.subtype, 1);
    g.state = Lit;
  }
  g.GimmickType = 7;
}

// Type 9: a pumpkin already pressed, or every pumpkin once the story is past
// 239, is made pressed.
void SetUpPumpkin(C_evSikake& g) {
  const int sub = g.subtype;
  if ((sub >= 0 && sub < kPumpkinCount && g_eventFlags[kFlagPumpkin1 + sub] != 0) ||
      g_storyProgress > 239) {
    g.image = SheetCell(Sheet::EnemySmall, 412);
    g.state = PumpkinPressed;
  }
}

// Type 16: a watch with parameter 1 starts with its switch on.
void SetUpBlockWatch(C_evSikake& g) {
  if (g.param == 1) SetSwitch(g.subtype, 1);
}

}  // namespace

GimmickHandlers SwitchHandlers(int type) {
  switch (type) {
    case 3: return {PlaySwitchOffBlock, nullptr, SetUpSwitchOffBlock};
    case 7: return {PlayCandle, nullptr, SetUpCandle};
    case 8: return {nullptr, nullptr, SetUpCandle};  // a lit candle, made as a 7
    case 9: return {PlayPumpkin, EventPumpkinQuake, SetUpPumpkin};
    case 14: return {PlayHitSwitch, nullptr};
    case 16: return {PlayBlockWatch, nullptr, SetUpBlockWatch};
    case 26: return {PlayTargetCrate, nullptr};
    case 35: return {PlayFloorSwitch, nullptr};
    case 41: return {PlayPressurePad, nullptr};
    default: return {};
  }
}
