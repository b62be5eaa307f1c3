// The depth merge of objects, map strips, shadows and water strips, read back
// through what each object sees of the other streams when it is drawn.
#include <gtest/gtest.h>

#include <climits>

#include "core/game_state.h"
#include "core/mizu_draw.h"
#include "core/scene.h"
#include "core/shadow.h"
#include "field/map.h"
#include "field/map_info.h"
#include "support/game_fixture.h"
#include "platform/headless.h"
#include "support/test_objects.h"

namespace {

// Each test starts on map 1, sized 10 by 20 by 5, with no water and an empty scene log.
class SceneDrawTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    SceneLog().clear();
    g_currentMap = 1;
    g_mapInfoTable[1].sizeX = 10;
    g_mapInfoTable[1].sizeY = 20;
    g_mapInfoTable[1].sizeZ = 5;
    g_mapInfoTable[1].waterKind = 0;
  }

  // Spawns a LoggingObject that records, when drawn, the next key pending in the strip and shadow
  // streams.
  LoggingObject* Object(const char* name, int key, double z = 0, double halfZ = 0,
                        int cornerKey = 0) {
    auto* o = Spawn(new LoggingObject(name));
    o->depthKey = key;
    o->z = z;
    o->halfZ = halfZ;
    o->cornerKeyA = cornerKey;
    return o;
  }
  // Appends a map strip. Its fields are 0, the depth, the key the merge compares, and the back key
  // that the reach-behind test uses.
  void Strip(int depthKey, int backKey, int depth = 0) {
    g_map.strips[g_map.stripCount++] = {0, depth, depthKey, backKey};
  }
  void Shadow(int key) {
    ShadowRecord& r = g_shadows.records[g_shadows.count++];
    // The record is cleared first, so a slot used by an earlier shadow keeps none of its fields.
    r = ShadowRecord{};
    r.mainKey = key;
    r.shadowKind = 3;  // draws nothing
  }
};

// Larger keys draw first. Of the two equal keys, newerTie, spawned after olderTie, draws before
// it.
TEST_F(SceneDrawTest, EqualKeysDrawInListOrderLargerKeysFirst) {
  Object("back", 13000);
  Object("olderTie", 12000);
  Object("newerTie", 12000);
  Object("front", 11000);
  SceneDraw();
  EXPECT_EQ(SceneLogWhat(), (std::vector<std::string>{"draw:back", "draw:newerTie",
                                                      "draw:olderTie", "draw:front"}));
}

TEST_F(SceneDrawTest, TieBreaksBetweenTheStreams) {
  Object("object", 12000, 1000, 0, 99999);  // corner never below a strip's back key
  Strip(12000, 0);
  Shadow(12000);
  SceneDraw();
  ASSERT_EQ(SceneLog().size(), 1u);
  // The strip with the equal key is already drawn, the equal shadow is not.
  EXPECT_EQ(SceneLog()[0].stripKey, INT_MIN);
  // The equal shadow was still pending when the object drew, and drawIndex 1 shows it was drawn
  // after it.
  EXPECT_EQ(SceneLog()[0].shadowKey, 12000);
  EXPECT_EQ(g_shadows.drawIndex, 1);
}

// The object's front is z - halfZ, for example 30 - 10 = 20. The strip goes first only when its
// back depth (24) lies beyond that front and the object's corner key is below the strip's back
// key.
TEST_F(SceneDrawTest, AStripReachingBehindAnObjectGoesFirstDespiteASmallerKey) {
  struct Case {
    double objectZ, objectHalfZ;
    int objectCorner, stripBackKey;
    bool stripFirst;
  } cases[] = {
      {30, 10, 12500, 12600, true},   // strip back (24) beyond object front (20), corner below
      {30, 10, 12600, 12600, false},  // corner not below the back key
      {40, 10, 12500, 12600, false},  // object front (30) beyond the strip back (24)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.objectZ);
    // The helpers append to global buffers, so the scene is reset before each case.
    ResetSceneForTest();
    g_currentMap = 1;
    SceneLog().clear();
    Object("object", 13000, c.objectZ, c.objectHalfZ, c.objectCorner);
    Strip(12000, c.stripBackKey, 0);
    SceneDraw();
    ASSERT_EQ(SceneLog().size(), 1u);
    EXPECT_EQ(SceneLog()[0].stripKey == INT_MIN, c.stripFirst);
  }
}

TEST_F(SceneDrawTest, ShadowsAreSortedAndMergedByKey) {
  Object("middle", 12000);
  Shadow(11000);
  Shadow(13000);
  SceneDraw();
  // Shadows are sorted by falling key, so 13000 moves to record 0.
  EXPECT_EQ(g_shadows.records[0].mainKey, 13000);
  ASSERT_EQ(SceneLog().size(), 1u);
  EXPECT_EQ(SceneLog()[0].shadowKey, 11000);  // the 13000 one already drawn
  EXPECT_EQ(g_shadows.drawIndex, 2);
}

// The INT_MIN object stops the pass, so the 11000 strip and the unkeyed object are never drawn.
TEST_F(SceneDrawTest, AnObjectWithoutAKeyEndsThePass) {
  Object("keyed", 12000);
  Object("unkeyed", INT_MIN);
  Strip(11000, 0);
  SceneDraw();
  EXPECT_EQ(SceneLogWhat(), std::vector<std::string>{"draw:keyed"});
}

// lifeState 2 and paused objects are skipped without stopping the pass, so alive still draws.
TEST_F(SceneDrawTest, DyingAndPausedObjectsAreSkippedButTheMergeGoesOn) {
  Object("dying", 13000)->lifeState = 2;
  Object("paused", 12500)->paused = 1;
  Object("alive", 12000);
  SceneDraw();
  EXPECT_EQ(SceneLogWhat(), std::vector<std::string>{"draw:alive"});
}

TEST_F(SceneDrawTest, BattleScenesTakeNoStrips) {
  g_inBattle = 1;
  Object("member", 12000);
  Strip(13000, 0);
  SceneDraw();
  ASSERT_EQ(SceneLog().size(), 1u);
  // The strip's key is still pending after the object, so nothing consumed it.
  EXPECT_EQ(SceneLog()[0].stripKey, 13000);  // never consumed
}

TEST_F(SceneDrawTest, WaterStripsThenTheSurfaceBeforeTheFirstOverlay) {
  MapInfoRecord& r = g_mapInfoTable[1];
  r.waterKind = 1;
  r.waterRow = 10;  // surface y 160
  r.sizeZ = 1;      // one level: strips at depth 24, 20, ..., 4
  g_waterShown = 1;
  SetWaterColours();
  auto* overlay = Spawn(new C_chara());
  overlay->depthKey = 500;
  overlay->image = 77;
  HeadlessRecordDraws(true);
  HeadlessClearLogs();
  SceneDraw();
  HeadlessRecordDraws(false);

  int strips = 0, surfaceAt = -1, overlayAt = -1;
  const auto& log = HeadlessDrawLog();
  for (size_t i = 0; i < log.size(); ++i) {
    // Strip-colour rectangles are counted only until the surface rectangle first appears.
    if (log[i].op == "DrawRectangle" && log[i].e == g_waterStrips.stripColour && surfaceAt < 0) ++strips;
    if (log[i].op == "DrawRectangle" && log[i].e == g_waterStrips.surfaceColour) surfaceAt = static_cast<int>(i);
    if (log[i].op == "DrawImageRotatedScaled" && log[i].handle == 77) overlayAt = static_cast<int>(i);
  }
  EXPECT_EQ(strips, 6);
  ASSERT_GE(surfaceAt, 0);
  EXPECT_LT(surfaceAt, overlayAt);
  // The strip depth is back at 0 after the pass.
  EXPECT_EQ(g_waterStrips.stripDepth, 0);
}

}  // namespace
