// Villager scripts: the small per-frame scripts through which villagers take
// part in events. Two kinds:
// - a talk script runs only for the villager whose type is g_talkTargetId
//   (the one talked to, and every other villager of its type) and ends the
//   event by setting its step to kScriptDone, or hands the event over by
//   parking in a step no block tests;
// - a participant script runs for every villager of its types while its event
//   runs, whoever started it, and never ends the event.
// Each script keeps its state in the villager's event step (zeroed by every
// event start). Like the event scripts (events/event_scripts.h), a script's
// event is in its row, not in the script: the dispatcher calls a script only
// while g_eventId is the event of its row.
//
// Each family of scripts holds, in its own source, one row per event it
// scripts (the row tables below); the dispatcher gathers the families' rows
// once into an index by event, and an event has rows in one family at most.
#pragma once
#include <optional>
#include <initializer_list>
#include <span>
#include <string>

#include "core/event_ids.h"
#include "core/kind_table.h"
#include "core/story_progress.h"

class C_murabito;

using VillagerScript = void (*)(C_murabito& villager);

struct VillagerScripts {
  VillagerScript talk = nullptr;         // for the villager talked to
  VillagerScript participant = nullptr;  // for every villager while the event runs
};

// One row per event a family scripts.
struct VillagerScriptRow {
  EventId eventId;
  VillagerScript talk;         // null: no talk script in this family
  VillagerScript participant;  // null: no participant script in this family
};

// One row table per family, each in the family's own source, in event order.
std::span<const VillagerScriptRow> CommonVillagerScriptRows();      // ordinary talk and the early story talkers
std::span<const VillagerScriptRow> StoryVillagerScriptRows();       // story villagers' talk
std::span<const VillagerScriptRow> QuestVillagerScriptRows();       // side-quest villagers
std::span<const VillagerScriptRow> EventActorVillagerScriptRows();  // villagers as event actors

// For each family's static_assert: every row an event id, none twice.
constexpr bool EventsUnique(std::span<const VillagerScriptRow> rows) {
  return CheckKindTable<kEventIdLimit>(rows, [](const VillagerScriptRow& r) { return EventNumber(r.eventId); })
      .Unique();
}


// The scripts of an event, from its family's row (an event without a row has
// none).
VillagerScripts FindVillagerScripts(EventId eventId);

// One event-mode frame of a villager: its talk script when it is the talk
// target (then the end of the event when the script is done), then its
// participant script while the event is still the same (a talk script that
// ends the event leaves the participants out of this frame).
void RunVillagerScripts(C_murabito& villager);

// True while the running event is carried by a villager: a talk script exists
// for it and a live villager of g_talkTargetId's type is running it rather
// than parked after handing it over. The ender of events without a script
// (events/unscripted_events.cpp) leaves such an event alone.
bool VillagerCarriesEvent();

// ---- The shared protocol ----

// Step values shared by every villager script.
enum {
  kScriptDone = 999999,  // the script is done; the villager update ends the event
  // A talk script parks on one of these once it has handed its event over (to
  // the story script, another participant or a new map): the event goes on
  // without it, and VillagerCarriesEvent no longer counts it.
  kParkedAt989 = 989,    // the map-403 passage, the event-65 question, the figures' last stage
  kParkedAt999 = 999,    // the rhythm game of the new map runs on; a figure of the gathering has left
  kParkedAt9898 = 9898,  // handed over to the story script of the event
  kParkedAt9989 = 9989,  // the reward scene's closing
  kParkedAt9999 = 9999,  // as the event props park; no villager script parks here now
  // A story scene that does not play says the villager's ordinary talk on
  // this step instead (TalksAsUsual).
  kTalkingAsUsual = 8000,
};

// A line of a script: key, window (0 upper, 1 lower) and hide flag (1 hides
// the window when its line is done).
struct VillagerLine {
  const char* key = nullptr;
  int window = 0;
  int hideWhenDone = 0;
};

// Turns the villager toward the player by talkSide: 4 front, 3 back, 1 left,
// 2 right; any other value leaves the image.
void FaceTalker(C_murabito& v);
// Empties the talk queue, pushes the lines in order and starts the queue.
void StartLines(C_murabito& v, std::initializer_list<VillagerLine> lines);
// Appends one line to the queue without starting it again.
void PushLine(C_murabito& v, const VillagerLine& line);
// Restarts the queue after lines were pushed.
void StartQueue(C_murabito& v);
// Runs the talk queue one frame; true when every line was read.
bool LinesDone(C_murabito& v);
// The answer of window 0: 0 first choice (yes), 1 second, -1 no window.
int TalkAnswer(C_murabito& v);
void CloseLines(C_murabito& v);
// The answer of window 0 once the lines of step are read; nothing before.
std::optional<int> Answered(C_murabito& v, int step);
// Closes the windows and ends the script.
void CloseAndEnd(C_murabito& v);
// Lines already queued at step; once read, closes and ends.
void CloseWhenDone(C_murabito& v, int step);

// Queues the ordinary-talk keys of the villager's type; does not reset or
// start the queue.
void QueueVillagerTalk(C_murabito& v);
// A villager's story scene plays only when `scenePlays` holds as the talk
// starts (its progress, its once-flag); otherwise the villager says its
// ordinary talk and ends the event, so it talks as before the scene and after
// it. Called first in the scene's talk script: true while the ordinary talk
// runs, and then the scene's own steps are left alone.
bool TalksAsUsual(C_murabito& v, bool scenePlays);
// The six villagers of the six-flag quest all talked to (kFlagSixQuest1..6 non-zero).
bool AllSixQuestFlagsSet();

