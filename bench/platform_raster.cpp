// Frame-sized drawing loads of the rasterizer; one iteration is one frame.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_check.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/png_io.h"

namespace {

struct Images {
  int sprite = -1, picture = -1;
  std::vector<int> tiles;
};

constexpr long long kFramePixels = kFrameWidth * kFrameHeight;
// What a frame of each load changes at the least: the 400 discs, even where
// they overlap, cover a quarter of the frame; the picture's middle at ten
// times covers all of it; the blocks, clear only at the sheet's corners, half.
constexpr long long kMinSpritePixels = kFramePixels / 4;
constexpr long long kMinPicturePixels = kFramePixels;
constexpr long long kMinTilePixels = kFramePixels / 2;

// Pictures are decoded when first drawn, from their files: these stay until
// the process ends, and then go with the library, so that a leak checker has
// nothing to report.
std::string s_folder;
void RemoveFolder() {
  ShutdownLibrary();
  for (const char* f : {"/sprite.png", "/picture.png", "/tiles.png"}) unlink((s_folder + f).c_str());
  rmdir(s_folder.c_str());
}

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
    const std::string& dir = s_folder = "/tmp/platform-bench-" + std::to_string(getpid());
    mkdir(dir.c_str(), 0777);
    std::atexit(RemoveFolder);
    using platform_detail::WritePngRaw;
    WritePngRaw(dir + "/sprite.png", 64, 64, 8, 6, SpritePixels(64, 64), {}, {});
    WritePngRaw(dir + "/picture.png", 512, 384, 8, 6, SpritePixels(512, 384), {}, {});
    WritePngRaw(dir + "/tiles.png", 320, 400, 8, 6, SpritePixels(320, 400), {}, {});
    im.sprite = LoadImageFile((dir + "/sprite.png").c_str(), 0);
    im.picture = LoadImageFile((dir + "/picture.png").c_str(), 0);
    im.tiles.resize(100);
    LoadImageSheet((dir + "/tiles.png").c_str(), 100, 10, 10, 32, 40, im.tiles.data(), 0);
    return im;
  }();
  return images;
}

void DrawSprites(const Images& im, bool rotated, int alpha) {
  ClearScreen(nullptr);
  SetBlendState(1, alpha);
  for (int i = 0; i < 400; ++i) {
    float x = static_cast<float>((i * 37) % 560 - 24);
    float y = static_cast<float>((i * 53) % 430 - 23);
    double scale = 0.5 + 1.5 * ((i * 7) % 16) / 15.0;
    double angle = rotated ? i * 0.1 : 0.0;
    DrawImageRotatedScaled(x, y, scale, angle, im.sprite, 1, 0);
  }
  SetBlendState(0, 0);
}

void Sprites(benchmark::State& state, bool rotated) {
  const Images& im = Setup();
  const int alpha = static_cast<int>(state.range(0));
  for (auto _ : state) {
    DrawSprites(im, rotated, alpha);
    benchmark::DoNotOptimize(HeadlessFramePixels()[0]);
  }
  ExpectDrawn(state, "pixels", PixelsDrawn([&] { DrawSprites(im, rotated, alpha); }), kMinSpritePixels,
              "400 sprites of a soft disc");
}

void BM_400RotatedScaledSpritesUnderAlpha(benchmark::State& state) { Sprites(state, true); }
void BM_400ScaledSpritesUnderAlpha(benchmark::State& state) { Sprites(state, false); }

void DrawPicture(const Images& im) {
  ClearScreen(nullptr);
  DrawImageRotatedScaled(400, 300, 10.0, 0.0, im.picture, 1, 0);
}

void BM_FullPictureAtTenTimesMostlyOffScreen(benchmark::State& state) {
  const Images& im = Setup();
  for (auto _ : state) {
    DrawPicture(im);
    benchmark::DoNotOptimize(HeadlessFramePixels()[0]);
  }
  ExpectDrawn(state, "pixels", PixelsDrawn([&] { DrawPicture(im); }), kMinPicturePixels,
              "the picture's middle at ten times over the whole frame");
}

void DrawTiles(const Images& im) {
  ClearScreen(nullptr);
  for (int i = 0; i < 1500; ++i) {
    float x = static_cast<float>((i % 17) * 32 - 16);
    float y = static_cast<float>((i / 17) % 12 * 16 - 24 + (i / 204) * 8);
    DrawImageAt(x, y, im.tiles[i % 100], 1);
  }
}

void BM_1500BlockTiles(benchmark::State& state) {
  const Images& im = Setup();
  for (auto _ : state) {
    DrawTiles(im);
    benchmark::DoNotOptimize(HeadlessFramePixels()[0]);
  }
  ExpectDrawn(state, "pixels", PixelsDrawn([&] { DrawTiles(im); }), kMinTilePixels,
              "1,500 blocks over the whole frame");
}

BENCHMARK(BM_400RotatedScaledSpritesUnderAlpha)->Arg(180)->Arg(255)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_400ScaledSpritesUnderAlpha)->Arg(180)->Arg(255)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullPictureAtTenTimesMostlyOffScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_1500BlockTiles)->Unit(benchmark::kMillisecond);

}  // namespace
