// STAND-IN until the story's event scripts are written: an event that no
// written script runs would hold the game in event mode for ever, so this
// ends it at once, and a new game and every trigger of the world can be
// played through. The story work replaces it script by script: an event whose
// row in events/event_scripts.cpp has its script is left alone.
#pragma once

class C_kikuo;

// Called last in the field player's event-mode run. Ends the running event
// unless its script is written, a gimmick of the map is playing it, or a
// villager's talk script carries it (the villager ends it).
void EndUnscriptedEvent(C_kikuo& player);

// True when the event's row in the script table has its script (or the
// player runs it itself).
bool EventScriptWritten(int eventId);
