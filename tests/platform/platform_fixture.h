// A headless platform in a fresh temporary working directory, and helpers to
// write fixture images.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/png_io.h"

// Each test runs in its own new temporary working directory, so relative paths such as fixture
// images and Log.txt land there and are deleted with it in TearDown; the library is started
// headless with blend state (0, 0) before the test body.
class HeadlessPlatform : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the six X characters in place, so pattern holds the created directory's
    // path afterwards.
    char pattern[] = "/tmp/platform-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    // The starting directory is kept so TearDown can return to it, and so the failure image goes
    // somewhere remove_all does not delete.
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    HeadlessEnable(true);
    ASSERT_EQ(InitLibrary(), 0);
    SetBlendState(0, 0);
  }
  void TearDown() override {
    if (HasFailure()) {
      // On failure the headless frame is saved as "<test name>.png" in the starting directory for
      // inspection.
      std::string png = old_.string() + "/" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
      WriteFramePng(png, HeadlessFramePixels());
    }
    ShutdownLibrary();
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }

  // The frame is row-major with kFrameWidth pixels per row and no bounds check, so x and y must
  // lie inside it.
  static uint32_t Pixel(int x, int y) { return HeadlessFramePixels()[y * kFrameWidth + x]; }

  // An 8-bit RGBA PNG from straight 0xAARRGGBB pixels.
  static void WriteRgba(const std::string& utf8Path, int w, int h,
                        const std::vector<uint32_t>& argb) {
    std::vector<unsigned char> rows;
    for (uint32_t p : argb) {
      // Reorders each 0xAARRGGBB pixel into R, G, B, A bytes; for example 0x80FF0000 becomes FF 00
      // 00 80.
      rows.push_back((p >> 16) & 0xFF);
      rows.push_back((p >> 8) & 0xFF);
      rows.push_back(p & 0xFF);
      rows.push_back(p >> 24);
    }
    // Bit depth 8 and PNG colour type 6, which is RGBA.
    ASSERT_TRUE(platform_detail::WritePngRaw(utf8Path, w, h, 8, 6, rows, {}, {}));
  }

  std::filesystem::path dir_, old_;
};
