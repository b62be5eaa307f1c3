// Stand-in until the field map lands: the map object with its block grid, the
// cell-class and water queries, the draw strips the scene merges, and the
// scene-entry hooks (room file, saved maps, story edits), all doing the least.
#pragma once
#include "core/obj.h"

// blockId -1 = no block; variant -1 none, 0/2/3 solid sheets, 1 ramps and water.
struct MapCell {
  int blockId;
  int variant;
};

// One row of one level, drawn as a unit and merged with the objects by depth.
struct DrawStrip {
  int row;
  int depth;
  int depthKey;  // middle of the strip's cells
  int backKey;   // back top edge of its cells
};

struct SavedMapState {
  int mapIndex = -1;  // -1 = none
};

enum {
  kGridColumns = 128,
  kGridRows = 80,
  kGridLevels = 128,
  kMaxDrawStrips = 10240,
  kWaterBlockId = 1200,
};

class C_map : public C_obj {
 public:
  C_map();

  MapCell CellAt(double x, double y, double z);
  MapCell CellAtIndex(int x, int y, int z);
  void SetCellAt(double x, double y, double z, int variant, int blockId);
  // 1 solid, -1 free, 2..13 ramps.
  int CellClassAt(double x, double y, double z);
  int CellClassAtIndex(int x, int y, int z);
  // 1 for the water block, else -1.
  int IsWaterAt(double x, double y, double z);
  void DrawStrip(int row, int depth);

  // Zero-filled at program start, like the rest of the map's fixed storage.
  MapCell grid[kGridColumns * kGridRows * kGridLevels];
  SavedMapState savedMaps[2];
  int nextSavedSlot = 0;
  int blockImages[4][1500] = {};
  int shadowImage = 0, shadowImage2 = 0;
  int stripCount = 0;
  ::DrawStrip strips[kMaxDrawStrips] = {};
};

extern C_map g_map;

void StepBlockAnimations();
void LoadMapCsv();
void RestoreSavedMap(int slot);
void ApplyStoryBlockEdits();
// The fixed water surface: water row x 16 on maps of water kind 1, else 1280.
double WaterSurfaceY();
