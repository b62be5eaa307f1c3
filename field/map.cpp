// Stand-in until the field map lands.
#include "field/map.h"

#include "core/game_state.h"
#include "field/map_info.h"

namespace {

const MapInfoRecord& CurrentRecord() {
  if (g_currentMap >= 0 && g_currentMap < kMapCount) return g_mapInfoTable[g_currentMap];
  return g_mapInfoFallback;
}

// A negative coordinate always gives index -1, whatever trunc would say.
int CellIndex(double v, double size) {
  if (!(v >= 0)) return -1;
  const double q = v / size;
  return q < 1e9 ? static_cast<int>(q) : 1000000000;
}

bool Inside(int x, int y, int z) {
  const MapInfoRecord& r = CurrentRecord();
  return x >= 0 && x < r.sizeX && x < kGridColumns && y >= 0 && y < r.sizeY && y < kGridRows &&
         z >= 0 && z < r.sizeZ && z < kGridLevels;
}

}  // namespace

C_map::C_map() {}

MapCell C_map::CellAtIndex(int x, int y, int z) {
  if (!Inside(x, y, z)) return MapCell{-1, -1};
  return grid[x + kGridColumns * y + kGridColumns * kGridRows * z];
}

MapCell C_map::CellAt(double x, double y, double z) {
  return CellAtIndex(CellIndex(x, 32), CellIndex(y, 16), CellIndex(z, 24));
}

void C_map::SetCellAt(double x, double y, double z, int variant, int blockId) {
  const int cx = CellIndex(x, 32), cy = CellIndex(y, 16), cz = CellIndex(z, 24);
  if (!Inside(cx, cy, cz)) return;
  MapCell& cell = grid[cx + kGridColumns * cy + kGridColumns * kGridRows * cz];
  cell.variant = variant;
  cell.blockId = blockId;
}

int C_map::CellClassAtIndex(int x, int y, int z) {
  const MapInfoRecord& r = CurrentRecord();
  if (x < 0 || x >= r.sizeX) return 1;
  if (y >= 0 && y < r.sizeY && z >= 0 && z < r.sizeZ) {
    const MapCell c = CellAtIndex(x, y, z);
    if (c.variant == 0 || c.variant == 2 || c.variant == 3) return 1;
    if (c.variant == 1 && c.blockId >= 0 && c.blockId < 1200) return 2 + c.blockId / 100;
    return -1;
  }
  if (z < 0 || z >= r.sizeZ) return 1;
  if (y >= r.sizeY) return -1;
  return r.topSolid == 1 ? 1 : -1;
}

int C_map::CellClassAt(double x, double y, double z) {
  return CellClassAtIndex(CellIndex(x, 32), CellIndex(y, 16), CellIndex(z, 24));
}

int C_map::IsWaterAt(double x, double y, double z) {
  const MapCell c = CellAt(x, y, z);
  return (c.blockId == kWaterBlockId && c.variant == 1) ? 1 : -1;
}

void C_map::DrawStrip(int, int) {}

void StepBlockAnimations() {}

void LoadMapCsv() { g_map.stripCount = 0; }

void RestoreSavedMap(int) { g_map.stripCount = 0; }

void ApplyStoryBlockEdits() {}

double WaterSurfaceY() {
  const MapInfoRecord& r = CurrentRecord();
  return r.waterKind == 1 ? r.waterRow * 16.0 : 1280.0;
}
