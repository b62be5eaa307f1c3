// Shutters that block passages: the cart gate lifts while the player rides a
// cart; the timed shutter lifts in a short cut-scene when its timer switch is
// touched, stays open while the shared countdown ticks, and drops once the
// time is up and nobody stands in its doorway column.
#include "core/assets.h"
#include "core/event_ids.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/sound_names.h"
#include "core/tile_box.h"
#include "field/ev_sikake.h"
#include "field/frame_waits.h"
#include "field/gimmick_families.h"
#include "field/gimmick_state.h"
#include "field/player_view.h"

namespace {
constexpr double kShutterStep = 8;
constexpr int kClearFramesToClose = 3;

enum { Closed = 0, Opening = 10, Open = 20, Closing = 30 };

double OpenY(const C_evSikake& g) { return g.restY - 2 * g.halfY; }

// The doorway column: the player anywhere above or below it keeps it open.
bool PlayerInClearance(const C_evSikake& g) {
  return g.PlayerNear(g.halfX + 32, g.halfY + 1600, g.halfZ + 24);
}

bool PlayerRidesCart(const C_evSikake& g) {
  const C_playerView* p = g.player.Get();
  return p != nullptr && p->rideState != 0;
}

// Counts the frames the doorway is clear; on the third the shutter drops
// (silently the first time, when it closes on entering the map).
void CountClearFrames(C_evSikake& g, bool keptOpen) {
  if (keptOpen) {
    g.counter = 0;
    return;
  }
  if (++g.counter < kClearFramesToClose) return;
  g.counter = 0;
  if (g.quietFirstPass == 1)
    g.quietFirstPass = 0;
  else
    PlaySe(kSeShutter);
  g.state = Closing;
}

void Drop(C_evSikake& g) {
  g.y += kShutterStep;
  if (g.y >= g.restY) {
    g.y = g.restY;
    g.solid = 1;
    g.state = Closed;
  }
}

// Lifts 8 px a frame; true once fully open.
bool Lift(C_evSikake& g) {
  g.y -= kShutterStep;
  if (g.y > OpenY(g)) return false;
  g.y = OpenY(g);
  return true;
}

// Types 1 and 2: the rest row is the floor of the row the shutter is placed
// on; it starts open and drops once the doorway is clear.
void SetUpShutter(C_evSikake& g) {
  g.restY = RowFloor(g.y) - g.halfY;
  g.y = OpenY(g);
  g.state = Open;
}
}  // namespace

void PlayCartGateShutter(C_evSikake& g) {
  switch (g.state) {
    case Closed:
      if (PlayerRidesCart(g)) {
        g.solid = 0;
        g.state = Opening;
      }
      break;
    case Opening:
      if (Lift(g)) {
        g.counter = 0;
        g.state = Open;
      }
      break;
    case Open:
      CountClearFrames(g, PlayerRidesCart(g) || PlayerInClearance(g));
      break;
    case Closing:
      Drop(g);
      break;
    default:
      break;
  }
}

void PlayTimedShutter(C_evSikake& g) {
  if (g.state == Closing) {
    Drop(g);
    return;
  }
  if (g.state != Open) return;
  const int t = --g_shutterTimer;
  const bool lastStretch = t >= 1 && t <= 99;
  if ((lastStretch && t % 10 == 0) || (!lastStretch && t % 30 == 0)) PlaySe(kSeFly);
  if (t > 0) {
    g.counter = 0;
    return;
  }
  g_shutterTimer = 0;
  CountClearFrames(g, PlayerInClearance(g));
}

void PlayTimerSwitch(C_evSikake& g) {
  if (g.state == 0) {
    C_playerView* p = g.player.Get();
    if (p == nullptr || !g.HitBoxesOverlap(p)) return;
    PlaySe(kSeSwitch);
    g.image = SheetCell(Sheet::EnemySmall, 405);
    g.subState = 0;
    g.counter = 0;
    StartGimmickEvent(kEventTimedShutter);
    g.state = 20;
    return;
  }
  if (g.state != 20) return;
  if (g.subState == 0 && g_shutterTimer < 1) {
    g.counter = 0;
    g.subState = 10;
  } else if (g.subState == 10 && ++g.counter >= 60) {
    g.counter = 0;
    g.subState = 0;
    g.image = SheetCell(Sheet::EnemySmall, 404);
    g.state = 0;
  }
}

void EventTimedShutter(C_evSikake& g) {
  if (g_eventId != kEventTimedShutter) return;
  switch (g.eventStep) {
    case 0:
      g.savedCameraX = g_cameraX;
      g.savedCameraY = g_cameraY;
      g.savedCameraZ = g_cameraZ;
      g.eventCounter = 0;
      g.StartCameraPan(120, g.x - 256, g.y - 192, g.z);
      g.eventStep = 10;
      break;
    case 10:
      if (FramesPassed(g.eventCounter, 40)) g.eventStep = 20;
      break;
    case 20:
      if (g.StepCameraPan()) {
        g.eventCounter = 0;
        g.eventStep = 30;
      }
      break;
    case 30:
      if (FramesPassed(g.eventCounter, 30)) {
        PlaySe(kSeShutter);
        g.eventStep = 40;
      }
      break;
    case 40:
      if (Lift(g)) {
        g.solid = 0;
        g.counter = 0;
        g.state = Open;
        g_shutterTimer = g.subtype;
        g.eventCounter = 0;
        g.eventStep = 50;
      }
      break;
    case 50:
      if (FramesPassed(g.eventCounter, 60)) {
        g.StartCameraPan(120, g.savedCameraX, g.savedCameraY, g.savedCameraZ);
        g.eventStep = 60;
      }
      break;
    case 60:
      if (g.StepCameraPan()) {
        g.eventCounter = 0;
        g.eventStep = 70;
      }
      break;
    case 70:
      if (FramesPassed(g.eventCounter, 40)) {
        EndEvent();
        g_eventPhase = 0;
        g.eventStep = 0;
      }
      break;
    default:
      break;
  }
}

GimmickHandlers ShutterHandlers(int type) {
  switch (type) {
    case 1: return {PlayCartGateShutter, nullptr, SetUpShutter};
    case 2: return {PlayTimedShutter, EventTimedShutter, SetUpShutter};
    case 6: return {PlayTimerSwitch, nullptr};
    default: return {};
  }
}
