// What the player sees from each drawing operation, pixel by pixel.
#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

#include "platform/platform_internal.h"
#include "platform_fixture.h"

namespace {
// Opaque ARGB values; ClearScreen leaves every pixel kBlack, so CountNot(kBlack) counts what a
// draw touched.
constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlack = 0xFF000000u,
                   kWhite = 0xFFFFFFFFu, kBlue = 0xFF0000FFu;

class Raster : public HeadlessPlatform {
 protected:
  // An 8 x 4 image: the left half red, the right half green.
  int HalfAndHalf() {
    std::vector<uint32_t> px(32);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 8; ++x) px[y * 8 + x] = x < 4 ? kRed : kGreen;
    WriteRgba("half.png", 8, 4, px);
    return LoadImageFile("half.png", 0);
  }
  int Solid(const char* name, int w, int h, uint32_t colour) {
    WriteRgba(name, w, h, std::vector<uint32_t>(w * h, colour));
    return LoadImageFile(name, 0);
  }
  // Counts the frame pixels that differ from value.
  static int CountNot(uint32_t value) {
    int n = 0;
    for (int i = 0; i < kFrameWidth * kFrameHeight; ++i) n += HeadlessFramePixels()[i] != value;
    return n;
  }
  // The rectangle runs from -1 to 513 by -1 to 385 and excludes its max edge, so it covers the
  // whole 512 x 384 frame, as the full-frame rectangle case below checks.
  static void FillWhite() {
    SetBlendState(0, 0);
    DrawRectangle(-1, -1, 513, 385, PackColor(255, 255, 255), 1);
  }
};

TEST_F(Raster, ScaleOneAtIntegerCentreIsAnExactCopy) {
  std::vector<uint32_t> px(6 * 4);
  // Every pixel is distinct: red is i * 10 (0 to 230) and blue is 255 - i * 10, so a shifted or
  // resampled copy would not match.
  for (int i = 0; i < 24; ++i) px[i] = 0xFF000000u | (i * 10) << 16 | (255 - i * 10);
  WriteRgba("grad.png", 6, 4, px);
  int h = LoadImageFile("grad.png", 0);
  ASSERT_GT(h, 0);
  // A 6 x 4 image centred at (100, 50) should start at 100 - 6/2 = 97 and 50 - 4/2 = 48.
  DrawImageRotatedScaled(100, 50, 1.0, 0.0, h, 1, 0);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(Pixel(97 + x, 48 + y), px[y * 6 + x]) << x << "," << y;
  // Exactly the 24 image pixels, with nothing bled around them.
  EXPECT_EQ(CountNot(kBlack), 24);
}

TEST_F(Raster, PositiveAngleTurnsClockwiseOnScreen) {
  int h = HalfAndHalf();
  // A quarter turn clockwise takes the cell's left (red) end to the top.
  DrawImageRotatedScaled(100, 100, 1.0, 3.1415926 / 2, h, 1, 0);
  // Turned, the 8 x 4 image is 4 wide and 8 tall about (100, 100), so it covers x 98 to 101 and y
  // 96 to 103: red in rows 96 to 99, green in 100 to 103.
  EXPECT_EQ(Pixel(99, 96), kRed);
  EXPECT_EQ(Pixel(99, 99), kRed);
  EXPECT_EQ(Pixel(99, 100), kGreen);
  EXPECT_EQ(Pixel(101, 103), kGreen);
  EXPECT_EQ(CountNot(kBlack), 32);
}

TEST_F(Raster, ScaleGrowsAboutTheCentreAndNonPositiveScaleDrawsNothing) {
  int h = HalfAndHalf();
  struct Case {
    double scale;
    int drawn;
  } cases[] = {{2.0, 16 * 8}, {0.5, 4 * 2}, {0.0, 0}, {-1.0, 0}, {0.001, 0}};
  for (const Case& c : cases) {
    ClearScreen(nullptr);
    DrawImageRotatedScaled(100, 100, c.scale, 0.0, h, 1, 0);
    EXPECT_EQ(CountNot(kBlack), c.drawn) << "scale " << c.scale;
  }
  ClearScreen(nullptr);
  DrawImageRotatedScaled(100, 100, 2.0, 0.0, h, 1, 0);
  // At scale 2 the image spans x 92 to 107 and y 96 to 103; each pair checks the pixel just inside
  // a corner and the pixel just outside it.
  EXPECT_EQ(Pixel(92, 96), kRed);
  EXPECT_EQ(Pixel(107, 103), kGreen);
  EXPECT_EQ(Pixel(91, 96), kBlack);
  EXPECT_EQ(Pixel(108, 103), kBlack);
}

// Filled 10..20 by 10..15 covers x 10 to 19 and y 10 to 14, so 10 * 5 = 50 pixels; its outline is
// 2 * 10 + 2 * 3 = 26; the last case is clipped to x 500 to 511 and y 380 to 383, 12 * 4 pixels.
TEST_F(Raster, RectanglesExcludeTheirMaxEdgeInBothAxes) {
  struct Case {
    int x1, y1, x2, y2, filled, pixels;
  } cases[] = {
      {10, 10, 20, 15, 1, 50},      {20, 15, 10, 10, 1, 50},  // reversed corners
      {10, 10, 10, 20, 1, 0},       {10, 10, 20, 10, 1, 0},   // empty
      {10, 10, 20, 15, 0, 26},      {10, 10, 11, 11, 0, 1},   // borders
      {-1, -1, 513, 385, 1, kFrameWidth * kFrameHeight},
      {500, 380, 600, 400, 1, 12 * 4},
  };
  for (const Case& c : cases) {
    ClearScreen(nullptr);
    DrawRectangle(c.x1, c.y1, c.x2, c.y2, PackColor(255, 255, 255), c.filled);
    EXPECT_EQ(CountNot(kBlack), c.pixels) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
  }
  ClearScreen(nullptr);
  DrawRectangle(10, 10, 20, 15, PackColor(255, 255, 255), 1);
  EXPECT_EQ(Pixel(19, 14), kWhite);
  EXPECT_EQ(Pixel(20, 14), kBlack);
  EXPECT_EQ(Pixel(19, 15), kBlack);
}

TEST_F(Raster, BlendOpacityIsClampedAndOtherModesAreOpaque) {
  struct Case {
    int mode, alpha;
    uint32_t red;
  } cases[] = {{1, -5, 0}, {1, 0, 0}, {1, 128, 128}, {1, 255, 255}, {1, 300, 255},
               {0, 0, 255}, {2, 10, 255}};
  for (const Case& c : cases) {
    ClearScreen(nullptr);
    SetBlendState(c.mode, c.alpha);
    DrawRectangle(0, 0, 4, 4, PackColor(255, 0, 0), 1);
    EXPECT_EQ((Pixel(1, 1) >> 16) & 0xFF, c.red) << c.mode << "/" << c.alpha;
    // The frame's alpha byte stays 255 whatever the blend.
    EXPECT_EQ(Pixel(1, 1) >> 24, 0xFFu);
  }
}

// Half-opaque black over white gives one grey for a pixel covered once and a darker one for a
// pixel covered twice, so exactly two values in the frame (white and one grey) means no
// shared-edge pixel was drawn twice and no gap was left.
TEST_F(Raster, TrianglesSharingAnEdgeDarkenEachPixelOnce) {
  struct Pair {
    int a[6], b[6];
  } pairs[] = {
      {{10, 10, 50, 10, 10, 50}, {50, 10, 50, 50, 10, 50}},  // a square cut on its diagonal
      {{0, 0, 37, 5, 13, 29}, {37, 5, 40, 40, 13, 29}},      // an odd slope
      {{100, 100, 140, 100, 120, 100}, {100, 100, 140, 100, 120, 130}},  // one is degenerate
  };
  for (const Pair& p : pairs) {
    FillWhite();
    SetBlendState(1, 128);
    DrawTrianglePrimitive(p.a[0], p.a[1], p.a[2], p.a[3], p.a[4], p.a[5], PackColor(0, 0, 0), 1);
    DrawTrianglePrimitive(p.b[0], p.b[1], p.b[2], p.b[3], p.b[4], p.b[5], PackColor(0, 0, 0), 1);
    std::set<uint32_t> values;
    for (int i = 0; i < kFrameWidth * kFrameHeight; ++i) values.insert(HeadlessFramePixels()[i]);
    EXPECT_EQ(values.size(), 2u) << "some pixel was darkened twice";
  }
  // The square's pair covers the square exactly.
  FillWhite();
  SetBlendState(0, 0);
  DrawTrianglePrimitive(10, 10, 50, 10, 10, 50, PackColor(0, 0, 0), 1);
  DrawTrianglePrimitive(50, 10, 50, 50, 10, 50, PackColor(0, 0, 0), 1);
  // The square's cells are x 10 to 49 and y 10 to 49: 40 * 40 pixels.
  EXPECT_EQ(CountNot(kWhite), 40 * 40);
}

TEST_F(Raster, TintDarkensTheColourNotTheCoverage) {
  int h = Solid("white.png", 4, 4, kWhite);
  FillWhite();
  SetDrawTint(100, 100, 100);
  DrawImageRotatedScaled(50, 50, 1.0, 0.0, h, 1, 0);
  SetDrawTint(255, 255, 255);
  // The tint scales the colour: 255 * 100 / 255 = 100 = 0x64 in each channel, while alpha stays
  // full.
  EXPECT_EQ(Pixel(49, 49), 0xFF646464u);
  // The tint was reset to 255 before this draw, so the image is white again; its top-left is at
  // (60, 60).
  DrawImageAt(60, 60, h, 1);
  EXPECT_EQ(Pixel(61, 61), kWhite);
}

TEST_F(Raster, TurnedDrawsMatchPixmanPixelForPixel) {
  // A sheet of two 37 x 29 cells of every kind of pixel (clear, opaque, part
  // see-through), drawn turned over a frame of noise at sub-pixel places, some
  // running off the frame, at several scales, opacities and tints: the
  // rasterizer's own turned draw against pixman's, frame for frame.
  constexpr int kW = 37, kH = 29;
  // A fixed seed makes the sheet and the noise the same on every run; the shift drops the low bits
  // of each step.
  uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 8; };
  std::vector<uint32_t> px(2 * kW * kH);
  for (uint32_t& p : px) {
    // Kind 0 is fully clear, 1 is opaque, and 2 and 3 take a random alpha, so about half the
    // pixels are part see-through.
    const uint32_t kind = next() % 4;
    const uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : next() & 0xFF;
    p = alpha << 24 | (next() & 0xFFFFFF);
  }
  WriteRgba("turn.png", 2 * kW, kH, px);
  int handles[2];
  // Cuts the 74 x 29 image into two kW x kH cells; drawing handles[1] also checks that no sample
  // is taken from the cell beside it.
  ASSERT_EQ(LoadImageSheet("turn.png", 2, 2, 1, kW, kH, handles, 0), 0);
  std::vector<uint32_t> noise(kFrameWidth * kFrameHeight);
  for (uint32_t& p : noise) p = 0xFF000000u | (next() & 0xFFFFFF);

  struct Place {
    float x, y;
  };
  const Place places[] = {{200.5f, 150.25f}, {100.0f, 100.0f}, {-6.7f, 3.3f}, {509.9f, 381.2f}};
  const double game90 = 3.1415926 / 2;
  const double angles[] = {0.3, -1.2, game90, 3.1415926, 0.0174533, 2.5};
  const double scales[] = {1.0, 0.5, 1.7, 3.0};
  struct Look {
    int alpha;
    int r, g, b;
  };
  const Look looks[] = {{255, 255, 255, 255}, {128, 255, 255, 255}, {255, 200, 100, 50},
                        {1, 90, 255, 255}};
  std::vector<uint32_t> reference(noise.size());
  int drawn = 0;
  for (const Place& at : places)
    for (double angle : angles)
      for (double scale : scales)
        for (const Look& look : looks) {
          SetDrawTint(look.r, look.g, look.b);
          // Any opacity below 255 selects blend mode 1, as in the opacity test above.
          SetBlendState(look.alpha < 255 ? 1 : 0, look.alpha);
          // pixman draws first and its frame is saved as the reference; the rasterizer then draws
          // the same case over the same noise.
          for (bool pixman : {true, false}) {
            platform_detail::g_turnedDrawsThroughPixman = pixman;
            // Each draw starts from the same noise, so the two frames can differ only by what the
            // draws did.
            std::copy(noise.begin(), noise.end(), platform_detail::FramePixels());
            DrawImageRotatedScaled(at.x, at.y, scale, angle, handles[1], 1, 0);
            if (pixman) std::copy_n(HeadlessFramePixels(), noise.size(), reference.begin());
          }
          // Leaves the flag false so later draws use the rasterizer's own path.
          platform_detail::g_turnedDrawsThroughPixman = false;
          // Counts cases where the draw changed at least one pixel.
          drawn += !std::equal(noise.begin(), noise.end(), HeadlessFramePixels());
          ASSERT_TRUE(std::equal(reference.begin(), reference.end(), HeadlessFramePixels()))
              << "at " << at.x << "," << at.y << " angle " << angle << " scale " << scale
              << " alpha " << look.alpha << " tint " << look.r << "," << look.g << "," << look.b;
        }
  SetDrawTint(255, 255, 255);
  SetBlendState(0, 0);
  // The cases drew something: the comparison is not between two empty frames.
  EXPECT_GT(drawn, 150);
}

TEST_F(Raster, BilinearSmoothsButNeverReachesTheNeighbourCell) {
  // Two 2 x 2 cells: a black and white checker, then solid blue.
  std::vector<uint32_t> px = {kBlack, kWhite, kBlue, kBlue, kWhite, kBlack, kBlue, kBlue};
  WriteRgba("cells.png", 4, 2, px);
  int handles[2];
  ASSERT_EQ(LoadImageSheet("cells.png", 2, 2, 1, 2, 2, handles, 0), 0);
  for (int filter : {0, 1}) {
    FillWhite();
    SetTextureFilter(filter);
    DrawImageRotatedScaled(100, 100, 8.0, 0.3, handles[0], 1, 0);
    bool grey = false, blue = false;
    for (int y = 80; y < 120; ++y)
      for (int x = 80; x < 120; ++x) {
        uint32_t p = Pixel(x, y);
        uint32_t r = (p >> 16) & 0xFF, b = p & 0xFF;
        // A red value strictly between 0 and 255 can come only from mixing black and white texels,
        // which only bilinear filtering (1) should do; blue above red could come only from the
        // blue cell beside it.
        if (r != 0 && r != 255) grey = true;
        if (b > r) blue = true;
      }
    EXPECT_EQ(grey, filter == 1) << "filter " << filter;
    EXPECT_FALSE(blue) << "filter " << filter;
  }
  // The filter is global state, so it goes back to nearest for any later draw.
  SetTextureFilter(0);
}

TEST_F(Raster, DrawImageAtStartsAtTheRoundedDownHalfPixel) {
  int h = Solid("dot.png", 2, 2, kWhite);
  struct Case {
    float x;
    int left;
  } cases[] = {{10.0f, 10}, {10.4f, 10}, {10.5f, 10}, {10.6f, 11}, {-0.5f, -1}, {-0.6f, -1}};
  for (const Case& c : cases) {
    ClearScreen(nullptr);
    DrawImageAt(c.x, 5.0f, h, 1);
    int first = -1;
    for (int x = 0; x < 20 && first < 0; ++x)
      if (Pixel(x, 5) == kWhite) first = x;
    EXPECT_EQ(first, std::max(c.left, 0)) << c.x;
    // At left -1 the dot's left column falls off the frame, leaving 2 of its 4 pixels.
    EXPECT_EQ(CountNot(kBlack), c.left < 0 ? 2 : 4) << c.x;
  }
}

TEST_F(Raster, LinesIncludeBothEndsAndClipExactly) {
  struct Case {
    // Both ends count (10 to 20 is 11 pixels); the long diagonal is clipped to (0, 0) through
    // (383, 383), 384 pixels; the row crosses all 512 columns; the last line never enters the
    // frame.
    int x1, y1, x2, y2, pixels;
  } cases[] = {
      {10, 10, 20, 10, 11},         {20, 10, 10, 10, 11},  {5, 5, 5, 5, 1},
      {-1000, -1000, 1000, 1000, 384}, {1000, 1000, -1000, -1000, 384},
      {-1000, 10, 1500, 10, 512},   {600, 0, 700, 300, 0},
  };
  for (const Case& c : cases) {
    ClearScreen(nullptr);
    DrawLineSegment(c.x1, c.y1, c.x2, c.y2, PackColor(255, 255, 255), 1);
    EXPECT_EQ(CountNot(kBlack), c.pixels) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
  }
  ClearScreen(nullptr);
  DrawLineSegment(-1000, -1000, 1000, 1000, PackColor(255, 255, 255), 1);
  EXPECT_EQ(Pixel(0, 0), kWhite);
  EXPECT_EQ(Pixel(383, 383), kWhite);
  // A steep line: one pixel per row, ends included.
  ClearScreen(nullptr);
  DrawLineSegment(10, 10, 13, 30, PackColor(255, 255, 255), 1);
  // The line is steep: y goes from 10 to 30, so 21 rows with one pixel each.
  EXPECT_EQ(CountNot(kBlack), 21);
  EXPECT_EQ(Pixel(10, 10), kWhite);
  EXPECT_EQ(Pixel(13, 30), kWhite);
}

TEST_F(Raster, ExtremeCoordinatesAreSafe) {
  const int lo = INT_MIN, hi = INT_MAX;
  // INT_MIN and INT_MAX ends must be clipped without overflow and still draw the visible diagonal.
  DrawLineSegment(lo, lo, hi, hi, PackColor(255, 255, 255), 1);
  EXPECT_EQ(Pixel(0, 0), kWhite);
  EXPECT_EQ(Pixel(383, 383), kWhite);
  DrawTrianglePrimitive(lo, lo, hi, 0, 0, hi, PackColor(255, 255, 255), 1);
  // Fills the frame with a colour no other draw here uses, so the image draws below are checked to
  // change nothing.
  DrawRectangle(lo, lo, hi, hi, PackColor(1, 2, 3), 1);
  EXPECT_EQ(Pixel(200, 100), 0xFF010203u);
  int h = Solid("w.png", 4, 4, kWhite);
  DrawImageRotatedScaled(1e30f, -1e30f, 10.0, 1e300, h, 1, 0);
  DrawImageRotatedScaled(NAN, 0, 1.0, 0.0, h, 1, 0);
  DrawImageAt(-1e30f, INFINITY, h, 1);
  EXPECT_EQ(Pixel(200, 100), 0xFF010203u);
}

TEST_F(Raster, InvalidHandlesDrawNothing) {
  int real = Solid("w.png", 4, 4, kWhite);
  // Zero, negative and never-issued handles.
  for (int handle : {-1, 0, real + 1000}) {
    DrawImageRotatedScaled(50, 50, 1.0, 0.0, handle, 1, 0);
    DrawImageAt(50, 50, handle, 1);
  }
  EXPECT_EQ(CountNot(kBlack), 0);
}

TEST_F(Raster, ClearScreenIsBlackAndCanBeMadeToFail) {
  DrawRectangle(0, 0, 10, 10, PackColor(1, 2, 3), 1);
  EXPECT_EQ(ClearScreen(nullptr), 0);
  EXPECT_EQ(CountNot(kBlack), 0);
  // Forces ClearScreen to fail; it is switched off again so later calls in the test succeed.
  HeadlessFailClearScreen(true);
  EXPECT_NE(ClearScreen(nullptr), 0);
  HeadlessFailClearScreen(false);
  EXPECT_EQ(SelectDrawTarget(-2), 0);
}

}  // namespace
