// The field player's last word on a running event: an event that no script
// runs (a trigger of a room file whose row in events/event_scripts.cpp has no
// script, or an id a damaged room names) would hold the game in event mode for
// ever, so it is ended at once. An event whose row has its script, that a
// gimmick of the map is playing, or that a villager's talk carries is left to
// its owner.
#pragma once
#include "core/event_ids.h"

class C_kikuo;

// Called last in the field player's event-mode run. Ends the running event
// unless its script is written, a gimmick of the map is playing it, or a
// villager's talk script carries it (the villager ends it).
void EndUnscriptedEvent(C_kikuo& player);

// True when the event's row in the script table has its script (or the
// player runs it itself).
bool EventScriptWritten(EventId eventId);
