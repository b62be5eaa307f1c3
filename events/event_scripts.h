// The story's event scripts, in the fixed order in which the field player
// asks them once per frame in event mode. The dispatch calls the script of a
// row only while g_eventId is the row's event; the script runs one frame on
// the player and returns 1. A script, once written, fills in its row.
#pragma once
#include <span>
#include <vector>

#include "core/event_ids.h"

class C_kikuo;

using EventScript = int (*)(C_kikuo& player);

struct EventScriptRow {
  EventId eventId;
  EventScript run;  // null while the script is not written, or run by the player itself
};


// Calls every script in the fixed order; true when one of them ran.
bool RunEventScripts(C_kikuo& player);
// The dispatch's step for one row: one frame of its script while g_eventId is
// the row's event, and what the script returns; 0 for any other event or a
// row without a script.
int RunEventScriptOfRow(const EventScriptRow& row, C_kikuo& player);
// The row of an event id; null for an id no script runs.
const EventScriptRow* FindEventScript(EventId eventId);
// Every row, in the order of the calls.
std::span<const EventScriptRow> EventScriptRows();

// The events the dispatch has run for since the last call, in the order first
// seen (at most 8 different ids); the record is emptied. An event can start
// and end within one frame: the run log asks this once a frame.
std::vector<EventId> TakeEventsSeen();
