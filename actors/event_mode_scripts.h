// The story's scripts as the field player's event mode calls them, once a
// frame. They are events/'s and stand above the player, so they are handed
// over when the program starts (game/event_mode_scripts.cpp). Until then each
// is a stand-in that stops the program with a message (core/game_hooks.h).
#pragma once

class C_kikuo;

bool EventScriptsUnfilled(C_kikuo& player);
void EndUnscriptedUnfilled(C_kikuo& player);

struct EventModeScripts {
  // Every script in the fixed order; true when one of them ran
  // (RunEventScripts, events/event_scripts.h).
  bool (*run)(C_kikuo& player) = EventScriptsUnfilled;
  // Called last: ends an event that no written script runs
  // (EndUnscriptedEvent, events/unscripted_events.h).
  void (*endUnscripted)(C_kikuo& player) = EndUnscriptedUnfilled;
};

extern EventModeScripts g_eventModeScripts;
