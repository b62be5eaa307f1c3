// The two bitmap fonts (large and mini) and text drawing. Texts are code page
// 932 byte strings walked two bytes at a time: every drawable character is a
// double-byte one, and a cell of a glyph sheet holds one character.
#pragma once
#include <map>
#include <string>

// Character (its 2-byte code page 932 sequence) to cell number of a sheet.
using GlyphMap = std::map<std::string, int>;

enum {
  kLargeGlyphCells = 660,  // ./gazo/文字.png: 30 x 22 cells of 36 x 32
  kMiniGlyphCells = 450,   // ./gazo/文字ミニ.png: 30 x 15 cells of 16 x 16
  kGlyphColumns = 30,
  kLargeGlyphRowCount = 22,
  kMiniGlyphRowCount = 15,
};

struct BitmapFont {
  GlyphMap largeGlyphs;
  GlyphMap miniGlyphs;
  int largeGlyphHandles[kLargeGlyphCells] = {};  // filled by the image loader
  int miniGlyphHandles[kMiniGlyphCells] = {};
  // Draw state of the glyph being drawn; meaningful only during one drawer call.
  std::string currentChar;
  double drawScale = 0;
  unsigned char smoothFilter = 0;
  int byteIndex = 0;
  unsigned char highlightOn = 0;
};

extern BitmapFont g_bitmapFont;

// The characters of each sheet row are in ui/glyph_order.h.

// Fills both glyph maps from the row tables. A character listed twice keeps
// its last (highest) cell.
void BuildGlyphMaps();

// Large font. (x, y) is the top-left corner of the first character's square of
// side sizePercent x 20 / 100; characters are 1.05 of that side apart. Filter
// mode 1 smooths glyphs enlarged to 150 % or more. The highlight is the byte
// range [highlightStart, highlightEnd] in red; -1 in either means none.
void DrawFontText(std::string text, int filterMode, int highlightStart, int highlightEnd,
                  double x, double y, double sizePercent);

// Mini font, 14.4 pixels per character. Colour mode 1 grey, 2 red, else near black.
void DrawMiniFontText(std::string text, int colourMode, double x, double y);
