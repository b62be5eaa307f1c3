// Whether an arrival leaves the field player standing on its map: the check a
// start of play (a loaded save, a runner's map start) passes before anything
// of it is used. The room's cells are read for the moment of the check, the
// box of the character who will lead is put where the field player puts
// itself (PlaceAtArrival), and the map's own collision and gravity
// (field/collision.h) settle it, frame by frame as the player's update does.
#pragma once
#include "core/exit_table.h"

// The story state the map's block edits read (field/story_block_edits.cpp).
struct ArrivalStory {
  int storyProgress = 0;
  const int* eventFlags = nullptr;  // 82 flags; null: the game's own
};

// True when the box of party character `member` (0..3), placed on field map
// `map` at `arrival` (at the room's own player cell when no arrival is
// pending), lies inside the map's columns and levels and comes to rest on
// ground there, above the bottom row, within a few seconds, or falls into one
// of the map's holes that the story opens (a shaft of maps). A box over a side
// of the map, in a wall, or over no floor is refused. Where no room makes a
// field player (none to read, the title's, a cut scene's) there is no ground
// to ask, and the box's place on the map is all that is checked.
// Afterwards the map in memory, the current map, the story state and the
// object ids are as they were.
bool ArrivalLandsOnMap(int map, const ExitRecord& arrival, int member,
                       const ArrivalStory& story);
