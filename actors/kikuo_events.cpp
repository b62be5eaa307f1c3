// The field player's side of events: how an event starts, the trigger boxes
// of the map that start events from the player's position, the story gate on
// trigger events, and the event-mode run that calls every event script once a
// frame in the game's fixed order.
#include "actors/event_mode_scripts.h"
#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/event_ids.h"
#include "core/game_hooks.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/input.h"
#include "core/map_ids.h"
#include "core/scene.h"
#include "core/tile_box.h"
#include "platform/platform.h"

namespace {

enum TriggerKind { TriggerInspect = 1, TriggerStepOn = 2, TriggerOnScreen = 3, TriggerOnEntry = 4, TriggerLine = 5 };

constexpr int kBlocksToBreak = 4384;
constexpr int kScriptWaits = 100;  // the step of a player who only stands in a scene

// A story event fires only at the story progress just before its own; a few
// use thresholds. Every id not listed is always allowed.
enum GateKind { GateExactly, GateRhythmPlayed, GateAbove };
struct EventGate {
  int eventId;
  int progress;
  GateKind kind = GateExactly;
};
constexpr EventGate kEventGates[] = {
    {28, 0},    {31, 30},   {33, 50},   {34, 60},   {37, 100},  {38, 110},  {39, 140},
    {40, 150},  {41, 160},  {42, 170},  {45, 210},  {46, 220},  {48, 230},  {49, 240},
    {50, 250},  {51, 260},  {54, 290},  {55, 300},  {56, 310},  {57, 320},  {58, 330},
    {59, 340},  {61, 360, GateRhythmPlayed},        {63, 360},  {66, 370},  {67, 380},
    {68, 390},  {72, 440},  {73, 450},  {74, 460},  {75, 470},  {77, 490},  {81, 510},
    {83, 570},  {86, 580},  {89, 590},  {95, 610},  {97, 620},  {98, 630},  {100, 650},
    {101, 660}, {102, 660}, {105, 670}, {106, 680}, {107, 680}, {109, 700}, {110, 710},
    {111, 720}, {112, 730}, {113, 740}, {114, 750}, {116, 760}, {117, 770}, {118, 780},
    {119, 790}, {120, 800}, {127, 739, GateAbove},
};

// Events whose scenes other actors play: with no script of its own the
// player stands through them.
constexpr int kStandingEvents[] = {1,  25, 26, 30,  32,  44,  60,  70,  79,  88, 94,
                                   96, 103, 104, 122, 123, 126, 128, 129, 130, 131};

}  // namespace

bool EventScriptsUnfilled(C_kikuo&) {
  StopAtUnfilledHook("g_eventModeScripts.run (RunEventScripts)");
}
void EndUnscriptedUnfilled(C_kikuo&) {
  StopAtUnfilledHook("g_eventModeScripts.endUnscripted (EndUnscriptedEvent)");
}

EventModeScripts g_eventModeScripts;

bool EventAllowedByStory(int eventId) {
  for (const EventGate& gate : kEventGates) {
    if (gate.eventId != eventId) continue;
    switch (gate.kind) {
      case GateExactly: return g_storyProgress == gate.progress;
      case GateRhythmPlayed: return g_storyProgress >= gate.progress && g_rhythmResult != 0;
      case GateAbove: return g_storyProgress > gate.progress;
    }
  }
  return true;
}

void C_kikuo::StartEvent(int eventId, int param) {
  ResetActionState();
  g_updateMode = ModeEvent;
  for (C_obj* o : g_liveObjectList) o->eventStep = 0;
  g_eventPhase = g_eventVarA = g_eventVarB = 0;
  eventStep = 0;
  sequencePhase = 0;
  g_eventId = eventId;
  g_eventParam = param;
  eventStartedThisFrame = 1;
}

bool C_kikuo::InTriggerBox(const EventTrigger& t) const {
  return BoxesTouch(TouchBoxOf(x, y, z, halfX, halfY, halfZ),
                    TileBoxOf(t.x, t.y, t.z, t.width, t.height, t.depth));
}

bool C_kikuo::FacesTrigger(const EventTrigger& t) const {
  const TileBox box = TileBoxOf(t.x, t.y, t.z, t.width, t.height, t.depth);
  const bool xOverlap = x + halfX >= box.left + 4 && x - halfX <= box.right - 4;
  if (xOverlap) {
    const bool beyond = (box.nearZ + box.farZ) / 2 > z;
    return beyond ? FacesUp(facing) : FacesDown(facing);
  }
  const bool zOverlap = z + halfZ >= box.nearZ + 4 && z - halfZ <= box.farZ - 4;
  if (zOverlap) {
    const bool right = (box.left + box.right) / 2 > x;
    return right ? FacesRight(facing) : FacesLeft(facing);
  }
  return false;
}

bool C_kikuo::CheckTriggers() {
  for (int slot = 0; slot < kKikuoTriggerSlots; ++slot) {
    const int index = triggerList[slot];
    if (index < 0 || index >= kTriggerCapacity) break;
    EventTrigger& t = g_eventTriggers[index];
    insideTrigger = 0;
    // Kinds 3, 4 and 5 fire once a visit, gated by the story.
    const bool onceReady =
        eventStartedThisFrame == 0 && t.fired == 0 && EventAllowedByStory(t.eventId);
    bool fire = false;
    switch (t.kind) {
      case TriggerOnEntry:
        fire = onceReady;
        break;
      case TriggerLine:
        if (LineCrossed(t.lineMode, t.x, t.y, t.z, x, y, z))
          fire = onceReady;
        else if (t.fired == 1)
          t.fired = 0;  // re-armed
        break;
      case TriggerOnScreen:
        if (PointOnScreen(TriggerScreenPoint(t.x, t.y, t.z, t.width, t.height, t.depth), g_cameraX,
                          g_cameraY, g_cameraZ))
          fire = onceReady;
        else if (t.fired == 1)
          t.fired = 0;
        break;
      default:
        if (!InTriggerBox(t)) break;
        if (t.kind == TriggerInspect) {
          if (OnGround() && speedY >= 0 && EventAllowedByStory(t.eventId) && canAct == 1 &&
              FacesTrigger(t)) {
            promptKind = t.hintKind;
            fire = ControlPressed(GameButton::Action) && eventStartedThisFrame == 0;
          }
        } else if (t.kind == TriggerStepOn) {
          if (eventStartedThisFrame == 0 && EventAllowedByStory(t.eventId) &&
              index != lastStepOnTrigger) {
            fire = true;
            lastStepOnTrigger = index;
          }
        }
        insideTrigger = 1;
        break;
    }
    if (fire) {
      firedTrigger = t;
      StartEvent(t.eventId, t.eventParam);
      if (t.kind == TriggerOnScreen || t.kind == TriggerOnEntry || t.kind == TriggerLine) t.fired = 1;
    }
    // The step-on memory lasts only while the player is inside every listed trigger.
    if (insideTrigger == 0) lastStepOnTrigger = -1;
  }
  if (eventStartedThisFrame == 0) CheckFallOut();
  if (eventStartedThisFrame == 0) CheckHazards();
  if (eventStartedThisFrame == 0 && g_currentMap == kMapBlockGiftRoom &&
      g_eventFlags[kFlagBlockGift] == 0 && brokenBlocks >= kBlocksToBreak)
    StartEvent(kEventBlockGift, 0);
  return eventStartedThisFrame != 0;
}

// Event 10: the player waits while other actors play the scene.
int RunEvent010PlayerWaits(C_kikuo& player) {
  if (player.eventStep == 0) {
    player.scriptFrame = 0;
    player.eventStep = kScriptWaits;
  }
  return 1;
}

void C_kikuo::RunEventMode() {
  scriptRan = g_eventModeScripts.run(*this) ? 1 : 0;
  if (scriptRan == 0 && eventStep == 0) {
    if (Contains(kStandingEvents, g_eventId)) {
      SetPose(PoseStanding);
      StepAnimation();
      eventStep = kScriptWaits;
    } else if (g_eventId == kEventFirstPickUp || g_eventId == kEventSecondPickUp) {
      image = SheetCell(Sheet::Vizov, 50);
      eventStep = kScriptWaits;
    } else if (g_eventId == kEventThirdPickUp) {
      // Each character's own held pose; character 3 keeps his image.
      if (g_controlledMember == 0) image = SheetCell(Sheet::Vizov, 50);
      if (g_controlledMember == 1) image = SheetCell(Sheet::Onna, 295);
      if (g_controlledMember == 2) image = SheetCell(Sheet::Mazin, 281);
      eventStep = kScriptWaits;
    }
  }
  g_eventModeScripts.endUnscripted(*this);  // ends an event no script runs: events/unscripted_events.h
}
