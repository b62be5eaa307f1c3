// Loading PNG sheets of every kind into cell handles.
#include <zlib.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <set>
#include <thread>

#include "platform/platform_internal.h"
#include "platform/workers.h"
#include "platform_fixture.h"
#include "tools/png_encode.h"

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

TEST_F(Images, MissingFilesAndBrokenHeadersGiveMinusOneAndOneLogLine) {
  std::ofstream("garbage.png") << "this is not a picture";
  std::ofstream("empty.png") << "";
  std::vector<uint32_t> px(16, 0xFFFFFFFFu);
  WriteRgba("good.png", 4, 4, px);
  std::ifstream in("good.png", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::ofstream("headerless.png", std::ios::binary) << bytes.substr(0, 30);
  std::string badHeader = bytes;
  badHeader[19] ^= 0x01;  // the width, its checksum left as it was
  std::ofstream("badheader.png", std::ios::binary) << badHeader;
  std::ofstream("huge.png", std::ios::binary) << ClaimedSizePng(65535, 65535);
  std::ofstream("wide.png", std::ios::binary) << ClaimedSizePng(8193, 2);

  for (const char* name : {"missing.png", "garbage.png", "empty.png", "headerless.png",
                           "badheader.png", "huge.png", "wide.png"}) {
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

std::vector<unsigned char> BytesOf(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
}

void WriteBytes(const char* name, const std::vector<unsigned char>& bytes) {
  std::ofstream(name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Straight 0xAARRGGBB pixels as a canvas of the sample-data encoder, whose
// thorough pictures restart their data stream every 32 rows.
Canvas CanvasOf(int w, int h, const std::vector<uint32_t>& argb) {
  Canvas canvas(w, h);
  for (size_t i = 0; i < argb.size(); ++i) {
    const uint32_t p = argb[i];
    const uint8_t rgba[4] = {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24)};
    std::memcpy(&canvas.pixels[i * 4], rgba, 4);
  }
  return canvas;
}

// Smooth runs and noise, some of it see-through, so that a thorough encode
// picks every one of the five row filters somewhere.
std::vector<uint32_t> MixedPixels(int w, int h) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  uint32_t noise = 12345;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      noise = noise * 1103515245u + 12345u;
      const uint32_t alpha = y % 3 == 0 ? 255 : (x * 9 + y * 5) & 0xFF;
      uint32_t p =
          (alpha << 24) | ((x * 3 + y) & 0xFF) << 16 | ((y * 2) & 0xFF) << 8 | ((x + y) & 0xFF);
      if ((y / 8) % 4 == 1) p = (alpha << 24) | ((noise >> 8) & 0xFFFFFF);
      if ((y / 8) % 4 == 2) p = 0xFF000000u | ((x * x + y * 7) & 0xFF) << 16 | ((x * y) & 0xFF);
      if ((y / 8) % 4 == 3) {
        // Each channel the mean of the pixel to the left and the one above.
        const uint32_t left = x > 0 ? px[static_cast<size_t>(y) * w + x - 1] : 0;
        const uint32_t above = px[static_cast<size_t>(y - 1) * w + x];
        p = 0;
        for (int shift = 0; shift < 32; shift += 8)
          p |= ((((left >> shift) & 0xFF) + ((above >> shift) & 0xFF)) / 2) << shift;
      }
      px[static_cast<size_t>(y) * w + x] = p;
    }
  return px;
}

TEST(PngDecode, EachRowStartDecodesTheRowsThePassFromTheTopGives) {
  constexpr int kW = 40, kH = 128;
  const std::vector<uint8_t> bytes = EncodePng(CanvasOf(kW, kH, MixedPixels(kW, kH)), true);
  std::span<const unsigned char> file(bytes.data(), bytes.size());
  int w = 0, h = 0;
  platform_detail::PixelVector whole;
  std::string error;
  ASSERT_TRUE(platform_detail::DecodePng(file, &w, &h, whole, error)) << error;
  const platform_detail::PngRowStarts layout = platform_detail::ReadPngRowStarts(file);
  std::vector<int> rows;
  for (const platform_detail::RowStart& start : layout.starts) rows.push_back(start.row);
  ASSERT_EQ(rows, (std::vector<int>{32, 64, 96}));

  // Every filter occurs, so each one is undone by the restart's own decoder.
  std::vector<unsigned char> stream, raw(static_cast<size_t>(kW * 4 + 1) * kH);
  for (std::span<const unsigned char> part : layout.data)
    stream.insert(stream.end(), part.begin(), part.end());
  uLongf rawSize = raw.size();
  ASSERT_EQ(uncompress(raw.data(), &rawSize, stream.data(), stream.size()), Z_OK);
  std::set<int> filters;
  for (int y = 0; y < kH; ++y) filters.insert(raw[static_cast<size_t>(y) * (kW * 4 + 1)]);
  EXPECT_EQ(filters.size(), 5u);

  for (size_t i = 0; i < layout.starts.size(); ++i) {
    const int first = layout.starts[i].row;
    const int last = i + 1 < layout.starts.size() ? layout.starts[i + 1].row : kH;
    std::vector<uint32_t> part(whole.size(), 0x12345678u);
    ASSERT_TRUE(platform_detail::DecodePngRowsFrom(layout, layout.starts[i].streamOffset, kW,
                                                   first, last, part.data(), error))
        << error;
    const size_t top = static_cast<size_t>(first) * kW, bottom = static_cast<size_t>(last) * kW;
    int wrong = 0;
    for (size_t k = top; k < bottom; ++k) wrong += part[k] != whole[k];
    EXPECT_EQ(wrong, 0) << "rows from " << first;
    EXPECT_EQ(part[top - 1], 0x12345678u) << "nothing above the start written";
  }
  // A picture without the chunk, or whose chunk does not fit it, is read from the top.
  std::vector<unsigned char> unlisted = bytes;
  std::memcpy(unlisted.data() + 37, "xxxx", 4);
  EXPECT_TRUE(platform_detail::ReadPngRowStarts(unlisted).starts.empty());
  std::vector<unsigned char> beyond = bytes;
  beyond[41 + 8 * 2 + 2] = 0x7F;  // the last start's row far below the picture
  EXPECT_TRUE(platform_detail::ReadPngRowStarts(beyond).starts.empty());
}

// A copy of a picture with the row-start chunk's contents changed and its
// checksum made right again: damage only a decode can find.
std::vector<unsigned char> WithRowStarts(std::vector<unsigned char> file,
                                         const std::vector<std::pair<uint32_t, uint32_t>>& starts) {
  // The chunk comes right after the header, at 33.
  EXPECT_EQ(std::memcmp(file.data() + 37, "rwST", 4), 0);
  const uint32_t oldLength = (uint32_t(file[35]) << 8) | file[36];
  std::vector<unsigned char> chunk = {0, 0, 0, 0, 'r', 'w', 'S', 'T'};
  auto put = [&chunk](uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
      chunk.push_back(static_cast<unsigned char>(v >> shift));
  };
  for (auto [row, offset] : starts) put(row), put(offset);
  const uint32_t length = static_cast<uint32_t>(chunk.size() - 8);
  chunk[3] = static_cast<unsigned char>(length);
  chunk[2] = static_cast<unsigned char>(length >> 8);
  put(Crc32(chunk.data() + 4, chunk.size() - 4));
  file.erase(file.begin() + 33, file.begin() + 33 + 12 + oldLength);
  file.insert(file.begin() + 33, chunk.begin(), chunk.end());
  return file;
}

TEST_F(Images, ACellFarDownIsDecodedFromTheRowStartAboveIt) {
  // 40 x 128 in four cells of 32 rows; the stream restarts at rows 32, 64
  // and 96. Each cell is compared with the same picture written without
  // row starts, which is always read from the top.
  constexpr int kW = 40, kH = 128, kCell = 32;
  const std::vector<uint32_t> px = MixedPixels(kW, kH);
  WriteRgba("reference.png", kW, kH, px);
  const std::vector<uint8_t> encoded = EncodePng(CanvasOf(kW, kH, px), true);
  const std::vector<unsigned char> good(encoded.begin(), encoded.end());
  const platform_detail::PngRowStarts layout = platform_detail::ReadPngRowStarts(good);
  ASSERT_EQ(layout.starts.size(), 3u);
  auto offset = [&](int i) { return static_cast<uint32_t>(layout.starts[i].streamOffset); };
  // The first data block made invalid: the rows above the first restart
  // cannot be decoded (its chunk's checksum made right again).
  std::vector<unsigned char> damagedTop = good;
  const size_t data = 33 + 12 + 24 + 8;  // after the header and the row starts
  ASSERT_EQ(std::memcmp(damagedTop.data() + data - 4, "IDAT", 4), 0);
  damagedTop[data + 2] |= 0x06;  // block type 3, which does not exist
  const uint32_t dataLength = (uint32_t(good[data - 8]) << 24) | (uint32_t(good[data - 7]) << 16) |
                              (uint32_t(good[data - 6]) << 8) | good[data - 5];
  const uint32_t crc = Crc32(damagedTop.data() + data - 4, dataLength + 4);
  for (int i = 0; i < 4; ++i)
    damagedTop[data + dataLength + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));

  int reference[kH / kCell];
  ASSERT_EQ(LoadImageSheet("reference.png", 4, 1, 4, kW, kCell, reference, 0), 0);
  auto drawn = [&](int handle) {
    ClearScreen(nullptr);
    DrawOverWhite(handle, kW, kCell);
    std::vector<uint32_t> shown;
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kW; ++x) shown.push_back(Pixel(100 + x, 100 + y));
    return shown;
  };
  const std::vector<uint32_t> blank = drawn(-1);
  struct Case {
    const char* name;
    std::vector<unsigned char> file;
    int logLines;      // once the pass from the top is done
    bool bottomRight;  // the bottom cell, drawn first, shows its rows
    bool restRight;    // then every cell shows its rows; else none shows any
  } cases[] = {
      {"as written", good, 0, true, true},
      // Decoded from its row start alone: the damage above is found by the
      // pass from the top, and from then on nothing draws.
      {"damage above the restarts", damagedTop, 1, true, false},
      // Not where the stream restarts: logged, and read from the top.
      {"starts off by a byte",
       WithRowStarts(good, {{32, offset(0) + 1}, {64, offset(1) + 1}, {96, offset(2) + 1}}), 1,
       true, true},
      // Rows a band late: the bottom cell shows the rows above it, until the
      // pass from the top finds they differ from its own; then nothing draws.
      {"starts a band late", WithRowStarts(good, {{64, offset(0)}, {96, offset(1)}}), 1, false,
       false},
  };
  // As in the game, the rest of a sheet a draw began is decoded on a worker.
  platform_detail::g_headlessWorkers = true;
  for (const Case& c : cases) {
    WriteBytes("restarts.png", c.file);
    const int before = LogLines();
    int cells[kH / kCell];
    ASSERT_EQ(LoadImageSheet("restarts.png", 4, 1, 4, kW, kCell, cells, 0), 0) << c.name;
    EXPECT_EQ(drawn(cells[3]) == drawn(reference[3]), c.bottomRight) << c.name;
    platform_detail::WaitForWorkers();  // the pass from the top is through
    for (int cell : {0, 1, 2, 3})
      EXPECT_EQ(drawn(cells[cell]), c.restRight ? drawn(reference[cell]) : blank)
          << c.name << ", cell " << cell;
    EXPECT_EQ(LogLines(), before + c.logLines) << c.name;
  }
  platform_detail::StopWorkers();
  platform_detail::g_headlessWorkers = false;
}

TEST_F(Images, DamageBehindTheHeaderKeepsTheHandlesDrawsNothingAndLogsOnce) {
  // Only the header is read at load, so these are found by the decode, on
  // the spot or on a worker; either way the cells draw nothing.
  WriteRgba("short.png", 4, 2, std::vector<uint32_t>(8, 0xFFFFFFFFu));
  std::vector<unsigned char> good = BytesOf("short.png");
  // The header rewritten to claim 4 rows, checksums fixed: only decoding
  // finds out.
  std::vector<unsigned char> tall = good;
  tall[23] = 4;  // IHDR height, low byte
  uint32_t crc = Crc32(tall.data() + 12, 17);
  for (int i = 0; i < 4; ++i) tall[29 + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
  WriteBytes("tall.png", tall);
  // The same picture with 4 rows, cut short or with a byte of its data changed.
  WriteRgba("four.png", 4, 4, std::vector<uint32_t>(16, 0xFFFFFFFFu));
  std::vector<unsigned char> four = BytesOf("four.png");
  WriteBytes("truncated.png", std::vector<unsigned char>(four.begin(), four.end() - 20));
  std::vector<unsigned char> flipped = four;
  flipped[45] ^= 0x10;  // inside the data chunk, whose checksum no longer matches
  WriteBytes("flipped.png", flipped);

  for (bool onWorkers : {false, true}) {
    platform_detail::g_headlessWorkers = onWorkers;
    for (const char* name : {"tall.png", "truncated.png", "flipped.png"}) {
      int before = LogLines();
      int handles[2];
      ASSERT_EQ(LoadImageSheet(name, 2, 1, 2, 4, 2, handles, 0), 0) << name;
      EXPECT_GT(handles[0], 0) << name;
      EXPECT_GT(handles[1], 0) << name;
      EXPECT_EQ(LogLines(), before) << name;
      if (onWorkers) PrefetchImages(handles, 2);
      for (int round = 0; round < 2; ++round) {
        ClearScreen(nullptr);
        DrawImageRotatedScaled(10, 10, 2.0, 0.5, handles[1], 1, 0);
        DrawImageAt(0, 0, handles[0], 1);
        EXPECT_EQ(Pixel(0, 0), 0xFF000000u) << name;
        EXPECT_EQ(Pixel(10, 10), 0xFF000000u) << name;
      }
      EXPECT_EQ(LogLines(), before + 1) << name << (onWorkers ? " on the workers" : " on the spot");
    }
  }
  platform_detail::g_headlessWorkers = false;

  // Behind right checksums the damage shows only when the decode reaches it:
  // the top cell, drawn first, is decoded alone and shows; from the moment
  // the bottom cell finds the damage, neither draws.
  int handles[2];
  ASSERT_EQ(LoadImageSheet("tall.png", 2, 1, 2, 4, 2, handles, 0), 0);
  DrawImageAt(0, 0, handles[0], 1);
  EXPECT_EQ(Pixel(0, 0), 0xFFFFFFFFu);
  for (int handle : {handles[1], handles[0]}) {
    ClearScreen(nullptr);
    DrawImageAt(0, 0, handle, 1);
    EXPECT_EQ(Pixel(0, 0), 0xFF000000u);
  }
}

// A picture whose every pixel tells where it lies.
uint32_t PlacePixel(int x, int y) {
  return 0xFF000000u | (x & 0xFF) << 16 | (y & 0xFF) << 8 | ((x >> 8) << 4 | (y >> 8));
}

TEST_F(Images, ASheetDrawnWhileItIsDecodedDrawsWhole) {
  // Every worker is held while a prefetch is queued, so the first draw finds
  // the sheet not begun and decodes the rows of its cell on the spot; the
  // rest goes to a worker, and the later draws meet it part done or done.
  // The same picture with row starts has its bottom cell drawn first, from
  // the row start above it, and the worker checks those rows when it passes.
  constexpr int kSide = 1024, kCell = 64, kColumns = kSide / kCell;
  std::vector<uint32_t> px(kSide * kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) px[y * kSide + x] = PlacePixel(x, y);
  WriteRgba("places.png", kSide, kSide, px);
  WriteBytes("restarts.png", EncodePng(CanvasOf(kSide, kSide, px), true));
  for (const auto& [file, firstCell] :
       {std::pair{"places.png", 3}, {"restarts.png", kColumns * kColumns - 2}}) {
    const int before = LogLines();
    platform_detail::g_headlessWorkers = true;
    std::vector<int> cells(kColumns * kColumns);
    ASSERT_EQ(LoadImageSheet(file, kColumns * kColumns, kColumns, kColumns, kCell, kCell,
                             cells.data(), 0),
              0);
    std::atomic<bool> release{false};
    std::atomic<int> held{0};
    const int workers = platform_detail::WorkerCount();
    for (int i = 0; i < workers; ++i)
      platform_detail::RunOnWorker(
          [&] {
            ++held;
            while (!release) std::this_thread::yield();
          },
          nullptr);
    while (held < workers) std::this_thread::yield();
    PrefetchImages(&cells[0], 1);

    auto expectCell = [&](int cell) {
      ClearScreen(nullptr);
      DrawImageAt(0, 0, cells[cell], 1);
      int wrong = 0;
      const int left = cell % kColumns * kCell, top = cell / kColumns * kCell;
      for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) wrong += Pixel(x, y) != PlacePixel(left + x, top + y);
      EXPECT_EQ(wrong, 0) << file << ", cell " << cell;
    };
    expectCell(firstCell);  // decoded here
    release = true;
    for (int cell : {kColumns * kColumns - 1, kColumns * 7 + 2, 5, kColumns * kColumns - 2})
      expectCell(cell);
    // A turned draw reads the cell's packed copy of the same pixels.
    ClearScreen(nullptr);
    DrawImageRotatedScaled(256, 192, 1.0, 3.14159265358979, cells[kColumns + 1], 1, 0);
    EXPECT_EQ(Pixel(256 + kCell / 2 - 1, 192 + kCell / 2 - 1), PlacePixel(kCell, kCell));
    platform_detail::StopWorkers();
    platform_detail::g_headlessWorkers = false;
    EXPECT_EQ(LogLines(), before) << file;
  }
}

TEST_F(Images, OverItsBudgetTheLeastRecentlyDrawnSheetGoesAndComesBackWhenDrawn) {
  // Three 64 x 64 sheets of 16 KiB each and room for two: drawing the third
  // pushes out the one drawn longest ago. A sheet pushed out is read again
  // at its next draw, so a file changed meanwhile shows which ones went.
  struct Budget {
    ~Budget() { platform_detail::g_decodedPixelBudget = platform_detail::kDecodedPixelBudget; }
  } restore;
  platform_detail::g_decodedPixelBudget = 40 << 10;
  const char* names[3] = {"a.png", "b.png", "c.png"};
  const uint32_t before[3] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu};
  const uint32_t after[3] = {0xFFFFFF00u, 0xFF00FFFFu, 0xFFFF00FFu};
  int cell[3][4];
  for (int i = 0; i < 3; ++i) {
    WriteRgba(names[i], 64, 64, std::vector<uint32_t>(64 * 64, before[i]));
    ASSERT_EQ(LoadImageSheet(names[i], 4, 2, 2, 32, 32, cell[i], 0), 0);
  }
  // One draw a frame. A turned draw reads the cell's packed copy, which goes
  // with its sheet.
  auto drawn = [&](int sheet, int which, bool turned = false) {
    ClearScreen(nullptr);
    if (turned)
      DrawImageRotatedScaled(100, 100, 1.0, 0.5, cell[sheet][which], 1, 0);
    else
      DrawImageAt(84, 84, cell[sheet][which], 1);
    EXPECT_LE(platform_detail::DecodedPixelBytes(), platform_detail::g_decodedPixelBudget);
    uint32_t shown = Pixel(100, 100);
    PresentFrame();
    return shown;
  };
  EXPECT_EQ(drawn(0, 0), before[0]);
  EXPECT_EQ(drawn(1, 0, true), before[1]);
  EXPECT_EQ(drawn(0, 1), before[0]);  // a is now drawn after b
  EXPECT_EQ(drawn(2, 0), before[2]);  // b goes
  for (int i = 0; i < 3; ++i)
    WriteRgba(names[i], 64, 64, std::vector<uint32_t>(64 * 64, after[i]));
  EXPECT_EQ(drawn(0, 2), before[0]) << "a kept";
  EXPECT_EQ(drawn(2, 3), before[2]) << "c kept";
  EXPECT_EQ(drawn(1, 0, true), after[1]) << "b read again, a goes";
  EXPECT_EQ(drawn(2, 0), before[2]) << "c kept";
  EXPECT_EQ(drawn(0, 0), after[0]) << "a read again, b goes";
  EXPECT_EQ(drawn(1, 0, true), after[1]) << "b read again, c goes";
  EXPECT_EQ(drawn(2, 1), after[2]) << "c read again";

  // Sheets drawn in this frame or the one before stay, even over the budget.
  ClearScreen(nullptr);
  for (int i = 0; i < 3; ++i) DrawImageAt(0, 32 * i, cell[i][0], 1);
  EXPECT_GT(platform_detail::DecodedPixelBytes(), platform_detail::g_decodedPixelBudget);
  PresentFrame();
  for (int i = 0; i < 3; ++i) WriteRgba(names[i], 64, 64, std::vector<uint32_t>(64 * 64, before[i]));
  ClearScreen(nullptr);
  for (int i = 0; i < 3; ++i) {
    DrawImageAt(84, 84, cell[i][1], 1);
    EXPECT_EQ(Pixel(100, 100), after[i]) << "sheet " << i << " kept";
  }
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
