/*
 * Draws a map's water as 4-pixel-high strips and one front rectangle, all through FilledBox.
 * SetWaterColours sets the colours and translucency from the map. PlaceWaterStrip resets the
 * depth, surface height and x span from the map and camera. Draw paints the strip at the current
 * stripDepth, and WaterStripKey gives that strip's sort key until stripDepth stops being above 0.
 */
#include "core/mizu_draw.h"

#include <algorithm>

#include "core/field_map.h"
#include "core/game_state.h"
#include "core/map_info_record.h"
#include "core/numeric.h"
#include "core/scene.h"
#include "platform/platform.h"

namespace {

// Translucent water is drawn at this opacity.
constexpr int kWaterAlpha = 100;

void FilledBox(const C_mizuDraw* w, double x1, double y1, double x2, double y2, int colour) {
  // Blending is switched on only around this one rectangle and reset afterwards, so later drawing
  // stays opaque.
  if (w->translucent) SetBlendState(1, kWaterAlpha);
  DrawRectangle(TruncToInt(x1), TruncToInt(y1), TruncToInt(x2), TruncToInt(y2), colour, 1);
  if (w->translucent) SetBlendState(0, 0);
}

}  // namespace

C_mizuDraw::C_mizuDraw()
    : stripColour(PackColor(0, 255, 255)), surfaceColour(PackColor(0, 216, 212)) {}

void C_mizuDraw::Draw() {
  const double top = surfaceY - stripDepth - g_cameraY + g_cameraZ;
  // Skips a strip that lies wholly above or below the frame. For example, surfaceY 1280,
  // stripDepth 400, camera y 600 and z 0 give a top of 280.
  if (top > kFrameHeight || top + 4 < 0) return;
  FilledBox(this, leftX - g_cameraX, top, rightX - g_cameraX, top + 4, stripColour);
}

void SetWaterColours() {
  C_mizuDraw& w = g_waterStrips;
  switch (GetMapInfo(g_currentMap).waterColourKind) {
    case 2:  // light blue
      w.stripColour = w.surfaceColour = PackColor(125, 203, 241);
      w.translucent = 0;
      break;
    case 3:  // green
      w.stripColour = PackColor(0, 255, 0);
      w.surfaceColour = PackColor(0, 225, 0);
      w.translucent = 1;
      break;
    default:  // cyan
      w.stripColour = PackColor(0, 255, 255);
      w.surfaceColour = PackColor(0, 216, 212);
      w.translucent = 1;
      break;
  }
}

void PlaceWaterStrip(C_mizuDraw* w) {
  const MapInfoRecord& r = GetMapInfo(g_currentMap);
  w->stripDepth = r.sizeZ * kCellDepth;
  if (r.waterKind == 2)
    w->surfaceY = g_waterLevel;
  else if (r.waterKind == 1)
    w->surfaceY = r.waterRow * kCellHeight;
  else
    w->surfaceY = 1280;
  // The span is clipped to what can be seen: never left of x 0, and never past the map's right
  // edge or the frame's right edge.
  w->leftX = g_cameraX > 0 ? g_cameraX : 0;
  w->rightX = std::min((r.sizeX + 1) * kCellWidth, g_cameraX + kFrameWidth);
}

void DrawWaterSurface(C_mizuDraw* w) {
  const MapInfoRecord& r = GetMapInfo(g_currentMap);
  const double top = w->surfaceY - w->stripDepth - g_cameraY + g_cameraZ;
  FilledBox(w, -g_cameraX, top, (r.sizeX + 1) * kCellWidth - g_cameraX, top + r.sizeY * kCellHeight,
            w->surfaceColour);
}

int WaterStripKey(const C_mizuDraw* w) {
  // The negated test also yields INT_MIN when stripDepth is NaN.
  if (!(w->stripDepth > 0)) return INT_MIN;
  return DepthKeyFromOffsets(w->surfaceY + 1600, w->stripDepth + 2400, w->depthBias);
}

int WaterStripCornerKey(const C_mizuDraw* w) {
  return DepthKeyFromOffsets(w->surfaceY + 1601, w->stripDepth + 2396, w->depthBias);
}
