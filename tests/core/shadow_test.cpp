// Drop shadows placed against a small map, and their keys.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "core/shadow.h"
#include "field/map.h"
#include "field/map_info.h"
#include "support/game_fixture.h"
#include "platform/headless.h"

namespace {

// Map 1 made 10 columns x 20 rows x 5 levels; every cell a test writes is
// emptied again afterwards.
class ShadowTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    g_currentMap = 1;
    MapInfoRecord& r = g_mapInfoTable[1];
    r.sizeX = 10;
    r.sizeY = 20;
    r.sizeZ = 5;
    r.waterKind = 0;
    r.waterRow = -1;
    r.topSolid = 0;
    ClearCells();
    // Zeroed because a flat map places no shadows at all.
    g_flatMap = 0;
  }
  void TearDown() override {
    // Emptied again so no block written here is left in map 1 for later tests.
    ClearCells();
    GameFixture::TearDown();
  }
  static void ClearCells() {
    // Cells are 32 wide, 16 tall and 24 deep; the +1 lands each write inside its cell, and -1, -1
    // leaves it empty.
    for (int x = 0; x < 10; ++x)
      for (int y = 0; y < 20; ++y)
        for (int z = 0; z < 5; ++z) g_map.SetCellAt(x * 32 + 1, y * 16 + 1, z * 24 + 1, -1, -1);
  }
  // A caster at column 1, level 1.
  static void Place(C_chara& c, double y, double cellX = 10, double cellZ = 5) {
    // Column 1 starts at x 32 and level 1 at z 24, so the defaults put the caster at x 42, z 29.
    c.x = 32 + cellX;
    c.y = y;
    c.z = 24 + cellZ;
  }
  static void SetCell(int row, int variant, int blockId) {
    // Row r covers y 16r to 16r + 15, so a solid cell at row 6 has its top at 96.
    g_map.SetCellAt(32 + 1, row * 16 + 1, 24 + 1, variant, blockId);
  }
};

TEST_F(ShadowTest, ShadowsFallToTheFirstSurfaceBelow) {
  struct Case {
    const char* what;
    double casterY;
    int row, variant, blockId;
    double height;
  } cases[] = {
      {"on a solid cell", 100, 6, 0, 0, 95},
      {"over a gap", 20, 6, 0, 0, 95},
      {"ramp rising to +x", 100, 6, 1, 50, 96 + 16 - std::tan(0.4636476011428293) * 10},
      {"ramp rising to -z", 100, 6, 1, 350, 96 + std::tan(0.5880025935874904) * 5},
      {"upper cell of a two-row ramp", 100, 6, 1, 550, 96 + 32 - std::tan(0.78539815) * 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearCells();
    SetCell(c.row, c.variant, c.blockId);
    // g_shadows persists between calls, so the count is reset before each case.
    g_shadows.count = 0;
    C_chara caster;
    Place(caster, c.casterY);
    PlaceShadow(&g_shadows, &caster);
    ASSERT_EQ(g_shadows.count, 1);
    // A flat cell gives its top less 1, 96 - 1 = 95, whether the caster stands just above it or
    // high over a gap; on a ramp the height also follows the caster's offset in the cell, 10 along
    // x and 5 along z.
    EXPECT_DOUBLE_EQ(g_shadows.records[0].y, c.height);
  }
}

TEST_F(ShadowTest, NoGroundOrACasterBelowTheMapGetsNoShadow) {
  // The column holds no cell, so a caster at 100 finds nothing below, and 320, the map's bottom,
  // and 400 lie outside it.
  for (double y : {100.0, 320.0, 400.0}) {
    C_chara caster;
    Place(caster, y);
    PlaceShadow(&g_shadows, &caster);
  }
  EXPECT_EQ(g_shadows.count, 0);
  // Far above a map without a solid top: the search gives up instead of
  // stepping 16 pixels at a time for ever.
  C_chara high;
    Place(high, -1e300);
  PlaceShadow(&g_shadows, &high);
  EXPECT_EQ(g_shadows.count, 0);
}

TEST_F(ShadowTest, WaterTakesTheShadowUnlessTheCasterPassesIt) {
  MapInfoRecord& r = g_mapInfoTable[1];
  r.waterKind = 2;
  // Kind 2 takes the surface from g_waterLevel: 200 gives 199, even though the caster at 250 is
  // below it.
  g_waterLevel = 200;
  C_chara caster;
    Place(caster, 250);
  PlaceShadow(&g_shadows, &caster);
  ASSERT_EQ(g_shadows.count, 1);
  EXPECT_EQ(g_shadows.records[0].y, 199);

  r.waterKind = 1;
  // Kind 1 takes it from the row: 15 * 16 = 240, so the shadow lies at 239.
  r.waterRow = 15;  // surface 240
  g_shadows.count = 0;
  PlaceShadow(&g_shadows, &caster);
  ASSERT_EQ(g_shadows.count, 1);
  EXPECT_EQ(g_shadows.records[0].y, 239);

  g_shadows.count = 0;
  caster.shadowThroughWater = 1;
  SetCell(18, 0, 0);
  PlaceShadow(&g_shadows, &caster);
  ASSERT_EQ(g_shadows.count, 1);
  // shadowThroughWater skips the surface and finds the solid cell at row 18, top 288, giving 287.
  EXPECT_EQ(g_shadows.records[0].y, 18 * 16 - 1);

  r.waterKind = 0;
  g_shadows.count = 0;
  caster.shadowThroughWater = 0;
  SetCell(17, 1, kWaterBlockId);  // a water cell
  PlaceShadow(&g_shadows, &caster);
  ASSERT_EQ(g_shadows.count, 1);
  // Without map water, a water block at row 17 still takes the shadow, at 272 - 1.
  EXPECT_EQ(g_shadows.records[0].y, 17 * 16 - 1);
}

TEST_F(ShadowTest, SurfaceObjectsTakeTheShadowOfCastersThatAskForIt) {
  SetCell(10, 0, 0);
  C_chara table;
  table.x = 40;
  table.z = 30;
  table.y = 120;
  table.halfX = table.halfZ = 20;
  table.halfY = 10;  // top at 110
  // shadowSurface lets the table take shadows; its 20-wide halves cover the caster at x 42, z 29.
  table.shadowSurface = 1;
  g_liveObjectList.push_back(&table);
  C_chara caster;
    Place(caster, 100);
  caster.shadowOnObjects = 1;
  PlaceShadow(&g_shadows, &caster);
  caster.shadowOnObjects = 0;
  PlaceShadow(&g_shadows, &caster);
  // Taken out before any assertion, since a failing ASSERT would return and leave a stack object
  // in the live list.
  g_liveObjectList.remove(&table);
  ASSERT_EQ(g_shadows.count, 2);
  EXPECT_EQ(g_shadows.records[0].y, 110);
  // Asking for it puts the shadow on the table's top, 120 - 10 = 110, with no 1 taken off;
  // otherwise it falls to the cell at row 10, 160 - 1.
  EXPECT_EQ(g_shadows.records[1].y, 159);
}

TEST_F(ShadowTest, KeysLieBehindTheCaster) {
  SetCell(6, 0, 0);
  C_chara caster;
    Place(caster, 100);
  caster.shadowDepth = 8;
  caster.depthKey = INT_MIN;
  PlaceShadow(&g_shadows, &caster);
  const ShadowRecord r = g_shadows.records[0];
  // The shadow's z is the caster's less 12, 29 - 12 = 17; the main key uses y 95, and corner A y +
  // 1 with z less shadowDepth 8.
  const double z = caster.z - 12;
  EXPECT_EQ(r.mainKey, static_cast<int>(std::sqrt(1695.0 * 1695 + (z + 2400) * (z + 2400))) + 10000);
  EXPECT_EQ(r.cornerKeyA, static_cast<int>(std::sqrt(1696.0 * 1696 + (z - 8 + 2400) * (z - 8 + 2400))) + 10000);

  caster.depthKey = r.mainKey + 50;  // in front of its shadow's key: the shadow goes behind
  caster.shadowSize = 40;            // a large round shadow: keys 12 lower
  g_shadows.count = 0;
  PlaceShadow(&g_shadows, &caster);
  EXPECT_EQ(g_shadows.records[0].mainKey, caster.depthKey + 1);
  EXPECT_EQ(g_shadows.records[0].cornerKeyA, r.cornerKeyA - 12);
}

TEST_F(ShadowTest, BattleShadowsLieOnTheGroundLineNearTheFront) {
  g_inBattle = 1;
  C_chara near;
    // cellZ 200 puts this caster at z 224, which gets a shadow on the ground line y 384; the one
    // at z 240 gets none.
    Place(near, 0, 0, 200);
  C_chara far;
    Place(far, 0, 0, 216);  // z 240
  PlaceShadow(&g_shadows, &near);
  PlaceShadow(&g_shadows, &far);
  ASSERT_EQ(g_shadows.count, 1);
  EXPECT_EQ(g_shadows.records[0].y, 384);
}

TEST_F(ShadowTest, AtMostAHundredShadowsAFrameAndNoneOnAFlatMap) {
  SetCell(6, 0, 0);
  C_chara caster;
    Place(caster, 100);
  for (int i = 0; i < 120; ++i) PlaceShadow(&g_shadows, &caster);
  // 120 calls store no more than kMaxShadows records.
  EXPECT_EQ(g_shadows.count, kMaxShadows);

  g_flatMap = 1;
  auto* c = new C_chara();
  c->x = caster.x;
  c->y = caster.y;
  c->z = caster.z;
  g_liveObjectList.push_front(c);
  // Each update pass starts the count at zero, and a flat map gets no shadows: 0 on the flat pass,
  // 1 after it.
  SceneUpdate();
  EXPECT_EQ(g_shadows.count, 0);
  g_flatMap = 0;
  SceneUpdate();
  EXPECT_EQ(g_shadows.count, 1);
}

TEST_F(ShadowTest, ShadowsDrawAsCellsOrBoxesHalfTransparent) {
  g_cameraX = 10;
  g_shadows.count = 2;
  ShadowRecord& box = g_shadows.records[0];
  box = ShadowRecord{};
  box.x = 100;
  box.y = 200;
  box.z = 50;
  box.shadowKind = 2;
  box.shadowSize = 40;
  box.shadowDepth = 10;
  ShadowRecord& cell = g_shadows.records[1];
  cell = box;
  cell.shadowKind = 1;
  cell.shadowSize = 60;  // beyond the sheet: the blank image
  cell.shadowScale = 1.5;
  HeadlessRecordDraws(true);
  for (int i = 0; i < 2; ++i) {
    g_shadows.drawIndex = i;
    DrawShadowRecord(&g_shadows);
  }
  HeadlessRecordDraws(false);
  const auto& log = HeadlessDrawLog();
  // Each record makes three calls, starting with SetBlendState at 128 and ending with a call whose
  // first value is 0.
  ASSERT_EQ(log.size(), 6u);
  EXPECT_EQ(log[0].op, "SetBlendState");
  EXPECT_EQ(log[0].b, 128);
  EXPECT_EQ(log[1].op, "DrawRectangle");
  EXPECT_EQ(log[1].a, 70);   // 100 - 20 - 10
  EXPECT_EQ(log[1].b, 145);  // 200 - 50 - 5
  // The box spans the size across x and the depth across screen y, centred on x - cameraX and y -
  // z: right 100 + 20 - 10, bottom 200 - 50 + 5.
  EXPECT_EQ(log[1].c, 110);
  EXPECT_EQ(log[1].d, 155);
  EXPECT_EQ(log[2].a, 0);
  EXPECT_EQ(log[4].op, "DrawImageRotatedScaled");
  EXPECT_EQ(log[4].handle, g_blankImage);
  // The cell kind passes shadowScale on as the draw's scale.
  EXPECT_EQ(log[4].c, 1.5);
}

}  // namespace
