// The villager-script dispatcher and the protocol every villager script shares.
#include "actors/murabito_scripts.h"

#include <array>
#include <iterator>

#include "actors/murabito.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/event_ids.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/kind_table.h"
#include "core/scene.h"

namespace {

// The events whose talk scripts the villager update tries, in order.
constexpr int kTalkEvents[] = {
    1,  25, 26, 29, 30, 32, 35, 44, 52,                      // ordinary talk and the early talkers
    60, 62, 64, 65, 69, 70, 76, 78, 79, 84, 85, 87, 88, 94,  // story, quest and event villagers
    96, 99, 103, 104, 108, 121, 122, 123, 126, 128, 129, 130, 131,
};

// The events whose participant scripts every villager runs, in order. Event 89
// has its one step inline in the villager update, between 72 and 121.
constexpr int kParticipantEvents[] = {21, 4, 8, 29, 58, 59, 61, 63, 68, 72, 121, 125, 113};

static_assert(CheckKindTable<kEventIdLimit>(std::span<const int>(kTalkEvents), [](int e) { return e; })
                  .Unique(),
              "an event has at most one talk script");
static_assert(CheckKindTable<kEventIdLimit>(std::span<const int>(kParticipantEvents),
                                            [](int e) { return e; })
                  .Unique(),
              "an event has at most one participant script");

using FamilyRows = std::span<const VillagerScriptRow> (*)();
constexpr FamilyRows kFamilies[] = {CommonVillagerScriptRows, StoryVillagerScriptRows,
                                    QuestVillagerScriptRows, EventActorVillagerScriptRows};

bool Listed(std::span<const int> events, int eventId) {
  for (int e : events)
    if (e == eventId) return true;
  return false;
}

// The scripts of every event id, gathered once from the families.
const std::array<VillagerScripts, kEventIdLimit>& ScriptIndex() {
  static const std::array<VillagerScripts, kEventIdLimit> index = [] {
    std::array<VillagerScripts, kEventIdLimit> built{};
    for (FamilyRows family : kFamilies) {
      for (const VillagerScriptRow& row : family()) {
        if (row.eventId < 0 || row.eventId >= kEventIdLimit) continue;
        VillagerScripts& scripts = built[row.eventId];
        if (scripts.talk == nullptr && Listed(kTalkEvents, row.eventId)) scripts.talk = row.talk;
        if (scripts.participant == nullptr && Listed(kParticipantEvents, row.eventId))
          scripts.participant = row.participant;
      }
    }
    return built;
  }();
  return index;
}

constexpr int kCuedCarrierType = 94;

// Scripts park on these steps when they hand the event over to another
// participant; the event-29 caller parks on 200 after a yes.
bool ParkedAfterHandOver(int eventId, int step) {
  switch (step) {
    case 989: case 999: case 9898: case 9989: case 9999: return true;
    default: break;
  }
  // Scenes whose villager only follows the story script's cues from here on:
  // the story script carries the event (and ends it).
  switch (eventId) {
    case kEventOpeningCall: return step == 200;
    case kEventJourneyBack: return step >= 100 && step <= 400;
    case kEventReunion: return step >= 100;
    case kEventGathering: return step >= 1000;
    default: return false;
  }
}

}  // namespace


VillagerScripts FindVillagerScripts(int eventId) {
  if (eventId < 0 || eventId >= kEventIdLimit) return {};
  return ScriptIndex()[eventId];
}

void RunVillagerScripts(C_murabito& v) {
  const int eventId = g_eventId;
  const VillagerScripts scripts = FindVillagerScripts(eventId);
  if (g_talkTargetId == v.villagerType) {
    if (v.eventStep == 0) {
      v.scriptValueA = 0;
      v.eventStep = 1;
    }
    if (scripts.talk != nullptr) scripts.talk(v);
    if (v.eventStep == kScriptDone) EndEvent();
  }
  if (scripts.participant != nullptr && g_eventId == eventId) scripts.participant(v);
  if (g_eventId == kEventAmusementPark && v.villagerType == kCuedCarrierType && v.eventStep == 0) {
    v.image = SheetCell(Sheet::MobEnemy2, 270);
    v.eventStep = 100;
  }
}

bool VillagerCarriesEvent() {
  if (g_talkTargetId < 0 || FindVillagerScripts(g_eventId).talk == nullptr) return false;
  for (C_obj* o : g_liveObjectList) {
    auto* v = dynamic_cast<C_murabito*>(o);
    if (v != nullptr && v->lifeState == 1 && v->villagerType == g_talkTargetId &&
        !ParkedAfterHandOver(g_eventId, v->eventStep))
      return true;
  }
  return false;
}

// ---- The shared protocol ----

void FaceTalker(C_murabito& v) {
  switch (v.talkSide) {
    case 4: v.image = v.standImages[StandFront]; break;
    case 3: v.image = v.standImages[StandBack]; break;
    case 1: v.image = v.standImages[StandLeft]; break;
    case 2: v.image = v.standImages[StandRight]; break;
    default: break;
  }
}

void StartLines(C_murabito& v, std::initializer_list<VillagerLine> lines) {
  v.talkCount = 0;
  for (const VillagerLine& line : lines) PushLine(v, line);
  StartQueue(v);
}

void PushLine(C_murabito& v, const VillagerLine& line) {
  v.PushTalk(line.window, line.key, line.hideWhenDone);
}

void StartQueue(C_murabito& v) {
  v.talkState = 0;
  v.talkCursor = 0;
}

bool LinesDone(C_murabito& v) { return v.RunTalkQueue(); }

int TalkAnswer(C_murabito& v) { return v.GetTalkChoice(0); }

void CloseLines(C_murabito& v) { v.CloseTalkWindows(); }

std::optional<int> Answered(C_murabito& v, int step) {
  if (v.eventStep != step || !LinesDone(v)) return std::nullopt;
  return TalkAnswer(v);
}

void CloseAndEnd(C_murabito& v) {
  CloseLines(v);
  v.eventStep = kScriptDone;
}

void CloseWhenDone(C_murabito& v, int step) {
  if (v.eventStep == step && LinesDone(v)) CloseAndEnd(v);
}

bool AllSixQuestFlagsSet() {
  for (int flag = kFlagSixQuest1; flag <= kFlagSixQuest6; ++flag)
    if (g_eventFlags[flag] == 0) return false;
  return true;
}
