// Every encounter played to its end through the real frame loop, with the
// attack and guard bots: won or lost within 30,000 frames. By default each
// case plays a third of its group of 15 encounters, a different third from
// group to group, each with one seed of 1..3, to keep the program within a few
// minutes under the sanitizers; BATTLE_RUNS_ALL=1 plays every encounter of
// every group with every seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "battle/battle_globals.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/scene.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/game_fixture.h"
#include "tools/playrun/battle.h"

namespace {

constexpr int kFrameLimit = 30000;
constexpr int kGroupSize = 15;

// Frames until the battle is over, or -1.
int PlayEncounter(int encounter, uint32_t seed) {
  HeadlessEnable(true);
  HeadlessDrawPixels(false);  // the outcome counts, not the pictures
  SeedRandom(seed);
  HeadlessClearLogs();
  if (StartUp() != 0) return -1;
  ResetSceneForTest();
  g_sceneState = SceneStateEnter;
  // The whole party, stronger the later the encounter comes.
  const int level = 5 + encounter / 3;
  BeginPlayrunBattle(encounter, -1, {{0, level}, {1, level}, {2, level}, {3, level}});
  PlayrunAttackBot attack;
  PlayrunGuardBot guard;
  int result = -1;
  for (int frame = 0; frame < kFrameLimit; ++frame) {
    const int held = attack.Buttons(frame) | guard.Buttons(frame);
    for (int b = 0; b < kGameButtonCount; ++b) HeadlessSetKey(g_buttonKeyMap[b], (held >> b) & 1);
    if (!RunOneFrame()) break;
    if (PlayrunBattleOver()) {
      result = frame;
      break;
    }
  }
  HeadlessReleaseAllKeys();
  ResetSceneForTest();
  ShutdownLibrary();
  return result;
}

class EveryEncounter : public ::testing::TestWithParam<int> {};

TEST_P(EveryEncounter, EndsWithinTheFrameLimit) {
  const bool all = std::getenv("BATTLE_RUNS_ALL") != nullptr;
  const int first = GetParam() * kGroupSize;
  for (int encounter = first; encounter < first + kGroupSize; ++encounter) {
    if (!all && encounter % 3 != GetParam() % 3) continue;
    for (uint32_t seed = 1; seed <= 3; ++seed) {
      if (!all && seed != 1 + static_cast<uint32_t>((encounter / 3) % 3)) continue;
      SCOPED_TRACE(::testing::Message() << "encounter " << encounter << " seed " << seed);
      const int frames = PlayEncounter(encounter, seed);
      EXPECT_GE(frames, 0);
      EXPECT_TRUE(g_battleResult == 1 || g_currentMap == 411)
          << "won, or lost to the game-over map (result " << g_battleResult << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Groups, EveryEncounter, ::testing::Range(0, 150 / kGroupSize));

}  // namespace
