// The block grid's queries, bounded writes, animated blocks and story edits.
#include <cmath>
#include <limits>

#include "core/event_flags.h"
#include "field/room_fixture.h"

namespace {

using MapGrid = RoomTest;

// Off the map, the class depends on the side. Left, right, front and back give 1 whatever topSolid
// is. Below gives -1. Above gives -1, or 1 once topSolid is set. A side wins over above or below:
// "below and left" is 1. CellAtIndex always gives the empty cell {-1, -1} there.
TEST_F(MapGrid, CellClassesOutsideTheMapHaveFixedAnswers) {
  Shape(kRoomMap, "room", 4, 5, 3);
  const struct {
    const char* side;
    int x, y, z;
    int topSolid0, topSolid1;
  } cases[] = {
      {"left", -1, 2, 1, 1, 1},          {"right", 4, 2, 1, 1, 1},
      {"front", 1, 2, -1, 1, 1},         {"back", 1, 2, 3, 1, 1},
      {"below", 1, 5, 1, -1, -1},        {"above", 1, -1, 1, -1, 1},
      {"far above", 1, -500, 1, -1, 1},  {"below and left", -1, 5, 1, 1, 1},
      {"above and behind", 1, -1, 3, 1, 1},
  };
  for (int top = 0; top <= 1; ++top) {
    // Writes the current map's record directly; Shape resets topSolid to 0 for every test, so the
    // change does not outlive it.
    g_mapInfoTable[kRoomMap].topSolid = static_cast<unsigned char>(top);
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.side << " topSolid " << top);
      EXPECT_EQ(g_map.CellClassAtIndex(c.x, c.y, c.z), top ? c.topSolid1 : c.topSolid0);
      EXPECT_EQ(g_map.CellAtIndex(c.x, c.y, c.z), (MapCell{-1, -1}));
    }
  }
}

// Inside the map the class comes from the stored cell. Variants 0, 2 and 3 give 1. Variant 1 gives
// 2 for block 0, 3 for block 150 and 13 for block 1199. Block 1200 of variant 1 is water with no
// class. Empty cells, variant -1 and variant 4 give -1.
TEST_F(MapGrid, CellClassesInsideTheMapComeFromTheCell) {
  Shape(kRoomMap, "room", 2, 2, 1);
  const struct {
    MapCell cell;
    int cellClass, water;
  } cases[] = {
      {{0, 0}, 1, -1},      {{7, 2}, 1, -1},      {{7, 3}, 1, -1},     {{0, 1}, 2, -1},
      {{150, 1}, 3, -1},    {{1199, 1}, 13, -1},  {{1200, 1}, -1, 1},  {{1201, 1}, -1, -1},
      {{-1, -1}, -1, -1},   {{12, -1}, -1, -1},   {{5, 4}, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cell);
    g_map.StoreCell(1, 1, 0, c.cell);
    EXPECT_EQ(g_map.CellClassAtIndex(1, 1, 0), c.cellClass);
    // The position (40, 20, 10) falls in cell (1, 1, 0), so the position queries must agree with
    // the index queries on the same cell.
    EXPECT_EQ(g_map.CellClassAt(40, 20, 10), c.cellClass);
    // Water is reported as 1, and anything else as -1 rather than 0.
    EXPECT_EQ(g_map.IsWaterAt(40, 20, 10), c.water);
    EXPECT_EQ(g_map.IsWaterCell(1, 1, 0), c.water);
  }
}

// Each double must map to a cell without an out-of-range conversion. NaN, infinities, huge values
// and tiny negatives all read as the empty cell.
TEST_F(MapGrid, PositionsBecomeCellsSafelyForAnyDouble) {
  Shape(kRoomMap, "room", 4, 4, 4);
  g_map.StoreCell(0, 0, 0, {9, 0});
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(g_map.CellAt(0.5, 0.5, 0.5), (MapCell{9, 0}));
  // trunc(-0.5 / 32) is 0, but a negative coordinate is never in the map.
  EXPECT_EQ(g_map.CellAt(-0.5, 0.5, 0.5), (MapCell{-1, -1}));
  for (double bad : {nan, inf, -inf, 1e300, -1e300, -1e-300}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(g_map.CellAt(bad, 1, 1), (MapCell{-1, -1}));
    // Writes at such positions are dropped; the read at the end shows cell (0, 0, 0) still holds
    // {9, 0}.
    g_map.SetCellAt(bad, bad, bad, 3, 3);  // outside: dropped
  }
  EXPECT_EQ(g_map.CellAt(-0.0, 1, 1), (MapCell{9, 0}));  // minus zero is no negative coordinate
  // NaN counts as left of the map and 1e300 as right of it, so both take the side answer 1 rather
  // than an in-map class.
  EXPECT_EQ(g_map.CellClassAt(nan, 10, 10), 1);   // left of the map
  EXPECT_EQ(g_map.CellClassAt(1e300, 10, 10), 1);  // right of it
  EXPECT_EQ(g_map.CellAt(0.5, 0.5, 0.5), (MapCell{9, 0}));
}

// The grid storage reaches past the map's 2 x 2 x 2 extent: GridIndex(2, 0, 0) is a real slot.
// StoreCell and StoreMarker must check against the map's size, not the grid's.
TEST_F(MapGrid, WritesOutsideTheMapChangeNothing) {
  Shape(kRoomMap, "room", 2, 2, 2);
  const MapCell before = g_map.grid[GridIndex(2, 0, 0)];
  g_map.StoreCell(2, 0, 0, {55, 0});  // inside the grid, outside the map
  g_map.StoreCell(-1, 0, 0, {55, 0});
  g_map.StoreCell(0, 0, kGridLevels, {55, 0});
  g_map.StoreMarker(2, 0, {1, 6});
  g_map.StoreMarker(0, -1, {1, 6});
  EXPECT_EQ(g_map.grid[GridIndex(2, 0, 0)], before);
  EXPECT_EQ(g_map.MarkerAt(2, 0), (ColumnMarker{-1, -1}));
  // Writing block 6 leaves the markers alone: they come from room files and story edits.
  g_map.StoreMarker(0, 0, {-1, -1});
  // Position (1, 1, 1) falls in cell (0, 0, 0); the block lands there as {6, 0}.
  g_map.SetCellAt(1, 1, 1, 0, 6);
  EXPECT_EQ(g_map.CellAtIndex(0, 0, 0), (MapCell{6, 0}));
  EXPECT_EQ(g_map.MarkerAt(0, 0), (ColumnMarker{-1, -1}));
}

// The list ends at the first entry whose blockId is -1. Each live entry goes back to its first
// frame with a zero counter, because g_map is global and earlier tests may have stepped it.
void ResetAnimations() {
  for (AnimatedBlock& a : g_map.animatedBlocks) {
    if (a.blockId == -1) break;
    a.frame = a.firstFrame;
    a.counter = 0;
  }
}

// Map 5 has no animated blocks, so ten steps leave entry 0 on frame 19. On map 84 the rows give
// frames after that many steps. Entry 0 reaches 20 after 4 steps and 21 after 8, while entry 8
// stays on 500 until 24 steps give 501.
TEST_F(MapGrid, AnimatedBlocksStepOnlyOnTheirMaps) {
  ResetAnimations();
  g_currentMap = 5;
  for (int i = 0; i < 10; ++i) StepBlockAnimations();
  EXPECT_EQ(g_map.animatedBlocks[0].frame, 19);

  g_currentMap = 84;
  const struct {
    int steps, entry0, entry4, entry8;
  } cases[] = {{3, 19, 20, 500}, {4, 20, 21, 500}, {8, 21, 19, 500}, {16, 19, 19, 500}, {24, 21, 19, 501}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steps);
    ResetAnimations();
    for (int i = 0; i < c.steps; ++i) StepBlockAnimations();
    EXPECT_EQ(g_map.animatedBlocks[0].frame, c.entry0);
    EXPECT_EQ(g_map.animatedBlocks[4].frame, c.entry4);
    EXPECT_EQ(g_map.animatedBlocks[8].frame, c.entry8);
  }
  // Entry 15 is the terminator that ResetAnimations stops at.
  EXPECT_EQ(g_map.animatedBlocks[15].blockId, -1);
}

// RunFrames drives the full update. In event mode nothing moves, while four play frames give the
// same single step to frame 20 as four direct StepBlockAnimations calls.
TEST_F(MapGrid, AnimatedBlocksStandStillOutsidePlay) {
  ResetAnimations();
  g_currentMap = 84;
  g_updateMode = ModeEvent;
  RunFrames(8);
  EXPECT_EQ(g_map.animatedBlocks[0].frame, 19);
  g_updateMode = ModePlay;
  RunFrames(4);
  EXPECT_EQ(g_map.animatedBlocks[0].frame, 20);
}

// Story edits on the real map sizes, over a grid filled with one block.
class StoryEdits : public RoomTest {
 protected:
  // Rebuilds the real records first, undoing any Shape. It then makes the map current and fills
  // every cell of its real extent with one cell. The y == 0 test clears each column's marker
  // exactly once.
  void Fill(int map, MapCell cell) {
    BuildMapInfoTable();
    g_currentMap = map;
    const MapExtent e = CurrentMapExtent();
    for (int z = 0; z < e.sizeZ; ++z)
      for (int y = 0; y < e.sizeY; ++y)
        for (int x = 0; x < e.sizeX; ++x) {
          g_map.StoreCell(x, y, z, cell);
          if (y == 0) g_map.StoreMarker(x, z, {-1, -1});
        }
  }
};

TEST_F(StoryEdits, Map11OpensWithTheStory) {
  const MapCell stone{1, 0};
  const struct {
    int progress;
    int x, y, z;
    MapCell cell;
    ColumnMarker marker;
  } cases[] = {
      // progress 40: the row of block 6 at level 12 makes rows 0-4 solid.
      {40, 0, 4, 12, {6, 0}, {4, 6}},     {40, 23, 4, 12, {6, 0}, {4, 6}},
      {40, 5, 3, 15, {-1, -1}, {-1, -1}}, {40, 1, 5, 17, {619, 0}, {-1, -1}},
      {40, 10, 1, 25, {-1, -1}, {-1, -1}}, {40, 9, 5, 24, {619, 0}, {-1, -1}},
      {40, 0, 3, 15, {1, 0}, {-1, -1}},
      // progress 740: the row stays as the room file has it.
      {740, 0, 4, 12, {1, 0}, {-1, -1}},  {740, 5, 4, 15, {-1, -1}, {-1, -1}},
      {740, 10, 4, 28, {-1, -1}, {-1, -1}}, {740, 14, 5, 28, {619, 0}, {-1, -1}},
      // progress 750: the box of the early story is back.
      {750, 10, 1, 25, {1, 0}, {-1, -1}},
      // progress 30: nothing of the later story yet.
      {30, 0, 4, 12, {1, 0}, {-1, -1}},   {30, 5, 3, 15, {1, 0}, {-1, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "progress " << c.progress << " at " << c.x << "," << c.y << "," << c.z);
    // Each case starts from a fresh fill, so edits from an earlier case cannot leak into the next.
    Fill(11, stone);
    g_storyProgress = c.progress;
    ApplyStoryBlockEdits();
    EXPECT_EQ(Cell(c.x, c.y, c.z), c.cell);
    EXPECT_EQ(g_map.MarkerAt(c.x, c.z), c.marker);
    if (c.marker.markerRow == 4) {
      EXPECT_EQ(g_map.CellClassAtIndex(c.x, 0, c.z), 1);
    }
  }
  // g_storyProgress is global; it goes back to 0 so later tests see no story edits.
  g_storyProgress = 0;
}

// On map 76 at progress 100 the edit empties cell (4, 12, 36) and clears that column's marker.
// Column 5 keeps its marker because its cell at row 12 holds block 1, not block 6.
TEST_F(StoryEdits, EmptyingABlockSixClearsItsMarkerOnly) {
  Fill(76, {1, 0});
  g_storyProgress = 100;
  g_map.StoreCell(4, 12, 36, {6, 0});
  g_map.StoreMarker(4, 36, {12, 6});
  g_map.StoreMarker(5, 36, {12, 6});  // its cell holds another block
  ApplyStoryBlockEdits();
  EXPECT_EQ(Cell(4, 12, 36), (MapCell{-1, -1}));
  EXPECT_EQ(g_map.MarkerAt(4, 36), (ColumnMarker{-1, -1}));
  EXPECT_EQ(g_map.MarkerAt(5, 36), (ColumnMarker{12, 6}));
  g_storyProgress = 0;
}

TEST_F(StoryEdits, Maps234And239OpenByFlags24To27) {
  const struct {
    int map, row;
    int firstColumn[4];
  } cases[] = {{234, 0, {33, 36, 39, 42}}, {239, 8, {48, 51, 54, 57}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    Fill(c.map, {1, 0});
    g_eventFlags[kFlagBlockWatch1] = 1;
    g_eventFlags[kFlagBlockWatch2] = 0;
    // Any nonzero flag counts as set: 5 acts like 1.
    g_eventFlags[kFlagBlockWatch3] = 5;
    g_eventFlags[kFlagBlockWatch4] = 0;
    ApplyStoryBlockEdits();
    for (int f = 0; f < 4; ++f) {
      const bool set = f == 0 || f == 2;
      // The two maps react oppositely. Map 234 empties the 2 x 2 patch of each set flag, and map
      // 239 empties the patches of the clear flags.
      const bool opened = c.map == 234 ? set : !set;
      for (int dx = 0; dx < 2; ++dx)
        for (int z = 4; z <= 5; ++z)
          EXPECT_EQ(Cell(c.firstColumn[f] + dx, c.row, z).blockId, opened ? -1 : 1) << "flag " << 24 + f;
    }
  }
  // Flags 24..27 are the four watched flags; they are cleared by index so later tests start with
  // all of them off.
  for (int f = 24; f <= 27; ++f) g_eventFlags[f] = 0;
}

TEST_F(StoryEdits, TheMapsOfTwoFlagsSetABlockPerFlagAndTheMiddleForBoth) {
  const struct {
    int map, flagA, flagB;
  } maps[] = {{337, 38, 39}, {347, 40, 41}, {354, 42, 43}, {363, 44, 45}, {371, 46, 47}};
  const struct {
    bool a, b;
    MapCell left, right, middle;
  } cases[] = {
      {false, false, {1, 0}, {1, 0}, {1, 0}},
      {true, false, {783, 3}, {1, 0}, {1, 0}},
      {false, true, {1, 0}, {783, 3}, {1, 0}},
      {true, true, {783, 3}, {783, 3}, {247, 3}},
  };
  for (const auto& m : maps)
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "map " << m.map << " a " << c.a << " b " << c.b);
      Fill(m.map, {1, 0});
      g_eventFlags[m.flagA] = c.a;
      // flagB is set to 2 to show that any nonzero value counts, not only 1.
      g_eventFlags[m.flagB] = c.b ? 2 : 0;
      ApplyStoryBlockEdits();
      EXPECT_EQ(Cell(9, 12, 15), c.left);
      EXPECT_EQ(Cell(13, 12, 15), c.right);
      EXPECT_EQ(Cell(11, 13, 15), c.middle);
      g_eventFlags[m.flagA] = g_eventFlags[m.flagB] = 0;
    }
}

// Map 3 has no story edits, so even a late progress value leaves every cell as filled.
TEST_F(StoryEdits, MapsWithoutEditsStayAsLoaded) {
  Fill(3, {1, 0});
  g_storyProgress = 810;
  ApplyStoryBlockEdits();
  const MapExtent e = CurrentMapExtent();
  for (int z = 0; z < e.sizeZ; ++z)
    for (int y = 0; y < e.sizeY; ++y)
      for (int x = 0; x < e.sizeX; ++x) ASSERT_EQ(Cell(x, y, z), (MapCell{1, 0}));
  g_storyProgress = 0;
}

}  // namespace
