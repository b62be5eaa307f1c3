// Loading PNG sheets of every kind into cell handles.
#include <fstream>
#include <set>

#include "platform_fixture.h"

namespace {

class Images : public HeadlessPlatform {
 protected:
  static int LogLines() {
    std::ifstream in("Log.txt");
    int n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
  }
  // Draws a handle at scale 1 with its top-left at (x, y) over white.
  static void DrawOverWhite(int handle, int w, int h) {
    DrawRectangle(-1, -1, 513, 385, PackColor(255, 255, 255), 1);
    DrawImageRotatedScaled(100 + w / 2.0f, 100 + h / 2.0f, 1.0, 0.0, handle, 1, 0);
  }
};

TEST_F(Images, EveryColourTypeDecodesToTheSameColours) {
  using platform_detail::WritePngRaw;
  struct Case {
    const char* name;
    int depth, type;
    std::vector<unsigned char> rows, palette, trns;
    uint32_t first, second;  // the two pixels as seen over white
  } cases[] = {
      // Palette with tRNS: index 1 fully transparent, index 2 half.
      {"palette.png", 8, 3, {0, 1, 2}, {255, 0, 0, 0, 0, 255, 0, 0, 0}, {255, 0, 128},
       0xFFFF0000u, 0xFFFFFFFFu},
      // 16-bit RGB: 0x8080 becomes 0x80.
      {"rgb16.png", 16, 2, {0xFF, 0xFF, 0x80, 0x80, 0x00, 0x00, 0, 0, 0, 0, 0xFF, 0xFF},
       {}, {}, 0xFFFF8000u, 0xFF0000FFu},
      // 16-bit grey with alpha: the second pixel transparent.
      {"ga16.png", 16, 4, {0x40, 0x40, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}, {}, {},
       0xFF404040u, 0xFFFFFFFFu},
      // 2-bit grey: levels 3 and 1 of 3.
      {"grey2.png", 2, 0, {0xD0}, {}, {}, 0xFFFFFFFFu, 0xFF555555u},
  };
  for (const Case& c : cases) {
    int width = c.type == 3 ? 3 : 2;
    ASSERT_TRUE(WritePngRaw(c.name, width, 1, c.depth, c.type, c.rows, c.palette, c.trns)) << c.name;
    int h = LoadImageFile(c.name, 0);
    ASSERT_GT(h, 0) << c.name;
    DrawOverWhite(h, width, 1);
    EXPECT_EQ(Pixel(100, 100), c.first) << c.name;
    EXPECT_EQ(Pixel(101, 100), c.second) << c.name;
  }
  // The half-transparent palette entry is blended, not keyed.
  int h = LoadImageFile("palette.png", 0);
  DrawOverWhite(h, 3, 1);
  EXPECT_EQ(Pixel(102, 100), 0xFF7F7F7Fu);
}

TEST_F(Images, CellsAreCutRowByRowAndOnlyWholeCellsAreValid) {
  // 12 x 4 pixels, a different colour every 4 columns.
  std::vector<uint32_t> px(12 * 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 12; ++x) px[y * 12 + x] = 0xFF000000u | (x / 4 + 1) * 0x40;
  WriteRgba("strip.png", 12, 4, px);
  struct Case {
    int total, columns, rows, cellW, cellH;
    std::vector<bool> valid;
  } cases[] = {
      {2, 2, 1, 4, 4, {true, true}},               // grid smaller than the image
      {4, 4, 1, 4, 4, {true, true, true, false}},  // image smaller than the grid
      {4, 2, 2, 4, 4, {true, true, false, false}}, // second row beyond the image
      {3, 1, 1, 4, 4, {true, false, false}},       // more cells than the grid
  };
  for (const Case& c : cases) {
    std::vector<int> handles(c.total, 12345);
    LoadImageSheet("strip.png", c.total, c.columns, c.rows, c.cellW, c.cellH, handles.data(), 0);
    for (int i = 0; i < c.total; ++i)
      EXPECT_EQ(handles[i] > 0, c.valid[i]) << c.columns << "x" << c.rows << " cell " << i;
  }
  int handles[3];
  ASSERT_EQ(LoadImageSheet("strip.png", 3, 3, 1, 4, 4, handles, 0), 0);
  for (int i = 0; i < 3; ++i) {
    ClearScreen(nullptr);
    DrawImageAt(0, 0, handles[i], 1);
    EXPECT_EQ(Pixel(0, 0), 0xFF000000u | (i + 1) * 0x40) << "cell " << i;
    EXPECT_EQ(Pixel(4, 0), 0xFF000000u) << "cell " << i << " spills";
  }
}

uint32_t Crc32(const unsigned char* p, size_t n);

// A picture claiming w x h pixels: a header, a tiny data chunk and the end,
// every checksum right (65 bytes), so only its size gives it away.
std::string ClaimedSizePng(uint32_t w, uint32_t h) {
  std::string png("\x89PNG\r\n\x1A\n", 8);
  auto chunk = [&](const char* type, const std::string& data) {
    std::string body = std::string(type, 4) + data;
    uint32_t n = static_cast<uint32_t>(data.size());
    png += {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
    png += body;
    uint32_t crc = Crc32(reinterpret_cast<const unsigned char*>(body.data()), body.size());
    png += {char(crc >> 24), char(crc >> 16), char(crc >> 8), char(crc)};
  };
  std::string header = {char(w >> 24), char(w >> 16), char(w >> 8), char(w),
                        char(h >> 24), char(h >> 16), char(h >> 8), char(h),
                        8, 6, 0, 0, 0};
  chunk("IHDR", header);
  chunk("IDAT", std::string("\x78\x9C\x03\x00\x00\x00\x00\x01", 8));
  chunk("IEND", "");
  return png;
}

TEST_F(Images, MissingOrBrokenFilesGiveMinusOneAndOneLogLine) {
  std::ofstream("garbage.png") << "this is not a picture";
  std::ofstream("empty.png") << "";
  std::vector<uint32_t> px(16, 0xFFFFFFFFu);
  WriteRgba("good.png", 4, 4, px);
  std::ifstream in("good.png", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::ofstream("truncated.png", std::ios::binary) << bytes.substr(0, bytes.size() - 20);
  std::ofstream("huge.png", std::ios::binary) << ClaimedSizePng(65535, 65535);
  std::ofstream("wide.png", std::ios::binary) << ClaimedSizePng(8193, 2);

  for (const char* name :
       {"missing.png", "garbage.png", "empty.png", "truncated.png", "huge.png", "wide.png"}) {
    int before = LogLines();
    int handles[4] = {7, 7, 7, 7};
    EXPECT_EQ(LoadImageSheet(name, 4, 2, 2, 2, 2, handles, 0), -1) << name;
    for (int h : handles) EXPECT_EQ(h, -1) << name;
    EXPECT_EQ(LoadImageFile(name, 0), -1) << name;
    EXPECT_EQ(LogLines(), before + 2) << name;
  }
  // The biggest sheet the game cuts is still welcome.
  std::ofstream("tallest.png", std::ios::binary) << ClaimedSizePng(2560, 4480);
  int handles[2];
  EXPECT_EQ(LoadImageSheet("tallest.png", 2, 1, 2, 2560, 2240, handles, 0), 0);
}

TEST(PngDecode, GivesUpWhenAskedAndNeverTrustsAClaimedSize) {
  using platform_detail::DecodePng;
  std::string huge = ClaimedSizePng(65535, 65535);
  std::vector<unsigned char> file(huge.begin(), huge.end());
  int w = 0, h = 0;
  platform_detail::PixelVector pixels;
  std::string error;
  EXPECT_FALSE(DecodePng(file, &w, &h, pixels, error));
  EXPECT_TRUE(pixels.empty());

  std::string small = ClaimedSizePng(1, 1);
  file.assign(small.begin(), small.end());
  error.clear();
  EXPECT_FALSE(DecodePng(file, &w, &h, pixels, error, true, [] { return true; }));
  EXPECT_EQ(error, "abandoned");
}

uint32_t Crc32(const unsigned char* p, size_t n) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
  }
  return ~c;
}

TEST_F(Images, DamagedPixelDataBehindGoodChecksumsDrawsNothing) {
  // A 4 x 2 picture whose header is rewritten to claim 4 rows, checksums fixed:
  // only decoding finds out, and that happens at the first draw.
  WriteRgba("short.png", 4, 2, std::vector<uint32_t>(8, 0xFFFFFFFFu));
  std::ifstream in("short.png", std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  bytes[23] = 4;  // IHDR height, low byte
  uint32_t crc = Crc32(bytes.data() + 12, 17);
  for (int i = 0; i < 4; ++i) bytes[29 + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
  std::ofstream("tall.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());

  int before = LogLines();
  int handles[2];
  ASSERT_EQ(LoadImageSheet("tall.png", 2, 1, 2, 4, 2, handles, 0), 0);
  EXPECT_GT(handles[1], 0);
  EXPECT_EQ(LogLines(), before);
  DrawImageAt(0, 0, handles[0], 1);
  DrawImageAt(0, 0, handles[1], 1);
  EXPECT_EQ(Pixel(0, 0), 0xFF000000u);
  EXPECT_EQ(LogLines(), before + 1);
}

TEST_F(Images, HandlesAreDistinctAndNeverZero) {
  WriteRgba("a.png", 4, 4, std::vector<uint32_t>(16, 0xFFFFFFFFu));
  int handles[4];
  ASSERT_EQ(LoadImageSheet("a.png", 4, 2, 2, 2, 2, handles, 0), 0);
  int single = LoadImageFile("a.png", 0);
  std::set<int> seen(handles, handles + 4);
  seen.insert(single);
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_GT(*seen.begin(), 0);
  // A shut-down library forgets them all; old handles draw nothing.
  ShutdownLibrary();
  ASSERT_EQ(InitLibrary(), 0);
  DrawImageAt(0, 0, single, 1);
  EXPECT_EQ(Pixel(0, 0), 0xFF000000u);
}

}  // namespace
