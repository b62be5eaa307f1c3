// The pause menu's displays that change nothing: the field-action cards
// beside the leader swap, a member's status, and the jewels.
#include <algorithm>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/master_access.h"
#include "core/party_table.h"
#include "core/sheet_draw.h"
#include "core/ui_messages.h"
#include "platform/platform.h"
#include "screens/pause_menu.h"
#include "ui/bitmap_font.h"

namespace {

enum { kDigitCell = 48, kNameText = 32 };
constexpr int kFaceCells[kPartySize] = {4, 6, 8, 10};

// One field-action card, shown for `member` once g_storyProgress reaches fromProgress. Any line
// entries that are not given are null pointers under aggregate initialisation, and the card stops
// drawing lines at the first null.
struct FieldActionPage {
  int member;
  int fromProgress;
  Sheet sheet;
  int picture;
  int icons[2];  // 小物 cells; 0 = none
  const char* titleJp;
  const char* titleEn;
  const char* linesJp[4];
  const char* linesEn[4];
};
// The panel scans these entries in array order and shows the first three that match, so each
// member's cards must stay in the order they should appear.
const FieldActionPage kPages[] = {
    {0, 0, Sheet::Vizov, 73, {240, 0}, "○ゴボウでなぐる", "○ＨｉｔＳｔｉｃｋ",
     {"・アクションボタンでゴボウをふるぞ！", "・ハコとかこわせるぞ！"},
     {"・Ｐｒｅｓｓ　Ａｃｔｉｏｎ　Ｂｕｔｔｏｎ！", "・Ｙｏｕ　ｃａｎ　ｂｒｅａｋ　ｂｏｘ！"}},
    {0, 120, Sheet::Vizov, 81, {241, 0}, "○ダッシュ", "○Ｒｕｎ",
     {"・アクションボタンではしりだすぞ！", "・上下左右ボタンでほうこうてんかん！",
      "・もう一回アクションボタンを押すと止まれるぞ！"},
     {"・Ｐｒｅｓｓ　ａｃｔｉｏｎ", "　ｂｕｔｔｏｎ　ａｎｄ", "　ｗｉｌｌ　ｓｔａｒｔ", "　ｒｕｎｎｉｎｇ．"}},
    {0, 360, Sheet::Vizov, 443, {242, 0}, "○サンダーぼうし", "○ＥｌｅｃＣａｐ",
     {"・かぶるだけで「でんき」がへいちゃらになるぞ！", "・アクションボタンを押しているあいだひかるぞ！",
      "・ボタン押しっぱなしで「じゅうでん」すれば", "　ボタンをはなしたあとでもしばらくひかるぞ！"},
     {"・Ｃｏｖｅｒｉｎｇ　ｉｔ　ｗｉｌｌ", "ｄｉｓａｂｌｅ　ｅｌｅｃｔｒｉｃ！",
      "・Ｐｒｅｓｓ　ａｃｔｉｏｎ　ｂｕｔｔｏｎ", "ａｎｄ　ｉｔ　ｗｉｌｌ　ｌｉｇｈｔ　ｕｐ．"}},
    {1, 0, Sheet::Onna, 77, {243, 0}, "○ナイフで切る", "○ＣｕｔＫｎｉｆｅ",
     {"・アクションボタンでナイフをふりまわすぞ！", "・キノコとか切れるぞ！"},
     {"・Ｐｒｅｓｓ　Ａｃｔｉｏｎ　Ｂｕｔｔｏｎ！", "・Ｙｏｕ　ｃａｎ　ｃｕｔ", "　ｍｕｓｈｒｏｏｍｓ、ｅｔｃ！"}},
    {1, 240, Sheet::Onna, 394, {243, 0}, "○かいてん切り", "○ＲｏｔａｒｙＣｕｔ",
     {"・くうちゅうでアクションボタンを押すと", "　かいてん切りをするぞ！", "・キノコとか切れるぞ！",
      "・フィールドアクションはナイフのままでいいぞ！"},
     {"・Ｐｒｅｓｓ　Ａｃｔｉｏｎ　Ｂｕｔｔｏｎ", "　ｉｎ　ｔｈｅ　ａｉｒ！", "・Ｙｏｕ　ｃａｎ　ｃｕｔ"}},
    {1, 620, Sheet::Onna, 33, {244, 0}, "○せんりがんのじゅつ", "○Ｃｌａｉｒｖｏｙａｎｃｅ",
     {"・じゅつをえらぶだけでこうかがあるぞ！", "・見えないものが見えるようになるぞ！",
      "・敵からのせんせい攻撃をうけなくなるぞ！", "・じゅつ中はナイフ使えないぞ！"},
     {"・Ｊｕｓｔ　ｃｈｏｏｓｅ　ｉｔ　ａｎｄ", "　ｉｔ　ｗｉｌｌ　ｗｏｒｋ！", "・Ｙｏｕ　ｃａｎ　ｓｅｅ　ｔｈｅ",
      "　ｉｎｖｉｓｉｂｌｅ．"}},
    {2, 0, Sheet::MobEnemy2, 492, {245, 0}, "○パンチ", "○Ｐｕｎｃｈ",
     {"・アクションボタンでパンチをするぞ！", "・いしのハコとかこわせるぞ！"},
     {"・Ｐｒｅｓｓ　Ａｃｔｉｏｎ　Ｂｕｔｔｏｎ！", "・Ｙｏｕ　ｃａｎ　ｂｒｅａｋ　ｓｔｏｎｅｂｏｘ！"}},
    {2, 330, Sheet::MobEnemy2, 493, {245, 246}, "○プレスアタック", "○Ｐｒｅｓｓ",
     {"・くうちゅうでアクションボタンを押すと", "　プレスアタックをするぞ！", "・くいをうてるぞ！",
      "・フィールドアクションはどれでもいいぞ！"},
     {"・Ｐｒｅｓｓ　Ａｃｔｉｏｎ　Ｂｕｔｔｏｎ", "　ｉｎ　ｔｈｅ　ａｉｒ！", "・Ｙｏｕ　ｃａｎ　ｄｒｉｖｅ　ａ　ｓｔａｋｅ．"}},
    {2, 380, Sheet::MobEnemy2, 494, {246, 0}, "○たいあたり", "○Ｔａｃｋｌｅ",
     {"・アクションボタンでたいあたりをするぞ！", "・かたいハコとかこわせるぞ！",
      "・もう一回アクションボタンを押すとキャンセル！", "・２つまえのダンジョンの敵ならぶっとばせるぞ！"},
     {"・Ｐｒｅｓｓ　Ａｃｔｉｏｎ　Ｂｕｔｔｏｎ！", "・Ｙｏｕ　ｃａｎ　ｂｒｅａｋ　ｈａｒｄｂｏｘ！"}},
    {3, 0, Sheet::MobEnemy2, 495, {247, 0}, "○めんぼうでなぐる", "○ＨｉｔＲｏｌｌｉｎｇＰｉｎ",
     {"・アクションボタンでめんぼうをふりおろすぞ！", "・ハコとかこわせるぞ！"},
     {"・Ｐｒｅｓｓ　Ａｃｔｉｏｎ　Ｂｕｔｔｏｎ！", "・Ｙｏｕ　ｃａｎ　ｂｒｅａｋ　ｂｏｘ！"}},
    {3, 0, Sheet::MobEnemy2, 496, {248, 0}, "○ばくだんをなげる", "○Ｂｏｍｂ",
     {"・アクションボンタンでばくだんをなげるぞ！", "・ものに火をつけることができるぞ！"},
     {"・Ｐｒｅｓｓ　ａｃｔｉｏｎ　ｂｕｔｔｏｎ", "　ｔｏ　ｔｈｒｏｗ　ａ　ｂｏｍｂ！", "・Ｙｏｕ　ｃａｎ　ｌｉｇｈｔ　ａ　ｆｉｌｅ．"}},
    {3, 470, Sheet::MobEnemy2, 497, {249, 0}, "○たけたいほう", "○Ｃａｎｎｏｎ",
     {"・アクションボタンでたいほうの中にはいるぞ！", "・もう一回アクションボタンを押すとはっしゃ！",
      "　たかいところにのぼれるぞ！", "・ジャンプボタンでキャンセルできるぞ！"},
     {"・Ｐｒｅｓｓ　ａｃｔｉｏｎ　ｂｕｔｔｏｎ", "　ｔｏ　ｅｎｔｅｒ　ｔｈｅ　ｃａｎｎｏｎ！",
      "・Ｐｒｅｓｓ　ｔｈｅ　ｂｕｔｔｏｎ", "　ａｇａｉｎ　ｔｏ　ｆｉｒｅ！"}},
};

// Column y offsets by page count.
constexpr double kCardOffsets[3][3] = {{-50}, {-93, -7}, {-136, -50, 36}};

// A jewel's sprite, its place on the jewel screen, the story progress from which it appears, and
// whether it sparkles.
struct Jewel {
  Sheet sheet;
  int cell;
  double x, y;
  int fromProgress;
  bool sparkles;
};
constexpr Jewel kJewels[7] = {
    {Sheet::ObjectSmall, 256, 301, 98, 120, true},  {Sheet::ObjectSmall, 257, 381, 136, 240, true},
    {Sheet::MobEnemy2, 509, 403, 224, 330, false},  {Sheet::ObjectSmall, 258, 348, 294, 380, true},
    {Sheet::ObjectSmall, 259, 254, 294, 480, true}, {Sheet::ObjectSmall, 260, 200, 224, 620, true},
    {Sheet::ObjectSmall, 261, 221, 136, 730, true},
};

}  // namespace

// Level 99 and above shows a text instead of a number. Otherwise the experience still needed is
// never below 0. Example: at level 5 with ExpForLevel(6) = 200 and 150 exp, the result is "50".
std::string ExpToNextText(int level, int exp) {
  if (level + 1 >= 100) return "ＮＵＬＬ";
  return std::to_string(std::max(0, ExpForLevel(level + 1) - exp));
}

// Bit i is set when jewel i is reached. From 670 to 729 every jewel is hidden. Example: progress
// 330 meets the thresholds 120, 240 and 330, giving bits 0 to 2, which is 7.
int VisibleJewels(int progress) {
  if (progress >= 670 && progress <= 729) return 0;
  int bits = 0;
  for (int i = 0; i < 7; ++i)
    if (progress >= kJewels[i].fromProgress) bits |= 1 << i;
  return bits;
}

// Pages out of range draw nothing. The icons start after the title, whose width is estimated at
// 7.2 pixels for each byte that size() counts, not for each character. The icons are 32 pixels
// apart, and the text lines are 16 pixels apart.
void C_pauseMenu::DrawFieldActionCard(int page, double x, double y) {
  if (page < 0 || page >= static_cast<int>(std::size(kPages))) return;
  const FieldActionPage& p = kPages[page];
  const bool en = g_language == 1;
  DrawSheetCell(p.sheet, p.picture, x + 30, y + 50);
  const std::string title = en ? p.titleEn : p.titleJp;
  const double iconX = x + 7.2 * static_cast<double>(title.size()) + 16;
  for (int i = 0; i < 2; ++i)
    if (p.icons[i] != 0) DrawSheetCell(Sheet::ObjectSmall, p.icons[i], iconX + 32 * i, y + 6);
  DrawMiniFontText(title, 0, x, y);
  const char* const* lines = en ? p.linesEn : p.linesJp;
  for (int i = 0; i < 4 && lines[i] != nullptr; ++i) DrawMiniFontText(lines[i], 0, x + 50, y + 20 + 16 * i);
}

// Collects up to three reached pages for the member under the cursor. With none, only the
// background is drawn. The hint about switching actions appears only when there is more than one
// card.
void C_pauseMenu::DrawFieldActionPanel(double x, double y) {
  DrawSheetCell(Sheet::ExtraLarge, 0, x, y);
  const int member = memberCursor;
  int shown[3];
  int n = 0;
  for (int i = 0; i < static_cast<int>(std::size(kPages)) && n < 3; ++i)
    if (kPages[i].member == member && g_storyProgress >= kPages[i].fromProgress) shown[n++] = i;
  // The row of kCardOffsets for n cards gives each card's y offset. Example: two cards sit at y -
  // 93 and y - 7.
  for (int k = 0; k < n; ++k) DrawFieldActionCard(shown[k], x - 190, y + kCardOffsets[n - 1][k]);
  if (n > 1) {
    DrawMiniFontText(g_language == 0 ? "（！）アクションのきりかえはセレクトボタン！"
                                     : "（！）ｓｅｌｅｃｔ　ｂｕｔｔｏｎ　ｔｏ　ｓｗｉｔｃｈ．",
                     2, g_language == 0 ? x - 115 : x - 190, y + 125);
  }
}

void C_pauseMenu::DrawStatus() {
  const double ox = 300, oy = 200;
  // Face and name use the clamped cursor, while the skill list below is drawn for statusMember.
  const int m = std::clamp(memberCursor, 0, kPartySize - 1);
  const PartyRecord r = GetPartyRecord(m);
  DrawSheetCell(Sheet::ExtraLarge, g_language == 0 ? 4 : 5, ox, oy);
  DrawSheetCell(Sheet::ObjectSmall, kFaceCells[m], 116, 76);
  DrawMiniFontText(UiText(kNameText + m), 0, 137, 70);
  DrawNumber(r.level, 2, kDigitCell, 0, ox + 60, oy - 130, 8);
  for (int stat = 0; stat < 5; ++stat) DrawNumber(GetLevelStat(m, stat), 4, kDigitCell, 0, ox - 60, oy - 90 + 18 * stat, 8);
  DrawNumber(r.exp, 8, kDigitCell, 0, ox + 100, oy - 90, 8);
  const std::string next = ExpToNextText(r.level, r.exp);
  // Uses the same level cap as ExpToNextText: at the cap its text is drawn, and below it the
  // difference is drawn as digits.
  if (r.level + 1 >= 100)
    DrawMiniFontText(next, 0, ox + 44, oy - 80);
  else
    DrawNumber(ExpForLevel(r.level + 1) - r.exp, 8, kDigitCell, 0, ox + 100, oy - 72, 8);
  DrawSkillList(statusMember, -1, SkillListFlags(1, 1, 0), 100, 0, ox - 40, oy + 10);
}

void C_pauseMenu::DrawJewels() {
  DrawSheetCell(Sheet::ExtraLarge, 6, 300, 200);
  const int visible = VisibleJewels(g_storyProgress);
  for (int i = 0; i < 7; ++i) {
    if ((visible & (1 << i)) == 0) continue;
    DrawSheetCell(kJewels[i].sheet, kJewels[i].cell, kJewels[i].x, kJewels[i].y);
    if (kJewels[i].sparkles) DrawJewelSparkle(kJewels[i].x, kJewels[i].y);
  }
}

// Plays only while jewelCounter is between 139 and 150, showing each of cells 262 to 264 for four
// counts. Example: 147 gives (147 - 139) / 4 = 2, which is cell 264.
void C_pauseMenu::DrawJewelSparkle(double x, double y) {
  const int c = jewelCounter;
  if (c < 139 || c > 150) return;
  DrawSheetCell(Sheet::ObjectSmall, 262 + (c - 139) / 4, x, y);
}
