// Block drawing: culling, visible columns, darkening, side shadows, special
// shadows, the reveal swap and animated blocks, checked on the recorded draws.
#include <tuple>

#include "field/room_fixture.h"

namespace {

constexpr int kFloor = 10;  // a plain variant-0 block

// Same handle scheme for each variant and block, so variant 0, block 19 is drawn as 10019.
int FakeHandle(int variant, int block) { return 10000 * (variant + 1) + block; }

class MapDraw : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    for (int v = 0; v < kBlockVariants; ++v)
      for (int b = 0; b < kBlockSheetCells; ++b) g_map.blockImages[v][b] = FakeHandle(v, b);
    // The two shadow images get their own handles, so the special shadows can be told apart in the
    // log.
    g_map.shadowImage = 901;
    g_map.shadowImage2 = 902;
    g_revealMode = 0;
    HeadlessRecordDraws(true);
  }
  void TearDown() override {
    g_revealMode = 0;
    RoomTest::TearDown();
  }

  // Every cell and marker is set to {-1, -1}, so each case starts with no block left over from the
  // case before.
  static void Empty(int sx, int sy, int sz) {
    for (int z = 0; z < sz; ++z)
      for (int y = 0; y < sy; ++y)
        for (int x = 0; x < sx; ++x) g_map.StoreCell(x, y, z, {-1, -1});
    for (int z = 0; z < sz; ++z)
      for (int x = 0; x < sx; ++x) g_map.StoreMarker(x, z, {-1, -1});
  }

  // The calls of one DrawStrip.
  static std::vector<RecordedCall> Draw(int row, int level) {
    // Only the calls of this single DrawStrip are kept.
    HeadlessDrawLog().clear();
    g_map.DrawStrip(row, level);
    return HeadlessDrawLog();
  }

  // Keeps the calls with the given op, in their order, such as just the block images.
  static std::vector<RecordedCall> Only(const std::vector<RecordedCall>& calls, const std::string& op) {
    std::vector<RecordedCall> out;
    for (const RecordedCall& c : calls)
      if (c.op == op) out.push_back(c);
    return out;
  }
};

TEST_F(MapDraw, StripsOffTheScreenAreSkipped) {
  Shape(kRoomMap, "room", 1, 1, 1);
  g_map.StoreCell(0, 0, 0, {kFloor, 0});
  // The strip's top edge on the screen is -24 - camera y.
  const struct {
    double cameraY;
    int top;
    bool drawn;
  } cases[] = {{-408, 384, true}, {-409, 385, false}, {56, -80, true}, {57, -81, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.top);
    g_cameraY = c.cameraY;
    const auto blocks = Only(Draw(0, 0), "DrawImageAt");
    ASSERT_EQ(blocks.size(), c.drawn ? 1u : 0u);
    if (c.drawn) {
      EXPECT_EQ(blocks[0].b, c.top);
    }
  }
}

TEST_F(MapDraw, OnlyTheColumnsOnTheScreenAreVisited) {
  // The columns visited run from floor(camera x / 32) - 1 for 18 columns, cut to the map. Camera
  // 100 gives columns 2 to 19, which is 18 columns, or 2 to 9 on a map 10 wide. Camera -100 gives
  // -5 to 12, cut to 0 to 12, which is 13. Camera 1000 starts at column 30 and draws none. The
  // first block lands at first * 32 - camera x, so at -36 for camera 100.
  const struct {
    int width;
    double cameraX;
    int first, count;
  } cases[] = {{30, 100, 2, 18}, {10, 100, 2, 8}, {30, 0, 0, 17}, {30, -100, 0, 13}, {30, 1000, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " wide, camera " << c.cameraX);
    Shape(kRoomMap, "room", c.width, 1, 1);
    for (int x = 0; x < c.width; ++x) g_map.StoreCell(x, 0, 0, {kFloor, 0});
    g_cameraX = c.cameraX;
    g_cameraY = -100;
    const auto blocks = Only(Draw(0, 0), "DrawImageAt");
    ASSERT_EQ(static_cast<int>(blocks.size()), c.count);
    if (c.count > 0) {
      EXPECT_EQ(blocks[0].a, c.first * 32 - c.cameraX);
    }
  }
}

TEST_F(MapDraw, NoStripsInBattleOrOnMapsThatDrawNoBlocks) {
  Shape(kRoomMap, "room", 1, 1, 1);
  g_map.StoreCell(0, 0, 0, {kFloor, 0});
  g_cameraY = -100;
  // Being in battle or having drawBlocks at 0 each stop the strip before any call is made, shadows
  // included.
  g_inBattle = 1;
  EXPECT_TRUE(Draw(0, 0).empty());
  g_inBattle = 0;
  g_mapInfoTable[kRoomMap].drawBlocks = 0;
  EXPECT_TRUE(Draw(0, 0).empty());
}

// A 3 x 3 x 3 room with one floor cell at (1, 2, 1); blocks one row up stand on
// or beside it. Its top face is at screen (32, 84) with the camera below.
struct ShadeCase {
  const char* label;
  // The cells put into the room before the draw, on top of the floor cell that every case has.
  std::vector<std::tuple<int, int, int, MapCell>> blocks;  // x, y, z, cell
  // The shadow shapes expected in draw order. Rectangles carry handle 0, and each shape carries
  // the recorded a, b, c and d.
  std::vector<std::tuple<std::string, int, int, int, int, int>> shapes;  // op, handle, coordinates
  // When set, it is copied to g_flatMap, and the single-level case then expects no shadow at all.
  unsigned char flat = 0;
};

TEST_F(MapDraw, DarkeningAndSideShadowsOnAFloorCell) {
  const MapCell caster{56, 0}, roof{kFloor, 0};
  const ShadeCase cases[] = {
      {"caster left and behind", {{0, 1, 1, caster}, {1, 1, 2, caster}},
       {{"DrawRectangle", 0, 32, 84, 48, 108}, {"DrawRectangle", 0, 48, 84, 64, 100}}},
      {"casters left, right and behind", {{0, 1, 1, caster}, {2, 1, 1, caster}, {1, 1, 2, caster}},
       {{"DrawRectangle", 0, 48, 84, 64, 108},
        {"DrawRectangle", 0, 32, 84, 48, 108},
        {"DrawRectangle", 0, 48, 84, 64, 100}}},
      {"caster behind alone", {{1, 1, 2, caster}}, {{"DrawRectangle", 0, 32, 84, 64, 100}}},
      {"caster behind and right", {{2, 1, 2, caster}}, {{"DrawRectangle", 0, 48, 84, 64, 100}}},
      {"caster in front and left", {{0, 1, 0, caster}}, {{"DrawRectangle", 0, 32, 92, 48, 108}}},
      {"diagonal caster hidden by a block beside", {{0, 1, 0, caster}, {0, 1, 1, roof}}, {}},
      {"roof two rows up", {{1, 0, 1, roof}, {0, 1, 1, caster}}, {{"DrawRectangle", 0, 32, 84, 64, 108}}},
      {"roof of block 500", {{1, 0, 1, MapCell{500, 0}}}, {{"DrawImageRotatedScaled", 901, 48, 96, 0, 0}}},
      {"roof that casts no shade", {{1, 0, 1, MapCell{189, 0}}, {0, 1, 1, caster}},
       {{"DrawRectangle", 0, 32, 84, 48, 108}}},
      {"block 305 standing on it", {{1, 1, 1, MapCell{305, 0}}}, {{"DrawImageRotatedScaled", 901, 48, 100, 0, 0}}},
      {"block 913 standing on it", {{1, 1, 1, MapCell{913, 0}}}, {{"DrawRectangle", 0, 32, 90, 64, 102}}},
      {"block 495 standing on it", {{1, 1, 1, MapCell{495, 0}}}, {{"DrawImageRotatedScaled", 902, 48, 100, 0, 0}}},
      {"variant 2 block 440 standing on it", {{1, 1, 1, MapCell{440, 2}}}, {{"DrawRectangle", 0, 32, 84, 64, 108}}},
      {"a plain block standing on it", {{1, 1, 1, roof}}, {}},
      {"single-level map", {{0, 1, 1, caster}}, {}, 1},
  };
  for (const ShadeCase& c : cases) {
    SCOPED_TRACE(c.label);
    Shape(kRoomMap, "room", 3, 3, 3);
    Empty(3, 3, 3);
    g_map.StoreCell(1, 2, 1, {kFloor, 0});
    for (const auto& [x, y, z, cell] : c.blocks) g_map.StoreCell(x, y, z, cell);
    g_flatMap = c.flat;
    g_cameraX = 0;
    g_cameraY = -100;
    // Row is the cell's y and level its z, so strip (2, 1) holds the floor cell. The blocks one
    // row up are in other strips, so they add no images here.
    const auto calls = Draw(2, 1);
    std::vector<std::tuple<std::string, int, int, int, int, int>> shapes;
    for (size_t i = 0; i < calls.size(); ++i) {
      const RecordedCall& k = calls[i];
      // Everything that is not a block image or a blend change is a shadow shape.
      if (k.op == "DrawImageAt" || k.op == "SetBlendState") continue;
      // Every shape is black at opacity 100, and the blend is reset after it.
      ASSERT_GT(i, 0u);
      ASSERT_LT(i + 1, calls.size());
      EXPECT_EQ(calls[i - 1].op, "SetBlendState");
      EXPECT_EQ(calls[i - 1].a, 1);
      EXPECT_EQ(calls[i - 1].b, 100);
      EXPECT_EQ(calls[i + 1].a, 0);
      if (k.op == "DrawRectangle") {
        EXPECT_EQ(k.e, PackColor(0, 0, 0));
        shapes.emplace_back(k.op, 0, int(k.a), int(k.b), int(k.c), int(k.d));
      } else {
        // For rotated images c is stored less one, so the 0 in the expected tuples stands for a
        // recorded 1.
        shapes.emplace_back(k.op, k.handle, int(k.a), int(k.b), int(k.c) - 1, int(k.d));
      }
    }
    EXPECT_EQ(shapes, c.shapes);
    EXPECT_EQ(Only(calls, "DrawImageAt").size(), 1u);  // the floor itself
  }
  g_flatMap = 0;
}

TEST_F(MapDraw, RampsUnderARoofGetTheirOwnShade) {
  // class 2 (one-row ramp rising toward +x): two triangles; class 13: the
  // box given upside down.
  Shape(kRoomMap, "room", 3, 3, 3);
  g_cameraY = -100;
  const struct {
    MapCell ramp;
    std::vector<std::string> ops;
  } cases[] = {{{0, 1}, {"DrawTrianglePrimitive", "DrawTrianglePrimitive"}},
               {{1100, 1}, {"DrawRectangle"}},
               {{400, 1}, {"DrawRectangle"}}};
  for (const auto& c : cases) {
    Empty(3, 3, 3);
    // The ramp takes the floor's place and a plain block two rows up acts as its roof.
    g_map.StoreCell(1, 2, 1, c.ramp);
    g_map.StoreCell(1, 0, 1, {kFloor, 0});
    std::vector<std::string> ops;
    for (const RecordedCall& k : Draw(2, 1))
      if (k.op != "SetBlendState" && k.op != "DrawImageAt") ops.push_back(k.op);
    EXPECT_EQ(ops, c.ops) << c.ramp;
  }
}

// Blocks 1278 and 1352 show only in reveal mode, while 1213 and 1265 show only outside it. Blocks
// 321, 6 and 1200 are never drawn, and a plain block is always drawn.
TEST_F(MapDraw, TheRevealActionSwapsTwoSetsOfBlocks) {
  Shape(kRoomMap, "room", 1, 1, 1);
  const struct {
    MapCell cell;
    bool hidden, revealed;
  } cases[] = {
      {{1278, 1}, false, true}, {{1352, 0}, false, true}, {{1213, 1}, true, false},
      {{1265, 1}, true, false}, {{321, 0}, false, false}, {{6, 0}, false, false},
      {{1200, 1}, false, false}, {{kFloor, 0}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cell);
    g_map.StoreCell(0, 0, 0, c.cell);
    g_revealMode = 0;
    EXPECT_EQ(g_map.IsBlockDrawn(0, 0, 0), c.hidden);
    g_revealMode = 1;
    EXPECT_EQ(g_map.IsBlockDrawn(0, 0, 0), c.revealed);
  }
  // A hidden block casts no roof shade until it is revealed; its own top still darkens.
  g_map.StoreCell(0, 0, 0, {1278, 1});
  g_revealMode = 0;
  // The hidden block stops casting roof shade while it is not drawn, but it still counts as shaded
  // itself.
  EXPECT_FALSE(g_map.CastsOverheadShade(0, 0, 0));
  EXPECT_TRUE(g_map.IsBlockShaded(0, 0, 0));
  g_revealMode = 1;
  EXPECT_TRUE(g_map.CastsOverheadShade(0, 0, 0));
}

TEST_F(MapDraw, AnimatedBlockNineteenCyclesOnMap84WhileNothingStandsOnIt) {
  Shape(84, "room", 2, 2, 1);
  g_currentMap = 84;
  Empty(2, 2, 1);
  // Both cells hold block 19. Only the first has nothing above it at y 0, so only it animates.
  g_map.StoreCell(0, 1, 0, {19, 0});
  g_map.StoreCell(1, 1, 0, {19, 0});
  g_map.StoreCell(1, 0, 0, {kFloor, 0});  // something stands on the second
  g_cameraY = -100;
  // Each animation in use is put back to its first frame with a zero counter, so frame 0 draws
  // block 19.
  for (AnimatedBlock& a : g_map.animatedBlocks)
    if (a.blockId != -1) a.frame = a.firstFrame, a.counter = 0;
  for (int frame = 0; frame < 20; ++frame) {
    SCOPED_TRACE(frame);
    const auto blocks = Only(Draw(1, 0), "DrawImageAt");
    ASSERT_EQ(blocks.size(), 2u);
    // The image steps every four frames through blocks 19 to 22. Frame 5 gives 19 + 1 = 20, and
    // frame 17 gives 19 + (4 % 4) = 19.
    EXPECT_EQ(blocks[0].handle, FakeHandle(0, 19 + (frame / 4) % 4));
    EXPECT_EQ(blocks[1].handle, FakeHandle(0, 19));
    StepBlockAnimations();
  }
  // The same block on a map without animations stays still.
  g_currentMap = kRoomMap;
  Shape(kRoomMap, "room", 2, 2, 1);
  g_map.StoreCell(0, 1, 0, {19, 0});
  // Even with its frame forced to 21, the block stays at 19 on a map without animations.
  g_map.animatedBlocks[0].frame = 21;
  EXPECT_EQ(Only(Draw(1, 0), "DrawImageAt")[0].handle, FakeHandle(0, 19));
}

TEST_F(MapDraw, AFieldSceneDrawsItsBackgroundFirstThenItsStripsDeepestFirst) {
  MapInfoRecord& r = Shape(kRoomMap, "room", 2, 2, 2);
  r.savePointX = r.savePointY = r.savePointZ = -1;
  r.drawBlocks = 1;
  // Block 100 + 10 y + 4 z + x at each cell.
  WriteRoom("room", "0#100|0#104,0#101|0#105\n0#110|0#114,0#111|0#115\n");
  g_storyProgress = 0;
  g_sceneState = SceneStateEnter;
  // The first frame only enters the scene. The log is cleared before the second, so only the frame
  // that runs the scene is checked.
  ASSERT_TRUE(RunFrames(1));  // enters the scene
  HeadlessDrawLog().clear();
  ASSERT_TRUE(RunFrames(1));  // runs it
  std::vector<RecordedCall> calls;
  for (const RecordedCall& c : HeadlessDrawLog())
    if (c.op != "ClearScreen") calls.push_back(c);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0].op, "DrawRectangle");
  EXPECT_EQ(calls[0].e, r.fillColour);
  std::vector<int> blocks;
  // Taking away FakeHandle(0, 0), which is 10000, leaves the block number written in the room
  // text.
  for (const RecordedCall& c : Only(calls, "DrawImageAt")) blocks.push_back(c.handle - FakeHandle(0, 0));
  // Strips by depth key, largest first: (row 1, level 1), (0, 1), (1, 0), (0, 0).
  EXPECT_EQ(blocks, (std::vector<int>{114, 115, 104, 105, 110, 111, 100, 101}));
}

TEST_F(MapDraw, TheFixedWaterSurfaceIsOnlyOnWaterKindOne) {
  g_currentMap = 7;
  g_mapInfoTable[7].waterKind = 1;
  g_mapInfoTable[7].waterRow = 10;
  // With water kind 1 the surface comes from the row, 10 times 16 = 160. With kind 2 the test
  // expects 1280, which does not follow the row.
  EXPECT_EQ(WaterSurfaceY(), 160);
  g_mapInfoTable[7].waterKind = 2;
  EXPECT_EQ(WaterSurfaceY(), 1280);
}

}  // namespace
