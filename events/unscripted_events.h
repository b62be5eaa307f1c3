// STAND-IN until the story's event scripts are written: an event that no
// written script runs would hold the game in event mode for ever, so this
// ends it at once, and a new game and every trigger of the world can be
// played through. The story work replaces it script by script: an event whose
// script is written goes into kWrittenEvents and is left alone.
#pragma once
#include <span>

class C_kikuo;

// Called last in the field player's event-mode run. Ends the running event
// unless its script is written or a gimmick of the map is playing it. The player's own mishaps keep their one
// lasting effect so that play can go on: a same-map exit (7) still moves the
// player to its arrival, and a knock-out, a fall or a hazard (6, 11, 15)
// re-enters the map where the player arrived. An event that a villager's
// talk script carries is left to the villager.
void EndUnscriptedEvent(C_kikuo& player);

// The events whose scripts are written (none yet).
std::span<const int> WrittenEvents();
