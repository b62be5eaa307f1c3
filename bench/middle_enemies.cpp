// The heaviest frames of the middle chapters' enemies: encounter 40 (three
// mermaids) while a mermaid's school of fish is at its fullest, and encounter
// 56 (five mummies) while a mummy dashes through the party raising dust. One
// frame of the game's own update and draw on the headless back end (target:
// 2 ms median on one core).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>

#include "battle/b_enemy.h"
#include "battle/battle_globals.h"
#include "battle/battle_setup.h"
#include "core/game_state.h"
#include "core/obj.h"
#include "core/scene.h"
#include "enemies/be_denko.h"
#include "enemies/be_mameido.h"
#include "enemies/be_miira.h"
#include "bench_battle.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "ui/seni_feedio.h"

namespace {

void Frame() {
  SceneUpdate();
  SceneDraw();
  ReapDeadObjects();
}

template <class Enemy>
Enemy* FirstEnemyOf() {
  for (int s = 0; s < kEnemySlotCount; ++s)
    if (auto* e = dynamic_cast<Enemy*>(GetBattleEnemy(s))) return e;
  return nullptr;
}

// Starts the enemy's action and runs frames until it reaches the step, then
// a further number of frames.
void RunActionTo(C_bEnemy* e, int step, int more) {
  e->battleState = EnemyTurnStart;
  for (int i = 0; i < 3000 && !(e->battleState == EnemyActing && e->actionStep >= step); ++i)
    Frame();
  for (int i = 0; i < more; ++i) Frame();
}

// The mermaid calls her fish as her action starts; some 240 frames later the
// school fills the screen.
void BM_MermaidFishSchool(benchmark::State& state) {
  EnterBenchBattle(40);
  C_bEnemy* mermaid = FirstEnemyOf<C_beMameido>();
  RunActionTo(mermaid, 5, 200);
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 150 == 0) {
      state.PauseTiming();
      mermaid->battleState = EnemyIdle;
      mermaid->x = mermaid->homeX;
      mermaid->z = mermaid->homeZ;
      for (int i = 0; i < 600; ++i) Frame();
      RunActionTo(mermaid, 5, 200);
      state.ResumeTiming();
    }
    Frame();
  }
  ExpectBattleDrawn(state, Frame);
  state.counters["objects"] = static_cast<double>(g_liveObjectList.size());
  ClearSceneObjects();
  ShutdownLibrary();
}
BENCHMARK(BM_MermaidFishSchool)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true);

// A mummy's dash: it crosses the party and the view, a puff of dust every
// eighth frame.
void BM_MummyDash(benchmark::State& state) {
  EnterBenchBattle(56);
  C_bEnemy* mummy = FirstEnemyOf<C_beMiira>();
  RunActionTo(mummy, 60, 0);
  for (auto _ : state) {
    if (mummy->actionStep != 60) {
      state.PauseTiming();
      for (int i = 0; i < 3000 && mummy->battleState == EnemyActing; ++i) Frame();
      mummy->battleState = EnemyIdle;
      RunActionTo(mummy, 60, 0);
      state.ResumeTiming();
    }
    Frame();
  }
  ExpectBattleDrawn(state, Frame);
  state.counters["objects"] = static_cast<double>(g_liveObjectList.size());
  ClearSceneObjects();
  ShutdownLibrary();
}
BENCHMARK(BM_MummyDash)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true);

// Encounter 149, the electric boss's revenge, while its eight glowing balls
// roll across the field (step 60 of its ball attack): eight blended glows and
// sprites over the battle.
void BM_ElectricBallsRoll(benchmark::State& state) {
  EnterBenchBattle(149);
  auto* boss = FirstEnemyOf<C_beDenko>();
  auto startBalls = [boss] {
    const int balls[6] = {1, 2, 0, 3, 4, 5};
    std::copy(std::begin(balls), std::end(balls), boss->patternDeck);
    boss->actionsPerTurn = 1;
    // The balls hit hard: the party is kept standing so the battle goes on.
    for (int c = 0; c < 4; ++c) g_partyRecords[c].hp = 9999;
    RunActionTo(boss, 60, 0);
  };
  startBalls();
  for (auto _ : state) {
    if (boss->actionStep != 60) {
      state.PauseTiming();
      for (int i = 0; i < 3000 && boss->battleState == EnemyActing; ++i) Frame();
      boss->battleState = EnemyIdle;
      startBalls();
      state.ResumeTiming();
    }
    Frame();
  }
  ExpectBattleDrawn(state, Frame);
  state.counters["objects"] = static_cast<double>(g_liveObjectList.size());
  ClearSceneObjects();
  ShutdownLibrary();
}
BENCHMARK(BM_ElectricBallsRoll)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true);

}  // namespace
