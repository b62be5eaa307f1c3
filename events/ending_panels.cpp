// The cast table of the ending roll: the sixteen panels (their widths and
// the frames between their starts) and every sprite on them with its label,
// one row per entry in panel order and, within a panel, in drawing order.
// The party's names are written full-width as everywhere else in the game:
// the large font reads two bytes a character and would show nothing of a
// half-width name.
#include <array>
#include <span>

#include "core/assets.h"
#include "core/kind_table.h"
#include "events/ending.h"

namespace {

// FillEntry's switch decides everything from this value: Text clears hasSprite, Blank and Still
// clear animated, and only Cycle copies cells, cellCount and ticksPerCell into the entry.
enum class Look { Text, Blank, Still, Cycle };

// What an entry shows: nothing but its label (Text), the blank image, one
// cell, or up to four cells shown in turn, ticks frames each.
struct CastSprite {
  // The default is Text, so the value-initialised kTextOnly below is a label-only sprite with no
  // cells, and its sheet is never read.
  Look look = Look::Text;
  Sheet sheet = Sheet::Villager;
  // Only the first count slots are copied by FillEntry; Still fills slot 0 and Cycle fills two to
  // four.
  int cells[4] = {};
  int count = 0;
  int ticks = 0;
};

constexpr CastSprite kTextOnly{};
// FillEntry writes no image for a Blank look and only clears animated, so the entry keeps the
// image EndingEntry() gave it.
constexpr CastSprite kBlank{Look::Blank, Sheet::Villager, {}, 0, 0};

// One cell with count 1 and ticks 0; FillEntry reads only cells[0] for a Still and leaves the
// entry's ticksPerCell and cellCount as they were.
constexpr CastSprite Still(Sheet sheet, int cell) { return {Look::Still, sheet, {cell}, 1, 0}; }

// The count starts at 2 and grows with the optional cells, with -1 meaning absent: Cycle(kRud, 20,
// 284, 285, 286, 287) gives count 4, and Cycle(kVillager, 20, 496, 497) gives count 2 with cells
// {496, 497, -1, -1}. Pass d only together with c, because d alone still sets count 4.
constexpr CastSprite Cycle(Sheet sheet, int ticks, int a, int b, int c = -1, int d = -1) {
  CastSprite s{Look::Cycle, sheet, {a, b, c, d}, 2, ticks};
  if (c >= 0) s.count = 3;
  if (d >= 0) s.count = 4;
  return s;
}

// Short names for the sheets, used only to keep the rows of kCast narrow.
constexpr Sheet kRud = Sheet::Vizov;
constexpr Sheet kGirl = Sheet::Onna;
constexpr Sheet kMazin = Sheet::Mazin;
constexpr Sheet kBaker = Sheet::Panya;
constexpr Sheet kVillager = Sheet::Villager;
constexpr Sheet kMob = Sheet::MobEnemy;
constexpr Sheet kMob2 = Sheet::MobEnemy2;
constexpr Sheet kSmall = Sheet::EnemySmall;
constexpr Sheet kLarge = Sheet::EnemyLarge;
constexpr Sheet kExtraLarge = Sheet::ExtraLarge;

// One entry of a panel. panel must equal the kind of the kPanels row whose entries this row falls
// in, and CastMatchesPanels checks this when the code is built.
struct CastRow {
  int panel;
  double x, y;         // from the panel's centre and from y 192
  double labelOffset;  // label line 1 below the sprite
  CastSprite sprite;
  const char* japanese1;
  const char* japanese2;
  const char* english1;
  const char* english2;
};

// The unlabelled figures around the named ones.
constexpr CastRow Extra(int panel, double x, double y, CastSprite sprite) {
  // The label offset of 30 has no effect: all four lines are empty, and empty lines are not drawn.
  return {panel, x, y, 30, sprite, "", "", "", ""};
}

// The one name credited on every line of the staff roll, in both languages.
constexpr char kStaffName[] = "ＮＡＭＥ";

// Every staff line goes to panel 15 with no sprite and a label offset of 0, and kStaffName is the
// second line in both languages.
constexpr CastRow Staff(double x, double y, const char* japanese, const char* english) {
  return {15, x, y, 0, kTextOnly, japanese, kStaffName, english, kStaffName};
}

// The rows must run panel by panel in kPanels order, and each panel needs exactly the number of
// rows given in its entries column. Panel 2, for example, has eight named rows and eight Extra
// rows, 16 in all, which matches {2, 356, 366, 16}. Adding a row therefore means raising that
// panel's count, or the static_assert below fails.
constexpr CastRow kCast[] = {
    // 0: the cast title.
    {0, 0, -10, 0, kTextOnly, "キャスト", "", "Ｃａｓｔ", ""},
    // 1: party member 0.
    {1, 0, 0, 35, Cycle(kRud, 20, 284, 285, 286, 287), "ｒｕｄ", "", "Ｎａｂｅｏ", ""},
    // 2: the king's court and the first village.
    {2, -70, 0, 37, Cycle(kVillager, 20, 504, 505, 506, 505), "おうさま", "", "ＫＩＮＧ", ""},
    {2, 70, 0, 37, Cycle(kVillager, 20, 496, 497), "シズカニーひめ", "", "Ｐｒｉｎｃｅｓｓ", ""},
    {2, -176, -114, 28, Cycle(kVillager, 20, 394, 395), "宝箱おじさん", "", "Ｔｒｅａｓｕｒｅ", "Ｇｕｙ"},
    {2, 0, -120, 34, Cycle(kVillager, 20, 84, 85, 86, 85), "おばちゃん", "", "Ａｕｎｔｉｅ", ""},
    {2, 176, -114, 28, Cycle(kMob2, 20, 482, 483), "ロケットばばあ", "", "ＭｒｓＲｏｃｋｅｔ", ""},
    {2, 0, 120, 30, Cycle(kVillager, 20, 494, 495), "たぬきマン", "", "Ｒａｃｃｏｎ", "Ｍａｎ"},
    {2, -176, 110, 40, Cycle(kVillager, 20, 96, 97, 98, 97), "にわとりマン", "", "Ｃｈｉｃｋｅｎ", "Ｍａｎ"},
    {2, 176, 120, 30, Cycle(kVillager, 20, 396, 397), "ハンマーマン", "", "ＨａｍＭａｎ", ""},
    Extra(2, -265, 0, Cycle(kVillager, 20, 12, 13, 14, 13)),
    Extra(2, -314, -118, Cycle(kVillager, 20, 36, 37, 38, 37)),
    Extra(2, -314, 110, Cycle(kVillager, 20, 60, 61, 62, 61)),
    Extra(2, -176, 5, Cycle(kVillager, 20, 72, 73, 74, 73)),
    Extra(2, 198, 4, Cycle(kVillager, 20, 392, 393)),
    Extra(2, 256, 8, Cycle(kVillager, 20, 384, 385)),
    Extra(2, 296, -118, Cycle(kVillager, 20, 24, 25, 26, 25)),
    Extra(2, 296, 120, Cycle(kVillager, 20, 48, 49, 50, 49)),
    // 3
    {3, 0, 24, 32, Cycle(kVillager, 20, 420, 421), "村長", "", "ＶｉｌｌａｇｅＣｈｉｅｆ", ""},
    {3, -112, 110, 32, Still(kVillager, 422), "ダジャレマン", "", "ＪｏｋｅＭａｎ", ""},
    {3, 112, 96, 46, Cycle(kMob2, 30, 515, 516), "山マン", "", "Ｍｏｕｎｔａｉｎ", "Ｍａｎ"},
    {3, -64, -110, 37, Cycle(kMob, 10, 44, 45), "小田さん", "", "Ｏｄａ", ""},
    {3, 64, -110, 37, Cycle(kMob, 30, 50, 51), "スナックまみこ", "のママ", "Ｍａｍｉｋｏ’ｓ", "Ｏｗｎｅｒ"},
    Extra(3, -210, -64, Cycle(kVillager, 20, 108, 109, 110, 109)),
    Extra(3, -210, 64, Cycle(kVillager, 20, 120, 121, 122, 121)),
    {3, 230, -64, 50, Still(kMob2, 481), "魔法の", "じゅうたーん", "Ｃａｒｐｅｔ", ""},
    // 4: party member 1.
    {4, 0, 0, 33, Cycle(kGirl, 20, 0, 1, 2, 1), "ｄｕｖ", "", "Ｋｉｒｅｍｉ", ""},
    // 5
    {5, 0, -130, 50, Still(kMob, 127), "ゴーストキング", "", "ＧｈｏｓｔＫｉｎｇ", ""},
    {5, -176, -70, 20, Cycle(kMob, 20, 76, 77), "猛獣王バラム", "", "Ｂａｌａｍ", ""},
    {5, 176, -86, 36, Cycle(kMob, 20, 82, 83), "おじさんマン", "", "ＵｎｃｌｅＭａｎ", ""},
    {5, -176, 112, 36, Still(kVillager, 455), "やかん仙人", "", "Ｋｅｔｔｌｅ", ""},
    {5, -80, 32, 36, Cycle(kVillager, 30, 416, 417), "いしゃ", "", "Ｄｏｃｔｏｒ", ""},
    {5, 32, 108, 40, Still(kVillager, 423), "カルビどんマン", "", "ＫａｌｂｉＢｏｗｌ", ""},
    {5, 160, 32, 35, kBlank, "とうめい人間", "", "ＳｈｅｅｒＭａｎ", ""},
    Extra(5, -285, 13, Cycle(kVillager, 20, 408, 409)),
    Extra(5, 270, 13, Cycle(kVillager, 20, 400, 401)),
    Extra(5, 270, 113, Cycle(kVillager, 20, 132, 133, 134, 133)),
    // 6: party member 2.
    {6, 0, 0, 48, Cycle(kMazin, 30, 281, 282), "ｚｕｒｏ", "", "Ｚｉｎｐａｔｉ", ""},
    // 7: the entries at x 112 and 176 share one name, split across their labels.
    {7, 0, 0, 30, Still(kVillager, 429), "ジニアス先生", "", "Ｇｅｎｉｕｓ", ""},
    {7, -144, -96, 50, Cycle(kMob, 10, 276, 277, 278, 277), "タイタン", "", "Ｔｉｔａｎ", ""},
    {7, 112, -80, 34, Cycle(kMob, 20, 162, 163, 164, 163), "トレジ", "", "Ｔｒｅａ", "ｓｕ"},
    {7, 176, -80, 34, Cycle(kMob, 20, 176, 177, 178, 177), "ャー", "", "Ｒｅ", ""},
    {7, 0, 128, 34, Cycle(kVillager, 20, 424, 425), "ノドメッチャ・カワーク３世", "",
     "ＮｏｄｏｍｅｔｃｈａＫａｗａｋ", ""},
    Extra(7, 0, -100, Cycle(kVillager, 10, 426, 427, 428, 427)),
    Extra(7, -130, 65, Cycle(kVillager, 20, 144, 145, 146, 145)),
    Extra(7, 130, 65, Cycle(kVillager, 20, 156, 157, 158, 157)),
    // 8: "カメーズ" heads a column of three more above it.
    {8, -96, -48, 150, Still(kExtraLarge, 21), "ヤシの木マン", "", "ＰａｌｍＭａｎ", ""},
    {8, -288, -50, 32, Cycle(kVillager, 20, 216, 217, 218, 217), "きっちょむ", "", "Ｋｉｔｔｙｏｍｕ", ""},
    {8, 96, -48, 18, Cycle(kMob, 20, 339, 340), "カメーズ", "", "Ｋａｍｅ’ｓ", ""},
    Extra(8, 96, -78, Cycle(kMob, 20, 350, 351)),
    Extra(8, 96, -108, Cycle(kMob, 20, 361, 362)),
    Extra(8, 96, -138, Cycle(kMob, 20, 372, 373)),
    {8, -256, 120, 37, Still(kVillager, 519), "ニセやかん仙人", "", "ＦａｋｅＫｅｔｔｌｅ", ""},
    {8, 96, 120, 37, Still(kVillager, 483), "ひかる", "", "Ｈｉｋａｒｕ", ""},
    {8, 256, 0, 64, Cycle(kLarge, 10, 120, 121), "クラーケン", "", "Ｋｒａｋｅ", ""},
    Extra(8, 196, 130, Cycle(kVillager, 20, 180, 181, 182, 181)),
    Extra(8, 316, 130, Cycle(kVillager, 20, 192, 193, 194, 193)),
    Extra(8, 196, -130, Cycle(kVillager, 20, 168, 169, 170, 169)),
    Extra(8, 316, -130, Cycle(kVillager, 20, 204, 205, 206, 205)),
    // 9: party member 3.
    {9, 0, 0, 38, Cycle(kBaker, 5, 215, 216), "ｖｏｄｅｚ", "", "Ｐｉｅｒｒｅ", ""},
    // 10
    {10, 0, -112, 53, Cycle(kLarge, 5, 60, 61, 62, 61), "とくがわゲキヤス", "", "Ｙｏｋｏｄｕｎａ", ""},
    {10, -160, -112, 37, Cycle(kVillager, 20, 300, 301, 302, 301), "かねもち", "", "Ｒｉｃｈ", ""},
    {10, 160, -107, 32, Cycle(kMob2, 20, 486, 487), "通行止めマン", "", "ＲｏａｄＣｌｏｓｅｄ", "Ｍａｎ"},
    {10, -100, 0, 35, Cycle(kVillager, 20, 276, 277, 278, 277), "ｖｏｄｅｚのよめ", "", "Ｗｉｆｅ", ""},
    {10, 100, -5, 40, Cycle(kVillager, 20, 288, 289, 290, 289), "ｖｏｄｅｚのむすこ", "", "Ｓｏｎ", ""},
    {10, 0, 120, 32, Still(kMob, 482), "ちくりんちくりんハチクのいきおい梅にウグイス竹に",
     "トラめでたいものは松竹梅パンダパンダパンダのこう", "ＦｏｒｅｓｔＴａｋｅＢａｍｂｏｏＢｏｂ", ""},
    Extra(10, -235, -65, Cycle(kVillager, 20, 240, 241, 242, 241)),
    Extra(10, -235, 65, Cycle(kVillager, 20, 252, 253, 254, 253)),
    Extra(10, 256, -65, Cycle(kVillager, 20, 228, 229, 230, 229)),
    Extra(10, 256, 65, Cycle(kVillager, 20, 264, 265, 266, 265)),
    // 11
    {11, 0, 112, 38, Cycle(kVillager, 20, 448, 449, 450, 449), "栃木県知事", "",
     "Ｇｏｖｅｒｎｏｒ　ｏｆ　Ｔｏｃｈｉｇｉ", ""},
    {11, -130, 80, 20, Cycle(kMob2, 20, 546, 547), "モテギくん", "", "Ｍｏｔｅｇｉ", ""},
    {11, 130, 65, 35, Still(kSmall, 144), "サボテンマン", "ジュニア", "ＣａｃｔｕｒＪｒ", ""},
    {11, 0, -96, 95, Cycle(kLarge, 30, 127, 128), "びっくらハウス", "", "Ｈｏｕｓｅ", ""},
    {11, -130, -80, 35, Cycle(kMob2, 2, 84, 85), "なすの", "", "Ｎａｓｕｎｏ", ""},
    {11, 130, -80, 35, Cycle(kVillager, 30, 453, 454), "マスター", "", "Ｍａｓｔｅｒ", ""},
    Extra(11, -250, -30, Cycle(kVillager, 20, 312, 313, 314, 313)),
    Extra(11, -250, 120, Cycle(kVillager, 20, 432, 433)),
    Extra(11, 250, -30, Cycle(kVillager, 20, 440, 441)),
    Extra(11, 250, 120, Cycle(kVillager, 20, 336, 337, 338, 337)),
    // 12
    {12, -48, -64, 75, Still(kLarge, 8), "女神アイシャ", "", "ｇｏｄｄｅｓｓ", ""},
    {12, -264, -112, 28, Still(kVillager, 492), "ウメ", "", "Ｕｍｅ", ""},
    {12, -164, -112, 28, Still(kVillager, 493), "シャケ", "", "Ｓｙａｋｅ", ""},
    {12, 80, -96, 34, Cycle(kVillager, 20, 521, 522, 523, 522), "まさよし", "", "Ｍａｓａｙｏｓｉ", ""},
    {12, -192, 48, 35, Cycle(kVillager, 20, 348, 349, 350, 349), "プリティ", "", "Ｐｒｅｔｔｙ", ""},
    {12, -272, 128, 35, Still(kMob2, 461), "サラダちゃん", "", "Ｓａｌａｄａ", ""},
    {12, 256, -85, 96, Cycle(kLarge, 8, 32, 33), "ふんすいマン", "", "Ｆｏｕｎｔａｉｎ", "Ｍａｎ"},
    {12, 124, 48, 35, Cycle(kVillager, 20, 456, 457, 458, 457), "モグラ大王", "", "ＫｉｎｇＭｏｌｅ", ""},
    {12, -2, 123, 40, Cycle(kVillager, 20, 464, 465, 466, 465), "土管マン", "", "ＰｉｐｅＭａｎ", ""},
    {12, 256, 128, 35, Cycle(kVillager, 20, 472, 473, 474, 473), "知らない人", "", "ＵｎＫｎｏｗ", ""},
    Extra(12, -310, 8, Cycle(kVillager, 20, 372, 373, 374, 373)),
    Extra(12, -246, 8, Cycle(kVillager, 20, 360, 361, 362, 361)),
    Extra(12, -156, 28, Cycle(kVillager, 20, 484, 485)),
    // 13
    {13, 0, -96, 55, Cycle(kLarge, 2, 67, 68, 69), "悪野悪蔵", "", "Ｓａｔａｎ", ""},
    {13, -112, -64, 52, Cycle(kMob2, 20, 245, 562), "サンだゆう", "", "ｅｌｅｃｔｒｉｃｉａｎ", ""},
    {13, 112, -70, 58, Cycle(kMob, 20, 413, 414, 415, 416), "ナノネン", "", "ｐｌｕｍｂｅｒ", ""},
    {13, 0, 64, 33, Cycle(kMob2, 20, 517, 518, 519, 518), "加東ソレイユ", "", "Ｓｅｃｒｅｔａｒｙ", ""},
    {13, -128, 96, 33, Still(kMob, 0), "新卒", "", "Ｗｏｒｋｅｒ", ""},
    {13, 128, 96, 33, Cycle(kMob2, 20, 362, 363, 364, 363), "マギ一", "", "Ｍａｇｉｉｔｉ", ""},
    Extra(13, -190, -128, Cycle(kMob2, 20, 269, 270, 271, 270)),
    Extra(13, -230, 0, Cycle(kMob2, 20, 288, 289, 290, 289)),
    Extra(13, -190, 128, Cycle(kMob2, 20, 312, 313, 314, 313)),
    Extra(13, 216, -128, Still(kSmall, 566)),
    Extra(13, 246, 0, Cycle(kMob2, 20, 336, 337, 338, 337)),
    Extra(13, 216, 128, Cycle(kMob2, 20, 349, 350, 351, 350)),
    // 14: the staff title.
    {14, 0, -10, 0, kTextOnly, "スタッフ", "", "Ｓｔａｆｆ", ""},
    // 15: the staff roll, two columns, filled left then right, row by row.
    Staff(-128, -138, "プロデューサー", "Ｐｒｏｄｕｃｅｒ"),
    Staff(128, -138, "ディレクター", "Ｄｉｒｅｃｔｏｒ"),
    Staff(-128, -74, "ゲームデザイン", "ＧａｍｅＤｅｓｉｇｎ"),
    Staff(128, -74, "シナリオ", "Ｓｃｅｎａｒｉｏ"),
    Staff(-128, -10, "キャラデザイン", "ＣｈａｒａＤｅｓｉｇｎ"),
    Staff(128, -10, "グラフィック", "Ｇｒａｐｈｉｃ"),
    Staff(-128, 54, "おんがく", "Ｍｕｓｉｃ"),
    Staff(128, 54, "サウンドエフェクト", "Ｓｏｕｎｄ"),
    Staff(-128, 118, "プログラム", "Ｐｒｏｇｒａｍ"),
    Staff(128, 118, "テストプレイ", "ＴｅｓｔＰｌａｙ"),
};

// A panel: its half width in pixels, the frames between the previous panel's
// start and its own, and how many entries it holds.
struct PanelRow {
  // FillEndingCast writes to panels[kind], while a row's place in this table decides which kCast
  // rows it takes.
  int kind;  // the panel
  double halfWidth;
  // Given the header's meaning, panel 1 starts 682 frames after panel 0, and panel 2 starts 366
  // frames after that, 1048 after panel 0.
  int gap;
  // This is the number of consecutive kCast rows the panel takes, and it can be at most
  // kEndingEntryCount. The counts here add up to 116, the number of rows in kCast.
  int entries;
};

// Each panel is listed in kind order, so kind equals the row's position here.
constexpr PanelRow kPanels[] = {
    {0, 48, 0, 1},       {1, 36, 682, 1},     {2, 356, 366, 16},   {3, 301, 916, 8},
    {4, 36, 1118, 1},    {5, 320, 706, 10},   {6, 44, 1394, 1},    {7, 210, 600, 8},
    {8, 360, 650, 13},   {9, 60, 1100, 1},    {10, 274, 400, 10},  {11, 300, 766, 10},
    {12, 340, 1034, 13}, {13, 265, 1900, 12}, {14, 48, 1412, 1},   {15, 256, 128, 10},
};
static_assert(CheckKindTable<kEndingPanelCount>(std::span<const PanelRow>(kPanels)).Complete());

// The cast rows stand in panel order and each panel gets exactly the entries
// its row counts.
constexpr bool CastMatchesPanels() {
  // row walks kCast in step with the panels, the same way FillEndingCast's running index does.
  size_t row = 0;
  for (const PanelRow& panel : kPanels) {
    // EndingPanel holds only kEndingEntryCount entries, and FillEndingCast writes entries[i]
    // without any bound of its own, so an oversized count has to fail here.
    if (panel.entries > kEndingEntryCount) return false;
    // Fails if the table runs out early or if a row belongs to some other panel, which catches
    // rows out of order as well as miscounted panels.
    for (int i = 0; i < panel.entries; ++i, ++row)
      if (row >= std::size(kCast) || kCast[row].panel != panel.kind) return false;
  }
  // Leftover rows would never reach a panel, so the table must be used up exactly.
  return row == std::size(kCast);
}
// Once this holds, kCast[row++] in FillEndingCast stays inside the table and lands each row on its
// own panel.
static_assert(CastMatchesPanels());

// The position and the four labels are always copied, and assigning a const char* to std::string
// copies the text. Each entry is marked as used, and the rest depends on the look.
void FillEntry(EndingEntry& e, const CastRow& row) {
  e.x = row.x;
  e.y = row.y;
  e.labelOffset = row.labelOffset;
  e.japanese1 = row.japanese1;
  e.japanese2 = row.japanese2;
  e.english1 = row.english1;
  e.english2 = row.english2;
  // A panel's entries end at the first unused one, and FillEndingCast fills slots 0 to entries-1
  // with no gaps, so the used entries stay contiguous.
  e.inUse = 1;
  const CastSprite& s = row.sprite;
  switch (s.look) {
    case Look::Text:
      // A text-only entry keeps its default image and cells, which are not read once hasSprite is
      // 0.
      e.hasSprite = 0;
      break;
    case Look::Blank:
      e.animated = 0;
      break;
    case Look::Still:
      e.image = SheetCell(s.sheet, s.cells[0]);
      e.animated = 0;
      break;
    case Look::Cycle:
      // Each table cell number goes through SheetCell with the row's sheet. Slots past count are
      // left as they were.
      for (int i = 0; i < s.count; ++i) e.cells[i] = SheetCell(s.sheet, s.cells[i]);
      e.image = e.cells[0];
      e.cellCount = s.count;
      // With Cycle(kRud, 20, ...) and four cells, each cell shows for 20 frames, so Animate comes
      // back to the first cell every 80 frames.
      e.ticksPerCell = s.ticks;
      break;
  }
}

}  // namespace

// Only halfWidth, gap and the listed entries are written. Entries past the count, and fields such
// as x, speed, startFrame and state, keep whatever the caller's panels already held, so the panels
// should be freshly built.
void FillEndingCast(EndingPanel (&panels)[kEndingPanelCount]) {
  size_t row = 0;
  for (const PanelRow& p : kPanels) {
    EndingPanel& panel = panels[p.kind];
    panel.halfWidth = p.halfWidth;
    panel.gap = p.gap;
    for (int i = 0; i < p.entries; ++i) FillEntry(panel.entries[i], kCast[row++]);
  }
}
