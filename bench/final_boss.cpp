// The heaviest frames of the final boss: encounter 148 during the thunder of
// the last form's defeat, the white layer over the floor flashing and fading
// five times while the boss shakes. One frame of the game's own update and
// draw on the headless back end (target: 2 ms median on one core).
#include <benchmark/benchmark.h>

#include "battle/battle_globals.h"
#include "core/game_state.h"
#include "core/obj.h"
#include "core/scene.h"
#include "enemies/be_rasubosu.h"
#include "bench_battle.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "ui/seni_feedio.h"

namespace {

constexpr int kBossSlot = 4;
constexpr int kThunderOver = 50;  // the defeat step after the fifth flash has faded

void StartDefeat(C_bEnemy& boss) {
  boss.stats.hp = 0;
  boss.defeatStep = 0;
  boss.battleState = EnemyDefeatCheck;
}

void BM_LastFormThunder(benchmark::State& state) {
  EnterBenchBattle(148, 60);
  C_bEnemy* boss = GetBattleEnemy(kBossSlot);
  StartDefeat(*boss);
  for (auto _ : state) {
    if (boss->defeatStep >= kThunderOver) {
      state.PauseTiming();
      boss->x = boss->savedX;
      StartDefeat(*boss);
      state.ResumeTiming();
    }
    SceneUpdate();
    SceneDraw();
    ReapDeadObjects();
  }
  ExpectBattleDrawn(state, [] {
    SceneUpdate();
    SceneDraw();
    ReapDeadObjects();
  });
  state.counters["objects"] = static_cast<double>(g_liveObjectList.size());
  ClearSceneObjects();
  ShutdownLibrary();
}
BENCHMARK(BM_LastFormThunder)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true);

}  // namespace
