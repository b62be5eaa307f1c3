// The villager-script dispatcher and the protocol every villager script shares.
#include "actors/murabito_scripts.h"

#include <array>

#include "actors/murabito.h"
#include "core/event_flags.h"
#include "core/event_ids.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/kind_table.h"
#include "core/scene.h"

namespace {

using FamilyRows = std::span<const VillagerScriptRow> (*)();
constexpr FamilyRows kFamilies[] = {CommonVillagerScriptRows, StoryVillagerScriptRows,
                                    QuestVillagerScriptRows, EventActorVillagerScriptRows};

// The scripts of every event id, gathered once from the families' rows (each
// family checks its own rows; no event has rows in two families, which the
// dispatch test holds).
const std::array<VillagerScripts, kEventIdLimit>& ScriptIndex() {
  static const std::array<VillagerScripts, kEventIdLimit> index = [] {
    std::array<VillagerScripts, kEventIdLimit> built{};
    for (FamilyRows family : kFamilies) {
      for (const VillagerScriptRow& row : family()) {
        const int number = EventNumber(row.eventId);
        if (number < 0 || number >= kEventIdLimit) continue;
        VillagerScripts& scripts = built[number];
        if (scripts.talk == nullptr) scripts.talk = row.talk;
        if (scripts.participant == nullptr) scripts.participant = row.participant;
      }
    }
    return built;
  }();
  return index;
}

// A talk script parks on one of these steps when it hands the event over to
// another participant; the event-29 caller parks on 200 after a yes.
bool ParkedAfterHandOver(EventId eventId, int step) {
  switch (step) {
    case kParkedAt989: case kParkedAt999: case kParkedAt9898: case kParkedAt9989: case kParkedAt9999:
      return true;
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


VillagerScripts FindVillagerScripts(EventId eventId) {
  const int number = EventNumber(eventId);
  if (number < 0 || number >= kEventIdLimit) return {};
  return ScriptIndex()[number];
}

void RunVillagerScripts(C_murabito& v) {
  const EventId eventId = g_eventId;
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
