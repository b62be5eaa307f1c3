/*
 * Holds the field's three-dimensional cell grid and a marker per column, and answers lookups
 * either by cell index or by world position, dividing by the cell sizes. Reads outside
 * CurrentMapExtent return the default cell or marker, and writes outside it are dropped.
 * CellClassAt sorts a place into solid (1), ramp (2 and up) or open (-1). The file also steps the
 * animated blocks on the maps listed below and gives the water surface height.
 */
#include "field/map.h"

#include <algorithm>
#include <cmath>

#include "core/field_map.h"
#include "core/game_state.h"
#include "field/map_info.h"

namespace {

// The blocks that cycle through neighbouring block ids, in the order the
// drawing searches them. Entries 4 to 7 run the same ranges as 0 to 3, faster.
struct AnimatedRow {
  // A block cycles from firstFrame to lastFrame, moving one frame every framesPerStep updates.
  int blockId, variant, firstFrame, lastFrame, framesPerStep;
};
constexpr AnimatedRow kAnimatedRows[] = {
    {19, 0, 19, 22, 4},       {69, 0, 69, 72, 4},       {119, 0, 119, 122, 3},
    {169, 0, 169, 172, 3},    {20, 0, 19, 22, 2},       {70, 0, 69, 72, 2},
    {120, 0, 119, 122, 2},    {170, 0, 169, 172, 2},    {500, 0, 500, 501, 24},  // 8
    {305, 3, 305, 308, 10},   {355, 3, 355, 358, 11},   {405, 3, 405, 408, 10},
    {455, 3, 455, 458, 11},   {1019, 3, 1019, 1020, 30}, {1234, 1, 1234, 1235, 30},  // 14
};
// Unused slots keep block -1, which ends the loop in StepBlockAnimations.
static_assert(std::size(kAnimatedRows) <= kAnimatedBlockSlots);

// Maps whose blocks animate (sorted).
constexpr int kAnimatedMaps[] = {84,  89,  90,  92,  112, 122, 141, 222, 237, 238, 324, 325, 326,
                                 327, 328, 329, 330, 331, 349, 351, 359, 360, 367, 368, 369, 378};

}  // namespace

// 100 in cells of 32 gives 3. Negative values and NaN give -1, and quotients of 1e9 or more are
// capped before the cast so it cannot overflow.
int CellIndexOf(double v, double size) {
  if (!(v >= 0)) return -1;  // negative or not a number
  const double q = v / size;
  return q < 1e9 ? static_cast<int>(q) : 1000000000;
}

C_map::C_map() {
  // Every slot starts empty, then the table rows fill the first ones with their frame at
  // firstFrame and a zero counter.
  for (AnimatedBlock& a : animatedBlocks) a = {-1, -1, -1, -1, -1, 0, 0};
  int i = 0;
  for (const AnimatedRow& row : kAnimatedRows)
    animatedBlocks[i++] = {row.blockId, row.variant, row.firstFrame, row.firstFrame, row.lastFrame,
                           row.framesPerStep, 0};
}

C_map::~C_map() = default;

MapCell C_map::CellAtIndex(int x, int y, int z) const {
  const MapExtent e = CurrentMapExtent();
  // Out-of-range indices, including the -1 that CellIndexOf returns, give defaultCell.
  if (x < 0 || x >= e.sizeX || y < 0 || y >= e.sizeY || z < 0 || z >= e.sizeZ) return defaultCell;
  return grid[GridIndex(x, y, z)];
}

MapCell C_map::CellAt(double x, double y, double z) const {
  return CellAtIndex(CellIndexOf(x, kCellWidth), CellIndexOf(y, kCellHeight), CellIndexOf(z, kCellDepth));
}

void C_map::StoreCell(int x, int y, int z, MapCell cell) {
  const MapExtent e = CurrentMapExtent();
  if (x < 0 || x >= e.sizeX || y < 0 || y >= e.sizeY || z < 0 || z >= e.sizeZ) return;
  grid[GridIndex(x, y, z)] = cell;
}

void C_map::StoreMarker(int x, int z, ColumnMarker marker) {
  const MapExtent e = CurrentMapExtent();
  if (x < 0 || x >= e.sizeX || z < 0 || z >= e.sizeZ) return;
  // Markers are indexed [z][x].
  columnMarkers[z][x] = marker;
}

ColumnMarker C_map::MarkerAt(int x, int z) const {
  const MapExtent e = CurrentMapExtent();
  if (x < 0 || x >= e.sizeX || z < 0 || z >= e.sizeZ) return defaultMarker;
  return columnMarkers[z][x];
}

void C_map::SetCellAt(double x, double y, double z, int variant, int blockId) {
  StoreCell(CellIndexOf(x, kCellWidth), CellIndexOf(y, kCellHeight), CellIndexOf(z, kCellDepth),
            MapCell{blockId, variant});
}

// The order matters: x < 0 is solid, a marker is checked before the x bound, then cells inside the
// map are classed. A variant 1 block of 150 below kRampBlockLimit gives 2 + 1 = 3.
int C_map::CellClassAtIndex(int x, int y, int z) const {
  const MapInfoRecord& r = GetMapInfo(g_currentMap);
  const MapExtent e = CurrentMapExtent();
  if (x < 0) return 1;
  // A marker makes its column solid from row 0 down, and above the map too.
  if (x < e.sizeX && z >= 0 && z < e.sizeZ) {
    const ColumnMarker m = columnMarkers[z][x];
    // A marker at row 4 makes every y up to 4 solid, including rows above the map.
    if (m.markerRow >= 0 && m.markerRow < kGridRows && m.markerRow >= y) return 1;
  }
  if (x >= e.sizeX) return 1;
  if (y >= 0 && y < e.sizeY && z >= 0 && z < e.sizeZ) {
    const MapCell c = grid[GridIndex(x, y, z)];
    if (c.variant == 0 || c.variant == 2 || c.variant == 3) return 1;
    if (c.variant == 1 && c.blockId >= 0 && c.blockId < kRampBlockLimit) return 2 + c.blockId / 100;
    return -1;
  }
  if (z < 0 || z >= e.sizeZ) return 1;  // the front and back of the map are walls
  if (y >= e.sizeY) return -1;          // below the map is open
  // Above the map (y < 0) is solid only when the map's topSolid is 1.
  return r.topSolid == 1 ? 1 : -1;
}

int C_map::CellClassAt(double x, double y, double z) const {
  return CellClassAtIndex(CellIndexOf(x, kCellWidth), CellIndexOf(y, kCellHeight), CellIndexOf(z, kCellDepth));
}

// Returns 1 or -1 rather than a bool.
int C_map::IsWaterCell(int x, int y, int z) const {
  const MapCell c = CellAtIndex(x, y, z);
  return (c.blockId == kWaterBlockId && c.variant == 1) ? 1 : -1;
}

int C_map::IsWaterAt(double x, double y, double z) const {
  return IsWaterCell(CellIndexOf(x, kCellWidth), CellIndexOf(y, kCellHeight), CellIndexOf(z, kCellDepth));
}

bool HasAnimatedBlocks() {
  // kAnimatedMaps must stay sorted for the binary search.
  return std::binary_search(std::begin(kAnimatedMaps), std::end(kAnimatedMaps), g_currentMap);
}

// The frames are not reset on a map change: an animation goes on where it
// stood on the last map that had animated blocks.
void StepBlockAnimations() {
  if (!HasAnimatedBlocks()) return;
  for (AnimatedBlock& a : g_map.animatedBlocks) {
    // The first empty slot ends the table.
    if (a.blockId == -1) break;
    if (++a.counter >= a.framesPerStep) {
      // The row {19, 0, 19, 22, 4} shows 19, 20, 21, 22 and then 19 again, four updates each, a
      // 16-update cycle.
      if (++a.frame > a.lastFrame) a.frame = a.firstFrame;
      a.counter = 0;
    }
  }
}

void C_map::StepAnimations() { StepBlockAnimations(); }

// Keeps the strip count within 0..kMaxDrawStrips.
int C_map::StripCount() const { return std::clamp(stripCount, 0, static_cast<int>(kMaxDrawStrips)); }

double WaterSurfaceY() {
  const MapInfoRecord& r = GetMapInfo(g_currentMap);
  // Only water kind 1 places the surface at waterRow cells down; every other map reports 1280.
  return r.waterKind == 1 ? r.waterRow * kCellHeight : 1280.0;
}

double C_map::WaterSurface() const { return WaterSurfaceY(); }
