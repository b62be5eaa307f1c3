// The heaviest skill frames of a battle of four members and nine enemies
// (encounter 140): Vizov's star night with its storm of robots, the meteor
// shower of Divarov's roulette, and the mermaid's fish school, each at its
// fullest. One frame of the game's own update and draw on the headless back
// end (target: 2 ms median on one core).
#include <benchmark/benchmark.h>

#include "battle/b_enemy.h"
#include "battle/b_mazin.h"
#include "battle/b_vizov.h"
#include "battle/battle_globals.h"
#include "battle/battle_setup.h"
#include "ui/seni_feedio.h"
#include "battle/gyogun.h"
#include "battle/tobidogu.h"
#include "core/game_state.h"
#include "core/obj.h"
#include "core/scene.h"
#include "bench_battle.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

void Frame() {
  SceneUpdate();
  SceneDraw();
  ReapDeadObjects();
}

// Enemies that take the skill's hits without falling, so the skill runs on.
void MakeEnemiesTough() {
  for (int s = 0; s < kEnemySlotCount; ++s) {
    C_bEnemy* e = GetBattleEnemy(s);
    e->stats.statValues[StatMaxHp] = 1000000;
    e->stats.hp = 1000000;
  }
}

// The member starts the skill as the controller hands it over.
void StartSkill(C_bPlayer* member, int skill) {
  member->skillIndex = skill;
  member->battleState = MemberSkill;
  member->actionStep = 0;
  member->frameTimer = 0;
}

// Star night: the storm with robots falling at full speed, each caught on the
// trampoline that the player puts under it.
void CatchRobots(C_bVizov* vizov) {
  const C_tobidogu* lowest = nullptr;
  for (const C_obj* o : g_liveObjectList) {
    const auto* robot = dynamic_cast<const C_tobidogu*>(o);
    if (robot == nullptr || robot->lifeState != 1 || robot->projectileKind != 8) continue;
    if (robot->battleState != 0 || robot->actionStep != 0) continue;
    if (lowest == nullptr || robot->y > lowest->y) lowest = robot;
  }
  if (lowest != nullptr) vizov->chosenDirection = lowest->answerDirection;
}

void BM_StarNight(benchmark::State& state) {
  EnterBenchBattle(140);
  MakeEnemiesTough();
  auto* vizov = static_cast<C_bVizov*>(GetBattleMember(0));
  StartSkill(vizov, 4);
  // Into the storm, then straight to its fastest level (one robot every 18
  // frames), where the most robots are in the air.
  for (int i = 0; i < 3000 && vizov->actionStep != 80; ++i) Frame();
  vizov->robotSpeed = 20;
  for (int i = 0; i < 600; ++i) {
    CatchRobots(vizov);
    Frame();
  }
  for (auto _ : state) {
    CatchRobots(vizov);
    Frame();
  }
  ExpectBattleDrawn(state, Frame);
  state.counters["objects"] = static_cast<double>(g_liveObjectList.size());
  state.counters["storm"] = vizov->actionStep == 80 ? 1 : 0;
  ClearSceneObjects();
  ShutdownLibrary();
}
BENCHMARK(BM_StarNight)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true);

// Meteor shower: the roulette's meteor outcome, a star every 4 frames; the
// frames measured are those with the most stars and fragments on screen.
constexpr int kMeteorStep = 2000;
void BM_MeteorShower(benchmark::State& state) {
  EnterBenchBattle(140);
  MakeEnemiesTough();
  auto* mazin = static_cast<C_bMazin*>(GetBattleMember(2));
  StartSkill(mazin, 3);
  mazin->actionStep = kMeteorStep;
  for (int i = 0; i < 200; ++i) Frame();
  int frame = 0;
  for (auto _ : state) {
    // Within the shower's 480 frames; start it again when it has passed.
    if (++frame % 300 == 0) {
      state.PauseTiming();
      mazin->actionStep = kMeteorStep;
      mazin->frameTimer = 0;
      for (int i = 0; i < 200; ++i) Frame();
      state.ResumeTiming();
    }
    Frame();
  }
  ExpectBattleDrawn(state, Frame);
  state.counters["objects"] = static_cast<double>(g_liveObjectList.size());
  ClearSceneObjects();
  ShutdownLibrary();
}
BENCHMARK(BM_MeteorShower)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true);

// The fish school in full swim: some 150 fish crossing the screen.
void BM_FishSchool(benchmark::State& state) {
  EnterBenchBattle(140);
  g_liveObjectList.push_front(new C_gyogun());
  for (int i = 0; i < 240; ++i) Frame();
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 200 == 0) {
      state.PauseTiming();
      g_liveObjectList.push_front(new C_gyogun());
      for (int i = 0; i < 240; ++i) Frame();
      state.ResumeTiming();
    }
    Frame();
  }
  ExpectBattleDrawn(state, Frame);
  state.counters["objects"] = static_cast<double>(g_liveObjectList.size());
  ClearSceneObjects();
  ShutdownLibrary();
}
BENCHMARK(BM_FishSchool)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true);

}  // namespace
