#include "field/simple_mizu.h"

#include <cmath>

#include "core/assets.h"
#include "core/field_map.h"
#include "core/game_state.h"
#include "core/numeric.h"
#include "field/map.h"
#include "platform/platform.h"

namespace {
constexpr int kWaterAlpha = 100;
constexpr double kOpenWidth = 4096;  // no wall to the right: drawn far past the map
constexpr int kStripHeight = 8;

// Both faces are drawn the same way: a cyan box at the water's opacity, its
// top left at the object's screen point.
void DrawWaterBox(const C_chara& face, double width, double height) {
  const double left = face.x - g_cameraX;
  const double top = face.y - face.z - g_cameraY + g_cameraZ;
  SetBlendState(1, kWaterAlpha);
  DrawRectangle(TruncToInt(left), TruncToInt(top), TruncToInt(left + width),
                TruncToInt(top + height), PackColor(0, 255, 255), 1);
  SetBlendState(0, 0);
}
}  // namespace

C_simpleMizu::C_simpleMizu(int faceIndex, double px, double py, double pz) {
  name = "simpleMizu";
  column = CellIndexOf(px, kCellWidth);
  row = CellIndexOf(py, kCellHeight);
  level = CellIndexOf(pz, kCellDepth);
  x = column * kCellWidth;
  y = row * kCellHeight;
  z = level * kCellDepth + 24 - 8.0 * faceIndex;
  halfX = 1;  // the face's width once measured
  halfY = 1;
  halfZ = kStripHeight;
  castsShadow = 0;
  image = g_blankImage;
}

void C_simpleMizu::Update() {
  if (done) return;
  done = 1;
  halfX = kOpenWidth;
  for (int i = column + 1; i < kGridColumns; ++i) {
    if (g_map.CellClassAtIndex(i, row, level) == 1) {
      halfX = (i - column) * kCellWidth;
      return;
    }
  }
}

void C_simpleMizu::Draw() { DrawWaterBox(*this, halfX, kStripHeight); }

C_mizuKabe::C_mizuKabe(double px, double py, double pz) {
  name = "mizuKabe";
  x = px;
  y = py;
  z = pz;
  halfX = 2304;  // width
  halfY = 16;    // height
  castsShadow = 0;
  image = g_blankImage;
}

void C_mizuKabe::Draw() { DrawWaterBox(*this, halfX, halfY); }
