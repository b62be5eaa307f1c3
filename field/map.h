// The field map: one global object holding the block grid of the current map
// and everything derived from it (column markers, draw strips, the block
// images, the animated blocks and two kept copies of earlier maps). It answers
// every question field code asks about the world and is filled by the room-file
// loader, edited by the story block edits and drawn strip by strip.
//
// Coordinates: x right, 32 pixels a column; y down, 16 pixels a row; z depth,
// 24 pixels a level. Every read outside the current map's size gives a fixed
// answer; every write outside it does nothing.
#pragma once
#include <string>
#include <vector>

#include "core/field_map.h"  // MapCell, DrawStrip, FieldMap
#include "core/game_state.h"
#include "core/map_info_record.h"
#include "core/obj.h"

// Rows 0..markerRow of one column of one level count as solid, whatever the
// cells hold. Kind 5: the whole column; 6: its top part; -1: no marker.
struct ColumnMarker {
  int markerRow;
  int markerKind;
};

// One object name of a kept map, with the cell that named it.
struct SpawnRecord {
  int cellX = 0, cellY = 0, cellZ = 0;
  std::string objectName;
};

// A block whose image cycles through a range of block ids.
struct AnimatedBlock {
  int blockId, variant;  // the cell contents that animate; blockId -1 ends the table
  int frame;             // block id shown now
  int firstFrame, lastFrame;
  int framesPerStep;
  int counter;
};

enum {
  kGridColumns = 128,
  kGridRows = 80,
  kGridLevels = 128,
  kGridCells = kGridColumns * kGridRows * kGridLevels,
  kMaxDrawStrips = 10240,
  kBlockSheetCells = 1500,
  kBlockVariants = 4,
  kAnimatedBlockSlots = 20,
  kWaterBlockId = 1200,
  kRampBlockLimit = 1200,  // variant 1 blocks below this are ramps
};

// The part of the fixed arrays the current map uses: its size, limited to them.
struct MapExtent {
  int sizeX, sizeY, sizeZ;
};

[[gnu::always_inline]] inline int ClampedMapSize(int size, int limit) {
  return size < 0 ? 0 : size > limit ? limit : size;
}

// Every cell looked at asks for it, so it is always inlined, even in the
// sanitizer build.
[[gnu::always_inline]] inline MapExtent CurrentMapExtent() {
  const MapInfoRecord& r = GetMapInfo(g_currentMap);
  return {ClampedMapSize(r.sizeX, kGridColumns), ClampedMapSize(r.sizeY, kGridRows),
          ClampedMapSize(r.sizeZ, kGridLevels)};
}

// A kept copy of a map as it was parsed from its room file. The grid holds
// only the map's own extent (every other cell of the fixed grid is empty) and
// lives on the heap with the strips, so the two slots cost nothing before main
// and nothing in a run that keeps no map, and keeping a map writes no more
// than the map; a state can be made or assigned anywhere without a large
// temporary on the stack.
struct SavedMapState {
  MapExtent extent{0, 0, 0};  // of the kept map
  std::vector<MapCell> grid;  // extent's cells, x fastest, then y, then z
  // Every object name of the map, so a restore creates what a fresh load creates.
  std::vector<SpawnRecord> spawns;
  std::vector<DrawStrip> strips;  // the map's sorted strips
  int stripCount = 0;
  ColumnMarker columnMarkers[kGridLevels][kGridColumns];
  int mapIndex = -1;  // -1 = none
};

// A world coordinate's cell index along one axis: -1 for any negative (or not
// a number) coordinate, a large index for a huge one.
int CellIndexOf(double coordinate, double cellSize);

class C_map final : public C_obj, public FieldMap {
 public:
  C_map();
  ~C_map() override;

  // Cells of a world position or of indices; the default cell {-1, -1} outside the map.
  MapCell CellAt(double x, double y, double z) const;
  MapCell CellAtIndex(int x, int y, int z) const override;
  // Writes the cell at a world position; outside the map nothing happens. Markers,
  // strips and kept copies stay as they are.
  void SetCellAt(double x, double y, double z, int variant, int blockId) override;
  // The rest of the FieldMap: FindGround and HitMapSide (collision.cpp),
  // WaterSurfaceY and StepBlockAnimations (map.cpp), the strips.
  int GroundUnder(C_chara* character) override;
  int SideHit(C_chara* character, int direction) override;
  double WaterSurface() const override;
  const C_obj& AsObject() const override { return *this; }
  void StepAnimations() override;
  int StripCount() const override;
  const ::DrawStrip& StripAt(int index) const override { return strips[index]; }
  // The one way to write a cell or a marker by index: outside the current map
  // (or the arrays) the write is dropped.
  void StoreCell(int x, int y, int z, MapCell cell);
  void StoreMarker(int x, int z, ColumnMarker marker);
  // The marker of a column, or the default marker {-1, -1} outside the map.
  ColumnMarker MarkerAt(int x, int z) const;

  // 1 solid, -1 free (also water), 2..13 ramps; fixed answers beyond the edges.
  int CellClassAt(double x, double y, double z) const override;
  int CellClassAtIndex(int x, int y, int z) const;
  // 1 for the water block (variant 1, block 1200), else -1.
  int IsWaterAt(double x, double y, double z) const override;
  int IsWaterCell(int x, int y, int z) const;

  // Block drawing (map_draw.cpp).
  void DrawStrip(int row, int depth) override;
  bool IsBlockDrawn(int x, int y, int z) const;
  bool IsBlockShaded(int x, int y, int z) const;
  bool CastsOverheadShade(int x, int y, int z) const;
  bool CastsSideShadow(int x, int y, int z) const;
  void DrawOverheadShade(int y, int z);
  void DrawSideShadows(int y, int z);

  // Zero-filled at program start; each map writes the cells inside its size.
  MapCell grid[kGridCells];
  ColumnMarker columnMarkers[kGridLevels][kGridColumns];
  SavedMapState savedMaps[2];
  int nextSavedSlot = 0;  // the slot the next kept map is written to
  int blockImages[kBlockVariants][kBlockSheetCells] = {};
  int stripCount = 0;
  ::DrawStrip strips[kMaxDrawStrips] = {};
  const MapCell defaultCell{-1, -1};
  const ColumnMarker defaultMarker{-1, -1};
  int shadowImage = 0, shadowImage2 = 0;  // round shadows under particular blocks
  AnimatedBlock animatedBlocks[kAnimatedBlockSlots];

  // Working values of DrawStrip: the column being drawn, the row the overhead
  // search stopped at and whether it drew a shade; the animation override of
  // the cell being drawn (-1 none).
  int drawColumn = 0;
  int shadeSearchRow = 0;
  unsigned char overheadShadeDrawn = 0;
  int overrideVariant = -1, overrideBlock = -1;
};

extern C_map g_map;

// 1 while the reveal field action shows hidden blocks, villagers and gimmicks;
// set by the field player every play frame.
extern unsigned char g_revealMode;

// The cell a position lies in, as a flat index of the grid (no bounds test).
inline int GridIndex(int x, int y, int z) { return x + kGridColumns * y + kGridColumns * kGridRows * z; }

void StepBlockAnimations();
bool HasAnimatedBlocks();

// Room files and kept maps (map_loader.cpp). Both create the room's objects
// through the field object factory; the ...With forms hand the names to
// another maker instead (tests record them).
void LoadMapCsv();
void RestoreSavedMap(int slot);
using RoomObjectFactory = void (*)(std::string name, double x, double y, double z);
// The object name that places the field player; a room makes only its first.
extern const char kRoomPlayerName[];
void LoadMapCsvWith(RoomObjectFactory make);
void RestoreSavedMapWith(int slot, RoomObjectFactory make);
// atoi of a text of digits and '-' only (up to a NUL, CR, LF or 2000 characters);
// 0 for any other text.
int ParseStrictInt(const char* text);
void AddDrawStrip(int row, int level, int index);

// Story block edits (story_block_edits.cpp).
void ApplyStoryBlockEdits();

// The fixed water surface: water row x 16 on maps of water kind 1, else 1280.
double WaterSurfaceY();
// Whether a block stays visible while the reveal action is off.
bool IsShownWithoutReveal(int variant, int blockId);
