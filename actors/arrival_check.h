// Whether an arrival leaves the field player standing on its map: the check a
// start of play (a loaded save, a runner's map start) passes before anything
// of it is used. The map is built as the game builds it on arrival, on a live
// list of its own: the room's cells, its objects made by the field object
// factory (the field player among them, placed at the arrival by its own
// constructor), the save point the map table places, the story's block edits.
// The field player then settles by its own first update and play-frame
// movement (C_kikuo::BeginOnMap, C_kikuo::StepMovement: its pending box, wall
// snaps, solid objects, gravity, water, ladders), once with no direction held
// and once with each direction held from the first frame, each on a map built
// anew.
#pragma once
#include "core/exit_table.h"

// The story state the map's block edits and objects read.
struct ArrivalStory {
  int storyProgress = 0;
  // kEventFlagCount flags (core/game_state.h); null: the game's own.
  const int* eventFlags = nullptr;
};

// True when party character `member` (0..3) leading, placed on field map `map`
// at `arrival` (at the room's own player cell when no arrival is pending),
// keeps his box on the map's columns and levels and comes to rest there,
// standing (or afloat) above the bottom row, within a few seconds, or falls
// into one of the map's holes that the story opens (a shaft of maps), with no
// direction held and with each held. A player over a side of the map, stuck in
// a wall, lifted or falling for ever is refused. Where no room makes a field
// player (none to read, the title's, a cut scene's) there is no ground to ask,
// and the place on the map is all that is checked.
// Afterwards the game is as it was: the live list and the field player, the
// map in memory, the current map, the story state, object ids, the leader,
// the arrival, the triggers' fired bytes, the camera and the random draws.
bool ArrivalLandsOnMap(int map, const ExitRecord& arrival, int member,
                       const ArrivalStory& story);
