// The heaviest battle scene: four members, nine enemies (encounter 140), the
// controller on its command ring, and a crowd of damage numbers and effects.
// One frame of the game's own update and draw on the headless back end
// (target: 2 ms median on one core).
#include <benchmark/benchmark.h>

#include "battle/battle_setup.h"
#include "core/game_state.h"
#include "core/obj.h"
#include "core/scene.h"
#include "bench_battle.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "ui/efect.h"
#include "ui/popups.h"
#include "ui/seni_feedio.h"

namespace {

void AddFeedback() {
  for (int i = 0; i < 20; ++i) {
    g_liveObjectList.push_front(new C_heelDamage(300 + 8 * i, 300, 100, PopupDamage, 100 + i));
    g_liveObjectList.push_front(new C_efect(kEfectBlast, 0, 0, 0, 0, 320 + 6 * i, 340, 60 + 4 * i, 0, 0, 0, 0, 0));
  }
}

void BM_BattleFrame(benchmark::State& state) {
  EnterBenchBattle(140);
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 60 == 0) AddFeedback();  // popups and effects come and go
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
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true);

}  // namespace
