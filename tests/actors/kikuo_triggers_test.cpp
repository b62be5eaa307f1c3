// Trigger boxes and the event-mode run: each kind's condition, its story
// gate, firing once a visit and re-arming, one event a frame, and what the
// player does in event mode for the events it runs itself or only stands in.
#include <gtest/gtest.h>

#include "core/assets.h"
#include "core/scene.h"
#include "events/event_scripts.h"
#include "events/unscripted_events.h"
#include "player_room.h"

namespace {

class Triggers : public PlayerRoom {
 protected:
  // Trigger slot i of the world table: a 1 x 4 x 1 box on tile (5, 12, 6),
  // that is x 128..160, y 128..192, z 120..144, just behind a player at
  // (144, 108).
  static EventTrigger& Trigger(int i, int kind, int eventId) {
    EventTrigger& t = g_eventTriggers[i];
    t = EventTrigger{};
    t.eventId = EventOf(eventId);
    t.kind = kind;
    t.x = 5;
    t.y = 12;
    t.z = 6;
    t.width = t.height = t.depth = 1;
    t.height = 4;
    t.hintKind = 2;
    t.map = kRoomMap;
    return t;
  }
  C_kikuo* Watching(std::initializer_list<int> slots, double x = 144, double z = 108,
                    Facing facing = kFacingUp) {
    C_kikuo* p = Player(x, z, facing);
    int n = 0;
    for (int s : slots) p->triggerList[n++] = s;
    return p;
  }
  // What the next play frame starts with.
  static void NextFrame(C_kikuo& p) {
    p.eventStartedThisFrame = 0;
    p.promptKind = 0;
  }
  static void EndTheEvent() {
    g_eventId = kNoEvent;
    g_updateMode = ModePlay;
  }
};

TEST_F(Triggers, AnEntryTriggerWaitsForItsStoryProgressAndFiresOnce) {
  Trigger(0, 4, 28);  // the story's first scene: progress 0
  g_storyProgress = 10;
  C_kikuo* p = Watching({0});
  EXPECT_FALSE(p->CheckTriggers());
  g_storyProgress = 0;
  NextFrame(*p);
  EXPECT_TRUE(p->CheckTriggers());
  EXPECT_EQ(g_eventId, EventOf(28));
  EXPECT_EQ(g_updateMode, ModeEvent);
  EXPECT_EQ(g_eventTriggers[0].fired, 1);
  EXPECT_EQ(p->firedTrigger.eventId, EventOf(28));
  EndTheEvent();
  NextFrame(*p);
  EXPECT_FALSE(p->CheckTriggers());
  EXPECT_EQ(g_eventId, kNoEvent);
}

TEST_F(Triggers, LineAndScreenTriggersReArmWhenTheirConditionLapses) {
  Trigger(0, 5, 30).lineMode = 0;  // x at or right of the tile's centre, 144
  C_kikuo* p = Watching({0});
  EXPECT_TRUE(p->CheckTriggers());
  EndTheEvent();
  NextFrame(*p);
  EXPECT_FALSE(p->CheckTriggers());  // still past the line: fired already
  p->x = 100;
  NextFrame(*p);
  EXPECT_FALSE(p->CheckTriggers());
  EXPECT_EQ(g_eventTriggers[0].fired, 0);  // re-armed
  p->x = 150;
  NextFrame(*p);
  EXPECT_TRUE(p->CheckTriggers());
  EndTheEvent();

  // The on-screen point of tile (5, 12, 6): (144, 160, 132).
  Trigger(0, 3, 32);
  g_cameraX = g_cameraY = g_cameraZ = 0;
  NextFrame(*p);
  EXPECT_TRUE(p->CheckTriggers());
  EndTheEvent();
  g_cameraX = 200;  // the point leaves the view
  NextFrame(*p);
  EXPECT_FALSE(p->CheckTriggers());
  EXPECT_EQ(g_eventTriggers[0].fired, 0);
  g_cameraX = 0;
  NextFrame(*p);
  EXPECT_TRUE(p->CheckTriggers());
}

TEST_F(Triggers, AnInspectTriggerNeedsGroundFacingAndAFreshAction) {
  const struct {
    const char* what;
    Facing facing;
    double lift;  // how far above the floor
    int action;   // hold count of Action
    unsigned char canAct;
    int prompt;
    bool fires;
  } cases[] = {
      {"faced, Action pressed", kFacingUp, 0, 1, 1, 2, true},
      {"faced, Action held", kFacingUp, 0, 5, 1, 2, false},
      {"faced at a diagonal", kFacingUpRight, 0, 1, 1, 2, true},
      {"not faced", kFacingDown, 0, 1, 1, 0, false},
      {"in the air", kFacingUp, 20, 1, 1, 0, false},
      {"acting", kFacingUp, 0, 1, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Trigger(0, 1, 12);
    EndTheEvent();
    C_kikuo* p = Watching({0}, 144, 108, c.facing);
    p->y -= c.lift;
    p->canAct = c.canAct;
    p->buttons[GameButton::Action] = c.action;
    NextFrame(*p);
    EXPECT_EQ(p->CheckTriggers(), c.fires);
    EXPECT_EQ(g_eventId, c.fires ? EventOf(12) : kNoEvent);
    if (!c.fires) {
      EXPECT_EQ(p->promptKind, c.prompt);
    }
    p->lifeState = 2;
    ReapDeadObjects();
  }
}

TEST_F(Triggers, OnlyTheFirstOfTwoReadyTriggersStartsItsEvent) {
  Trigger(0, 4, 3);
  Trigger(1, 4, 5);
  C_kikuo* p = Watching({0, 1});
  EXPECT_TRUE(p->CheckTriggers());
  EXPECT_EQ(g_eventId, EventOf(3));
  EXPECT_EQ(g_eventTriggers[1].fired, 0);
  EndTheEvent();
  NextFrame(*p);
  EXPECT_TRUE(p->CheckTriggers());  // the second fires in the next play frame
  EXPECT_EQ(g_eventId, EventOf(5));
}

TEST_F(Triggers, AStepOnTriggerFiresAgainOnlyWhileAnotherListedTriggerIsNotEntered) {
  Trigger(0, 2, 3);
  C_kikuo* p = Watching({0});
  EXPECT_TRUE(p->CheckTriggers());
  EndTheEvent();
  NextFrame(*p);
  EXPECT_FALSE(p->CheckTriggers());  // the only trigger: once a visit

  EventTrigger& far = Trigger(1, 2, 5);  // a second one the player is not in
  far.x = 20;
  p->triggerList[1] = 1;
  NextFrame(*p);
  EXPECT_FALSE(p->CheckTriggers());  // the memory is cleared after the far one
  NextFrame(*p);
  EXPECT_TRUE(p->CheckTriggers());
  EXPECT_EQ(g_eventId, EventOf(3));
}

TEST_F(Triggers, StoryEventsAreGatedByTheirProgress) {
  const struct {
    int eventId, progress, rhythm;
    bool allowed;
  } cases[] = {
      {28, 0, 0, true},    {28, 10, 0, false}, {31, 30, 0, true},  {31, 40, 0, false},
      {61, 350, 1, false}, {61, 360, 0, false}, {61, 500, 1, true}, {101, 660, 0, true},
      {102, 660, 0, true}, {127, 739, 0, false}, {127, 740, 0, true}, {12, 810, 0, true},
      {120, 800, 0, true}, {120, 790, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "event " << c.eventId << " at " << c.progress);
    g_storyProgress = c.progress;
    g_rhythmResult = c.rhythm;
    EXPECT_EQ(EventAllowedByStory(EventOf(c.eventId)), c.allowed);
  }
  g_rhythmResult = 0;
}

TEST_F(Triggers, StartingAnEventResetsEveryObjectsStepAndTheCues) {
  C_kikuo* p = Watching({});
  C_obj* other = Spawn(new C_chara());
  other->eventStep = 400;
  p->eventStep = 300;
  p->sequencePhase = 20;
  g_eventPhase = g_eventVarA = g_eventVarB = 9;
  p->StartEvent(EventOf(44), 6);
  EXPECT_EQ(g_updateMode, ModeEvent);
  EXPECT_EQ(g_eventId, EventOf(44));
  EXPECT_EQ(g_eventParam, 6);
  EXPECT_EQ(other->eventStep, 0);
  EXPECT_EQ(p->eventStep, 0);
  EXPECT_EQ(p->sequencePhase, 0);
  EXPECT_EQ(g_eventPhase + g_eventVarA + g_eventVarB, 0);
  EXPECT_EQ(p->eventStartedThisFrame, 1);
}

TEST_F(Triggers, InEventModeThePlayerRunsItsOwnEventsAndStandsInOthers) {
  C_kikuo* p = Watching({});
  // Event 10: the player waits; the scene's actors run it.
  p->StartEvent(EventOf(10), 0);
  p->RunEventMode();
  EXPECT_EQ(p->scriptRan, 1);
  EXPECT_EQ(p->eventStep, 100);
  // Event 36 shows cell 50 of character 0's sheet, whoever leads.
  g_controlledMember = 3;
  p->StartEvent(kEventFirstPickUp, 0);
  p->RunEventMode();
  EXPECT_EQ(p->scriptRan, 0);
  EXPECT_EQ(p->image, SheetCell(Sheet::Vizov, 50));
  // Event 71 shows each character's own cell; character 3 keeps his image.
  g_controlledMember = 2;
  p->StartEvent(kEventThirdPickUp, 0);
  p->RunEventMode();
  EXPECT_EQ(p->image, SheetCell(Sheet::Mazin, 281));
  g_controlledMember = 0;
}

TEST_F(Triggers, AnEventWithoutAWrittenScriptEndsAtOnceSoPlayGoesOn) {
  C_kikuo* p = Watching({});
  for (int id : {1, 44}) {
    SCOPED_TRACE(id);
    g_nextUpdateMode = 0;
    p->StartEvent(EventOf(id), 0);
    p->RunEventMode();
    EXPECT_EQ(g_eventId, kNoEvent);
    EXPECT_EQ(g_nextUpdateMode, ModePlay);
  }
  // A fall re-enters the map where the player arrived, half a second later;
  // the map change ends it.
  p->keptArrival = ExitRecord{};
  p->StartEvent(kEventFellOff, 0);
  for (int frame = 0; frame < 30; ++frame) p->RunEventMode();
  EXPECT_EQ(g_eventId, kEventFellOff);
  EXPECT_EQ(LiveObjectNames().front(), "SeniFeedio");
}

}  // namespace
