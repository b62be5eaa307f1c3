// The field camera, owned by the field player: each play frame it computes
// the horizontal, depth and vertical targets and writes g_cameraX/Y/Z, which
// every field drawing uses. Horizontally the camera keeps within the region
// between the kind-5 column markers around the player; two maps scroll by
// themselves. The screen shake is added last.
#include <algorithm>
#include <cmath>

#include "actors/kikuo.h"
#include "core/field_map.h"
#include "core/game_state.h"
#include "core/map_info_record.h"
#include "core/numeric.h"
#include "core/scene.h"

namespace {

constexpr int kRegionEdge = 5;         // column-marker kind that bounds a camera region
constexpr double kHalfViewWidth = 256;
constexpr double kHalfViewHeight = 192;
constexpr double kFlatMapCameraZ = 66;
constexpr double kFollowStep = 4;      // pixels a frame the camera rises toward a higher landing

bool IsRegionEdge(int column, int level) { return g_map.MarkerAt(column, level).markerKind == kRegionEdge; }

// Column or level index of a coordinate, truncated; 0 for anything unusable.
int TruncIndex(double v, double cell) {
  const int i = TruncToInt(v / cell);
  return i == INT_MIN ? 0 : i;
}

}  // namespace

void C_kikuo::UpdateCamera() {
  const MapInfoRecord& r = GetMapInfo(g_currentMap);
  if (screenLock == 1) {
    // The auto-scroll: speeds up to a pixel a frame and stops at the region's
    // right edge; a wall that holds the player against the left edge crushes him.
    if (autoScrollState == 0) {
      autoScrollSpeed = 0;
      autoScrollState = 1;
    } else if (autoScrollState == 1 || autoScrollState == 2) {
      cameraTargetX += autoScrollSpeed;
      const double front = x + halfX;
      const bool wall = g_map.CellClassAt(front, y, z) == 1 ||
                        g_map.CellClassAt(front, y - halfY + 2, z) == 1 ||
                        g_map.CellClassAt(front, y + halfY - 2, z) == 1;
      if (wall && x - halfX <= g_cameraX) TakeFieldDamage(999);
      if (autoScrollState == 1) {
        autoScrollSpeed += 0.01;
        if (autoScrollSpeed >= 1) {
          autoScrollSpeed = 1;
          autoScrollState = 2;
        }
      } else if ((cameraMaxColumn - 15) * kCellWidth <= cameraTargetX) {
        cameraTargetX = (cameraMaxColumn - 15) * kCellWidth;
        autoScrollState = 99;
      }
    }
  } else {
    UpdateCameraX();
  }

  if (g_flatMap == 1)
    cameraTargetZ = kFlatMapCameraZ;
  else
    UpdateCameraZ();

  if (r.cameraRow == -1) {
    const double bottom = r.sizeY * kCellHeight - 16;
    const bool onSlope = standingSlopeDeg != 0;
    const bool swimming = inWater != 0;
    const bool onLadder = climbing != 0;
    if (!onSlope) slopeFollowLock = 0;
    if (!swimming) waterFollowLock = 0;
    if (!onLadder) climbFollowLock = 0;
    if (y + halfY - 2 >= bottom) {
      // Feet on the bottom row: the camera holds there.
      groundRefY = bottom - halfY + 2;
      cameraTargetY = groundRefY - kHalfViewHeight;
    } else if (!onSlope && !swimming && !onLadder) {
      if (y > cameraTargetY + kHalfViewHeight) cameraTargetY = y - kHalfViewHeight;
      const double f = groundRefY - kHalfViewHeight;
      if (f > cameraTargetY)
        cameraTargetY = f;
      else
        cameraTargetY = std::max(cameraTargetY - kFollowStep, f);
    } else {
      // On a slope, in water or climbing the camera follows the player
      // himself, catching up first and then locked on him.
      int& lock = onSlope ? slopeFollowLock : swimming ? waterFollowLock : climbFollowLock;
      groundRefY = y;
      const double t = y - kHalfViewHeight;
      if (lock == 0) {
        if (t > cameraTargetY)
          lock = 1;
        else
          cameraTargetY = std::max(cameraTargetY - kFollowStep, t);
      } else {
        cameraTargetY = t;
      }
    }
  }

  if (g_screenShakeFrames != 0) {
    shakeOffset = g_screenShakeFrames < 0 ? -1 : 1;
    shakesLeft = g_screenShakeFrames < 0 ? -g_screenShakeFrames : g_screenShakeFrames;
    StepShake();
    g_screenShakeFrames = shakesLeft >= 1 ? shakesLeft * shakeOffset : 0;
  }

  g_cameraX = cameraTargetX;
  g_cameraY = cameraTargetY + g_screenShakeFrames;
  g_cameraZ = cameraTargetZ + cameraDepthOffset;
}

void C_kikuo::UpdateCameraX() {
  const int lo = cameraMinColumn, hi = cameraMaxColumn;
  if (hi - lo + 1 < 16) {
    // Narrower than the screen: centred and still.
    cameraTargetX = ((lo + hi) * 0.5) * 32 + 16 - kHalfViewWidth;
  } else if (x < (lo + 8) * kCellWidth) {
    cameraTargetX = lo * kCellWidth;
  } else if (x <= (hi - 7) * kCellWidth) {
    cameraTargetX = x - kHalfViewWidth;
  } else {
    cameraTargetX = (hi - 15) * kCellWidth;
  }
}

void C_kikuo::UpdateCameraZ() {
  if (depthHigh <= depthLow) {
    cameraTargetZ = GetMapInfo(g_currentMap).cameraRow == -1 ? cameraFirstRow * kCellDepth + 192 - halfY - 32
                                                       : cameraFirstRow * kCellDepth + 232;
  } else {
    cameraTargetZ = std::clamp(z, depthLow, depthHigh);
  }
}

void C_kikuo::ComputeCameraBounds() {
  SnapFeetToRow();
  const MapExtent size = CurrentMapExtent();
  const int a = TruncIndex(z, 24);
  const int i = TruncIndex(x, 32);

  cameraFirstRow = a;
  for (int row = a; row >= 0 && !IsRegionEdge(i, row); --row) cameraFirstRow = row;
  cameraMinColumn = i;
  for (int column = i; column >= 0 && !IsRegionEdge(column, a); --column) cameraMinColumn = column;

  cameraMaxColumn = cameraMinColumn;
  for (int row = cameraFirstRow; row < size.sizeZ && !IsRegionEdge(cameraMinColumn, row); ++row) {
    int last = cameraMinColumn;
    for (int column = cameraMinColumn; column < size.sizeX && !IsRegionEdge(column, row); ++column)
      last = column;
    cameraMaxColumn = std::max(cameraMaxColumn, last);
  }
  cameraLastRow = cameraFirstRow;
  for (int column = cameraMinColumn; column < size.sizeX && !IsRegionEdge(column, cameraFirstRow);
       ++column) {
    int last = cameraFirstRow;
    for (int row = cameraFirstRow; row < size.sizeZ && !IsRegionEdge(column, row); ++row) last = row;
    cameraLastRow = std::max(cameraLastRow, last);
  }

  depthLow = cameraFirstRow * kCellDepth + 162;
  depthHigh = cameraLastRow * kCellDepth - 120;
  UpdateCameraX();
  UpdateCameraZ();
  g_cameraX = cameraTargetX;
  g_cameraY = cameraTargetY;
  g_cameraZ = cameraTargetZ + cameraDepthOffset;
}

double FeetOnRowY(double y, double halfY) { return std::floor(y / 16) * 16 + 16 - halfY; }

void C_kikuo::SnapFeetToRow() {
  y = FeetOnRowY(y, halfY);
  const int cameraRow = GetMapInfo(g_currentMap).cameraRow;
  if (cameraRow == -1) {
    cameraTargetY = y - kHalfViewHeight;
    groundRefY = y;
  } else {
    cameraTargetY = (cameraRow - 12) * kCellHeight;
  }
}

void C_kikuo::SnapCamera() {
  UpdateCameraX();
  UpdateCameraZ();
  cameraTargetY = y - kHalfViewHeight;
  groundRefY = y;
}
