// The two bitmap-font sheets, rendered from a Japanese TrueType font. The game
// finds a character's glyph by its cell, so each character goes to exactly the
// cell the game's glyph order gives it. Glyphs are white, so the game's draw
// tint gives them their colour; the large font also gets a dark rim so it
// reads on any picture.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/canvas.h"
#include "tools/png_encode.h"
#include "tools/sample_data.h"

namespace {

// Glyph order of the large sheet (文字.png): one string a row of 30 cells.
// Cells 650..659 hold no character.
const char* const kLargeGlyphRows[] = {
    "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ",  // cells 0-29
    "まみむめもや璽ゆ繭よらりるれろわゐをゑんぁぃぅぇぉゃゅょっ、",  // cells 30-59
    "。！？ー～がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ",  // cells 60-89
    "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホ",  // cells 90-119
    "マミムメモヤ謄ユ墾ヨラリルレロワイヲエンァィゥェォャュョッガ",  // cells 120-149
    "ギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポＡＢＣＤＥＦ",  // cells 150-179
    "ＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ↑↓→←「」・♪【】",  // cells 180-209
    "０１２３４５６７８９ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔ",  // cells 210-239
    "ｕｖｗｘｙｚ＋×÷－時計人間逆今日城芋煮会食前大魔王建設（株",  // cells 240-269
    "）代表取締役社長兼悪本蔵呼何用国来名一顔立気言所手部下相新卒",  // cells 270-299
    "残念知敵攻撃正面右押思教ヴ中後築士開発無特許出願砲入報告宝者",  // cells 300-329
    "全強感方向分確南東山頂上赤聞先町旅助酬損害賠償高値売楽金物企",  // cells 330-359
    "調隊落村対策度行貴重品選動見応小田酒死変事話移転場借課意外青",  // cells 360-389
    "礼切目帰奴泣逃汚挽回地味似番以北屋敷塔口身骨万円病院連生子仮",  // cells 390-419
    "眠草通頭左猛獣勝殺怖女体精神的苦痛寝私美丈夫元命趣露拒否仲操",  // cells 420-449
    "作交職初就祝択望石決仙術空西砂漠迷次承認書類禁止語尾法盗世脱",  // cells 450-479
    "古力家想党恥土駄馬主合学実海遺跡水色電干ゎ天才程式同位角最底",  // cells 480-509
    "穴配管工当砦根性休谷斎負麦粉竹梅松戦秘加反々歌栃木県駅列車税",  // cells 510-539
    "乗構運光団画百線獄殿能師千里眼血巫牢黒暗箱酢飯像数男義展闇更",  // cells 540-569
    "務真始末充洞白困難愚階幹不良理由可労毒失偉帝史業着共喜笑億買",  // cells 570-599
    "守友達野観怒限機歯悔化店復勘刑内働床焼絶流宿効果父火暴両銭湯",  // cells 600-629
    "市炭鉱為速台足息固矢付斬制鉄打近＄．’造",  // cells 630-649
};

// Glyph order of the mini sheet (文字ミニ.png); cells 448 and 449 hold none.
const char* const kMiniGlyphRows[] = {
    "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ",  // cells 0-29
    "まみむめもやいゆえよらりるれろわゐをゑんぁぃぅぇぉゃゅょっ、",  // cells 30-59
    "。！？ー～がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ",  // cells 60-89
    "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホ",  // cells 90-119
    "マミムメモヤイユエヨラリルレロワイヲエンァィゥェォャュョッガ",  // cells 120-149
    "ギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポＡＢＣＤＥＦ",  // cells 150-179
    "ＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ↑↓→←「」☆♪【】",  // cells 180-209
    "０１２３４５６７８９ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔ",  // cells 210-239
    "ｕｖｗｘｙｚ＋×÷－＄雪平死村美・中谷斎悪造加東一王国山屋敷",  // cells 240-269
    "炭鉱砂漠海遺跡町竹砦栃木県日光市小大時計塔神殿新卒何常連田密",  // cells 270-299
    "漁人酒呑童子得川安民（円）砲戦車止鉄社員倍当絶好調校長味方全",  // cells 300-329
    "回復金寿司麦茶闘不能最強奇者無敵退魔鋼伝説白灰黒漆闇椿鉢巻壺",  // cells 330-359
    "噌根性骨董品重菫高受移動攻撃上下左右見置頭突降参忍切打押運率",  // cells 360-389
    "数決火力位選次変量法千両箱草家匹使買売持値状態異％増必要毒気",  // cells 390-419
    "虚弱城．’対象○宇都宮線太麺細更配択分再開＾￥＠＊＜＞＿",  // cells 420-447
};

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
const FontSheetSpec kFontSheets[] = {
    {"文字.png", kLargeGlyphRows, static_cast<int>(std::size(kLargeGlyphRows)), 30, 22, 36, 32, 20, true},
    {"文字ミニ.png", kMiniGlyphRows, static_cast<int>(std::size(kMiniGlyphRows)), 30, 15, 16, 16, 14, false},
};

// Code points of a UTF-8 string (the tables hold only valid UTF-8).
std::vector<char32_t> DecodeUtf8(const char* text) {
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
    for (int i = 0; i < extra && (*p & 0xC0) == 0x80; ++i, ++p) cp = (cp << 6) | (*p & 0x3F);
    out.push_back(cp);
  }
  return out;
}

class FreeTypeFace {
 public:
  FreeTypeFace(const std::string& path, int pixelSize) {
    if (FT_Init_FreeType(&library_)) throw std::runtime_error("FreeType does not start");
    if (FT_New_Face(library_, path.c_str(), 0, &face_)) {
      FT_Done_FreeType(library_);
      throw std::runtime_error("cannot open font " + path);
    }
    FT_Set_Pixel_Sizes(face_, 0, pixelSize);
  }
  ~FreeTypeFace() {
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
  }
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
  std::fill(coverage.begin(), coverage.end(), 0);
  if (FT_Get_Char_Index(face, cp) == 0) {
    // The font's "missing" box would pass for a glyph: leave the cell empty
    // and say so.
    std::fprintf(stderr, "sample_data_gen: the font has no glyph for U+%04X\n", static_cast<unsigned>(cp));
    return;
  }
  if (FT_Load_Char(face, cp, FT_LOAD_RENDER)) return;
  const FT_GlyphSlot g = face->glyph;
  const double ascentShare =
      static_cast<double>(face->ascender) / (face->ascender - face->descender);
  const int emLeft = (cellW - pixelSize) / 2, emTop = (cellH - pixelSize) / 2;
  const int baseline = emTop + static_cast<int>(pixelSize * ascentShare + 0.5);
  const int advance = static_cast<int>(g->advance.x >> 6);
  const int left = emLeft + (pixelSize - advance) / 2 + g->bitmap_left;
  const int top = baseline - g->bitmap_top;
  for (unsigned row = 0; row < g->bitmap.rows; ++row)
    for (unsigned col = 0; col < g->bitmap.width; ++col) {
      const int x = left + static_cast<int>(col), y = top + static_cast<int>(row);
      if (x < 0 || y < 0 || x >= cellW || y >= cellH) continue;
      coverage[y * cellW + x] = g->bitmap.buffer[row * g->bitmap.pitch + col];
    }
}

std::vector<uint8_t> MakeFontSheet(const FontSheetSpec& s, const std::string& fontPath) {
  FreeTypeFace font(fontPath, s.pixelSize);
  Canvas canvas(s.columns * s.cellWidth, s.rows * s.cellHeight);
  std::vector<uint8_t> coverage(static_cast<size_t>(s.cellWidth) * s.cellHeight);
  int cell = 0;
  for (int r = 0; r < s.rowCount; ++r) {
    for (char32_t cp : DecodeUtf8(s.glyphRows[r])) {
      RenderGlyph(font.face(), cp, s.pixelSize, s.cellWidth, s.cellHeight, coverage);
      const int cx = (cell % s.columns) * s.cellWidth, cy = (cell / s.columns) * s.cellHeight;
      for (int y = 0; y < s.cellHeight; ++y)
        for (int x = 0; x < s.cellWidth; ++x) {
          const int glyph = coverage[y * s.cellWidth + x];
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

std::string FindJapaneseFont() {
  static const char* const kCandidates[] = {
      "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
      "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf",
  };
  for (const char* path : kCandidates)
    if (std::filesystem::exists(path)) return path;
  return "";
}

void AddFontJobs(std::vector<OutputJob>& jobs, const std::string& fontPath) {
  for (const FontSheetSpec& s : kFontSheets) {
    const double pixels = static_cast<double>(s.columns) * s.cellWidth * s.rows * s.cellHeight;
    // Rendering costs far more per pixel than painting a sheet.
    jobs.push_back({std::string("gazo/") + s.file, pixels * 8,
                    [&s, fontPath] { return MakeFontSheet(s, fontPath); }});
  }
}
