// The two bitmap-font sheets, rendered from a Japanese TrueType font. The game
// finds a character's glyph by its cell, so each character goes to exactly the
// cell the game's glyph order gives it. Glyphs are white, so the game's draw
// tint gives them their colour; the large font also gets a dark rim so it
// reads on any picture.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/sheet_manifest.h"
#include "tools/canvas.h"
#include "tools/gen_fonts.h"
#include "tools/png_encode.h"
#include "tools/sample_data.h"
#include "ui/glyph_order.h"

namespace {

// Describes one font sheet to render: the rows of characters in glyph order, the grid and cell
// size the sheet is cut into, the em size the glyphs are rendered at, and whether each glyph gets
// a dark rim.
struct FontSheetSpec {
  const char* file;
  const char* const* glyphRows;
  int rowCount;
  int columns, rows, cellWidth, cellHeight;
  int pixelSize;  // em size of the rendered glyphs
  bool outlined;
};

// The large font is drawn 21 pixels apart at size 100 and the mini font 14.4,
// hence the em sizes.
// The file and grid come from the game's sheet manifest.
constexpr FontSheetSpec Spec(Sheet sheet, const char* const* glyphRows, int rowCount, int pixelSize,
                             bool outlined) {
  // Only the file name and the grid come from the manifest; the glyph table, em size and rim flag
  // are supplied by the caller.
  const SheetManifestRow& m = SheetInfo(sheet);
  return {m.file, glyphRows, rowCount, m.columns, m.rows, m.cellWidth, m.cellHeight, pixelSize,
          outlined};
}

// The large font is rendered at 20 pixels with a rim and the mini font at 14 pixels without one;
// each entry becomes one output job in AddFontJobs.
const FontSheetSpec kFontSheets[] = {
    Spec(Sheet::FontLarge, kLargeGlyphRows, kLargeGlyphRowCount, 20, true),
    Spec(Sheet::FontMini, kMiniGlyphRows, kMiniGlyphRowCount, 14, false),
};

// Code points of a UTF-8 string (the tables hold only valid UTF-8).
std::vector<char32_t> DecodeUtf8(const char* text) {
  // The lead byte gives the payload bits and how many continuation bytes follow. For example, C3
  // A9 gives 0x03 from the lead, then (0x03 << 6) | 0x29 = 0xE9.
  std::vector<char32_t> out;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (*p) {
    char32_t cp = 0;
    int extra = 0;
    if (*p < 0x80) cp = *p;
    else if ((*p & 0xE0) == 0xC0) { cp = *p & 0x1F; extra = 1; }
    else if ((*p & 0xF0) == 0xE0) { cp = *p & 0x0F; extra = 2; }
    else { cp = *p & 0x07; extra = 3; }
    ++p;
    // The loop stops at the first byte that is not a continuation byte, including the terminating
    // NUL, so a cut-short sequence never reads past the string's end.
    for (int i = 0; i < extra && (*p & 0xC0) == 0x80; ++i, ++p) cp = (cp << 6) | (*p & 0x3F);
    out.push_back(cp);
  }
  return out;
}

class FreeTypeFace {
 public:
  // The library is opened before the face; if the face fails, the library is released here,
  // because the destructor does not run for an object whose constructor threw.
  FreeTypeFace(const std::string& path, int pixelSize) {
    if (FT_Init_FreeType(&library_)) throw std::runtime_error("FreeType does not start");
    if (FT_New_Face(library_, path.c_str(), 0, &face_)) {
      FT_Done_FreeType(library_);
      throw std::runtime_error("cannot open font " + path);
    }
    // A width of 0 tells FreeType to use the same value as the height.
    FT_Set_Pixel_Sizes(face_, 0, pixelSize);
  }
  ~FreeTypeFace() {
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
  }
  // Copying is deleted because two owners would each release the same library and face handles.
  FreeTypeFace(const FreeTypeFace&) = delete;
  FreeTypeFace& operator=(const FreeTypeFace&) = delete;
  FT_Face face() const { return face_; }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

// Renders one character into an 8-bit coverage map of the cell, with the em
// box centred in the cell and the glyph on the font's baseline.
void RenderGlyph(FT_Face face, char32_t cp, int pixelSize, int cellW, int cellH,
                 std::vector<uint8_t>& coverage) {
  // The map is cleared first, so a missing or failed glyph leaves the cell empty rather than
  // showing the previous character.
  std::fill(coverage.begin(), coverage.end(), 0);
  if (FT_Get_Char_Index(face, cp) == 0) {
    // The font's "missing" box would pass for a glyph: leave the cell empty
    // and say so.
    std::fprintf(stderr, "sample_data_gen: the font has no glyph for U+%04X\n", static_cast<unsigned>(cp));
    return;
  }
  // A load failure also leaves the cell empty, but without a message.
  if (FT_Load_Char(face, cp, FT_LOAD_RENDER)) return;
  const FT_GlyphSlot g = face->glyph;
  // This is the share of the font's full height that lies above the baseline. For example,
  // ascender 880 and descender -120 give 0.88; with pixelSize 20 and a cell 24 high, emTop is 2
  // and the baseline is 2 + 18 = 20.
  const double ascentShare =
      static_cast<double>(face->ascender) / (face->ascender - face->descender);
  const int emLeft = (cellW - pixelSize) / 2, emTop = (cellH - pixelSize) / 2;
  const int baseline = emTop + static_cast<int>(pixelSize * ascentShare + 0.5);
  // The advance is in 26.6 fixed point, so shifting right by 6 gives whole pixels.
  const int advance = static_cast<int>(g->advance.x >> 6);
  // The em's spare width beyond the advance is split on both sides, so a narrow glyph sits in the
  // middle of its em box instead of at its left edge.
  const int left = emLeft + (pixelSize - advance) / 2 + g->bitmap_left;
  const int top = baseline - g->bitmap_top;
  for (unsigned row = 0; row < g->bitmap.rows; ++row)
    for (unsigned col = 0; col < g->bitmap.width; ++col) {
      const int x = left + static_cast<int>(col), y = top + static_cast<int>(row);
      // Any ink that falls outside the cell is dropped, so it cannot spill into a neighbour.
      if (x < 0 || y < 0 || x >= cellW || y >= cellH) continue;
      coverage[y * cellW + x] = g->bitmap.buffer[row * g->bitmap.pitch + col];
    }
}

std::vector<uint8_t> MakeFontSheet(const FontSheetSpec& s, const std::string& fontPath) {
  FreeTypeFace font(fontPath, s.pixelSize);
  Canvas canvas(s.columns * s.cellWidth, s.rows * s.cellHeight);
  std::vector<uint8_t> coverage(static_cast<size_t>(s.cellWidth) * s.cellHeight);
  // The cell counter carries on across table rows and is placed row-major over the sheet's
  // columns, so a break in the table need not match a row of the sheet.
  int cell = 0;
  for (int r = 0; r < s.rowCount; ++r) {
    for (char32_t cp : DecodeUtf8(s.glyphRows[r])) {
      RenderGlyph(font.face(), cp, s.pixelSize, s.cellWidth, s.cellHeight, coverage);
      const int cx = (cell % s.columns) * s.cellWidth, cy = (cell / s.columns) * s.cellHeight;
      for (int y = 0; y < s.cellHeight; ++y)
        for (int x = 0; x < s.cellWidth; ++x) {
          const int glyph = coverage[y * s.cellWidth + x];
          // The rim is the highest glyph coverage in the pixel's 3x3 neighbourhood, which thickens
          // the ink by one pixel on every side.
          int rim = 0;
          if (s.outlined)
            for (int dy = -1; dy <= 1; ++dy)
              for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < s.cellWidth && ny < s.cellHeight)
                  rim = std::max<int>(rim, coverage[ny * s.cellWidth + nx]);
              }
          // White glyph over its black rim.
          const int alpha = glyph + rim * (255 - glyph) / 255;
          // Pixels with no coverage are not written at all.
          if (alpha == 0) continue;
          uint8_t* p = canvas.At(cx + x, cy + y);
          const auto white = static_cast<uint8_t>(glyph * 255 / alpha);
          p[0] = p[1] = p[2] = white;
          p[3] = static_cast<uint8_t>(alpha);
        }
      ++cell;
    }
  }
  return EncodePng(canvas);
}

}  // namespace

// ---- Text in pictures ----

struct LabelFont::Face {
  Face(const std::string& path) : font(path, 12) {}
  FreeTypeFace font;
  int size = 12;
};

namespace {

// Coverage of a whole text on its baseline, and the box round its ink.
struct TextMask {
  // The ink box starts out empty, with right and bottom at -1; callers test right < 0 for a text
  // that has no ink.
  int width = 0, height = 0;
  std::vector<uint8_t> coverage;
  int left = 0, top = 0, right = -1, bottom = -1;  // ink box, inclusive
};

TextMask RenderText(FT_Face face, const std::string& utf8, int pixelSize) {
  const std::vector<char32_t> text = DecodeUtf8(utf8.c_str());
  TextMask m;
  // The mask is one em wide per character plus one em of margin on each side, and three ems high.
  // The baseline sits at two ems and the pen starts one em in, so glyph overhangs are seldom
  // clipped.
  m.width = pixelSize * (static_cast<int>(text.size()) + 2);
  m.height = pixelSize * 3;
  m.coverage.assign(static_cast<size_t>(m.width) * m.height, 0);
  const int baseline = pixelSize * 2;
  int pen = pixelSize;
  for (char32_t cp : text) {
    // A character with no glyph, or one that fails to load, is skipped without advancing the pen.
    if (FT_Get_Char_Index(face, cp) == 0 || FT_Load_Char(face, cp, FT_LOAD_RENDER)) continue;
    const FT_GlyphSlot g = face->glyph;
    for (unsigned row = 0; row < g->bitmap.rows; ++row)
      for (unsigned col = 0; col < g->bitmap.width; ++col) {
        const int x = pen + g->bitmap_left + static_cast<int>(col);
        const int y = baseline - g->bitmap_top + static_cast<int>(row);
        if (x < 0 || y < 0 || x >= m.width || y >= m.height) continue;
        uint8_t& cell = m.coverage[static_cast<size_t>(y) * m.width + x];
        // Taking the larger value lets overlapping glyphs merge instead of the later one
        // overwriting the earlier.
        cell = std::max(cell, g->bitmap.buffer[row * g->bitmap.pitch + col]);
      }
    pen += static_cast<int>(g->advance.x >> 6);
  }
  // The minima start at the far edges so that the first inked pixel sets all four sides of the
  // box.
  m.left = m.width;
  m.top = m.height;
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x)
      if (m.coverage[static_cast<size_t>(y) * m.width + x] > 0) {
        m.left = std::min(m.left, x), m.right = std::max(m.right, x);
        m.top = std::min(m.top, y), m.bottom = std::max(m.bottom, y);
      }
  return m;
}

}  // namespace

LabelFont::LabelFont(const std::string& path) : face_(std::make_unique<Face>(path)) {}
LabelFont::~LabelFont() = default;

int LabelFont::InkWidth(const std::string& utf8, int pixelSize) {
  // The pixel size is state of the shared face, so it must be set before each render; a later call
  // at another size changes it again.
  FT_Set_Pixel_Sizes(face_->font.face(), 0, pixelSize);
  const TextMask m = RenderText(face_->font.face(), utf8, pixelSize);
  // For example, ink in columns 5 through 14 gives a width of 10.
  return m.right < 0 ? 0 : m.right - m.left + 1;
}

int LabelFont::InkHeight(const std::string& utf8, int pixelSize) {
  FT_Set_Pixel_Sizes(face_->font.face(), 0, pixelSize);
  const TextMask m = RenderText(face_->font.face(), utf8, pixelSize);
  return m.bottom < 0 ? 0 : m.bottom - m.top + 1;
}

void LabelFont::DrawCentred(Canvas& canvas, double cx, double cy, const std::string& utf8,
                            const TextStyle& style) {
  FT_Set_Pixel_Sizes(face_->font.face(), 0, style.pixelSize);
  TextMask m = RenderText(face_->font.face(), utf8, style.pixelSize);
  // A text with no ink draws nothing.
  if (m.right < 0) return;
  auto at = [&m](int x, int y) -> int {
    return x < 0 || y < 0 || x >= m.width || y >= m.height ? 0 : m.coverage[static_cast<size_t>(y) * m.width + x];
  };
  // Each pixel takes the larger of its own coverage and its left neighbour's, which widens every
  // stroke by one pixel to the right; the box's right edge grows to match.
  if (style.bold) {
    std::vector<uint8_t> wider = m.coverage;
    for (int y = 0; y < m.height; ++y)
      for (int x = 1; x < m.width; ++x)
        wider[static_cast<size_t>(y) * m.width + x] = static_cast<uint8_t>(std::max(at(x, y), at(x - 1, y)));
    m.coverage.swap(wider);
    m.right += 1;
  }
  const int boxW = m.right - m.left + 1, boxH = m.bottom - m.top + 1;
  // The offset maps mask coordinates so that the ink box's centre lands on cx. For example, cx 50,
  // boxW 10 and m.left 12 give lround(45) - 12 = 33, so mask column 12 lands at x 45.
  const int ox = static_cast<int>(std::lround(cx - boxW / 2.0)) - m.left;
  const int oy = static_cast<int>(std::lround(cy - boxH / 2.0)) - m.top;
  auto blend = [&canvas](int x, int y, Rgba colour, int coverage) {
    if (coverage <= 0) return;
    // The colour's own alpha is scaled by the coverage, so half coverage of an opaque colour
    // blends at alpha 127.
    BlendPixel(canvas, x, y, WithAlpha(colour, static_cast<uint8_t>(colour.a * coverage / 255)));
  };
  // The rim is blended first, over a box one pixel larger than the ink on every side, using the
  // 3x3 maximum; the ink is then blended on top of it.
  if (style.rim.a > 0)
    for (int y = m.top - 1; y <= m.bottom + 1; ++y)
      for (int x = m.left - 1; x <= m.right + 1; ++x) {
        int rim = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) rim = std::max(rim, at(x + dx, y + dy));
        blend(ox + x, oy + y, style.rim, rim);
      }
  for (int y = m.top; y <= m.bottom; ++y)
    for (int x = m.left; x <= m.right; ++x) blend(ox + x, oy + y, style.ink, at(x, y));
}

// Returns the first listed path that exists, or an empty string if none does.
std::string FindJapaneseFont() {
  static const char* const kCandidates[] = {
      "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
      "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf",
  };
  for (const char* path : kCandidates)
    if (std::filesystem::exists(path)) return path;
  return "";
}

// Each sheet's lambda holds a reference into kFontSheets, which lasts for the whole program, and
// its own copy of the font path. The job's weight is the sheet's pixel count times eight.
void AddFontJobs(std::vector<OutputJob>& jobs, const std::string& fontPath) {
  for (const FontSheetSpec& s : kFontSheets) {
    const double pixels = static_cast<double>(s.columns) * s.cellWidth * s.rows * s.cellHeight;
    // Rendering costs far more per pixel than painting a sheet.
    jobs.push_back({std::string("gazo/") + s.file, pixels * 8,
                    [&s, fontPath] { return MakeFontSheet(s, fontPath); }});
  }
}
