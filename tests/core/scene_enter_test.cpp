// Entering a field scene (water level, camera, save point) and a battle
// (formation centre).
#include <gtest/gtest.h>

#include "actors/murabito.h"
#include "battle/battle_setup.h"
#include "core/game_state.h"
#include "core/mizu_draw.h"
#include "core/scene.h"
#include "field/map_info.h"
#include "support/game_fixture.h"

namespace {

// Maps 1 and 2 share water row 12, and their save point coordinates of -1 mean no save point is
// placed.
class SceneEnterTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    for (int map : {1, 2}) {
      MapInfoRecord& r = g_mapInfoTable[map];
      r.sizeX = 10;
      r.sizeY = 20;
      r.sizeZ = 3;
      r.waterKind = 0;
      r.waterRow = 12;
      r.waterColourKind = 0;
      r.savePointX = r.savePointY = r.savePointZ = -1;
    }
    g_currentMap = 1;
  }
};

// The first-entry level is 12 * 16 - 8 = 184. A carried-in level moves 16 per row of height
// difference from the previous map, so 25 rows before 20 gives 100 - 80 = 20, and the result is
// clamped at 0.
TEST_F(SceneEnterTest, TheWaterLevelCarriesOverAndFollowsTheMapHeight) {
  struct Case {
    const char* what;
    int kind;
    double level, target;
    int previous, previousKind, previousSizeY;
    double expected;
    int previousAfter;
  } cases[] = {
      {"no movable water", 1, 100, -1, -1, 0, 20, -1, -1},
      {"first entry takes the record's row", 2, -1, -1, -1, 0, 20, 12 * 16 - 8, -1},
      {"a level carried in stays", 2, 100, -1, -1, 0, 20, 100, -1},
      {"a moving switch lands on its target", 2, 100, 150, -1, 0, 20, 150, -1},
      {"a taller map before lowers the level", 2, 100, -1, 2, 2, 25, 100 - 5 * 16, -1},
      {"a shorter map before raises it", 2, 100, -1, 2, 2, 18, 100 + 2 * 16, -1},
      {"never below 0", 2, 10, -1, 2, 2, 30, 0, -1},
      {"a map before without movable water", 2, 100, -1, 2, 1, 25, 100, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_mapInfoTable[1].waterKind = c.kind;
    g_mapInfoTable[2].waterKind = c.previousKind;
    g_mapInfoTable[2].sizeY = c.previousSizeY;
    g_waterLevel = c.level;
    g_targetWaterLevel = c.target;
    g_previousMap = c.previous;
    // Every case expects the target and previous map to be cleared to -1, and g_waterShown set to
    // 1 for water kinds 1 and 2.
    SceneEnter();
    EXPECT_EQ(g_waterLevel, c.expected);
    EXPECT_EQ(g_targetWaterLevel, -1);
    EXPECT_EQ(g_previousMap, c.previousAfter);
    EXPECT_EQ(g_waterShown, c.kind == 1 || c.kind == 2 ? 1 : 0);
  }
}

// The save point at cell (2, 3, 4) lands at x 48, y 24 and z 84. The camera y is 20 * 16 - 360 =
// -40.
TEST_F(SceneEnterTest, AFieldEntryResetsTheSceneAndPlacesTheSavePoint) {
  MapInfoRecord& r = g_mapInfoTable[1];
  r.sizeZ = 1;
  r.savePointX = 2;
  r.savePointY = 3;
  r.savePointZ = 4;
  // Ids start at 40 before entry, so a save point with id 0 shows the counter was reset.
  g_nextObjectId = 40;
  g_eventId = EventOf(12);
  g_cameraX = 77;
  C_chara player;
  g_fieldPlayer = &player;
  // Entry also clears g_fieldPlayer and the event id, so the local player is not left referenced.
  SceneEnter();
  EXPECT_EQ(g_cameraX, 0);
  EXPECT_EQ(g_cameraY, 20 * 16 - 360);
  EXPECT_EQ(g_flatMap, 1);
  EXPECT_EQ(g_eventId, kNoEvent);
  EXPECT_EQ(g_fieldPlayer, nullptr);
  ASSERT_FALSE(g_liveObjectList.empty());
  auto* savePoint = dynamic_cast<C_murabito*>(g_liveObjectList.front());
  ASSERT_NE(savePoint, nullptr);
  EXPECT_EQ(savePoint->villagerType, 0);
  EXPECT_EQ(savePoint->x, 2 * 32 - 16);
  EXPECT_EQ(savePoint->y, 3 * 16 - 24);  // its feet on the floor of row 2
  EXPECT_EQ(savePoint->z, 4 * 24 - 12);
  EXPECT_EQ(savePoint->objectId, 0);  // ids start again at every field entry

  ResetSceneForTest();
  g_currentMap = 1;
  r.savePointY = 0;  // every coordinate must be 1 or more
  // With a save point y of 0, nothing is spawned.
  SceneEnter();
  EXPECT_TRUE(g_liveObjectList.empty());
}

// Party sizes 0 and 1 both give a centre x of 32, then 2, 3 and 4 members give 58, 84 and 112. The
// centre y is always 108 and the camera y is reset to 0.
TEST_F(SceneEnterTest, ABattleEntryCentresTheFormationByPartySize) {
  struct Case {
    int members[4];
    double centreX;
  } cases[] = {{{0, 0, 0, 0}, 32}, {{1, 0, 0, 0}, 32}, {{1, 0, 1, 0}, 58}, {{1, 1, 1, 0}, 84}, {{1, 1, 1, 1}, 112}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.centreX);
    for (int i = 0; i < 4; ++i) g_partyMembership[i] = c.members[i];
    g_formationCenter[0] = -1;
    g_inBattle = 1;
    g_cameraY = 50;
    SceneEnter();
    EXPECT_EQ(g_formationCenter[0], c.centreX);
    EXPECT_EQ(g_formationCenter[1], 108);
    EXPECT_EQ(g_cameraY, 0);
    EXPECT_EQ(g_inBattle, 1);
  }
  // Leaves character 0 as the only party member after the loop.
  g_partyMembership[0] = 1;
  g_partyMembership[1] = g_partyMembership[2] = g_partyMembership[3] = 0;
}

}  // namespace
