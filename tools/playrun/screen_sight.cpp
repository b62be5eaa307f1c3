// What the screen shows of the field (see screen_sight.h).
#include "tools/playrun/screen_sight.h"

#include <algorithm>
#include <cmath>

#include "core/game_state.h"
#include "core/obj.h"
#include "field/map.h"

namespace {

constexpr double kColumn = 32, kRow = 16, kLevel = 24;  // a cell's size in pixels
constexpr double kTopFace = 24, kFront = 16;            // a block's picture: its top face over its front

}  // namespace

PictureArea TopFaceOf(int x, int y, int z, int cells) {
  // A plate's top face sits 24 pixels above its row's line, shifted up 24 per level; e.g. cell (2,
  // 5, 1) gives top 80 - 24 - 24 = 32, so the area spans x 64..96 and y 32..56 on level 1.
  const double top = y * kRow - z * kLevel - kTopFace;
  return {x * kColumn, top, (x + cells) * kColumn, top + kTopFace, z};
}

PictureArea MiddleOf(const C_obj& thing) {
  // A one-pixel square at (x, y - z), so screen tests treat the thing as a single point.
  const double top = thing.y - thing.z;
  return {thing.x, top, thing.x + 1, top + 1, CellIndexOf(thing.z, kLevel)};
}

bool OnScreen(const PictureArea& a) {
  // The screen shows a point at its x minus camera x and its y minus camera y plus camera z.
  const double left = a.left - g_cameraX, top = a.top - g_cameraY + g_cameraZ;
  const double right = a.right - g_cameraX, bottom = a.bottom - g_cameraY + g_cameraZ;
  return left >= 0 && right <= kScreenWidth && top >= 0 && bottom <= kScreenHeight;
}

bool CoveredByBlocks(const PictureArea& a) {
  const MapExtent e = CurrentMapExtent();
  const int firstColumn = std::max(0, static_cast<int>(std::floor(a.left / kColumn)));
  const int lastColumn = std::min(e.sizeX - 1, static_cast<int>(std::ceil(a.right / kColumn)) - 1);
  // Only levels below the area's own index are checked, from the nearest down to 0.
  for (int level = std::min(a.level, e.sizeZ) - 1; level >= 0; --level) {
    // The rows whose picture (top face and front) on this level reaches the area.
    const double shift = level * kLevel;
    // Row y on this level draws from y*16 - shift - 24 to y*16 - shift + 16; these bounds keep the
    // rows whose picture overlaps the area strictly.
    const int firstRow = std::max(0, static_cast<int>(std::floor((a.top + shift - kFront) / kRow)) + 1);
    const int lastRow = std::min(e.sizeY - 1, static_cast<int>(std::ceil((a.bottom + shift + kTopFace) / kRow)) - 1);
    for (int x = firstColumn; x <= lastColumn; ++x)
      for (int y = firstRow; y <= lastRow; ++y) {
        const MapCell c = g_map.grid[GridIndex(x, y, level)];
        // Cells whose block id or variant falls outside the block sheet count as empty.
        if (c.blockId >= 0 && c.blockId < kBlockSheetCells && c.variant >= 0 && c.variant < kBlockVariants &&
            g_map.IsBlockDrawn(x, y, level))
          return true;
      }
  }
  return false;
}

bool ThingShown(const C_obj& thing) {
  const PictureArea middle = MiddleOf(thing);
  return OnScreen(middle) && !CoveredByBlocks(middle);
}
