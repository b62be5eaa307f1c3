/*
 * Maps code page 932 characters to glyph-sheet cells and draws text with them. BuildGlyphMaps must
 * run before either drawer, since an empty map makes every lookup miss and nothing is drawn. Both
 * drawers step two bytes at a time, skip characters without a cell, and leave g_bitmapFont's draw
 * state set for the last glyph drawn.
 */
#include "ui/bitmap_font.h"

#include <cmath>

#include "platform/platform.h"
#include "ui/glyph_order.h"

BitmapFont g_bitmapFont;

namespace {

// Pair i/2 of row r goes to cell r*30 + i/2: the third character of row 1 is cell 32. A trailing
// odd byte is ignored.
void FillGlyphMap(GlyphMap& map, const char* const* rows, int rowCount) {
  for (int r = 0; r < rowCount; ++r) {
    const std::string row = rows[r];
    for (size_t i = 0; i + 1 < row.size(); i += 2)
      map[row.substr(i, 2)] = r * kGlyphColumns + static_cast<int>(i / 2);
  }
}

// The character at byte i: always two bytes, lead byte or not; empty when only
// one byte is left.
std::string CharacterAt(const std::string& text, size_t i) {
  return i + 1 < text.size() ? text.substr(i, 2) : std::string();
}

// The cell to draw for a character, or -1 when it stays blank.
int LookUpGlyph(const GlyphMap& map, const std::string& c) {
  if (c.empty() || c == "　") return -1;
  auto it = map.find(c);
  return it == map.end() ? -1 : it->second;
}

}  // namespace

void BuildGlyphMaps() {
  FillGlyphMap(g_bitmapFont.largeGlyphs, kLargeGlyphRows, kLargeGlyphRowCount);
  FillGlyphMap(g_bitmapFont.miniGlyphs, kMiniGlyphRows, kMiniGlyphRowCount);
}

void DrawFontText(std::string text, int filterMode, int highlightStart, int highlightEnd,
                  double x, double y, double sizePercent) {
  BitmapFont& f = g_bitmapFont;
  const double h = sizePercent * 20 / 100;
  for (size_t i = 0; i < text.size(); i += 2) {
    f.currentChar = CharacterAt(text, i);
    const int cell = LookUpGlyph(f.largeGlyphs, f.currentChar);
    // A skipped character still takes its place, because the position comes from the byte index.
    if (cell < 0) continue;
    const int bi = static_cast<int>(i);
    f.byteIndex = bi;
    // The highlight test uses the lead byte's index, with both ends inclusive.
    f.highlightOn = highlightStart != -1 && highlightEnd != -1 && highlightStart <= bi &&
                    bi <= highlightEnd;
    f.drawScale = sizePercent / 100;
    f.smoothFilter = f.drawScale >= 1.5 && filterMode == 1;
    if (f.smoothFilter) SetTextureFilter(1);
    if (f.highlightOn) SetDrawTint(255, 64, 64);
    // A cell past the handle array falls back to handle 206.
    const int handle = f.largeGlyphHandles[cell < kLargeGlyphCells ? cell : 206];
    // This is the centre of the square. Each byte steps h*0.525, so characters are h*1.05 apart:
    // 21 pixels at 100 %.
    const double cx = std::floor(x + h / 2 + bi * h * 0.525);
    const double cy = std::floor(y + h / 2);
    DrawImageRotatedScaled(static_cast<float>(cx), static_cast<float>(cy), f.drawScale, 0,
                           handle, 1, 0);
    if (f.highlightOn) SetDrawTint(255, 255, 255);
    // The filter and tint are reset after each glyph, so they never carry over to other drawing.
    if (f.smoothFilter) SetTextureFilter(0);
  }
}

void DrawMiniFontText(std::string text, int colourMode, double x, double y) {
  BitmapFont& f = g_bitmapFont;
  for (size_t i = 0; i < text.size(); i += 2) {
    f.currentChar = CharacterAt(text, i);
    const int cell = LookUpGlyph(f.miniGlyphs, f.currentChar);
    if (cell < 0) continue;
    const int bi = static_cast<int>(i);
    f.byteIndex = bi;
    if (colourMode == 1)
      SetDrawTint(100, 100, 100);
    else if (colourMode == 2)
      SetDrawTint(255, 0, 0);
    else
      SetDrawTint(20, 20, 20);
    const int handle = f.miniGlyphHandles[cell < kMiniGlyphCells ? cell : 256];
    // Each byte steps 7.2 pixels, giving 14.4 per character; (x+4, y+6.3) is the centre of the
    // first glyph.
    const double cx = std::floor(x + 4 + bi * 9 * 0.8);
    const double cy = std::floor(y + 6.3);
    DrawImageRotatedScaled(static_cast<float>(cx), static_cast<float>(cy), 1.0, 0, handle, 1, 0);
    SetDrawTint(255, 255, 255);
  }
}
