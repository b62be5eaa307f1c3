// The glyph maps of the two fonts and the two text drawers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text_fixture.h"

namespace {

using BitmapFontTest = TextTest;

// One expected glyph lookup: `large` picks the large font's map over the mini one, `character` is
// a two-byte code page 932 string, and `cell` is the sheet index the map must give it.
struct GlyphCase {
  bool large;
  const char* character;
  int cell;
};

// First and last character of every row of both sheets, and the characters
// that stand at more than one cell (the highest cell wins).
const GlyphCase kGlyphCases[] = {
    {true, "あ", 0},     {true, "ほ", 29},    {true, "ま", 30},    {true, "、", 59},
    {true, "。", 60},    {true, "ぽ", 89},    {true, "ア", 90},    {true, "ホ", 119},
    {true, "マ", 120},   {true, "ガ", 149},   {true, "ギ", 150},   {true, "Ｆ", 179},
    {true, "Ｇ", 180},   {true, "】", 209},   {true, "０", 210},   {true, "ｔ", 239},
    {true, "ｕ", 240},   {true, "株", 269},   {true, "）", 270},   {true, "卒", 299},
    {true, "残", 300},   {true, "者", 329},   {true, "全", 330},   {true, "企", 359},
    {true, "調", 360},   {true, "青", 389},   {true, "礼", 390},   {true, "仮", 419},
    {true, "眠", 420},   {true, "操", 449},   {true, "作", 450},   {true, "脱", 479},
    {true, "古", 480},   {true, "底", 509},   {true, "穴", 510},   {true, "税", 539},
    {true, "乗", 540},   {true, "更", 569},   {true, "務", 570},   {true, "買", 599},
    {true, "守", 600},   {true, "湯", 629},   {true, "市", 630},   {true, "造", 649},
    {true, "～", 64},    {true, "－", 249},   {true, "・", 206},   {true, "璽", 36},
    {true, "繭", 38},    {true, "謄", 126},   {true, "墾", 128},   {true, "イ", 136},
    {true, "エ", 138},   {true, "い", 1},     {true, "え", 3},

    {false, "あ", 0},    {false, "ほ", 29},   {false, "ま", 30},   {false, "、", 59},
    {false, "。", 60},   {false, "ぽ", 89},   {false, "ア", 90},   {false, "ホ", 119},
    {false, "マ", 120},  {false, "ガ", 149},  {false, "ギ", 150},  {false, "Ｆ", 179},
    {false, "Ｇ", 180},  {false, "】", 209},  {false, "０", 210},  {false, "ｔ", 239},
    {false, "ｕ", 240},  {false, "敷", 269},  {false, "炭", 270},  {false, "密", 299},
    {false, "漁", 300},  {false, "全", 329},  {false, "回", 330},  {false, "壺", 359},
    {false, "噌", 360},  {false, "率", 389},  {false, "数", 390},  {false, "気", 419},
    {false, "虚", 420},  {false, "＿", 447},  {false, "☆", 206},  {false, "・", 256},
    {false, "い", 36},   {false, "え", 38},   {false, "イ", 136},  {false, "エ", 138},
    {false, "～", 64},   {false, "￥", 442},
};

// ASSERT stops at the first character missing from its map, so a missing key never reaches
// `it->second`.
TEST_F(BitmapFontTest, EveryRowStartsAndEndsAtItsCell) {
  for (const GlyphCase& c : kGlyphCases) {
    const GlyphMap& map = c.large ? g_bitmapFont.largeGlyphs : g_bitmapFont.miniGlyphs;
    auto it = map.find(c.character);
    ASSERT_NE(it, map.end()) << (c.large ? "large " : "mini ") << c.cell;
    EXPECT_EQ(it->second, c.cell) << (c.large ? "large " : "mini ") << c.cell;
  }
}

TEST_F(BitmapFontTest, MapsHoldOneKeyPerCharacterOfTwoBytes) {
  // The large map has 648 keys although cells run to 649, because some characters stand at more
  // than one cell and keep only their highest.
  EXPECT_EQ(g_bitmapFont.largeGlyphs.size(), 648u);
  EXPECT_EQ(g_bitmapFont.miniGlyphs.size(), 442u);
  for (const GlyphMap* map : {&g_bitmapFont.largeGlyphs, &g_bitmapFont.miniGlyphs})
    for (const auto& [key, cell] : *map) EXPECT_EQ(key.size(), 2u) << cell;
  // These two literals check that the source is compiled as code page 932, since the map keys and
  // every case string compare byte for byte.
  EXPECT_EQ(std::string("～"), "\x81\x60");
  EXPECT_EQ(std::string("－"), "\x81\x7C");
}

// One glyph draw read back from the log: the cell is the image handle minus the sheet's base, and
// x, y and scale are the call's first three numbers.
struct Drawn {
  int cell;
  double x, y, scale;
};

std::vector<Drawn> GlyphsDrawn(int handleBase) {
  std::vector<Drawn> out;
  for (const RecordedCall& c : HeadlessDrawLog())
    if (c.op == "DrawImageRotatedScaled") out.push_back({c.handle - handleBase, c.a, c.b, c.c});
  return out;
}

// For the large font `size` is a percentage, so 150 draws at scale 1.5. The mini drawer takes no
// size and ignores it.
struct PlacementCase {
  const char* name;
  bool large;
  std::string text;
  double x, y, size;
  std::vector<Drawn> expected;
};

// Large glyphs advance 10.5 per byte times the scale and sit 10 times the scale in from (x, y),
// cut to a whole number. For size 80, う at byte 4 gives 4×10.5×0.8+8 = 41.6, drawn at 41.
// Half-width bytes, unknown characters and a trailing odd byte take their width but draw nothing.
TEST_F(BitmapFontTest, GlyphsArePlacedByByteIndex) {
  const PlacementCase cases[] = {
      {"empty", true, "", 0, 0, 100, {}},
      // A full-width space leaves one character's width blank.
      {"space", true, "あ　い", 10, 20, 100, {{0, 20, 30, 1}, {1, 62, 30, 1}}},
      {"odd length", true, std::string("あい") + "\x82", 0, 0, 100, {{0, 10, 10, 1}, {1, 31, 10, 1}}},
      {"half-width pairs stay blank", true, "ABCDあ", 0, 0, 100, {{0, 52, 10, 1}}},
      {"unknown character", true, "漢あ", 0, 0, 100, {{0, 31, 10, 1}}},
      {"size 150", true, "イエ", 1.5, 0, 150, {{136, 16, 15, 1.5}, {138, 48, 15, 1.5}}},
      {"size 80", true, "あいう", 0, 0, 80, {{0, 8, 8, 0.8}, {1, 24, 8, 0.8}, {2, 41, 8, 0.8}}},
      {"mini", false, "あいう", 10, 20, 0, {{0, 14, 26, 1}, {36, 28, 26, 1}, {2, 42, 26, 1}}},
      {"mini far", false, "あいうえおか", 0, 0.8, 0,
       {{0, 4, 7, 1}, {36, 18, 7, 1}, {2, 32, 7, 1}, {38, 47, 7, 1}, {4, 61, 7, 1}, {5, 76, 7, 1}}},
  };
  for (const PlacementCase& c : cases) {
    // The log is cleared first so that each case reads only its own draws.
    HeadlessClearLogs();
    if (c.large)
      DrawFontText(c.text, 1, -1, -1, c.x, c.y, c.size);
    else
      DrawMiniFontText(c.text, 0, c.x, c.y);
    const std::vector<Drawn> got = GlyphsDrawn(c.large ? kLargeHandleBase : kMiniHandleBase);
    // Counts are asserted before the loop, so a missing glyph is reported once and the expected
    // list is never read past its end.
    ASSERT_EQ(got.size(), c.expected.size()) << c.name;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].cell, c.expected[i].cell) << c.name << " #" << i;
      EXPECT_DOUBLE_EQ(got[i].x, c.expected[i].x) << c.name << " #" << i;
      EXPECT_DOUBLE_EQ(got[i].y, c.expected[i].y) << c.name << " #" << i;
      EXPECT_DOUBLE_EQ(got[i].scale, c.expected[i].scale) << c.name << " #" << i;
    }
  }
}

// The draw log as "Tint r g b", "Filter m" and "Glyph cell" lines.
std::vector<std::string> StateAndGlyphs(int handleBase) {
  // Reading the log also clears it, so each call after a draw sees only that draw's calls. The
  // loops below rely on this instead of clearing.
  std::vector<std::string> out;
  for (const RecordedCall& c : HeadlessDrawLog()) {
    if (c.op == "SetDrawTint")
      out.push_back("Tint " + std::to_string(int(c.a)) + " " + std::to_string(int(c.b)) + " " +
                    std::to_string(int(c.c)));
    else if (c.op == "SetTextureFilter")
      out.push_back("Filter " + std::to_string(int(c.a)));
    else if (c.op == "DrawImageRotatedScaled")
      out.push_back("Glyph " + std::to_string(c.handle - handleBase));
  }
  HeadlessClearLogs();
  return out;
}

TEST_F(BitmapFontTest, HighlightTintsOnlyItsBytesAndIsUndone) {
  using Lines = std::vector<std::string>;
  // Bytes 4..7 cover う (4–5) and え (6–7). Each of them is tinted and reset on its own, not once
  // for the span.
  DrawFontText("あいうえお", 0, 4, 7, 0, 0, 100);
  EXPECT_EQ(StateAndGlyphs(kLargeHandleBase),
            (Lines{"Glyph 0", "Glyph 1", "Tint 255 64 64", "Glyph 2", "Tint 255 255 255",
                   "Tint 255 64 64", "Glyph 3", "Tint 255 255 255", "Glyph 4"}));
  // A negative end turns the highlight off. In 9..20 no glyph of the ten-byte text starts inside
  // the range, so nothing is tinted.
  for (auto [from, to] : {std::pair{-1, 7}, std::pair{0, -1}, std::pair{9, 20}}) {
    DrawFontText("あいうえお", 0, from, to, 0, 0, 100);
    for (const std::string& line : StateAndGlyphs(kLargeHandleBase))
      EXPECT_EQ(line.rfind("Tint", 0), std::string::npos) << from << ".." << to;
  }
}

TEST_F(BitmapFontTest, SmoothingOnlyForEnlargedTextThatAllowsIt) {
  using Lines = std::vector<std::string>;
  struct Case {
    int filterMode;
    double size;
    Lines expected;
  };
  // Smoothing is switched on and back off only when the mode is 1 and the size is at least 150.
  // Mode 2 gets none even at 300.
  const Case cases[] = {
      {1, 150, {"Filter 1", "Glyph 0", "Filter 0"}},
      {1, 149, {"Glyph 0"}},
      {0, 150, {"Glyph 0"}},
      {2, 300, {"Glyph 0"}},
  };
  for (const Case& c : cases) {
    DrawFontText("あ", c.filterMode, -1, -1, 0, 0, c.size);
    EXPECT_EQ(StateAndGlyphs(kLargeHandleBase), c.expected) << c.filterMode << " " << c.size;
  }
}

TEST_F(BitmapFontTest, MiniTintFollowsColourModeAndIsUndone) {
  using Lines = std::vector<std::string>;
  struct Case {
    int mode;
    const char* tint;
  };
  // Mode 1 is grey and 2 is red. Mode 0 and the unlisted 7 both fall to the dark tint.
  for (const Case& c : {Case{1, "Tint 100 100 100"}, Case{2, "Tint 255 0 0"}, Case{0, "Tint 20 20 20"},
                        Case{7, "Tint 20 20 20"}}) {
    DrawMiniFontText("あ　い", c.mode, 0, 0);
    // Each glyph is tinted and then reset to white. The full-width space draws no glyph and sets
    // no tint, and い is drawn from the mini sheet's cell 36.
    EXPECT_EQ(StateAndGlyphs(kMiniHandleBase),
              (Lines{c.tint, "Glyph 0", "Tint 255 255 255", c.tint, "Glyph 36", "Tint 255 255 255"}))
        << c.mode;
  }
}

}  // namespace
