// The battles of the first chapters, whose enemies all have their own
// classes, played through the real frame loop by playrun's bots with seeds
// 1..5: with the guard bot the party wins without losing a point of HP to the
// enemies' hits (all of them can be guarded); without it the hits hurt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "battle/battle_globals.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/master_records.h"
#include "core/scene.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/game_fixture.h"
#include "tools/playrun/battle.h"

namespace {

constexpr int kFrameLimit = 30000;
constexpr int kUncleManEncounter = 11;  // his hits do no damage
constexpr int kGameOverMap = 411;

struct BattleRun {
  int frames = -1;  // until the battle was over; -1 when it never was
  bool hurt = false;
  bool won = false, lost = false;  // lost: on the game-over map
};

BattleRun PlayEncounter(int encounter, uint32_t seed, bool guard) {
  BattleRun run;
  HeadlessEnable(true);
  HeadlessDrawPixels(false);  // the outcome counts, not the pictures
  SeedRandom(seed);
  HeadlessClearLogs();
  if (StartUp() != 0) return run;
  ResetSceneForTest();
  g_sceneState = SceneStateEnter;
  // Vizov alone, weak enough that the enemies get their turns: level 1 when
  // nobody guards, level 2 to win sooner when guarding.
  BeginPlayrunBattle(encounter, -1, {{0, guard ? 2 : 1}});
  PlayrunAttackBot attack;
  PlayrunGuardBot guardBot;
  int highest[kPartySize] = {};
  for (int frame = 0; frame < kFrameLimit; ++frame) {
    const int held = attack.Buttons(frame) | (guard ? guardBot.Buttons(frame) : 0);
    for (int b = 0; b < kGameButtonCount; ++b) HeadlessSetKey(g_buttonKeyMap[b], (held >> b) & 1);
    if (!RunOneFrame()) break;
    // A level-up may raise HP; only a fall counts.
    for (int m = 0; m < kPartySize; ++m) {
      if (g_partyRecords[m].hp < highest[m]) run.hurt = true;
      highest[m] = std::max(highest[m], g_partyRecords[m].hp);
    }
    if (PlayrunBattleOver()) {
      run.frames = frame;
      run.won = g_battleResult == 1;
      run.lost = g_currentMap == kGameOverMap;
      break;
    }
  }
  HeadlessReleaseAllKeys();
  ResetSceneForTest();
  ShutdownLibrary();
  return run;
}

class EarlyEncounters : public ::testing::TestWithParam<int> {};

TEST_P(EarlyEncounters, GuardingWinsUnhurtAndNotGuardingHurts) {
  const int encounter = GetParam();
  for (uint32_t seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE(::testing::Message() << "encounter " << encounter << " seed " << seed);
    const BattleRun guarded = PlayEncounter(encounter, seed, true);
    EXPECT_GE(guarded.frames, 0);
    EXPECT_TRUE(guarded.won);
    EXPECT_FALSE(guarded.hurt);

    const BattleRun unguarded = PlayEncounter(encounter, seed, false);
    EXPECT_GE(unguarded.frames, 0);
    EXPECT_TRUE(unguarded.won || unguarded.lost);
    EXPECT_EQ(unguarded.hurt, encounter != kUncleManEncounter);
  }
}

INSTANTIATE_TEST_SUITE_P(Encounters, EarlyEncounters,
                         ::testing::Values(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 141, 142));

}  // namespace
