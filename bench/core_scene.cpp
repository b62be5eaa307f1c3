// The core's own per-frame work on a scene of 2,000 live objects: the priority
// sort and update walk with depth keys, the depth sort, the four-stream merge
// and the reap. Objects do next to nothing themselves, so the figure is the
// core's share of a frame (target: 1 ms on one core).
#include <benchmark/benchmark.h>

#include "bench_check.h"
#include "core/game_state.h"
#include "core/obj.h"
#include "core/scene.h"
#include "core/shadow.h"
#include "field/map.h"
#include "field/map_info.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

constexpr int kObjects = 2000;

// Drifts a little each frame so the depth order keeps changing.
class Drifter : public C_chara {
 public:
  explicit Drifter(int i) {
    x = (i * 37) % 512;
    y = (i * 53) % 300;
    z = (i * 29) % 120;
    updatePriority = i % 7;
    halfX = halfY = halfZ = 8;
    shadowSize = 5;
    castsShadow = i % 20 == 0 ? 1 : 0;  // a hundred casters
  }
  void Update() override {
    ++frame;
    y += (frame & 16) ? 0.5 : -0.5;
    z += (frame & 32) ? 0.25 : -0.25;
  }
  void Draw() override { ++s_drawn; }

  int frame = 0;
  static long long s_drawn;
};
long long Drifter::s_drawn = 0;

void SetUpScene(bool shadows) {
  HeadlessEnable(true);
  InitLibrary();
  g_currentMap = 1;
  MapInfoRecord& r = g_mapInfoTable[1];
  r.sizeX = 16;
  r.sizeY = 20;
  r.sizeZ = 5;
  for (int x = 0; x < 16; ++x)
    for (int z = 0; z < 5; ++z) g_map.SetCellAt(x * 32 + 1, 19 * 16 + 1, z * 24 + 1, 0, 0);
  g_flatMap = shadows ? 0 : 1;
  g_inBattle = 0;
  g_updateMode = ModePlay;
  // A strip per row and level, as a loaded room would have.
  g_map.stripCount = 0;
  for (int z = 4; z >= 0; --z)
    for (int row = 0; row < 20; ++row)
      g_map.strips[g_map.stripCount++] = {row, z, DepthKeyOf(row * 16 + 8, z * 24 + 12, 0),
                                          DepthKeyOf(row * 16, z * 24 + 23, 0)};
  for (int i = 0; i < kObjects; ++i) g_liveObjectList.push_front(new Drifter(i));
}

void TearDownScene() {
  ClearSceneObjects();
  g_map.stripCount = 0;
  ShutdownLibrary();
}

void BM_SceneFrame(benchmark::State& state) {
  SetUpScene(state.range(0) != 0);
  for (auto _ : state) {
    SceneUpdate();
    SceneDraw();
    ReapDeadObjects();
  }
  // One frame more draws every object once.
  const long long before = Drifter::s_drawn;
  SceneUpdate();
  SceneDraw();
  ReapDeadObjects();
  ExpectDrawn(state, "draws", Drifter::s_drawn - before, kObjects,
              "every live object drawn once in the frame");
  state.counters["objects"] = static_cast<double>(g_liveObjectList.size());
  state.counters["shadows"] = g_shadows.count;
  TearDownScene();
}
BENCHMARK(BM_SceneFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
