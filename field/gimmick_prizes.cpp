// Prizes, floor buttons and the race goal: each records its reward in the
// saved event flags. A prize sets its flag when picked up; a floor button
// sets its flag and sends the player on to the next map; the race goal, once
// the race has started, takes a player who passed the high checkpoint and
// then reaches the goal line to the result scene, counts the wins and gives
// an item of equipment every third win.
#include <cmath>

#include "core/assets.h"
#include "core/event_flags.h"
#include "core/event_ids.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/map_ids.h"
#include "core/map_info_record.h"
#include "core/master_access.h"
#include "core/numeric.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "field/collision.h"
#include "field/ev_sikake.h"
#include "field/frame_waits.h"
#include "field/gimmick_families.h"
#include "field/gimmick_state.h"
#include "field/gimmick_touch.h"
#include "field/player_view.h"
#include "platform/platform.h"
#include "ui/feedio.h"
#include "ui/map_change.h"

namespace {
bool FlagIndexOk(int i) { return i >= 0 && i < kEventFlagCount; }
bool FlagSet(int i) { return FlagIndexOk(i) && g_eventFlags[i] != 0; }

// ---- Prize (type 63) ----

constexpr int kDroppedPrize = 32;       // dropped by a defeated field enemy
constexpr int kHoverFrames = 239;       // hovers until the counter passes this
enum { PrizeWaiting = 0, PrizeTaken = 10 };

void PlayPrize(C_evSikake& g) {
  if (g_storyProgress > 609 || FlagSet(g.subtype) || g.state != PrizeWaiting) return;
  if (g.subtype == kDroppedPrize) {
    if (g.subState == 0) {
      if (++g.counter > kHoverFrames) {
        g.castsShadow = 1;
        g.subState = 10;
      }
    } else if (g.subState == 10) {
      FallAndLand(&g);
    }
  }
  if (TouchingPlayer(g)) {
    StartGimmickEvent(kEventPrize);
    g.state = PrizeTaken;
  }
}

// Only the prize that was touched takes part: a map may hold a placed prize
// and one dropped by an enemy, and one touch gives one prize.
void EventPrize(C_evSikake& g) {
  if (g_eventId != kEventPrize || g.state != PrizeTaken) return;
  switch (g.eventStep) {
    case 0:
      g.QueueLine("MEV060620");
      PlaySe(kSeItemGet);
      g.eventStep = 10;
      break;
    case 10:
      if (g.LinesRead()) g.eventStep = 20;
      break;
    case 20:
      if (!FramesPassed(g.eventCounter, 10)) break;
      if (FlagIndexOk(g.subtype)) g_eventFlags[g.subtype] = 1;
      EndEvent();
      g.Remove();
      g.eventStep = 998;
      break;
    default:
      break;
  }
}

// ---- Floor button (type 66) ----

constexpr int kDroppedButton = 43;
constexpr int kPressedCell = 570;
constexpr int kMaxFallFrames = 299;
constexpr double kDroppedButtonX = 272, kDroppedButtonY = 246, kDroppedButtonZ = 192;
enum { ButtonHovering = 0, ButtonWaiting = 100, ButtonPressed = 9989 };

// Where each button sends the player: buttons 38 to 47, two to a map.
constexpr int kFirstButton = 38;
constexpr int kButtonMaps[5] = {337, 347, 354, 363, 371};
constexpr int kArrivalX = 12, kArrivalY = 16, kArrivalZ = 9;
constexpr Facing kArrivalFacing = kFacingDown;
constexpr int kChangeHold = 60, kChangeFade = 5;

int ButtonMap(int subtype) {
  const int k = (subtype - kFirstButton) / 2;
  return subtype >= kFirstButton && k < 5 ? kButtonMaps[k] : -1;
}

void PlayFloorButton(C_evSikake& g) {
  if (FlagSet(g.subtype)) return;
  switch (g.state) {
    case ButtonHovering:
      if (g.subState == 0) {
        if (++g.counter > kHoverFrames) {
          g.castsShadow = 1;
          g.counter = 0;
          g.subState = 10;
        }
      } else if (g.subState == 10) {
        ++g.counter;
        FallAndLand(&g);
        if (FindGround(&g) || g.counter > kMaxFallFrames) {
          g.x = kDroppedButtonX;
          g.y = kDroppedButtonY;
          g.z = kDroppedButtonZ;
          g.state = ButtonWaiting;
        }
      }
      break;
    case ButtonWaiting:
      if (!TouchingPlayer(g)) break;
      if (FlagIndexOk(g.subtype)) g_eventFlags[g.subtype] = 1;
      g.image = SheetCell(Sheet::EnemySmall, kPressedCell);
      PlaySe(kSeCorrect);
      StartGimmickEvent(kEventFloorButton);
      g.state = ButtonPressed;
      break;
    default:
      break;
  }
}

// The opening of the button's and the race goal's scenes: a second's pause,
// then one line; step 200 waits for it to be read.
void PauseThenLine(C_evSikake& g, const char* dialogueKey) {
  if (g.eventStep == 0) {
    g.eventCounter = 0;
    g.eventStep = 100;
  } else if (g.eventStep == 100 && FramesPassed(g.eventCounter, 60)) {
    g.QueueLine(dialogueKey);
    g.eventStep = 200;
  }
}

// Only the pressed button leads the scene: a second button of the map would
// otherwise show the line again and ask for a second map change.
void EventFloorButton(C_evSikake& g) {
  if (g_eventId != kEventFloorButton || g.state != ButtonPressed) return;
  switch (g.eventStep) {
    case 0:
    case 100:
      PauseThenLine(g, "MEV080107");
      break;
    case 200:
      if (g.LinesRead()) g.eventStep = 300;
      break;
    case 300:
      if (!FramesPassed(g.eventCounter, 10)) break;
      // The scene entry after the map change ends the event.
      if (const int map = ButtonMap(g.subtype); map >= 0)
        RequestMapChange(kArrivalX, map, kBgmDemonCastle, kChangeHold, kChangeFade, kArrivalFacing,
                         kArrivalY, kArrivalZ);
      else
        EndEvent();  // a button with nowhere to send the player
      g.eventStep = 9989;
      break;
    default:
      break;
  }
}

// ---- Race goal (type 67) ----

constexpr double kCheckpointX0 = 1312, kCheckpointX1 = 1344, kCheckpointTopY = 80;
constexpr double kGoalX0 = 2016, kGoalX1 = 2048;
constexpr double kLineZ0 = 144, kLineZ1 = 168;
constexpr int kRaceEquip = 47;
constexpr int kMaxEquipCount = 999;
constexpr int kHomeX = 63, kHomeY = 20, kHomeZ = 8;
constexpr int kFadeOrder = 2010;
enum { GoalIdle = 0, GoalCheckpoint = 100, GoalLine = 200, GoalFinished = 9999 };

bool Within(double v, double lo, double hi) { return v >= lo && v <= hi; }

void PlayRaceGoal(C_evSikake& g) {
  const C_playerView* p = g.player.Get();
  if (p == nullptr) return;
  switch (g.state) {
    case GoalIdle:
      if (g_gimmickSwitches[0] > 0) g.state = GoalCheckpoint;
      break;
    case GoalCheckpoint:
      if (Within(p->x, kCheckpointX0, kCheckpointX1) && Within(p->z, kLineZ0, kLineZ1) &&
          p->y <= kCheckpointTopY)
        g.state = GoalLine;
      break;
    case GoalLine:
      if (Within(p->x, kGoalX0, kGoalX1) && Within(p->z, kLineZ0, kLineZ1)) {
        StartGimmickEvent(kEventRaceGoal);
        PlaySe(kSePistol);
        StopBgm();
        g.state = GoalFinished;
      }
      break;
    default:
      break;
  }
}

void QueueWinLines(C_evSikake& g) {
  switch (g_eventFlags[kFlagPrizeWins]) {
    case 1:
      g.QueueLine("HIT061212");
      g.PushTalk(0, "HIT061213", 0);
      break;
    case 2:
      g.QueueLine("HIT061216");
      g.PushTalk(0, "HIT061217", 0);
      g.PushTalk(0, "HIT061218", 0);
      break;
    default:
      g.QueueLine("HIT061209");
      g.PushTalk(0, "HIT061210", 0);
      break;
  }
}

// Wins count 1, 2, 3, then 1, 2, 3 again; the third of each run gives one
// more of the race's equipment.
void CountWin(C_evSikake& g) {
  int& wins = g_eventFlags[kFlagPrizeWins];
  if (wins == 1) {
    wins = 2;
  } else if (wins == 2) {
    wins = 3;
    g_equipCounts[kRaceEquip] = AddClamped(g_equipCounts[kRaceEquip], 1, 0, kMaxEquipCount);
    RaiseEquipKindMarker(kRaceEquip, &g);
  } else {
    wins = 1;
  }
}

void EventRaceGoal(C_evSikake& g) {
  if (g_eventId != kEventRaceGoal) return;
  switch (g.eventStep) {
    case 0:
    case 100:
      PauseThenLine(g, "HIT061208");
      break;
    case 200:
      if (g.LinesRead()) {
        SpawnObject(new C_niniFeedio(5, 5, PackColor(0, 0, 0), kFadeOrder), ListEnd::Front);
        g.eventStep = 300;
      }
      break;
    case 300:
      ++g.eventCounter;
      if (g.eventCounter == 70) g_eventPhase = 100;  // the player's script places him
      if (g.eventCounter == 80) g_fadeRelease = 1;
      if (g.eventCounter > 149) {
        QueueWinLines(g);
        g.eventStep = 400;
      }
      break;
    case 400:
      if (g.LinesRead()) g.eventStep = 500;
      break;
    case 500:
      if (!FramesPassed(g.eventCounter, 10)) break;
      CountWin(g);
      // The scene entry after the map change ends the event.
      RequestMapChange(kHomeX, kMapRaceCourse, GetMapInfo(kMapRaceCourse).bgm, kChangeHold, kChangeFade,
                       kArrivalFacing, kHomeY, kHomeZ);
      g.eventStep = 9989;
      break;
    default:
      break;
  }
}

// ---- Set-ups ----

// Type 63: the dropped prize hovers without a shadow until it falls; prize 33
// stands 8 higher.
void SetUpPrize(C_evSikake& g) {
  if (g.subtype == kDroppedPrize) g.castsShadow = 0;
  if (g.subtype == 33) g.y -= 8;
}

// Type 66: the dropped button hovers without a shadow until it falls; every
// other button waits to be pressed.
void SetUpFloorButton(C_evSikake& g) {
  if (g.subtype == kDroppedButton) {
    g.castsShadow = 0;
    g.state = ButtonHovering;
  } else {
    g.state = ButtonWaiting;
  }
}
}  // namespace

GimmickHandlers PrizeHandlers(int type) {
  switch (type) {
    case 63: return {PlayPrize, EventPrize, SetUpPrize};
    case 66: return {PlayFloorButton, EventFloorButton, SetUpFloorButton};
    case 67: return {PlayRaceGoal, EventRaceGoal};
    default: return {};
  }
}
