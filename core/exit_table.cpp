/*
 * Fills the per-map exit grid from the world's exit rows. BuildExitTable clears the arrival record
 * and every slot, so an unset slot keeps destination -1 and present 0. It then passes each row to
 * SetExit, which overwrites the slot at that map and exit number and marks it present. A later row
 * for the same slot replaces the earlier one.
 */
#include "core/exit_table.h"

ExitRecord g_exitTable[kMapCount][kExitSlots];
ExitRecord g_arrivalExit;

void BuildExitTable() {
  g_arrivalExit = ExitRecord{};
  for (auto& mapExits : g_exitTable)
    for (ExitRecord& record : mapExits) record = ExitRecord{};
  for (int i = 0; i < kWorldExitRowCount; ++i) {
    const ExitRow& row = kWorldExitRows[i];
    SetExit(row.map, row.exit, row.destinationMap, row.destinationExit, row.x, row.y, row.z,
            row.width, row.height, row.depth, row.facingKind);
  }
}

void SetExit(int map, int exit, int destinationMap, int destinationExit, int x, int y, int z,
             int width, int height, int depth, int facingKind) {
  if (static_cast<unsigned>(map) >= kMapCount || static_cast<unsigned>(exit) >= kExitSlots) return;
  ExitRecord& record = g_exitTable[map][exit];
  record.destinationMap = destinationMap;
  record.destinationExit = destinationExit;
  record.x = x;
  record.y = y;
  record.z = z;
  record.width = width;
  record.height = height;
  record.depth = depth;
  record.facingKind = facingKind;
  record.present = 1;
}
