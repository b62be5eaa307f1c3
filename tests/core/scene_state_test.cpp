// The frame loop's scene-state machine, driven through the real loop.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_state.h"
#include "core/master_records.h"
#include "core/obj_ref.h"
#include "core/scene.h"
#include "support/game_fixture.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/test_objects.h"
#include "ui/seni_feedio.h"

namespace {

class SceneStateTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Emptied so that SceneLogWhat in each test reports only the frames that test runs.
    SceneLog().clear();
  }
};

TEST_F(SceneStateTest, EnterBuildsTheSceneWithoutRunningItThenRuns) {
  auto* early = Spawn(new LoggingObject("early"));
  g_sceneState = SceneStateEnter;
  g_updateMode = ModeEvent;
  g_nextUpdateMode = ModePauseMenu;
  ASSERT_TRUE(RunFrames(1));
  EXPECT_EQ(g_sceneState, SceneStateRun);
  // The entering frame builds the scene but neither updates nor draws an object already in the
  // list; its first update and draw come on the next frame.
  EXPECT_EQ(early->updates, 0);
  EXPECT_EQ(early->draws, 0);
  // A map change always ends event or pause mode and drops the request.
  EXPECT_EQ(g_updateMode, ModePlay);
  EXPECT_EQ(g_nextUpdateMode, 0);
  ASSERT_TRUE(RunFrames(1));
  EXPECT_EQ(early->updates, 1);
  EXPECT_EQ(early->draws, 1);
}

TEST_F(SceneStateTest, LeaveClearsAllButTheTransitionAndDrawsNothing) {
  Spawn(new LoggingObject("field"));
  auto* transition = Spawn(NewLoggingTransition());
  g_sceneState = SceneStateLeave;
  const int presents = HeadlessPresentCount();
  ASSERT_TRUE(RunFrames(1));
  EXPECT_EQ(g_sceneState, SceneStateEnter);
  // The clear keeps only the transition, which the live list reports under the name SeniFeedio;
  // the field object is gone.
  EXPECT_EQ(LiveObjectNames(), std::vector<std::string>{"SeniFeedio"});
  EXPECT_EQ(transition->draws, 0);
  // The leaving frame still presents once, though the transition's draw count stays at zero.
  EXPECT_EQ(HeadlessPresentCount(), presents + 1);
}

TEST_F(SceneStateTest, ReenterClearsEntersAndRunsAFullFrame) {
  Spawn(new LoggingObject("field"));
  auto* transition = Spawn(NewLoggingTransition());
  g_sceneState = SceneStateReenter;
  ASSERT_TRUE(RunFrames(1));
  EXPECT_EQ(g_sceneState, SceneStateRun);
  // Clearing, entering and running all happen in the one frame, so the log holds just the
  // transition's update and then its draw.
  EXPECT_EQ(SceneLogWhat(), (std::vector<std::string>{"update:SeniFeedio", "draw:SeniFeedio"}));
  EXPECT_EQ(transition->updates, 1);
}

TEST_F(SceneStateTest, BattleSetsTheFieldAsideAndPutsItBackBehindTheTransition) {
  auto* b = Spawn(new LoggingObject("fieldB"));
  auto* a = Spawn(new LoggingObject("fieldA"));
  auto* transition = Spawn(NewLoggingTransition());
  // Enabled for event mode because the battle end puts ModeEvent back, and the final log check
  // needs all three to update in it.
  for (LoggingObject* o : {a, b, transition}) o->modeEnabled[ModeEvent] = 1;
  g_cameraX = 10;
  g_cameraY = 20;
  g_cameraZ = 30;
  g_screenShakeFrames = 7;
  g_updateMode = ModeEvent;
  g_inBattle = 1;
  g_sceneState = SceneStateBattleStart;
  ASSERT_TRUE(RunFrames(1));
  EXPECT_EQ(g_sceneState, SceneStateRun);
  // The battle scene: the transition kept, the field set aside.
  const auto names = LiveObjectNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "SeniFeedio"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "batoruMaster"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "fieldA"), 0);
  // The two field objects wait in the backup list while the transition stays live beside the
  // battle controller.
  EXPECT_EQ(g_backupObjectList.size(), 2u);
  EXPECT_EQ(g_cameraY, 0);
  EXPECT_EQ(g_cameraZ, 0);
  EXPECT_EQ(g_updateMode, ModePlay);

  // Held through ObjRef so the test can see the battle end delete it: Get returns null afterwards.
  ObjRef<> battleObject = Spawn(new LoggingObject("battle"));
  // HP at or below zero, as with 0 and -5, comes back as 1 on battle end; 12 and 1 are left as
  // they are.
  g_partyRecords[0].hp = 0;
  g_partyRecords[1].hp = 12;
  g_partyRecords[2].hp = -5;  // not in the party: revived too
  g_partyRecords[3].hp = 1;
  // Changed during the battle so the checks below show the saved camera and shake values being put
  // back.
  g_cameraX = 99;
  g_screenShakeFrames = 0;
  g_inBattle = 0;
  SceneLog().clear();
  g_sceneState = SceneStateBattleEnd;
  ASSERT_TRUE(RunFrames(1));

  EXPECT_EQ(battleObject.Get(), nullptr);
  // The restored field updates fieldA then fieldB, behind the transition; only the first three
  // entries, the updates, are compared.
  const std::vector<std::string> updates = {"update:SeniFeedio", "update:fieldA", "update:fieldB"};
  std::vector<std::string> log = SceneLogWhat();
  ASSERT_GE(log.size(), 3u);
  log.resize(3);
  EXPECT_EQ(log, updates);
  EXPECT_EQ(g_cameraX, 10);
  EXPECT_EQ(g_cameraY, 20);
  EXPECT_EQ(g_cameraZ, 30);
  EXPECT_EQ(g_screenShakeFrames, 7);
  EXPECT_EQ(g_updateMode, ModeEvent);
  EXPECT_EQ(g_partyRecords[0].hp, 1);
  EXPECT_EQ(g_partyRecords[1].hp, 12);
  EXPECT_EQ(g_partyRecords[2].hp, 1);
  EXPECT_EQ(g_partyRecords[3].hp, 1);
}

TEST_F(SceneStateTest, BattleEndDoesNotReopenThePauseMenu) {
  g_updateMode = ModePauseMenu;
  g_inBattle = 1;
  g_sceneState = SceneStateBattleStart;
  ASSERT_TRUE(RunFrames(1));
  g_inBattle = 0;
  g_sceneState = SceneStateBattleEnd;
  ASSERT_TRUE(RunFrames(1));
  // Pause menu was the mode at battle start, yet the battle end leaves play mode.
  EXPECT_EQ(g_updateMode, ModePlay);
}

TEST_F(SceneStateTest, ALostBattleDeletesTheSetAsideFieldAtTheNextClear) {
  ObjRef<> field = Spawn(new LoggingObject("field"));
  g_inBattle = 1;
  g_sceneState = SceneStateBattleStart;
  ASSERT_TRUE(RunFrames(1));
  ASSERT_NE(field.Get(), nullptr);
  g_inBattle = 0;
  g_sceneState = SceneStateLeave;  // the game-over map change
  ASSERT_TRUE(RunFrames(1));
  // With the battle lost, the next clear deletes the set-aside field object and empties the backup
  // list.
  EXPECT_EQ(field.Get(), nullptr);
  EXPECT_TRUE(g_backupObjectList.empty());
}

TEST_F(SceneStateTest, AnyOtherStateShutsDownWithoutPresenting) {
  for (int state : {6, -1, 100}) {
    SCOPED_TRACE(state);
    // Each case starts the loop again, since the case before it shut it down.
    ASSERT_EQ(StartUp(), 0);
    g_sceneState = state;
    const int presents = HeadlessPresentCount();
    EXPECT_FALSE(RunOneFrame());
    EXPECT_EQ(RunExitStatus(), 0);
    // An unknown state stops the loop with status 0 and presents nothing.
    EXPECT_EQ(HeadlessPresentCount(), presents);
  }
}

TEST_F(SceneStateTest, AClosedWindowEndsNormallyAndAFailedClearDoesNot) {
  HeadlessCloseWindow(true);
  EXPECT_FALSE(RunOneFrame());
  EXPECT_EQ(RunExitStatus(), 0);
  HeadlessCloseWindow(false);

  // A failed screen clear ends the loop with a nonzero status.
  ASSERT_EQ(StartUp(), 0);
  HeadlessFailClearScreen(true);
  EXPECT_FALSE(RunOneFrame());
  EXPECT_NE(RunExitStatus(), 0);
}

TEST_F(SceneStateTest, WinMainSetsTheWindowUpAndReturnsZeroWhenClosed) {
  // The window is marked closed first so WinMain returns after setting it up.
  HeadlessCloseWindow(true);
  EXPECT_EQ(WinMain(), 0);
  const WindowSetup& w = RecordedWindowSetup();
  EXPECT_EQ(w.windowed, 1);
  EXPECT_EQ(w.width, 512);
  EXPECT_EQ(w.height, 384);
  EXPECT_EQ(w.bits, 16);
  EXPECT_EQ(w.hz, 60);
  EXPECT_EQ(w.icon, 101);
  EXPECT_EQ(w.title, "すたこらステラＲＰＧ");
}

TEST_F(SceneStateTest, AnEmptySceneRunsAtSixtyFramesASecond) {
  g_sceneState = SceneStateEnter;
  ASSERT_TRUE(RunFrames(1));
  const int start = GetMilliseconds();
  ASSERT_TRUE(RunFrames(60));
  // Sixty frames of 16 ms each move the headless clock by exactly 960 ms; the entering frame runs
  // first so it is not counted.
  EXPECT_EQ(GetMilliseconds() - start, 60 * 16);
}

}  // namespace
