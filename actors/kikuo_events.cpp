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
  EventId eventId;
  int progress;
  GateKind kind = GateExactly;
};
constexpr EventGate kEventGates[] = {
    {EventOf(28), 0},    {EventOf(31), 30},   {EventOf(33), 50},   {EventOf(34), 60},   {EventOf(37), 100},
    {EventOf(38), 110},  {EventOf(39), 140},  {EventOf(40), 150},  {EventOf(41), 160},  {EventOf(42), 170},
    {EventOf(45), 210},  {EventOf(46), 220},  {EventOf(48), 230},  {EventOf(49), 240},  {EventOf(50), 250},
    {EventOf(51), 260},  {EventOf(54), 290},  {EventOf(55), 300},  {EventOf(56), 310},  {EventOf(57), 320},
    {EventOf(58), 330},  {EventOf(59), 340},  {EventOf(61), 360, GateRhythmPlayed},     {EventOf(63), 360},
    {EventOf(66), 370},  {EventOf(67), 380},  {EventOf(68), 390},  {EventOf(72), 440},  {EventOf(73), 450},
    {EventOf(74), 460},  {EventOf(75), 470},  {EventOf(77), 490},  {EventOf(81), 510},  {EventOf(83), 570},
    {EventOf(86), 580},  {EventOf(89), 590},  {EventOf(95), 610},  {EventOf(97), 620},  {EventOf(98), 630},
    {EventOf(100), 650}, {EventOf(101), 660}, {EventOf(102), 660}, {EventOf(105), 670}, {EventOf(106), 680},
    {EventOf(107), 680}, {EventOf(109), 700}, {EventOf(110), 710}, {EventOf(111), 720}, {EventOf(112), 730},
    {EventOf(113), 740}, {EventOf(114), 750}, {EventOf(116), 760}, {EventOf(117), 770}, {EventOf(118), 780},
    {EventOf(119), 790}, {EventOf(120), 800}, {EventOf(127), 739, GateAbove},
};

// Events whose scenes other actors play: with no script of its own the
// player stands through them.
constexpr EventId kStandingEvents[] = {EventOf(1), EventOf(25), EventOf(26), EventOf(30), EventOf(32),
                                       EventOf(44), EventOf(60), EventOf(70), EventOf(79), EventOf(88),
                                       EventOf(94), EventOf(96), EventOf(103), EventOf(104), EventOf(122),
                                       EventOf(123), EventOf(126), EventOf(128), EventOf(129), EventOf(130),
                                       EventOf(131)};

}  // namespace

bool EventScriptsUnfilled(C_kikuo&) {
  StopAtUnfilledHook("g_eventModeScripts.run (RunEventScripts)");
}
void EndUnscriptedUnfilled(C_kikuo&) {
  StopAtUnfilledHook("g_eventModeScripts.endUnscripted (EndUnscriptedEvent)");
}

EventModeScripts g_eventModeScripts;

bool EventAllowedByStory(EventId eventId) {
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

void C_kikuo::StartEvent(EventId eventId, int param) {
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
