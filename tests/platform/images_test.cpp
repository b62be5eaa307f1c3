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

TEST_F(Images, MissingOrBrokenFilesGiveMinusOneAndOneLogLine) {
  std::ofstream("garbage.png") << "this is not a picture";
  std::vector<uint32_t> px(16, 0xFFFFFFFFu);
  WriteRgba("good.png", 4, 4, px);
  std::ifstream in("good.png", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::ofstream("truncated.png", std::ios::binary) << bytes.substr(0, bytes.size() - 20);

  for (const char* name : {"missing.png", "garbage.png", "truncated.png"}) {
    int before = LogLines();
    int handles[4] = {7, 7, 7, 7};
    EXPECT_EQ(LoadImageSheet(name, 4, 2, 2, 2, 2, handles, 0), -1) << name;
    for (int h : handles) EXPECT_EQ(h, -1) << name;
    EXPECT_EQ(LoadImageFile(name, 0), -1) << name;
    EXPECT_EQ(LogLines(), before + 2) << name;
  }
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
