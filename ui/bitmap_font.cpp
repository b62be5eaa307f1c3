#include "ui/bitmap_font.h"

#include <cmath>

#include "platform/platform.h"

BitmapFont g_bitmapFont;

// "～" is the double-byte code 81 60 and "－" is 81 7C.
const char* const kLargeGlyphRows[kLargeGlyphRowCount] = {
    "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ",  // 0-29
    "まみむめもや璽ゆ繭よらりるれろわゐをゑんぁぃぅぇぉゃゅょっ、",  // 30-59
    "。！？ー～がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ",  // 60-89
    "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホ",  // 90-119
    "マミムメモヤ謄ユ墾ヨラリルレロワイヲエンァィゥェォャュョッガ",  // 120-149
    "ギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポＡＢＣＤＥＦ",  // 150-179
    "ＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ↑↓→←「」・♪【】",  // 180-209
    "０１２３４５６７８９ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔ",  // 210-239
    "ｕｖｗｘｙｚ＋×÷－時計人間逆今日城芋煮会食前大魔王建設（株",  // 240-269
    "）代表取締役社長兼悪本蔵呼何用国来名一顔立気言所手部下相新卒",  // 270-299
    "残念知敵攻撃正面右押思教ヴ中後築士開発無特許出願砲入報告宝者",  // 300-329
    "全強感方向分確南東山頂上赤聞先町旅助酬損害賠償高値売楽金物企",  // 330-359
    "調隊落村対策度行貴重品選動見応小田酒死変事話移転場借課意外青",  // 360-389
    "礼切目帰奴泣逃汚挽回地味似番以北屋敷塔口身骨万円病院連生子仮",  // 390-419
    "眠草通頭左猛獣勝殺怖女体精神的苦痛寝私美丈夫元命趣露拒否仲操",  // 420-449
    "作交職初就祝択望石決仙術空西砂漠迷次承認書類禁止語尾法盗世脱",  // 450-479
    "古力家想党恥土駄馬主合学実海遺跡水色電干ゎ天才程式同位角最底",  // 480-509
    "穴配管工当砦根性休谷斎負麦粉竹梅松戦秘加反々歌栃木県駅列車税",  // 510-539
    "乗構運光団画百線獄殿能師千里眼血巫牢黒暗箱酢飯像数男義展闇更",  // 540-569
    "務真始末充洞白困難愚階幹不良理由可労毒失偉帝史業着共喜笑億買",  // 570-599
    "守友達野観怒限機歯悔化店復勘刑内働床焼絶流宿効果父火暴両銭湯",  // 600-629
    "市炭鉱為速台足息固矢付斬制鉄打近＄．’造",  // 630-649
};

// Agrees with the large sheet on cells 0-249 except 36, 38, 126, 128 and 206.
const char* const kMiniGlyphRows[kMiniGlyphRowCount] = {
    "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ",  // 0-29
    "まみむめもやいゆえよらりるれろわゐをゑんぁぃぅぇぉゃゅょっ、",  // 30-59
    "。！？ー～がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ",  // 60-89
    "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホ",  // 90-119
    "マミムメモヤイユエヨラリルレロワイヲエンァィゥェォャュョッガ",  // 120-149
    "ギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポＡＢＣＤＥＦ",  // 150-179
    "ＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ↑↓→←「」☆♪【】",  // 180-209
    "０１２３４５６７８９ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔ",  // 210-239
    "ｕｖｗｘｙｚ＋×÷－＄雪平死村美・中谷斎悪造加東一王国山屋敷",  // 240-269
    "炭鉱砂漠海遺跡町竹砦栃木県日光市小大時計塔神殿新卒何常連田密",  // 270-299
    "漁人酒呑童子得川安民（円）砲戦車止鉄社員倍当絶好調校長味方全",  // 300-329
    "回復金寿司麦茶闘不能最強奇者無敵退魔鋼伝説白灰黒漆闇椿鉢巻壺",  // 330-359
    "噌根性骨董品重菫高受移動攻撃上下左右見置頭突降参忍切打押運率",  // 360-389
    "数決火力位選次変量法千両箱草家匹使買売持値状態異％増必要毒気",  // 390-419
    "虚弱城．’対象○宇都宮線太麺細更配択分再開＾￥＠＊＜＞＿",  // 420-447
};

namespace {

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
    if (cell < 0) continue;
    const int bi = static_cast<int>(i);
    f.byteIndex = bi;
    f.highlightOn = highlightStart != -1 && highlightEnd != -1 && highlightStart <= bi &&
                    bi <= highlightEnd;
    f.drawScale = sizePercent / 100;
    f.smoothFilter = f.drawScale >= 1.5 && filterMode == 1;
    if (f.smoothFilter) SetTextureFilter(1);
    if (f.highlightOn) SetDrawTint(255, 64, 64);
    const int handle = f.largeGlyphHandles[cell < kLargeGlyphCells ? cell : 206];
    const double cx = std::floor(x + h / 2 + bi * h * 0.525);
    const double cy = std::floor(y + h / 2);
    DrawImageRotatedScaled(static_cast<float>(cx), static_cast<float>(cy), f.drawScale, 0,
                           handle, 1, 0);
    if (f.highlightOn) SetDrawTint(255, 255, 255);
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
    const double cx = std::floor(x + 4 + bi * 9 * 0.8);
    const double cy = std::floor(y + 6.3);
    DrawImageRotatedScaled(static_cast<float>(cx), static_cast<float>(cy), 1.0, 0, handle, 1, 0);
    SetDrawTint(255, 255, 255);
  }
}
