// Block drawing: one strip (one row of one level) at a time, left to right over
// the visible columns, with the darkening the block sheets do not contain: the
// shade of a roof on the ground under it, side shadows of tall blocks on their
// neighbours' tops, and round shadows and dark bands under particular blocks.
// The reveal field action swaps two sets of blocks; animated blocks show their
// current frame while nothing stands on them.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/field_map.h"
#include "core/game_state.h"
#include "core/numeric.h"
#include "core/scene.h"
#include "core/screen_coords.h"
#include "field/map.h"
#include "field/map_info.h"
#include "platform/platform.h"

namespace {

constexpr int kShadeOpacity = 100;

bool Is(MapCell c, int variant, int blockId) { return c.variant == variant && c.blockId == blockId; }

// The cell by value and the blocks as arguments rather than a list: a
// referenced cell or a list lives on the stack, which the address sanitizer
// guards on every call, and these run for every cell drawn.
template <class... Blocks>
bool IsOneOf(MapCell c, int variant, Blocks... blocks) {
  return c.variant == variant && ((c.blockId == blocks) || ...);
}

struct BlockRange {
  int first, last;
};

bool InRanges(MapCell c, int variant, std::initializer_list<BlockRange> ranges) {
  if (c.variant != variant) return false;
  for (const BlockRange& r : ranges)
    if (c.blockId >= r.first && c.blockId <= r.last) return true;
  return false;
}

bool IsWater(MapCell c) { return Is(c, 1, kWaterBlockId); }

// The top-left corner of cell (x, y, z) on the screen, in doubles.
double CellScreenX(int x) { return x * kCellWidth - g_cameraX; }
double CellScreenY(int y, int z) { return y * kCellHeight - z * kCellDepth - 24 - g_cameraY + g_cameraZ; }

// Darkening shapes in the cell's local coordinates (0..32 across, 0..40 down
// from the top of its top face); every corner is truncated separately.
struct LocalFrame {
  double sx, sy;
  int X(double lx) const { return TruncToInt(sx + lx); }
  int Y(double ly) const { return TruncToInt(sy + ly); }
};

void ShadeBox(const LocalFrame& f, double x1, double y1, double x2, double y2) {
  SetBlendState(1, kShadeOpacity);
  DrawRectangle(f.X(x1), f.Y(y1), f.X(x2), f.Y(y2), PackColor(0, 0, 0), 1);
  SetBlendState(0, 0);
}

void ShadeTriangle(const LocalFrame& f, double x1, double y1, double x2, double y2, double x3, double y3) {
  SetBlendState(1, kShadeOpacity);
  DrawTrianglePrimitive(f.X(x1), f.Y(y1), f.X(x2), f.Y(y2), f.X(x3), f.Y(y3), PackColor(0, 0, 0), 1);
  SetBlendState(0, 0);
}

void ShadeImage(const LocalFrame& f, int handle, double cx, double cy) {
  SetBlendState(1, kShadeOpacity);
  DrawImageRotatedScaled(ScreenFloat(f.sx + cx), ScreenFloat(f.sy + cy), 1.0, 0, handle, 1, 0);
  SetBlendState(0, 0);
}

// Round shadows and bands that particular blocks throw on the cell under them.
void DrawSpecialShadows(const LocalFrame& f, const MapCell& above, const MapCell& cell) {
  if (Is(above, 0, 305)) ShadeImage(f, g_map.shadowImage, 16, 16);
  if (Is(above, 0, 654)) ShadeImage(f, g_map.shadowImage, 16, 16);
  if (Is(above, 0, 913)) ShadeBox(f, 0, 6, 32, 18);
  if (Is(above, 2, 136) || Is(above, 2, 343)) ShadeImage(f, g_map.shadowImage, 16, 12);
  if (Is(above, 0, 495) && !IsOneOf(cell, 0, 495, 736, 737, 786, 787))
    ShadeImage(f, g_map.shadowImage2, 16, 16);
  if (IsOneOf(above, 2, 440, 198, 199) || Is(above, 3, 1128)) ShadeBox(f, 0, 0, 32, 24);
  if (Is(above, 3, 605) || Is(above, 3, 1078)) ShadeImage(f, g_map.shadowImage2, 16, 16);
  if (Is(above, 3, 970)) ShadeImage(f, g_map.shadowImage2, 16, 16);
}

LocalFrame FrameOf(int x, int y, int z) { return {CellScreenX(x), CellScreenY(y, z)}; }

}  // namespace

bool IsShownWithoutReveal(int variant, int blockId) {
  const MapCell c{blockId, variant};
  return !(Is(c, 0, 1352) || IsOneOf(c, 1, 1278, 1284, 1285, 1286));
}

bool C_map::IsBlockDrawn(int x, int y, int z) const {
  const MapCell c = CellAtIndex(x, y, z);
  if (IsWater(c) || IsOneOf(c, 0, 4, 5, 6, 321)) return false;
  if (g_revealMode == 0) return IsShownWithoutReveal(c.variant, c.blockId);
  return !(Is(c, 1, 1213) || InRanges(c, 1, {{1263, 1271}}));
}

bool C_map::IsBlockShaded(int x, int y, int z) const {
  const MapCell c = CellAtIndex(x, y, z);
  return !(IsWater(c) || IsOneOf(c, 0, 4, 5, 6) || IsOneOf(c, 1, 1201, 1202, 1251, 1252));
}

bool C_map::CastsOverheadShade(int x, int y, int z) const {
  const MapCell c = CellAtIndex(x, y, z);
  if (c.variant < 0 || c.variant > 4 || c.blockId < 0 || c.blockId > 1500) return false;
  if (IsOneOf(c, 0, 4, 5, 6, 189, 190, 191, 238, 288, 338, 375, 1250, 1300)) return false;
  if (InRanges(c, 2, {{43, 43},     {91, 95},     {97, 97},     {141, 145},   {147, 147},
                      {190, 197},   {240, 246},   {291, 292},   {294, 295},   {341, 341},
                      {345, 345},   {608, 611},   {880, 882},   {931, 931},   {1007, 1007},
                      {1017, 1019}, {1067, 1069}, {1475, 1477}}))
    return false;
  if (InRanges(c, 3, {{35, 35}, {113, 113}, {156, 159}, {174, 178}, {224, 228}, {274, 277},
                      {1151, 1151}, {1352, 1352}}))
    return false;
  if (g_revealMode == 0 && !IsShownWithoutReveal(c.variant, c.blockId)) return false;
  return true;
}

bool C_map::CastsSideShadow(int x, int y, int z) const {
  return IsOneOf(CellAtIndex(x, y, z), 0,
                 56, 57, 106, 107, 153, 154, 156, 157, 916, 965, 1088, 1089, 1138, 1139, 1229, 1230);
}

void C_map::DrawOverheadShade(int y, int z) {
  const int x = drawColumn;
  const LocalFrame f = FrameOf(x, y, z);
  switch (CellClassAtIndex(x, y, z)) {
    case 2:
      ShadeTriangle(f, 0, 16, 32, 0, 32, 24);
      ShadeTriangle(f, 0, 16, 0, 40, 32, 24);
      break;
    case 3:
      ShadeTriangle(f, 0, 0, 32, 16, 32, 40);
      ShadeTriangle(f, 0, 0, 0, 24, 32, 40);
      break;
    case 4: ShadeBox(f, 0, 0, 32, 40); break;
    case 5: ShadeBox(f, 0, 16, 32, 24); break;
    case 7:
      ShadeTriangle(f, 0, 32, 32, 0, 32, 24);
      ShadeTriangle(f, 0, 32, 0, 56, 32, 24);
      break;
    case 9:
      ShadeTriangle(f, 0, 0, 32, 32, 32, 56);
      ShadeTriangle(f, 0, 0, 0, 24, 32, 56);
      break;
    case 11: ShadeBox(f, 0, 0, 32, 56); break;
    case 13: ShadeBox(f, 0, 32, 32, 24); break;
    default:
      // Lower cells of the two-row ramps and solid cells: the flat top face,
      // or a round shadow under a block 500 roof.
      if (Is(CellAtIndex(x, shadeSearchRow, z), 0, 500))
        ShadeImage(f, shadowImage, 16, 12);
      else
        ShadeBox(f, 0, 0, 32, 24);
      break;
  }
}

void C_map::DrawSideShadows(int y, int z) {
  const int x = drawColumn;
  if (CellClassAtIndex(x, y, z) != 1) return;
  const MapExtent e = CurrentMapExtent();
  const int up = y - 1;
  auto S = [&](int a, int c) { return CastsSideShadow(a, up, c); };
  auto F = [&](int a, int c) { return CellClassAtIndex(a, up, c) == -1; };
  const LocalFrame f = FrameOf(x, y, z);
  if (x < e.sizeX - 1 && S(x + 1, z)) ShadeBox(f, 16, 0, 32, 24);
  if (x > 0 && S(x - 1, z)) ShadeBox(f, 0, 0, 16, 24);
  if (z < e.sizeZ - 1 && S(x, z + 1)) {
    if (x > 0 && S(x - 1, z))
      ShadeBox(f, 16, 0, 32, 16);
    else if (x < e.sizeX - 1 && S(x + 1, z))
      ShadeBox(f, 0, 0, 16, 16);
    else
      ShadeBox(f, 0, 0, 32, 16);
  }
  if (S(x + 1, z + 1) && F(x + 1, z) && F(x, z + 1)) ShadeBox(f, 16, 0, 32, 16);
  if (S(x - 1, z + 1) && F(x - 1, z) && F(x, z + 1)) ShadeBox(f, 0, 0, 16, 16);
  if (S(x + 1, z - 1) && F(x + 1, z) && F(x, z - 1)) ShadeBox(f, 16, 8, 32, 24);
  if (S(x - 1, z - 1) && F(x - 1, z) && F(x, z - 1)) ShadeBox(f, 0, 8, 16, 24);
}

void C_map::DrawStrip(int y, int z) {
  const double sy = CellScreenY(y, z);
  if (!(sy <= kFrameHeight && sy + 80 >= 0)) return;
  if (g_inBattle == 1 || GetMapInfo(g_currentMap).drawBlocks == 0) return;

  const MapExtent e = CurrentMapExtent();
  if (y < 0 || y >= e.sizeY || z < 0 || z >= e.sizeZ) return;  // a strip of no cells
  // first = -1 - trunc(-camera / 32), end = 1 - trunc(-(camera + kFrameWidth) / 32),
  // kept in doubles so any camera value stays in range.
  const double firstD = -1 - std::trunc(g_cameraX * (-1.0 / 32));
  const double endD = 1 - std::trunc((g_cameraX + kFrameWidth) * (-1.0 / 32));
  if (!(firstD < e.sizeX) || !(endD > 0)) return;
  const int first = firstD < 0 ? 0 : static_cast<int>(firstD);
  const int end = endD > e.sizeX ? e.sizeX : static_cast<int>(endD);
  const bool animated = HasAnimatedBlocks();

  for (drawColumn = first; drawColumn < end; ++drawColumn) {
    const int x = drawColumn;
    const MapCell cell = grid[GridIndex(x, y, z)];
    if (cell.blockId < 0 || cell.blockId >= kBlockSheetCells || cell.variant < 0 ||
        cell.variant >= kBlockVariants)
      continue;
    const LocalFrame f = FrameOf(x, y, z);

    if (IsBlockDrawn(x, y, z)) {
      overrideVariant = -1;
      overrideBlock = -1;
      if (animated && CellAtIndex(x, y - 1, z).blockId == -1) {
        for (const AnimatedBlock& a : animatedBlocks) {
          if (a.blockId == -1) break;
          if (a.variant == cell.variant && a.blockId == cell.blockId) {
            overrideVariant = a.variant;
            overrideBlock = a.frame;
            break;
          }
        }
      }
      const bool useOverride = overrideBlock >= 0 && overrideBlock < kBlockSheetCells &&
                               overrideVariant >= 0 && overrideVariant < kBlockVariants;
      const int handle = useOverride ? blockImages[overrideVariant][overrideBlock]
                                     : blockImages[cell.variant][cell.blockId];
      DrawImageAt(ScreenFloat(f.sx), ScreenFloat(f.sy), handle, 1);
    }

    if (y < 2 || g_flatMap != 0 || !IsBlockShaded(x, y, z)) continue;
    if (CellClassAtIndex(x, y - 1, z) == -1) {
      // Nothing stands on the cell: the first non-free cell above the gap may
      // shade it; otherwise the tall blocks beside it may.
      overheadShadeDrawn = 0;
      for (shadeSearchRow = y - 2; shadeSearchRow >= 0; --shadeSearchRow) {
        if (CellClassAtIndex(x, shadeSearchRow, z) == -1) continue;
        if (CastsOverheadShade(x, shadeSearchRow, z)) {
          DrawOverheadShade(y, z);
          overheadShadeDrawn = 1;
        }
        break;
      }
      if (!overheadShadeDrawn) DrawSideShadows(y, z);
    } else {
      DrawSpecialShadows(f, CellAtIndex(x, y - 1, z), cell);
    }
  }
}
