#include <gtest/gtest.h>

#include "core/tile_box.h"

namespace {

TEST(TileBox, SizesSpreadFromTheTileAsTheGameLaysThem) {
  const struct {
    int x, y, z, width, height, depth;
    TileBox box;
  } cases[] = {
      // Width 2 at column 8 covers columns 8 and 9; width 1 only column 8.
      {8, 1, 1, 2, 1, 1, {224, 288, 0, 16, 0, 24}},
      {8, 1, 1, 1, 1, 1, {224, 256, 0, 16, 0, 24}},
      {8, 1, 1, 3, 1, 1, {192, 288, 0, 16, 0, 24}},
      // An even depth reaches one level toward the viewer.
      {1, 1, 1, 1, 1, 2, {0, 32, 0, 16, -24, 24}},
      {1, 1, 5, 1, 1, 3, {0, 32, 0, 16, 72, 144}},
      // The height grows upward from row y, and rows may lie above the map.
      {1, 12, 1, 1, 8, 1, {0, 32, 64, 192, 0, 24}},
      {12, -13, 6, 5, 1, 5, {288, 448, -224, -208, 72, 192}},
      // Negative sizes turn the box inside out; -2 counts as even, -1 as odd.
      {8, 1, 1, -2, 1, 1, {288, 224, 0, 16, 0, 24}},
      {8, 1, 1, -1, 1, 1, {256, 224, 0, 16, 0, 24}},
      {1, 1, 1, 1, 1, -2, {0, 32, 0, 16, 24, -24}},
  };
  for (const auto& c : cases) {
    const TileBox box = TileBoxOf(c.x, c.y, c.z, c.width, c.height, c.depth);
    SCOPED_TRACE(testing::Message() << "tile " << c.x << "," << c.y << "," << c.z << " size "
                                    << c.width << "x" << c.height << "x" << c.depth);
    EXPECT_EQ(box.left, c.box.left);
    EXPECT_EQ(box.right, c.box.right);
    EXPECT_EQ(box.top, c.box.top);
    EXPECT_EQ(box.bottom, c.box.bottom);
    EXPECT_EQ(box.nearZ, c.box.nearZ);
    EXPECT_EQ(box.farZ, c.box.farZ);
  }
}

TEST(TileBox, HugeTilesDoNotOverflow) {
  const TileBox box = TileBoxOf(2147483647, -2147483647 - 1, 2147483647, 1, 1, 1);
  EXPECT_EQ(box.left, 2147483647.0 * 32 - 32);
  EXPECT_EQ(box.bottom, -2147483648.0 * 16);
}

TEST(TileBox, TouchCountsSharedEdgesAndWidensOnlyAcross) {
  // The exit box of width 1 at column 8, level 1, rows 0..1.
  const TileBox exitBox = TileBoxOf(8, 1, 1, 1, 1, 1);
  const struct {
    double x, y, z;
    bool touches;
  } cases[] = {
      {208, 8, 12, true},    // right edge 224 + 4 widening reaches the box
      {207.5, 8, 12, false},
      {272, 8, 12, true},    // left edge 256 - 16 meets it on the right
      {272.5, 8, 12, false},
      {240, -30, 12, true},  // feet at the box top: y is not widened
      {240, -30.5, 12, false},
      {240, 8, -16, true},   // far edge -16 + 12 + 4 = 0
      {240, 8, -16.5, false},
  };
  for (const auto& c : cases) {
    const TileBox player = TouchBoxOf(c.x, c.y, c.z, 12, 30, 12);
    EXPECT_EQ(BoxesTouch(player, exitBox), c.touches) << c.x << "," << c.y << "," << c.z;
    EXPECT_EQ(BoxesTouch(exitBox, player), c.touches);
  }
  // An inside-out box is touched by nothing, not even a player inside its span.
  EXPECT_FALSE(BoxesTouch(TouchBoxOf(256, 8, 12, 12, 30, 12), TileBoxOf(8, 1, 1, -2, 1, 1)));
}

TEST(TileBox, LineTriggersHoldOnTheirSideOfTheTileCentre) {
  // Mode 4 at tile 21 fires from z 492 on (21 * 24 - 12) and not before.
  EXPECT_FALSE(LineCrossed(4, 1, 1, 21, 0, 0, 491.9));
  EXPECT_TRUE(LineCrossed(4, 1, 1, 21, 0, 0, 492));
  EXPECT_TRUE(LineCrossed(4, 1, 1, 21, 0, 0, 600));
  const struct {
    int mode;
    double px, py, pz;
    bool holds;
  } cases[] = {
      // Tile (16, 5, 3) has its centre at (496, 72, 60).
      {0, 496, 0, 0, true},  {0, 495, 0, 0, false}, {1, 496, 0, 0, true},  {1, 497, 0, 0, false},
      {2, 0, 72, 0, true},   {2, 0, 71, 0, false},  {3, 0, 72, 0, true},   {3, 0, 73, 0, false},
      {4, 0, 0, 60, true},   {4, 0, 0, 59, false},  {5, 0, 0, 60, true},   {5, 0, 0, 61, false},
      {-1, 496, 72, 60, false}, {6, 496, 72, 60, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LineCrossed(c.mode, 16, 5, 3, c.px, c.py, c.pz), c.holds) << "mode " << c.mode;
}

TEST(TileBox, OnScreenPointFollowsTheBoxShiftsAndTheViewEdges) {
  const WorldPoint point = TriggerScreenPoint(40, 7, 7, 1, 1, 1);
  EXPECT_EQ(point.x, 1264);
  EXPECT_EQ(point.y, 104);
  EXPECT_EQ(point.z, 156);
  const WorldPoint shifted = TriggerScreenPoint(40, 7, 7, 2, 3, 2);
  EXPECT_EQ(shifted.x, 1280);
  EXPECT_EQ(shifted.y, 88);
  EXPECT_EQ(shifted.z, 144);

  // Screen y is point y - point z - camera y + camera z: here -52 + camera z.
  const struct {
    double cameraX, cameraY, cameraZ;
    bool seen;
  } cases[] = {
      {1264, 0, 52, true},       // left edge of the view
      {752, 0, 52, true},        // right edge
      {751.5, 0, 52, false},
      {1264.5, 0, 52, false},
      {1000, 0, 436, true},      // bottom edge, screen y 384
      {1000, 0, 436.5, false},
      {1000, 0, 51.5, false},    // above the top
  };
  for (const auto& c : cases)
    EXPECT_EQ(PointOnScreen(point, c.cameraX, c.cameraY, c.cameraZ), c.seen)
        << c.cameraX << "," << c.cameraY << "," << c.cameraZ;
}

}  // namespace
