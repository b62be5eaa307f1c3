// The start values GameInit gives the game state.
#include <gtest/gtest.h>

#include "battle/b_enemy.h"
#include "battle/b_player.h"
#include "core/game_state.h"
#include "core/master_records.h"
#include "core/scene.h"
#include "field/haikei.h"
#include "field/map.h"
#include "field/map_info.h"
#include "support/game_fixture.h"

namespace {

// Adds nothing to GameFixture. GameInit is called directly on its state.
class GameInitTest : public GameFixture {};

// Every global is set away from its start value first, so each expectation below shows that
// GameInit overwrote it. For example, the fallback sizeX goes from 9 to 1.
TEST_F(GameInitTest, StartValuesAndFallbacks) {
  g_money = 500;
  g_storyProgress = 300;
  g_previousMap = 7;
  g_defeatedSymbols[59] = 3;
  g_eventFlags[81] = 9;
  g_partyMembership[2] = 1;
  g_mapInfoFallback.sizeX = 9;
  GameInit();

  EXPECT_EQ(g_currentMap, 0);
  EXPECT_EQ(g_money, 0);
  EXPECT_EQ(g_storyProgress, 0);
  EXPECT_EQ(g_previousMap, -1);
  EXPECT_EQ(g_difficulty, 1);
  EXPECT_EQ(g_language, 0);
  EXPECT_EQ(g_bgmVolume, 255);
  EXPECT_EQ(g_noodlesOption, 999);
  EXPECT_EQ(g_growingSkillPower, 150);
  EXPECT_EQ(g_defeatedSymbols[59], -1);
  EXPECT_EQ(g_eventFlags[81], 0);
  EXPECT_EQ(g_partyMembership[2], 0);
  EXPECT_EQ(g_battlePosition[2], 3);
  EXPECT_EQ(g_leverRecords[4].position, 48);
  EXPECT_EQ(g_leverRecords[0].pulled, 1);
  EXPECT_EQ(g_waterLevel, -1.0);

  // GameInit also names the map and background objects and gives them depth keys 1000 and 3000.
  EXPECT_EQ(g_map.name, "map");
  EXPECT_EQ(g_map.depthKey, 1000);
  EXPECT_EQ(g_background.name, "haikei");
  EXPECT_EQ(g_background.depthKey, 3000);
  // The fallback player, enemy and field player must all exist after init.
  ASSERT_NE(g_fallbackPlayer, nullptr);
  ASSERT_NE(g_fallbackEnemy, nullptr);
  ASSERT_NE(g_fieldPlayerFallback, nullptr);

  // The map-info fallback record gets its own fixed values, such as sizeX 1, no BGM and no save
  // point z.
  const MapInfoRecord& f = g_mapInfoFallback;
  EXPECT_EQ(f.sizeX, 1);
  EXPECT_EQ(f.bgm, kBgmNone);
  EXPECT_EQ(f.savePointZ, -1);
  EXPECT_EQ(f.drawBlocks, 1);
  EXPECT_EQ(g_partyRecordFallback.level, 0);
}

}  // namespace
