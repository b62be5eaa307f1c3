// The exits that join the maps of the world, and the arrival record that says
// where the field player appears when it is next created.
#pragma once
#include <cstdint>

#include "core/map_info_record.h"

enum { kExitSlots = 14 };  // exits per map

// Facing kinds: 0, 2, 4, 6 doorways and edges (taken moving away, left, toward
// the viewer, right); 8..11 holes in the floor (arrival leaps out facing 0, 2,
// 4, 6); 12 openings above (arrival drops in).
struct ExitRecord {
  int32_t destinationMap = -1;   // 0..411; anything else leads nowhere
  int32_t destinationExit = -1;  // 0..13 on the destination map
  int32_t x = 0, y = 0, z = 0;   // tile, counted from 1; y is the lowest row of the box
  int32_t width = 0, height = 0, depth = 0;  // in tiles; the height grows upward
  int32_t facingKind = 0;
  unsigned char arrivalPending = 0;  // only ever 1 in g_arrivalExit
  unsigned char present = 0;
};
// Saves carry the record byte for byte: nine int32 and two bytes, padded to 40.
static_assert(sizeof(ExitRecord) == 40);

extern ExitRecord g_exitTable[kMapCount][kExitSlots];
extern ExitRecord g_arrivalExit;

// One row of the world's exit data, in the order the build adds them.
struct ExitRow {
  int map, exit;
  int destinationMap, destinationExit;
  int x, y, z, width, height, depth;
  int facingKind;
};
extern const ExitRow kWorldExitRows[];
extern const int kWorldExitRowCount;

void BuildExitTable();
// Ignored for a map above 411 or an exit above 13 (negative numbers count as too large).
void SetExit(int map, int exit, int destinationMap, int destinationExit, int x, int y, int z,
             int width, int height, int depth, int facingKind);
