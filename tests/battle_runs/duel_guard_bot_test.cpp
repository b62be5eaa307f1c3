// The guard bot against the eggplant's quick-draw duel (encounter 89), played
// through the real frame loop: the bot presses nothing while the duel waits
// for its signal (a press then would make the shot unguardable), and blocks
// the shot that follows the signal.
#include <gtest/gtest.h>

#include "battle/b_player.h"
#include "battle/battle_globals.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/scene.h"
#include "enemies/be_nasuno.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/game_fixture.h"
#include "tools/playrun/battle.h"

namespace {

constexpr int kFrameLimit = 30000;
constexpr int kEggplantEncounter = 89, kEggplantSlot = 4;

TEST(DuelGuardBot, WaitsForTheSignalAndBlocksTheShot) {
  HeadlessEnable(true);
  HeadlessDrawPixels(false);  // the outcome counts, not the pictures
  SeedRandom(3);
  ASSERT_EQ(StartUp(), 0);
  ResetSceneForTest();
  g_sceneState = SceneStateEnter;
  BeginPlayrunBattle(kEggplantEncounter, -1, {{0, 40}, {1, 40}, {2, 40}, {3, 40}});
  PlayrunAttackBot attack;
  PlayrunGuardBot guard;
  int duels = 0, pressesInWait = 0;
  int hpBeforeShot[4] = {};
  bool shotBlocked = true;
  int lastStep = -1;
  for (int frame = 0; frame < kFrameLimit && duels < 1; ++frame) {
    const int held = attack.Buttons(frame) | guard.Buttons(frame);
    for (int b = 0; b < kGameButtonCount; ++b) HeadlessSetKey(g_buttonKeyMap[b], (held >> b) & 1);
    if (!RunOneFrame() || PlayrunBattleOver()) break;
    const auto* eggplant = dynamic_cast<const C_beNasuno*>(GetBattleEnemy(kEggplantSlot));
    if (eggplant == nullptr) continue;  // the battle is still being set up
    const bool duel = eggplant->battleState == EnemyActing &&
                      eggplant->attackPattern == C_beNasuno::kPatternDuel;
    if (duel && eggplant->actionStep == 40 && eggplant->frameTimer < eggplant->signalFrame &&
        g_guardInput != GuardInputNone)
      ++pressesInWait;
    if (duel && eggplant->actionStep == 40 && lastStep != 40)
      for (int m = 0; m < 4; ++m) hpBeforeShot[m] = g_partyRecords[m].hp;
    if (duel && lastStep == 70 && eggplant->actionStep != 70) {
      ++duels;
      EXPECT_EQ(eggplant->quickDrawResult, 1);
      for (int m = 0; m < 4; ++m) shotBlocked &= g_partyRecords[m].hp >= hpBeforeShot[m];
    }
    lastStep = duel ? eggplant->actionStep : -1;
  }
  EXPECT_EQ(duels, 1);
  EXPECT_EQ(pressesInWait, 0);
  EXPECT_TRUE(shotBlocked);
  HeadlessReleaseAllKeys();
  ResetSceneForTest();
  ShutdownLibrary();
}

}  // namespace
