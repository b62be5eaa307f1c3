// The one call scripted code uses to send the party to another map: it says
// where the next field player appears and queues the fade that changes map.
#pragma once
#include "core/facing.h"
#include "core/sound_names.h"

// (x, y, z) is the arrival tile (column, row, depth, counted from 1); the
// player stands there turned to facing. music kBgmNone stops
// the music once the new map fades in. The transition takes a map outside
// 0..411 as 0 and a fade speed below 1 as 5.
void RequestMapChange(int x, int map, MusicTrack music, int holdFrames, int fadeSpeed, Facing facing,
                      int y, int z);

// The arrival half of the request alone: the next field player stands on the
// tile with the facing.
void SetArrivalTile(int x, int y, int z, Facing facing);
