// Frame-sized drawing loads of the rasterizer; one iteration is one frame.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/png_io.h"

namespace {

struct Images {
  int sprite = -1, picture = -1;
  std::vector<int> tiles;
};

// A soft-edged disc: most of a 64 x 64 sprite is partly transparent or clear.
std::vector<unsigned char> SpritePixels(int w, int h) {
  std::vector<unsigned char> rows;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double d = std::hypot(x - w / 2.0 + 0.5, y - h / 2.0 + 0.5) / (w / 2.0);
      unsigned char a = d >= 1 ? 0 : d > 0.8 ? static_cast<unsigned char>((1 - d) * 5 * 255) : 255;
      unsigned char px[4] = {static_cast<unsigned char>(x * 4), static_cast<unsigned char>(y * 4),
                             128, a};
      rows.insert(rows.end(), px, px + 4);
    }
  return rows;
}

const Images& Setup() {
  static Images images = [] {
    Images im;
    HeadlessEnable(true);
    InitLibrary();
    std::string dir = "/tmp/platform-bench-" + std::to_string(getpid());
    mkdir(dir.c_str(), 0777);
    using platform_detail::WritePngRaw;
    WritePngRaw(dir + "/sprite.png", 64, 64, 8, 6, SpritePixels(64, 64), {}, {});
    WritePngRaw(dir + "/picture.png", 512, 384, 8, 6, SpritePixels(512, 384), {}, {});
    WritePngRaw(dir + "/tiles.png", 320, 400, 8, 6, SpritePixels(320, 400), {}, {});
    im.sprite = LoadImageFile((dir + "/sprite.png").c_str(), 0);
    im.picture = LoadImageFile((dir + "/picture.png").c_str(), 0);
    im.tiles.resize(100);
    LoadImageSheet((dir + "/tiles.png").c_str(), 100, 10, 10, 32, 40, im.tiles.data(), 0);
    for (const char* f : {"/sprite.png", "/picture.png", "/tiles.png"}) unlink((dir + f).c_str());
    rmdir(dir.c_str());
    return im;
  }();
  return images;
}

void Sprites(benchmark::State& state, bool rotated) {
  const Images& im = Setup();
  for (auto _ : state) {
    ClearScreen(nullptr);
    SetBlendState(1, state.range(0));
    for (int i = 0; i < 400; ++i) {
      float x = static_cast<float>((i * 37) % 560 - 24);
      float y = static_cast<float>((i * 53) % 430 - 23);
      double scale = 0.5 + 1.5 * ((i * 7) % 16) / 15.0;
      double angle = rotated ? i * 0.1 : 0.0;
      DrawImageRotatedScaled(x, y, scale, angle, im.sprite, 1, 0);
    }
    SetBlendState(0, 0);
    benchmark::DoNotOptimize(HeadlessFramePixels()[0]);
  }
}

void BM_400RotatedScaledSpritesUnderAlpha(benchmark::State& state) { Sprites(state, true); }
void BM_400ScaledSpritesUnderAlpha(benchmark::State& state) { Sprites(state, false); }

void BM_FullPictureAtTenTimesMostlyOffScreen(benchmark::State& state) {
  const Images& im = Setup();
  for (auto _ : state) {
    ClearScreen(nullptr);
    DrawImageRotatedScaled(400, 300, 10.0, 0.0, im.picture, 1, 0);
    benchmark::DoNotOptimize(HeadlessFramePixels()[0]);
  }
}

void BM_1500BlockTiles(benchmark::State& state) {
  const Images& im = Setup();
  for (auto _ : state) {
    ClearScreen(nullptr);
    for (int i = 0; i < 1500; ++i) {
      float x = static_cast<float>((i % 17) * 32 - 16);
      float y = static_cast<float>((i / 17) % 12 * 16 - 24 + (i / 204) * 8);
      DrawImageAt(x, y, im.tiles[i % 100], 1);
    }
    benchmark::DoNotOptimize(HeadlessFramePixels()[0]);
  }
}

BENCHMARK(BM_400RotatedScaledSpritesUnderAlpha)->Arg(180)->Arg(255)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_400ScaledSpritesUnderAlpha)->Arg(180)->Arg(255)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullPictureAtTenTimesMostlyOffScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_1500BlockTiles)->Unit(benchmark::kMillisecond);

}  // namespace
