// Switch gates: gates that stay shut until enough of the shared switches are
// on, then open in a short scene of their own: the camera pans to the gate,
// the gate shakes, slides or rises out of view, the camera pans back, and the
// gate writes its saved flag and goes. The eight-switch door plays the
// opening of a story scene instead when the story has reached it, and leaves
// the rest of that event to the story's script.

#include "core/assets.h"
#include "core/event_flags.h"
#include "core/event_ids.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/screen_coords.h"
#include "core/sound_names.h"
#include "field/ev_sikake.h"
#include "field/frame_waits.h"
#include "field/gimmick_families.h"
#include "field/gimmick_state.h"
#include "field/gimmick_touch.h"
#include "field/map.h"
#include "field/player_view.h"

namespace {

constexpr int kDoorStoryStep = 280;       // the story progress at which the door's scene plays
constexpr int kDoorHandOverPhase = 100;   // the cue on which the story's script takes over
constexpr int kPanFrames = 120;
constexpr int kSlideLimit = 300;          // frames a gate moves at most

enum { Shut = 0, DoorOpening = 1, Opening = 10 };

// Switches 0 .. count - 1 all on; none beyond 7 ever is.
bool SwitchesOn(int count) {
  for (int i = 0; i < count; ++i)
    if (i >= kGimmickSwitchCount || SwitchAt(i) != 1) return false;
  return true;
}

void SetFlag(int flag) {
  if (flag >= 0 && flag < kEventFlagCount) g_eventFlags[flag] = 1;
}

// The saved flag of a lantern gate, by its param; -1 for none.
int LanternFlag(const C_evSikake& g) {
  static constexpr int kFlags[] = {19, 20, 21, 50};
  return g.param >= 0 && g.param < 4 ? kFlags[g.param] : -1;
}

void Start(C_evSikake& g, EventId eventId, int nextState) {
  g.eventStep = 0;
  g.eventCounter = 0;
  StartGimmickEvent(eventId);
  g.state = nextState;
}

// The three cells of leaves that a leaf gate stands for.
void ClearLeaves(C_evSikake& g) {
  for (double dz : {-24.0, 0.0, 24.0}) g_map.SetCellAt(g.restX, g.restY, g.restZ + dz, -1, -1);
}

// --- Play handlers ---------------------------------------------------------------

void PlayEightSwitchDoor(C_evSikake& g) {
  SolidifyWhenClear(g);
  if (g.state == Shut && SwitchesOn(8)) Start(g, kEventSwitchDoor, DoorOpening);
}

void PlaySlidingGate(C_evSikake& g) {
  SolidifyWhenClear(g);
  if (g.state == Shut && SwitchesOn(g.subtype == 1 ? 8 : 4)) Start(g, kEventSlidingGate, Opening);
}

// A lantern gate of subtype n needs switches 0 .. n - 1; its flag is written
// as the scene starts.
void PlayLanternGate(C_evSikake& g) {
  SolidifyWhenClear(g);
  if (g.state != Shut || !SwitchesOn(g.subtype)) return;
  g.eventStep = 0;
  g.eventCounter = 0;
  SetFlag(LanternFlag(g));
  StartGimmickEvent(kEventLanternGate);
  g.state = Opening;
}

void PlayLatticeGate(C_evSikake& g) {
  SolidifyWhenClear(g);
  if (g.state == Shut && SwitchesOn(2)) Start(g, kEventLatticeGate, Opening);
}

// The leaf gate's leaves are map cells; once opened they stay cleared on
// every later visit.
void PlayLeafGate(C_evSikake& g) {
  if (g_eventFlags[kFlagLeafGateOpen] != 0) {
    ClearLeaves(g);
    g.Remove();
    return;
  }
  if (g.state != Shut || SwitchAt(0) != 1) return;
  g.eventStep = 0;
  g.eventCounter = 0;
  ClearLeaves(g);
  StartGimmickEvent(kEventLeafGate);
  g.state = Opening;
}

// --- Opening scenes ----------------------------------------------------------------

// How each gate leaves the view.
struct GateScene {
  int type;
  EventId eventId;
  int shakeLength;   // frames of shaking before it moves; 0 none
  SoundEffect startSound;
  double stepX, stepY;
  bool (*gone)(const C_evSikake&);
  int holdFrames;    // after moving, before the camera pans back
  bool solidUntilScene;
};

bool LeftOfView(const C_evSikake& g) { return g.x + 64 < g_cameraX; }
bool AboveViewBy100(const C_evSikake& g) { return ScreenY(g.y, g.z) + 100 < 0; }
bool Raised128(const C_evSikake& g) { return g.y < g.restY - 128; }
bool AboveViewBy128(const C_evSikake& g) { return ScreenY(g.y, g.z) + 128 < 0; }

constexpr GateScene kScenes[] = {
    {15, kEventSlidingGate, 120, kSeCannon, -16, 0, LeftOfView, 120, true},
    {27, kEventLanternGate, 60, kSeBoing, 0, -16, AboveViewBy100, 120, true},
    {33, kEventLatticeGate, 0, kSeShutter, 0, -2, Raised128, 60, true},
    {34, kEventLeafGate, 0, kSeFall, 3, -3, AboveViewBy128, 60, false},
};

// The flag that keeps an opened gate away, written at the end of its scene
// (a lantern gate wrote its own as the scene started).
int FlagAtEnd(const C_evSikake& g) {
  switch (g.GimmickType) {
    case 15: return g.subtype == 0 ? 13 : 49;
    case 33: return 12;
    case 34: return kFlagLeafGateOpen;
    default: return -1;
  }
}

void RunOpeningScene(C_evSikake& g, const GateScene& s) {
  if (g_eventId != s.eventId) return;
  switch (g.eventStep) {
    case 0:
      g.savedCameraX = g_cameraX;
      g.savedCameraY = g_cameraY;
      g.savedCameraZ = g_cameraZ;
      g.eventCounter = 0;
      g.StartCameraPan(kPanFrames, g.x - 256, g.y - 192, g.z);  // the gate in the middle
      if (s.solidUntilScene) g.solid = 0;
      g.eventStep = 10;
      break;
    case 10:
      if (Waited(g.eventCounter, 60)) g.eventStep = 20;
      break;
    case 20:
      if (g.StepCameraPan()) {
        g.eventCounter = 0;
        g.eventStep = 30;
      }
      break;
    case 30:
      if (!Waited(g.eventCounter, 60)) break;
      if (s.shakeLength > 0) {
        g.shakeAmplitudeD = 2;
        g.restX = g.x;
        g.eventStep = 40;
      } else {
        g.restY = g.y;
        PlaySe(s.startSound);
        g.eventStep = 50;
      }
      break;
    case 40:
      ++g.eventCounter;
      if (g.eventCounter % 3 == 0) {
        g.x = g.restX + g.shakeAmplitudeD;
        g.shakeAmplitudeD = -g.shakeAmplitudeD;
      }
      if (g.eventCounter > s.shakeLength) {
        g.x = g.restX;
        PlaySe(s.startSound);
        g.eventCounter = 0;
        g.eventStep = 50;
      }
      break;
    case 50:
      g.x += s.stepX;
      g.y += s.stepY;
      if (s.gone(g) || FramesPassed(g.eventCounter, kSlideLimit)) {
        g.eventCounter = 0;
        g.eventStep = 60;
      }
      break;
    case 60:
      ++g.eventCounter;
      if (g.GimmickType == 27 && g.eventCounter == 60) g.castsShadow = 0;
      if (g.eventCounter >= s.holdFrames) {
        g.image = g_blankImage;
        g.StartCameraPan(kPanFrames, g.savedCameraX, g.savedCameraY, g.savedCameraZ);
        g.eventCounter = 0;
        g.eventStep = 70;
      }
      break;
    case 70:
      if (g.StepCameraPan()) {
        g.eventCounter = 0;
        g.eventStep = 80;
      }
      break;
    case 80:
      if (!Waited(g.eventCounter, 60)) break;
      EndEvent();
      g_eventPhase = 0;
      g.eventStep = 0;
      SetFlag(FlagAtEnd(g));
      g.Remove();
      break;
    default:
      break;
  }
}

template <int Type>
void EventGateScene(C_evSikake& g) {
  for (const GateScene& s : kScenes)
    if (s.type == Type) RunOpeningScene(g, s);
}

// Event 14: at its story step the door rattles and rises out of view and
// hands the event to the story's script; at any other time it only speaks.
void EventEightSwitchDoor(C_evSikake& g) {
  if (g_eventId != kEventSwitchDoor) return;
  switch (g.eventStep) {
    case 0:
      StopBgm();
      g.eventCounter = 0;
      if (g_storyProgress == kDoorStoryStep) {
        g.StartCameraPan(kPanFrames, g.x - 256, g.y - 192, g.z + 72);
        g.eventStep = 100;
      } else {
        g.eventStep = 10;
      }
      break;
    case 10:
      if (!Waited(g.eventCounter, 180)) break;
      g.QueueLine("MEV030500");
      g.PushTalk(0, "MEV030501", 0);
      g.PushTalk(0, "MEV030502", 0);
      g.eventStep = 20;
      break;
    case 20:
      if (!g.RunTalkQueue()) break;
      g.CloseTalkWindows();
      EndEvent();
      g_eventPhase = 0;
      PlayBgm(kBgmDesert);
      g.eventStep = 99999;
      break;
    case 100:
      if (Waited(g.eventCounter, 60)) g.eventStep = 200;
      break;
    case 200:
      if (g.StepCameraPan()) {
        g.eventCounter = 0;
        g.eventStep = 300;
      }
      break;
    case 300:
      if (!Waited(g.eventCounter, 60)) break;
      g.shakeAmplitudeD = 2;
      g.restX = g.x;
      g.restY = g_cameraY;  // the view shakes with the door
      g.eventStep = 400;
      break;
    case 400:
      ++g.eventCounter;
      if (g.eventCounter % 3 == 0) {
        g.x = g.restX + g.shakeAmplitudeD;
        g_cameraY = g.restY + g.shakeAmplitudeD;
        g.shakeAmplitudeD = -g.shakeAmplitudeD;
        PlaySe(kSeCar);
      }
      if (g.eventCounter >= 120) {
        g.x = g.restX;
        g_cameraY = g.restY;
        PlaySe(kSeFall);
        g.eventCounter = 0;
        g.eventStep = 500;
      }
      break;
    case 500:
      g.y -= 16;
      if (ScreenY(g.y, g.z) + g.halfY + 32 < 0 || FramesPassed(g.eventCounter, kSlideLimit)) {
        g.eventCounter = 0;
        g.eventStep = 600;
      }
      break;
    case 600:
      ++g.eventCounter;
      if (g.eventCounter == 60) g.castsShadow = 0;
      if (g.eventCounter >= 120) {
        g_eventPhase = kDoorHandOverPhase;
        g.eventStep = 9999;
        g.Remove();
      }
      break;
    default:
      break;
  }
}

// ---- Set-ups ----

// Type 4: the door shakes about the x it is placed at.
void SetUpEightSwitchDoor(C_evSikake& g) { g.restX = g.x; }

// Type 15: drawn in front of what stands at its depth.
void SetUpSlidingGate(C_evSikake& g) { g.depthBias = 24; }

// Type 34: the leaves grow from where they are placed, drawn a little lower
// and further back.
void SetUpLeafGate(C_evSikake& g) {
  g.restX = g.x;
  g.restY = g.y;
  g.restZ = g.z;
  g.y -= 10;
  g.z += 12;
}

}  // namespace

GimmickHandlers GateHandlers(int type) {
  switch (type) {
    case 4: return {PlayEightSwitchDoor, EventEightSwitchDoor, SetUpEightSwitchDoor};
    case 15: return {PlaySlidingGate, EventGateScene<15>, SetUpSlidingGate};
    case 27: return {PlayLanternGate, EventGateScene<27>};
    case 33: return {PlayLatticeGate, EventGateScene<33>};
    case 34: return {PlayLeafGate, EventGateScene<34>, SetUpLeafGate};
    default: return {};
  }
}
