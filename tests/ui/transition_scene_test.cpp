// Scene changes through the real frame loop: a map change, and a battle start
// with the way back, each carried by its transition across the scene clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "support/game_fixture.h"
#include "support/test_objects.h"
#include "ui/seni_feedio.h"

namespace {

class TransitionSceneTest : public GameFixture {
 protected:
  // Runs frames until the condition holds (at most limit frames); the number run.
  template <class Condition>
  int RunUntil(Condition done, int limit = 600) {
    for (int frame = 1; frame <= limit; ++frame) {
      if (!RunOneFrame()) return -1;
      if (done()) return frame;
    }
    return -1;
  }

  static bool Has(const std::string& name) {
    const auto names = LiveObjectNames();
    return std::find(names.begin(), names.end(), name) != names.end();
  }
};

TEST_F(TransitionSceneTest, AMapChangeSurvivesTheClearOnceAndNotTwice) {
  Spawn(new LoggingObject("field"));
  Spawn(new C_SeniFeedio(TransitionMapChange, 0, 51, 5, kBgmNone));  // dark after 5 updates

  ASSERT_EQ(RunUntil([] { return g_sceneState == SceneStateLeave; }), 5);
  EXPECT_EQ(g_currentMap, 5);
  RunFrames(1);  // the clear
  EXPECT_EQ(LiveObjectNames(), std::vector<std::string>{"SeniFeedio"});
  EXPECT_EQ(g_sceneState, SceneStateEnter);
  RunFrames(1);  // the entry of map 5
  EXPECT_EQ(g_sceneState, SceneStateRun);
  EXPECT_TRUE(Has("SeniFeedio"));
  RunFrames(1);  // its first update in the new scene renames it
  EXPECT_FALSE(Has("SeniFeedio"));
  EXPECT_TRUE(Has("SeniFeedin"));

  // From now on a clear takes it away like anything else.
  g_sceneState = SceneStateLeave;
  RunFrames(1);
  EXPECT_TRUE(g_liveObjectList.empty());
}

TEST_F(TransitionSceneTest, AMapChangeFadesTheNewMapInAndGoes) {
  Spawn(new C_SeniFeedio(TransitionMapChange, 10, 15, 8, kBgmNone));
  ASSERT_GT(RunUntil([] { return g_sceneState == SceneStateLeave; }), 0);
  ASSERT_GT(RunUntil([] { return !Has("SeniFeedio") && !Has("SeniFeedin"); }), 0);
  EXPECT_EQ(g_currentMap, 8);
  EXPECT_EQ(g_sceneState, SceneStateRun);
}

TEST_F(TransitionSceneTest, ABattleStartsOverTheFieldAndLeadsBackToIt) {
  auto* field = Spawn(new LoggingObject("field"));
  PlayBgm(kBgmFirstVillage);
  StartBattle(-1, -1, 1, 3, 0, 0, kBgmBattle, kBgmFirstVillage);
  EXPECT_EQ(g_updateMode, ModeTransition);

  // The battle music starts at once, and the field stands still meanwhile.
  RunFrames(1);
  EXPECT_EQ(g_currentBgm, kBgmBattle);
  const int fieldUpdates = field->updates;

  ASSERT_EQ(RunUntil([] { return g_sceneState == SceneStateBattleStart; }), 90);
  EXPECT_EQ(field->updates, fieldUpdates);
  RunFrames(1);  // the battle scene is entered under the still zooming transition
  EXPECT_EQ(g_inBattle, 1);
  EXPECT_TRUE(Has("SeniFeedio"));
  EXPECT_TRUE(Has("batoruMaster"));
  ASSERT_EQ(g_backupObjectList.size(), 1u);
  EXPECT_EQ(g_backupObjectList.front(), field);
  ASSERT_GT(RunUntil([] { return !Has("SeniFeedio"); }), 0);

  LeaveBattle();
  EXPECT_EQ(g_currentBgm, kBgmNone);
  ASSERT_GT(RunUntil([] { return g_sceneState == SceneStateBattleEnd; }), 0);
  RunFrames(1);  // the field comes back; the transition renames itself
  EXPECT_EQ(g_inBattle, 0);
  auto names = LiveObjectNames();
  std::sort(names.begin(), names.end());  // the draw has sorted the list by depth
  EXPECT_EQ(names, (std::vector<std::string>{"SeniFeedin", "field"}));
  EXPECT_GT(field->updates, fieldUpdates);
  ASSERT_GT(RunUntil([] { return g_liveObjectList.size() == 1; }), 0);
  EXPECT_EQ(g_liveObjectList.front(), field);
  EXPECT_EQ(g_currentBgm, kBgmFirstVillage) << "the field's music after the battle";
}

}  // namespace
