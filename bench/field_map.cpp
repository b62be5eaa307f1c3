// The field map's two heavy jobs: reading the largest room file (map 251,
// 128 x 24 x 125 cells, 3,000 strips; target 30 ms) and drawing a full field
// view of stacked, shaded blocks with the background (target 2 ms a frame).
// The room is a hilly block landscape written into a temporary ./csv.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench_check.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "field/haikei.h"
#include "field/map.h"
#include "field/map_info.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/png_io.h"

namespace {

constexpr int kLargestMap = 251;

std::string g_folder;

// The block sheet is decoded when first drawn, from its file, and the room is
// read from ./csv: both stay until the process ends. Then the objects the room
// made and the library's pictures go too, so that a leak checker has nothing
// to report.
void RemoveFolder() {
  DeleteAllObjects();
  ShutdownLibrary();
  unlink((g_folder + "/blocks.png").c_str());
  unlink((g_folder + "/csv/" + g_mapInfoTable[kLargestMap].roomName + ".csv").c_str());
  rmdir((g_folder + "/csv").c_str());
  rmdir(g_folder.c_str());
}

// Ground height (first solid row) of a column of the landscape.
int GroundRow(int x, int z, int rows) {
  const int wave = (x * 7 + z * 3) % 11 + ((x / 8 + z / 6) % 3) * 2;
  return std::max(2, rows - 3 - wave);
}

std::string LandscapeRoom(int sx, int sy, int sz) {
  std::string out;
  out.reserve(static_cast<size_t>(sx) * sy * sz * 5);
  for (int y = 0; y < sy; ++y) {
    for (int x = 0; x < sx; ++x) {
      for (int z = 0; z < sz; ++z) {
        if (z > 0) out += '|';
        const int ground = GroundRow(x, z, sy);
        if (y == 0 && x % 16 == 0 && z == 5) out += "mrbt001:";
        if (y == ground - 1 && (x * 5 + z) % 13 == 0) {
          out += "0#56";  // a tall block that throws side shadows
        } else if (y == ground - 4 && (x + z) % 9 == 0) {
          out += "2#440";  // an overhang
        } else if (y >= ground) {
          out += y == ground ? "0#" + std::to_string(10 + (x + z) % 30) : "0#" + std::to_string(60 + x % 20);
        } else {
          out += '0';
        }
      }
      out += x + 1 < sx ? ',' : '\n';
    }
  }
  return out;
}

void SetUpWorld() {
  static bool done = false;
  if (done) return;
  done = true;
  HeadlessEnable(true);
  InitLibrary();
  BuildMapInfoTable();
  g_folder = "/tmp/field-map-bench-" + std::to_string(getpid());
  mkdir(g_folder.c_str(), 0777);
  mkdir((g_folder + "/csv").c_str(), 0777);
  std::atexit(RemoveFolder);
  // Block sheets of 50 x 30 cells with partly transparent pixels.
  std::vector<unsigned char> pixels;
  for (int y = 0; y < 1200; ++y)
    for (int x = 0; x < 1600; ++x) {
      const unsigned char a = (y % 40 < 2) ? 0 : 255;
      const unsigned char px[4] = {static_cast<unsigned char>(x), static_cast<unsigned char>(y), 90, a};
      pixels.insert(pixels.end(), px, px + 4);
    }
  platform_detail::WritePngRaw(g_folder + "/blocks.png", 1600, 1200, 8, 6, pixels, {}, {});
  for (int v = 0; v < kBlockVariants; ++v)
    LoadImageSheet((g_folder + "/blocks.png").c_str(), 1500, 50, 30, 32, 40, g_map.blockImages[v], 0);

  const MapInfoRecord& r = g_mapInfoTable[kLargestMap];
  std::ofstream(g_folder + "/csv/" + r.roomName + ".csv", std::ios::binary)
      << LandscapeRoom(r.sizeX, r.sizeY, r.sizeZ);
  chdir(g_folder.c_str());
  g_currentMap = kLargestMap;
  g_inBattle = 0;
  g_flatMap = 0;
}

void BM_LoadLargestRoom(benchmark::State& state) {
  SetUpWorld();
  for (auto _ : state) {
    g_map.savedMaps[0].mapIndex = g_map.savedMaps[1].mapIndex = -1;
    LoadMapCsv();
    benchmark::DoNotOptimize(g_map.stripCount);
  }
  state.counters["strips"] = g_map.stripCount;
}

void BM_DrawFieldView(benchmark::State& state) {
  SetUpWorld();
  LoadMapCsv();
  g_cameraX = 1200;
  g_cameraZ = 24 * 60;
  g_cameraY = g_mapInfoTable[kLargestMap].sizeY * 16 - 360 + 0.0;
  g_cameraY -= 24 * 60 - 200;
  // One recorded frame to count what a frame draws.
  HeadlessRecordDraws(true);
  HeadlessDrawLog().clear();
  for (int i = 0; i < g_map.stripCount; ++i) g_map.DrawStrip(g_map.strips[i].row, g_map.strips[i].depth);
  int blocks = 0, shades = 0;
  for (const RecordedCall& c : HeadlessDrawLog()) {
    if (c.op == "DrawImageAt") ++blocks;
    if (c.op == "DrawRectangle" || c.op == "DrawTrianglePrimitive") ++shades;
  }
  HeadlessRecordDraws(false);
  if (const char* shot = std::getenv("FIELD_MAP_BENCH_SHOT")) WriteFramePng(shot, HeadlessFramePixels());
  state.counters["blocks"] = blocks;
  state.counters["shades"] = shades;
  const auto drawView = [] {
    ClearScreen(nullptr);
    g_background.Draw();
    for (int i = 0; i < g_map.stripCount; ++i) g_map.DrawStrip(g_map.strips[i].row, g_map.strips[i].depth);
  };
  for (auto _ : state) {
    drawView();
    benchmark::DoNotOptimize(HeadlessFramePixels()[0]);
  }
  // The blocks and their shades cover the whole view; half of it is plenty.
  ExpectDrawn(state, "pixels", PixelsDrawn(drawView, [] { g_background.Draw(); }),
              kFrameWidth * kFrameHeight / 2, "the blocks and their shades over the background");
}

BENCHMARK(BM_LoadLargestRoom)->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawFieldView)->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);

}  // namespace
