// The battle the benchmarks time: the game started on the headless back end
// with a fixed seed, all four members in the party at the level given, and the
// encounter entered and played past its intro until the command ring is up.
#pragma once
#include <benchmark/benchmark.h>

#include <functional>

#include "bench_check.h"
#include "core/game_state.h"
#include "core/master_records.h"
#include "core/scene.h"
#include "field/haikei.h"
#include "platform/headless.h"
#include "ui/seni_feedio.h"

inline void EnterBenchBattle(int encounter, int level = 30) {
  HeadlessEnable(true);
  SeedRandom(1);
  StartUp();
  for (int c = 0; c < 4; ++c) {
    g_partyMembership[c] = 1;
    g_partyRecords[c].level = level;
    g_partyRecords[c].hp = g_partyRecords[c].levelRows[level][0];
  }
  g_encounterId = encounter;
  g_inBattle = 1;
  g_sceneState = SceneStateEnter;
  RunOneFrame();
  for (int i = 0; i < 80; ++i) RunOneFrame();
}

// After the timed loop: one frame more must draw the members and enemies over
// the battle's background, else the benchmark timed a battle it never drew
// (run outside the sample data folder, every picture is missing).
inline void ExpectBattleDrawn(benchmark::State& state, const std::function<void()>& frame) {
  constexpr long long kAtLeast = 5000;  // four members alone cover more
  ExpectDrawn(state, "pixels", PixelsDrawn(frame, [] { g_background.Draw(); }), kAtLeast,
              "the members and enemies over the background (run in the sample data folder)");
}
