/*
 * Fills the shared arrival exit record with a bare tile and its facing, then puts a map-change
 * fade object carrying map, music, hold frames and fade speed at the front of the live object
 * list.
 */
#include "ui/map_change.h"

#include "core/exit_table.h"
#include "core/obj.h"
#include "ui/seni_feedio.h"

void SetArrivalTile(int x, int y, int z, Facing facing) {
  ExitRecord& a = g_arrivalExit;
  a.destinationMap = -1;
  a.destinationExit = -1;
  a.x = x;
  a.y = y;
  a.z = z;
  a.width = a.height = a.depth = 0;
  a.facingKind = FacingIndex(facing);
  a.arrivalPending = 1;
  a.present = 0;  // a bare tile: the player stands exactly on it
}

void RequestMapChange(int x, int map, MusicTrack music, int holdFrames, int fadeSpeed, Facing facing,
                      int y, int z) {
  SetArrivalTile(x, y, z, facing);
  g_liveObjectList.push_front(new C_SeniFeedio(TransitionMapChange, holdFrames, fadeSpeed, map, music));
}
