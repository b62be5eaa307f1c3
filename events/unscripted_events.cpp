// Ends the events no script owns (see the header).
#include "events/unscripted_events.h"

#include "actors/kikuo.h"
#include "actors/murabito_scripts.h"
#include "core/event_ids.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "events/event_scripts.h"
#include "field/ev_sikake.h"

namespace {

// Events that a gimmick of the map plays from start to end itself (its event
// handler ends them): left running while such a gimmick is there, or until
// the cue at which it hands the scene over to a script still unwritten.
struct GimmickEvent {
  EventId eventId;
  int gimmickType;
  int handOverPhase;  // the cue at which the gimmick's part is over; 0 none
};
constexpr GimmickEvent kGimmickEvents[] = {
    {EventOf(13), 2, 0},    // the timed shutter's opening
    {EventOf(16), 15, 0},   // the sliding gate
    {EventOf(17), 27, 0},   // the lantern gate
    {EventOf(19), 33, 0},   // the lattice gate
    {EventOf(20), 34, 0},   // the leaf gate
    {EventOf(36), 53, 0},   // the first story pick-up
    {EventOf(43), 54, 0},   // the second story pick-up
    {EventOf(47), 9, 0},    // the pumpkins' quake
    {EventOf(71), 59, 0},   // the third story pick-up
    {EventOf(82), 61, 0},   // the walker
    {EventOf(90), 31, 0},   // a crane prize is won
    {EventOf(93), 63, 0},   // a prize is picked up
    {EventOf(115), 66, 0},  // a floor button sends the player on (the map change ends it)
};

bool CarriedByAGimmick(EventId eventId) {
  for (const GimmickEvent& e : kGimmickEvents) {
    if (e.eventId != eventId) continue;
    if (e.handOverPhase > 0 && g_eventPhase >= e.handOverPhase) return false;
    for (C_obj* o : g_liveObjectList) {
      const auto* g = dynamic_cast<const C_evSikake*>(o);
      if (g != nullptr && g->lifeState == 1 && g->GimmickType == e.gimmickType) return true;
    }
  }
  return false;
}

}  // namespace

bool EventScriptWritten(EventId eventId) {
  const EventScriptRow* row = FindEventScript(eventId);
  return row != nullptr && row->run != nullptr;
}

void EndUnscriptedEvent(C_kikuo&) {
  if (g_eventId <= kNoEvent || EventScriptWritten(g_eventId)) return;
  if (CarriedByAGimmick(g_eventId)) return;
  if (VillagerCarriesEvent()) return;  // the villager talked to ends it
  EndEvent();
}
