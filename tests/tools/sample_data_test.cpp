// The generated sample data set: every picture at the size and grid the game
// cuts it into, legible font sheets in the game's glyph order, decodable
// sounds, and the same bytes on every run.
//
// File names are written as u8 literals: this file is compiled for code page
// 932, but the names on disk are UTF-8.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/picture_file.h"
#include "tools/gen_field_art.h"

namespace fs = std::filesystem;

namespace {

const char* Name(const char8_t* s) { return reinterpret_cast<const char*>(s); }

fs::path DataDir() {
  const char* dir = std::getenv("SAMPLE_DATA_DIR");
  return dir ? fs::path(dir) : fs::path();
}

// A sheet read once for all the cases that look at it.
const Picture& CachedPicture(const fs::path& path) {
  static std::map<fs::path, Picture> cache;
  auto it = cache.find(path);
  if (it == cache.end()) {
    it = cache.emplace(path, Picture{}).first;
    if (!LoadPicture(path, it->second)) it->second = Picture{};
  }
  return it->second;
}

// Width and height from the header alone.
bool ReadPictureSize(const fs::path& path, int& width, int& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.string().c_str())) return false;
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  png_image_free(&image);
  return true;
}

std::vector<char> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One cell of a sheet cut into a grid, as the game cuts it.
struct CellView {
  const Picture& sheet;
  int columns, cellWidth, cellHeight, cell;
  const uint8_t* At(int x, int y) const {
    return sheet.At((cell % columns) * cellWidth + x, (cell / columns) * cellHeight + y);
  }
  int InkCount() const {
    int n = 0;
    for (int y = 0; y < cellHeight; ++y)
      for (int x = 0; x < cellWidth; ++x) n += At(x, y)[3] > 0;
    return n;
  }
  struct Box {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  };
  // The box around the pixels drawn at a quarter cover or more.
  Box InkBox() const {
    Box b;
    for (int y = 0; y < cellHeight; ++y)
      for (int x = 0; x < cellWidth; ++x)
        if (At(x, y)[3] > 64) {
          b.left = std::min(b.left, x), b.right = std::max(b.right, x);
          b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
        }
    return b;
  }
  int DifferentPixels(const CellView& o) const {
    int n = 0;
    for (int y = 0; y < cellHeight; ++y)
      for (int x = 0; x < cellWidth; ++x) n += std::memcmp(At(x, y), o.At(x, y), 4) != 0;
    return n;
  }
  bool SameAs(const CellView& o) const {
    for (int y = 0; y < cellHeight; ++y)
      for (int x = 0; x < cellWidth; ++x)
        if (std::memcmp(At(x, y), o.At(x, y), 4) != 0) return false;
    return true;
  }
};

class SampleData : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(DataDir().empty()) << "SAMPLE_DATA_DIR is not set";
    ASSERT_TRUE(fs::is_directory(DataDir() / "gazo")) << DataDir() << " holds no generated data";
  }
};

struct SheetCase {
  const char8_t* file;
  int columns, rows, cellWidth, cellHeight;
};

// The grids the game loads; a sheet of another size would shift every cell.
const SheetCase kSheets[] = {
    {u8"マップ00(平面).png", 50, 30, 32, 40}, {u8"マップ01(平面以外).png", 50, 30, 32, 40},
    {u8"マップ02(平面2).png", 50, 30, 32, 40}, {u8"マップ03(平面3).png", 50, 30, 32, 40},
    {u8"背景.png", 5, 3, 512, 448},           {u8"rud.png", 16, 28, 160, 160},
    {u8"女の子.png", 16, 26, 160, 160},       {u8"まじん.png", 16, 23, 160, 160},
    {u8"パン屋.png", 16, 26, 160, 160},       {u8"敵小.png", 24, 24, 128, 128},
    {u8"中物.png", 16, 6, 64, 64},            {u8"よこなが.png", 4, 2, 512, 192},
    {u8"小物.png", 16, 19, 32, 32},           {u8"文字.png", 30, 22, 36, 32},
    {u8"文字ミニ.png", 30, 15, 16, 16},       {u8"敵巨大.png", 12, 5, 320, 320},
    {u8"敵大.png", 10, 17, 192, 192},         {u8"特大.png", 6, 8, 512, 384},
    {u8"丸影.png", 10, 5, 96, 96},            {u8"超特大.png", 3, 2, 1024, 768},
    {u8"ザコ敵.png", 24, 25, 128, 128},       {u8"ザコ敵2.png", 24, 24, 128, 128},
    {u8"村人.png", 24, 23, 64, 96},
    // Single images.
    {u8"マップ丸影.png", 1, 1, 32, 24},       {u8"マップ丸影2.png", 1, 1, 32, 24},
    {u8"icon.png", 1, 1, 32, 32},
};

TEST_F(SampleData, EveryPictureHasTheSizeOfItsGrid) {
  for (const SheetCase& s : kSheets) {
    const fs::path path = DataDir() / "gazo" / s.file;
    int width = 0, height = 0;
    ASSERT_TRUE(ReadPictureSize(path, width, height)) << path;
    EXPECT_EQ(width, s.columns * s.cellWidth) << path;
    EXPECT_EQ(height, s.rows * s.cellHeight) << path;
  }
  for (const char8_t* single : {u8"ダミー.png", u8"黒枠.png"}) {
    Picture p;
    EXPECT_TRUE(LoadPicture(DataDir() / "gazo" / single, p)) << Name(single);
  }
}

// Where a cell must be see-through and where it must be drawn.
struct AlphaCase {
  const char8_t* file;
  int columns, cellWidth, cellHeight, cell;
  int clearX, clearY;  // a point that must be fully transparent
  int solidX, solidY;  // a point that must be opaque
};

const AlphaCase kAlpha[] = {
    // Figures stand on transparency, with the body in the middle of the cell.
    {u8"rud.png", 16, 160, 160, 0, 20, 80, 80, 88},
    {u8"村人.png", 24, 64, 96, 5, 4, 50, 32, 52},
    {u8"敵小.png", 24, 128, 128, 30, 10, 64, 64, 64},
    {u8"敵巨大.png", 12, 320, 320, 59, 20, 160, 160, 160},
    {u8"小物.png", 16, 32, 32, 3, 0, 0, 16, 16},
    // A shadow is a dark blot with a clear rim.
    {u8"丸影.png", 10, 96, 96, 20, 2, 48, 48, 48},
    // The level-up iris: black round a clear hole.
    {u8"黒枠.png", 1, 1024, 1024, 0, 512, 512, 10, 10},
};

TEST_F(SampleData, SpritesAreTransparentAroundTheirFigures) {
  for (const AlphaCase& c : kAlpha) {
    Picture p;
    ASSERT_TRUE(LoadPicture(DataDir() / "gazo" / c.file, p)) << Name(c.file);
    const CellView cell{p, c.columns, c.cellWidth, c.cellHeight, c.cell};
    EXPECT_EQ(cell.At(c.clearX, c.clearY)[3], 0) << Name(c.file);
    EXPECT_GT(cell.At(c.solidX, c.solidY)[3], 150) << Name(c.file);
  }
  Picture blank;
  ASSERT_TRUE(LoadPicture(DataDir() / "gazo" / u8"ダミー.png", blank));
  for (size_t i = 3; i < blank.rgba.size(); i += 4) ASSERT_EQ(blank.rgba[i], 0) << "the blank image draws nothing";
}

TEST_F(SampleData, MapBlocksShowALightTopOverADarkFront) {
  Picture p;
  ASSERT_TRUE(LoadPicture(DataDir() / "gazo" / u8"マップ02(平面2).png", p));
  for (int cell : {0, 777, 1499}) {
    const CellView block{p, 50, 32, 40, cell};
    auto light = [](const uint8_t* px) { return px[0] * 3 + px[1] * 6 + px[2]; };
    // Below the number plate on the top face, against the middle of the front.
    EXPECT_GT(light(block.At(16, 16)), light(block.At(16, 32)) + 200) << "cell " << cell;
    EXPECT_EQ(block.At(16, 32)[3], 255);
  }
}

// A new player must tell the ground of each area from the others and from the
// mat on every way out, a chest from a snowflake, and read the dark one-line
// texts on their strip.
TEST_F(SampleData, WhatTheFieldShowsIsToldApart) {
  Picture blocks, small, wide;
  ASSERT_TRUE(LoadPicture(DataDir() / "gazo" / u8"マップ00(平面).png", blocks));
  ASSERT_TRUE(LoadPicture(DataDir() / "gazo" / u8"小物.png", small));
  ASSERT_TRUE(LoadPicture(DataDir() / "gazo" / u8"よこなが.png", wide));

  // The top blocks the room generator lays in each area (one row of the sheet
  // a material), then the exit mat.
  const int kGrounds[] = {310, 360, 410, 460, 510, 560, 610, 660, 313};
  auto meanTop = [&](int cell) {
    const CellView v{blocks, 50, 32, 40, cell};
    double sum[3] = {};
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 32; ++x)
        for (int k = 0; k < 3; ++k) sum[k] += v.At(x, y)[k];
    return std::vector<double>{sum[0] / 768, sum[1] / 768, sum[2] / 768};
  };
  for (int a : kGrounds)
    for (int b : kGrounds) {
      if (a >= b) continue;
      const auto ca = meanTop(a), cb = meanTop(b);
      const double distance = std::abs(ca[0] - cb[0]) + std::abs(ca[1] - cb[1]) + std::abs(ca[2] - cb[2]);
      EXPECT_GT(distance, 60) << "blocks " << a << " and " << b;
    }

  // A closed chest (cell 127) is a solid box; a snowflake (cell 159) a few
  // thin strokes.
  const int chestInk = CellView{small, 16, 32, 32, 127}.InkCount();
  const int flakeInk = CellView{small, 16, 32, 32, 159}.InkCount();
  EXPECT_GT(chestInk, 2 * flakeInk) << chestInk << " against " << flakeInk;

  // The strip (cell 1) is drawn 368 pixels down, so the one-line texts fall
  // on its rows 86..104: light and opaque there, clear where the scene shows.
  const CellView strip{wide, 4, 512, 192, 1};
  for (int y : {86, 95, 104}) {
    const uint8_t* px = strip.At(256, y);
    EXPECT_GT(px[0] + px[1] + px[2], 600) << "row " << y;
    EXPECT_GT(px[3], 200) << "row " << y;
  }
  EXPECT_EQ(strip.At(256, 20)[3], 0);
}

// The plates the rooms lay to tell the map and where each exit leads read as
// digits on the floor and, hanging, in the air: an orange mat per digit of a
// destination, a blue plate per digit of the map, each digit its own picture
// (two digits differ by one font pixel or more, 4 x 4 screen pixels).
// A villager shows one number over its hat in every cell of its walk.
TEST_F(SampleData, LabelPlatesAndFigureNumbersRead) {
  for (const char8_t* file : {u8"マップ00(平面).png", u8"マップ01(平面以外).png"}) {
    const Picture& blocks = CachedPicture(DataDir() / "gazo" / file);
    ASSERT_GT(blocks.width, 0) << Name(file);
    for (int d = 0; d < 10; ++d) {
      const CellView exitDigit{blocks, 50, 32, 40, kExitDigitBlock + d};
      const CellView mapDigit{blocks, 50, 32, 40, kMapDigitBlock + d};
      const uint8_t* mat = exitDigit.At(2, 2);
      const uint8_t* plate = mapDigit.At(2, 2);
      EXPECT_TRUE(mat[0] > 200 && mat[0] > mat[1] && mat[1] > mat[2]) << Name(file) << " exit digit " << d;
      EXPECT_TRUE(plate[2] > plate[0] + 80) << Name(file) << " map digit " << d;
      for (int other = 0; other < d; ++other) {
        EXPECT_GT(exitDigit.DifferentPixels({blocks, 50, 32, 40, kExitDigitBlock + other}), 15) << d << " " << other;
        EXPECT_GT(mapDigit.DifferentPixels({blocks, 50, 32, 40, kMapDigitBlock + other}), 15) << d << " " << other;
      }
    }
  }
  // Figure 84 (KONA) walks on cells 84..95; the plate over the hat, the top
  // 22 rows of the cell, is the same in all of them and differs from 96's.
  const Picture& villagers = CachedPicture(DataDir() / "gazo" / u8"村人.png");
  ASSERT_GT(villagers.width, 0);
  auto plateRows = [&](int cell) {
    const CellView v{villagers, 24, 64, 96, cell};
    std::vector<uint8_t> rows;
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 64; ++x) rows.insert(rows.end(), v.At(x, y), v.At(x, y) + 4);
    return rows;
  };
  for (int cell = 85; cell < 96; ++cell) EXPECT_EQ(plateRows(cell), plateRows(84)) << "cell " << cell;
  EXPECT_NE(plateRows(96), plateRows(84));
}

// Drawn numbers take each digit from a run of ten 小物 cells and centre it on
// the row: the list and member-column runs stand in rows 16 pixels apart, 8
// (skill costs 6) pixels a digit; the battle panel's in rows 18 apart, 10 a
// digit; the large ones 16 apart. A digit taller or wider than that runs into
// the next row's or the next digit's.
struct DigitRunCase {
  int firstCell;
  int maxWidth, maxHeight;
};

TEST_F(SampleData, DigitCellsFitTheRowsTheyAreDrawnIn) {
  Picture small;
  ASSERT_TRUE(LoadPicture(DataDir() / "gazo" / u8"小物.png", small));
  const DigitRunCase runs[] = {
      {48, 8, 14}, {112, 8, 14}, {16, 10, 16}, {144, 10, 16}, {80, 16, 24}, {96, 16, 24}, {128, 16, 24},
  };
  for (const DigitRunCase& run : runs) {
    for (int digit = 0; digit < 10; ++digit) {
      const CellView cell{small, 16, 32, 32, run.firstCell + digit};
      const auto box = cell.InkBox();
      ASSERT_GE(box.right, 0) << "cell " << run.firstCell + digit << " shows no digit";
      const int w = box.right - box.left + 1, h = box.bottom - box.top + 1;
      EXPECT_LE(w, run.maxWidth) << "cell " << run.firstCell + digit;
      EXPECT_LE(h, run.maxHeight) << "cell " << run.firstCell + digit;
      // Centred on the draw point, so the digits of a row line up with it.
      EXPECT_NEAR((box.top + box.bottom) / 2.0, 15.5, 2.0) << "cell " << run.firstCell + digit;
      for (int other = 0; other < digit; ++other)
        EXPECT_FALSE(cell.SameAs({small, 16, 32, 32, run.firstCell + other}))
            << "digits " << other << " and " << digit << " of the run from " << run.firstCell;
    }
  }
}

// The windows the game writes its dark mini-font text and numbers on are light
// and opaque where the text goes: a list's rows, the status panel's stats and
// moves, the equipment panel's slots, the shop's list and headings, the
// battle's item and move lists, the reward window, the hint's balloon.
struct TextAreaCase {
  const char8_t* file;
  int columns, cellWidth, cellHeight, cell;
  int drawX, drawY;                // where the game centres the cell
  std::vector<std::pair<int, int>> textPoints;  // screen points of text
};

TEST_F(SampleData, MenuWindowsAreLightWhereTheGameWritesText) {
  const TextAreaCase cases[] = {
      {u8"敵巨大.png", 12, 320, 320, 21, 268, 200, {{200, 76}, {300, 200}, {360, 316}}},   // pause lists
      {u8"敵巨大.png", 12, 320, 320, 19, 256, 200, {{150, 86}, {340, 64}, {380, 300}}},   // shop list
      {u8"敵巨大.png", 12, 320, 320, 20, 156, 200, {{140, 78}, {130, 99}, {120, 192}}},  // equipment panel
      {u8"敵巨大.png", 12, 320, 320, 3, 380, 192, {{320, 120}, {480, 264}}},             // battle items
      {u8"敵巨大.png", 12, 320, 320, 4, 380, 192, {{300, 160}, {490, 224}}},             // battle moves
      {u8"敵巨大.png", 12, 320, 320, 5, 200, 140, {{110, 140}, {290, 140}}},             // move balloon
      {u8"敵巨大.png", 12, 320, 320, 17, 256, 144, {{310, 132}, {330, 157}}},            // reward
      {u8"敵巨大.png", 12, 320, 320, 24, 404, 28, {{360, 28}, {470, 28}}},               // money
      {u8"特大.png", 6, 512, 384, 4, 300, 200, {{150, 70}, {250, 182}, {300, 210}, {480, 300}}},  // status
      {u8"特大.png", 6, 512, 384, 0, 300, 200, {{120, 70}, {400, 250}}},                 // field actions
      {u8"ザコ敵2.png", 24, 128, 128, 563, 448, 336, {{400, 329}, {500, 345}}},          // hint
  };
  for (const TextAreaCase& c : cases) {
    const Picture& p = CachedPicture(DataDir() / "gazo" / c.file);
    ASSERT_GT(p.width, 0) << Name(c.file);
    const CellView cell{p, c.columns, c.cellWidth, c.cellHeight, c.cell};
    for (auto [sx, sy] : c.textPoints) {
      const uint8_t* px = cell.At(sx - c.drawX + c.cellWidth / 2, sy - c.drawY + c.cellHeight / 2);
      EXPECT_EQ(px[3], 255) << Name(c.file) << " cell " << c.cell << " at screen " << sx << "," << sy;
      EXPECT_GT(px[0] + px[1] + px[2], 600) << Name(c.file) << " cell " << c.cell << " at screen " << sx << "," << sy;
    }
  }
}

// The dialogue window's frame (よこなが cell 0) is opaque all over: a battle's
// member panel under the upper window must not show through where a portrait
// stands, as a blank face beside a line that has none (an enemy's).
TEST_F(SampleData, TheDialogueWindowHidesWhatLiesUnderIt) {
  const Picture& wide = CachedPicture(DataDir() / "gazo" / u8"よこなが.png");
  ASSERT_GT(wide.width, 0);
  const CellView frame{wide, 4, 512, 192, 0};
  int seeThrough = 0;
  for (int y = 0; y < 192; ++y)
    for (int x = 0; x < 512; ++x) seeThrough += frame.At(x, y)[3] < 255;
  EXPECT_EQ(seeThrough, 0);
}

// A window drawn over the pause menu leaves its top row (y below 44) and its
// member column (x below 92) in view, and the battle's command ring leaves the
// member it circles in view: each entry is a badge in a 48-pixel square
// round its draw point, the six commands and their disabled forms differ.
struct ClearCase {
  const char8_t* file;
  int columns, cellWidth, cellHeight, cell;
  int drawX, drawY;
  std::vector<std::pair<int, int>> clearPoints;  // screen points
};

TEST_F(SampleData, MenuPicturesLeaveWhatIsBesideThemInView) {
  const ClearCase cases[] = {
      {u8"特大.png", 6, 512, 384, 0, 300, 200, {{150, 30}, {60, 150}, {300, 40}}},
      {u8"特大.png", 6, 512, 384, 4, 300, 200, {{150, 30}, {60, 150}, {300, 40}}},
      {u8"特大.png", 6, 512, 384, 6, 300, 200, {{150, 30}, {60, 150}}},
      {u8"敵巨大.png", 12, 320, 320, 21, 268, 200, {{200, 40}, {130, 100}}},
      {u8"敵巨大.png", 12, 320, 320, 20, 156, 200, {{100, 40}, {32, 124}, {32, 172}, {8, 220}}},
      {u8"敵巨大.png", 12, 320, 320, 19, 288, 200, {{120, 100}, {200, 40}}},
  };
  for (const ClearCase& c : cases) {
    const Picture& p = CachedPicture(DataDir() / "gazo" / c.file);
    ASSERT_GT(p.width, 0) << Name(c.file);
    const CellView cell{p, c.columns, c.cellWidth, c.cellHeight, c.cell};
    for (auto [sx, sy] : c.clearPoints)
      EXPECT_EQ(cell.At(sx - c.drawX + c.cellWidth / 2, sy - c.drawY + c.cellHeight / 2)[3], 0)
          << Name(c.file) << " cell " << c.cell << " covers screen " << sx << "," << sy;
  }

  Picture enemies;
  ASSERT_TRUE(LoadPicture(DataDir() / "gazo" / u8"敵小.png", enemies));
  // Selected, enabled, selected and disabled, disabled: six cells from each.
  // Only a selected entry's name may stand out, above its badge.
  for (int first : {24, 32, 40, 72, 48, 56, 64, 96}) {
    for (int i = 0; i < 6; ++i) {
      const CellView entry{enemies, 24, 128, 128, first + i};
      int outside = 0;
      for (int y = 64 - 24; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
          if (entry.At(x, y)[3] > 64 && (y >= 64 + 24 || x < 64 - 24 || x >= 64 + 24)) ++outside;
      EXPECT_EQ(outside, 0) << "ring cell " << first + i << " reaches out of its badge";
      for (int j = 0; j < i; ++j)
        EXPECT_GT(entry.DifferentPixels({enemies, 24, 128, 128, first + j}), 100)
            << "ring cells " << first + j << " and " << first + i;
    }
  }
  for (int i = 0; i < 6; ++i)
    EXPECT_GT((CellView{enemies, 24, 128, 128, 32 + i}.DifferentPixels({enemies, 24, 128, 128, 72 + i})), 100)
        << "command " << i << " looks the same enabled and disabled";
}

// The list icons (consumables by effect, equipment by slot, the key-item icon)
// fit the 16-pixel rows they stand in and differ from each other.
TEST_F(SampleData, ListIconsFitTheirRowsAndTellTheirKindApart) {
  Picture small;
  ASSERT_TRUE(LoadPicture(DataDir() / "gazo" / u8"小物.png", small));
  const int icons[] = {3, 35, 36, 38, 39, 40, 106, 107, 108, 109, 110, 111};
  for (size_t i = 0; i < std::size(icons); ++i) {
    const CellView icon{small, 16, 32, 32, icons[i]};
    const auto box = icon.InkBox();
    ASSERT_GE(box.right, 0) << "cell " << icons[i] << " is empty";
    EXPECT_LE(box.bottom - box.top + 1, 17) << "cell " << icons[i];
    for (size_t j = 0; j < i; ++j)
      EXPECT_GT(icon.DifferentPixels({small, 16, 32, 32, icons[j]}), 40) << "cells " << icons[j] << " and " << icons[i];
  }
}

// Each font sheet: cells with a character have ink, the spare cells none, and
// a character listed twice looks the same in both its cells.
struct FontCase {
  const char8_t* file;
  int cellWidth, cellHeight, usedCells, totalCells;
  std::vector<std::pair<int, int>> sameGlyph;
};

TEST_F(SampleData, FontSheetsFollowTheGlyphOrder) {
  const FontCase fonts[] = {
      {u8"文字.png", 36, 32, 650, 660, {{91, 136}, {93, 138}}},
      {u8"文字ミニ.png", 16, 16, 448, 450, {{1, 36}, {3, 38}, {91, 126}, {126, 136}, {93, 128}}},
  };
  for (const FontCase& f : fonts) {
    Picture p;
    ASSERT_TRUE(LoadPicture(DataDir() / "gazo" / f.file, p));
    for (int c = 0; c < f.totalCells; ++c) {
      const int ink = CellView{p, 30, f.cellWidth, f.cellHeight, c}.InkCount();
      if (c < f.usedCells) EXPECT_GT(ink, 0) << Name(f.file) << " cell " << c;
      else EXPECT_EQ(ink, 0) << Name(f.file) << " cell " << c;
    }
    for (auto [a, b] : f.sameGlyph)
      EXPECT_TRUE((CellView{p, 30, f.cellWidth, f.cellHeight, a}.SameAs({p, 30, f.cellWidth, f.cellHeight, b})))
          << "cells " << a << " and " << b;
    // Neighbouring characters differ.
    for (int c = 0; c + 1 < f.usedCells; c += 7)
      EXPECT_FALSE((CellView{p, 30, f.cellWidth, f.cellHeight, c}.SameAs({p, 30, f.cellWidth, f.cellHeight, c + 1})))
          << "cells " << c << " and " << c + 1;
  }
}

TEST_F(SampleData, LargeGlyphsAreWhiteAndCentredOnTheirDrawPoint) {
  Picture p;
  ASSERT_TRUE(LoadPicture(DataDir() / "gazo" / u8"文字.png", p));
  // The game draws a glyph centred on the cell centre, 21 pixels from the next:
  // the ink of あ (cell 0) stays within the middle 22 x 22 pixels.
  const CellView a{p, 30, 36, 32, 0};
  int whites = 0, rims = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 36; ++x) {
      const uint8_t* px = a.At(x, y);
      if (px[3] == 0) continue;
      EXPECT_TRUE(x >= 7 && x < 29 && y >= 5 && y < 27) << "ink at " << x << "," << y;
      if (px[3] < 200) continue;
      whites += px[0] >= 250 && px[1] >= 250 && px[2] >= 250;
      rims += px[0] <= 30 && px[1] <= 30 && px[2] <= 30;
    }
  // White strokes (the draw tint colours them) inside a dark rim.
  EXPECT_GT(whites, 10);
  EXPECT_GT(rims, 10);
}

// Characters whose shape is known mark places in the glyph order: a character
// shifted by one cell anywhere before them moves them too.
struct GlyphShapeCase {
  const char8_t* file;
  int cellWidth, cellHeight, cell;
  const char* what;
  int minWidth, maxWidth, minHeight, maxHeight;
  int minTop, maxBottom;
};

TEST_F(SampleData, KnownGlyphsSitInTheirCells) {
  const GlyphShapeCase cases[] = {
      {u8"文字.png", 36, 32, 63, "ー, a flat bar", 12, 36, 0, 6, 0, 32},
      {u8"文字.png", 36, 32, 646, "＄, tall", 6, 16, 16, 24, 0, 32},
      {u8"文字.png", 36, 32, 647, "．, a dot low in the cell", 0, 8, 0, 8, 16, 32},
      {u8"文字.png", 36, 32, 648, "’, a tick high in the cell", 0, 8, 0, 10, 0, 16},
      {u8"文字ミニ.png", 16, 16, 447, "＿, a bar at the bottom", 8, 16, 0, 3, 9, 16},
      {u8"文字ミニ.png", 16, 16, 256, "・, a dot in the middle", 0, 4, 0, 4, 4, 12},
  };
  for (const GlyphShapeCase& g : cases) {
    Picture p;
    ASSERT_TRUE(LoadPicture(DataDir() / "gazo" / g.file, p));
    const auto box = CellView{p, 30, g.cellWidth, g.cellHeight, g.cell}.InkBox();
    ASSERT_GE(box.right, 0) << g.what << ": no ink";
    const int w = box.right - box.left + 1, h = box.bottom - box.top + 1;
    EXPECT_TRUE(w >= g.minWidth && w <= g.maxWidth && h >= g.minHeight && h <= g.maxHeight &&
                box.top >= g.minTop && box.bottom <= g.maxBottom)
        << g.what << ": ink " << w << " x " << h << " at rows " << box.top << ".." << box.bottom;
  }
}

struct SoundFolder {
  const char8_t* folder;
  size_t count;
  double minSeconds, maxSeconds;
  std::vector<const char8_t*> someNames;
};

TEST_F(SampleData, EverySoundDecodesAsMonoVorbis) {
  const SoundFolder folders[] = {
      {u8"oto/se", 155, 0.09, 0.51, {u8"janp.ogg", u8"SE_セリフ音Ｂ１.ogg", u8"zsub_一刀用.ogg", u8"SE_GAMEOVER.ogg"}},
      {u8"oto/se/rizuge", 35, 0.09, 0.51, {u8"SE_メインo2g8.ogg", u8"SE_クラーベ.ogg", u8"SE_メインo3e2.ogg"}},
      {u8"oto/bgm", 47, 1.99, 4.01, {u8"00メインテーマ.ogg", u8"45エンディングA.ogg", u8"45エンディングB.ogg"}},
  };
  for (const SoundFolder& f : folders) {
    const fs::path dir = DataDir() / f.folder;
    for (const char8_t* name : f.someNames) EXPECT_TRUE(fs::exists(dir / name)) << (dir / name);
    std::set<std::vector<char>> distinct;
    size_t count = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().extension() != ".ogg") continue;
      ++count;
      OggVorbis_File vf;
      ASSERT_EQ(ov_fopen(entry.path().string().c_str(), &vf), 0) << entry.path();
      const vorbis_info* info = ov_info(&vf, -1);
      EXPECT_EQ(info->channels, 1) << entry.path();
      const double seconds = ov_time_total(&vf, -1);
      EXPECT_GE(seconds, f.minSeconds) << entry.path();
      EXPECT_LE(seconds, f.maxSeconds) << entry.path();
      // Decode it all: a broken stream fails here, not in the game.
      char buffer[8192];
      long got = 0, total = 0;
      int section = 0;
      while ((got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section)) > 0) total += got;
      EXPECT_EQ(got, 0) << entry.path();
      EXPECT_GT(total, 0) << entry.path();
      ov_clear(&vf);
      distinct.insert(ReadBytes(entry.path()));
    }
    EXPECT_EQ(count, f.count) << dir;
    EXPECT_EQ(distinct.size(), count) << "two sounds in " << dir << " are the same file";
  }
}

TEST_F(SampleData, ARunWritesTheSameBytesAgain) {
  // The build puts the generator in tools/ beside the data folder.
  const fs::path generator = DataDir().parent_path() / "tools" / "sample_data_gen";
  ASSERT_TRUE(fs::exists(generator)) << generator;
  const fs::path out = fs::temp_directory_path() / ("sample_data_again_" + std::to_string(::getpid()));
  const std::vector<fs::path> files = {
      u8"gazo/文字ミニ.png", u8"gazo/マップ01(平面以外).png", u8"gazo/村人.png", u8"gazo/小物.png",
      u8"oto/se/SE_火.ogg", u8"oto/bgm/45エンディングB.ogg", u8"oto/se/rizuge/SE_リズムc0.ogg"};
  std::string command = generator.string() + " '" + out.string() + "' --threads 2";
  for (const char8_t* only : {u8"文字ミニ", u8"マップ01", u8"村人", u8"小物", u8"SE_火", u8"45エンディングB", u8"リズムc0"})
    command += std::string(" --only '") + Name(only) + "'";
  command += " > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const fs::path& f : files) {
    const std::vector<char> again = ReadBytes(out / f);
    EXPECT_FALSE(again.empty()) << f;
    EXPECT_TRUE(again == ReadBytes(DataDir() / f)) << f << " differs between two runs";
  }
  fs::remove_all(out);
}

}  // namespace
