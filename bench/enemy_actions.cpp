// The heaviest enemy actions of kinds 45 to 62: the eight samurai of
// encounter 77 with one of them acting, and the circus tank of encounter 101
// running over the party with its dust and the shaking screen; of the
// workers, the steel frame's charge among the nine of encounter 140. One frame of
// the game's own update and draw on the headless back end (target: 2 ms
// median on one core).
#include <benchmark/benchmark.h>

#include "battle/battle_globals.h"
#include "battle/battle_setup.h"
#include "battle/b_enemy.h"
#include "core/game_state.h"
#include "core/obj.h"
#include "core/scene.h"
#include "enemies/be_sensya.h"
#include "bench_battle.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "ui/seni_feedio.h"

namespace {

// Starts the enemy's action again whenever it is over, so that every frame
// measured is a frame of the action.
void KeepActing(C_bEnemy& e, void (*beforeAction)(C_bEnemy&)) {
  if (e.battleState == EnemyActing) return;
  if (beforeAction != nullptr) beforeAction(e);
  e.actionsDone = 0;
  e.battleState = EnemyTurnStart;
}

void RunFrame() {
  SceneUpdate();
  SceneDraw();
  ReapDeadObjects();
}

// With measuredStep given, only the frames of the action in that step are
// measured; the frames before it run untimed.
void RunActionFrames(benchmark::State& state, int encounter, int slot,
                     void (*beforeAction)(C_bEnemy&), int measuredStep = -1) {
  EnterBenchBattle(encounter);
  C_bEnemy* e = GetBattleEnemy(slot);
  const auto outside = [&] {
    return measuredStep >= 0 && (e->battleState != EnemyActing || e->actionStep != measuredStep);
  };
  for (auto _ : state) {
    KeepActing(*e, beforeAction);
    if (outside()) {
      state.PauseTiming();
      while (outside()) {
        KeepActing(*e, beforeAction);
        RunFrame();
      }
      state.ResumeTiming();
    }
    RunFrame();
  }
  ExpectBattleDrawn(state, RunFrame);
  state.counters["objects"] = static_cast<double>(g_liveObjectList.size());
  ClearSceneObjects();
  ShutdownLibrary();
}

void BM_EightSamurai(benchmark::State& state) { RunActionFrames(state, 77, 5, nullptr); }

void RunOver(C_bEnemy& e) {
  auto& tank = static_cast<C_beSensya&>(e);
  tank.patternDeck[0] = 0;  // the run-over card
}
void BM_TankRunOver(benchmark::State& state) { RunActionFrames(state, 101, 4, RunOver); }

// The steel-frame worker's charge with its dust among the nine workers of
// encounter 140.
void BM_NineWorkersCharge(benchmark::State& state) {
  constexpr int kChargeStep = 30;
  RunActionFrames(state, 140, 4, nullptr, kChargeStep);
}

BENCHMARK(BM_EightSamurai)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true);
BENCHMARK(BM_TankRunOver)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true);
BENCHMARK(BM_NineWorkersCharge)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true);

}  // namespace
