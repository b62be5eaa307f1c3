/*
 * Turns tile coordinates and sizes into world boxes and points, then tests them against field
 * characters, the camera view and trigger lines. BoxesTouch compares the boxes built by TileBoxOf
 * and TouchBoxOf. TileCentre feeds LineCrossed, and TriggerScreenPoint feeds PointOnScreen.
 */
#include "core/tile_box.h"

#include "platform/platform.h"

namespace {

// "Even" is a remainder of 0, so -2 is even and -3 is not.
bool IsEven(int n) { return n % 2 == 0; }

}  // namespace

TileBox TileBoxOf(int x, int y, int z, int width, int height, int depth) {
  // In doubles: the products stay exact for every int, where int arithmetic
  // could overflow on a bad record.
  const double dx = x, dy = y, dz = z, w = width, h = height, d = depth;
  TileBox box;
  // With x=3, width 1 gives 64..96, which is tile 3 itself. Width 2 gives 48..112, which the
  // even-width shift below moves to 64..128, covering tiles 3 and 4.
  box.left = dx * 32 - w * 16 - 16;
  box.right = dx * 32 + w * 16 - 16;
  if (IsEven(width)) {
    box.left += 16;
    box.right += 16;
  }
  // Rows grow upward from y: y=5 with height 2 spans 48..80, which is rows 4 and 5.
  box.top = (dy - h) * 16;
  box.bottom = dy * 16;
  box.nearZ = dz * 24 - d * 12 - 12;
  box.farZ = dz * 24 + d * 12 - 12;
  // With z=3, depth 2 gives 36..84, which this shift moves to 24..72, covering levels 2 and 3 on
  // the viewer's side.
  if (IsEven(depth)) {
    box.nearZ -= 12;
    box.farZ -= 12;
  }
  return box;
}

TileBox TouchBoxOf(double x, double y, double z, double halfX, double halfY, double halfZ) {
  return TileBox{x - halfX - 4, x + halfX + 4, y - halfY, y + halfY, z - halfZ - 4, z + halfZ + 4};
}

bool BoxesTouch(const TileBox& a, const TileBox& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom &&
         a.nearZ <= b.farZ && b.nearZ <= a.farZ;
}

WorldPoint TileCentre(int x, int y, int z) {
  return WorldPoint{double(x) * 32 - 16, double(y) * 16 - 8, double(z) * 24 - 12};
}

WorldPoint TriggerScreenPoint(int x, int y, int z, int width, int height, int depth) {
  WorldPoint point{double(x) * 32 - 16, double(y) * 16 - double(height) * 16 / 2,
                   double(z) * 24 - 12};
  if (IsEven(width)) point.x += 16;
  if (IsEven(depth)) point.z -= 12;
  return point;
}

bool PointOnScreen(const WorldPoint& point, double cameraX, double cameraY, double cameraZ) {
  // A point's z is subtracted from its y, so greater depth relative to the camera raises the point
  // on screen by one pixel per unit.
  const double screenY = point.y - point.z - cameraY + cameraZ;
  return cameraX <= point.x && point.x <= cameraX + kFrameWidth && 0 <= screenY && screenY <= kFrameHeight;
}

bool LineCrossed(int lineMode, int x, int y, int z, double px, double py, double pz) {
  const WorldPoint centre = TileCentre(x, y, z);
  switch (lineMode) {
    case 0: return px >= centre.x;
    case 1: return px <= centre.x;
    case 2: return py >= centre.y;
    case 3: return py <= centre.y;
    case 4: return pz >= centre.z;
    case 5: return pz <= centre.z;
    default: return false;
  }
}
