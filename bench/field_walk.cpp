// A field frame of the largest village map with the player walking back and
// forth: the game's own update and draw of the whole scene (map strips,
// villagers, the player, the camera) on the headless back end. Run it in the
// sample data folder (target: 2 ms median on one core).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "actors/kikuo.h"
#include "bench_check.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/map_info_record.h"
#include "core/obj.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "platform/headless.h"
#include "field/haikei.h"
#include "field/map.h"
#include "platform/platform.h"
#include "platform/png_io.h"

namespace {

// The music of the villages and towns marks their maps.
constexpr MusicTrack kVillageTracks[] = {kBgmCastleTown,    kBgmFirstVillage, kBgmNoisyVillage,
                                         kBgmSandTown,      kBgmSouthVillage, kBgmChiritoteTown,
                                         kBgmSkyTown};

int LargestVillageMap() {
  int best = 1;
  long long bestCells = 0;
  for (int map = 1; map < kMapCount - 1; ++map) {
    const MapInfoRecord& r = g_mapInfoTable[map];
    bool village = false;
    for (MusicTrack t : kVillageTracks) village = village || r.bgm == t;
    const long long cells = static_cast<long long>(r.sizeX) * r.sizeY * r.sizeZ;
    if (village && cells > bestCells) {
      best = map;
      bestCells = cells;
    }
  }
  return best;
}

void HoldOnly(int button, int frames) {
  for (int b = 0; b < kGameButtonCount; ++b) g_padHold[g_buttonPadMap[b]] = b == button ? frames : 0;
}

void BM_FieldWalkFrame(benchmark::State& state) {
  HeadlessEnable(true);
  StartUp();
  const int map = LargestVillageMap();
  g_currentMap = map;
  g_storyProgress = 100;
  g_sceneState = SceneStateEnter;
  for (int i = 0; i < 30; ++i) RunOneFrame();
  auto* player = dynamic_cast<C_kikuo*>(g_fieldPlayer.Get());
  if (player == nullptr) {
    FailBenchmark(state, "the map made no field player (run in the sample data folder)");
    return;
  }
  int frame = 0;
  // A second to the right, away from the exit the player stands at; then
  // back and forth, 40 frames each way.
  for (int i = 0; i < 60; ++i) {
    HoldOnly(GameButton::Right, i + 1);
    SceneUpdate();
    SceneDraw();
    ReapDeadObjects();
  }
  auto step = [&frame] {
    const int phase = frame++ % 80;
    HoldOnly(phase < 40 ? GameButton::Left : GameButton::Right, phase % 40 + 1);
    SceneUpdate();
    SceneDraw();
    ReapDeadObjects();
  };
  // A few rounds first, so every sound the walk plays is decoded before timing.
  for (int i = 0; i < 240; ++i) step();
  if (const char* shot = std::getenv("FIELD_WALK_SHOT")) WriteFramePng(shot, HeadlessFramePixels());
  for (auto _ : state) step();
  // The blocks cover most of the view; the sky and the map's fill the rest.
  ExpectDrawn(state, "pixels", PixelsDrawn(step, [] { g_background.Draw(); }),
              kFrameWidth * kFrameHeight / 4,
              "the map, the villagers and the player over the background (run in the sample data "
              "folder)");
  const MapInfoRecord& r = g_mapInfoTable[map];
  state.counters["map"] = map;
  state.counters["cells"] = static_cast<double>(r.sizeX) * r.sizeY * r.sizeZ;
  state.counters["strips"] = g_map.stripCount;
  state.counters["objects"] = static_cast<double>(g_liveObjectList.size());
  state.counters["x"] = player->x;
  state.counters["mode"] = g_updateMode;  // still 1: walking, no exit taken
  ClearSceneObjects();
  ShutdownLibrary();
}
BENCHMARK(BM_FieldWalkFrame)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true);

}  // namespace
