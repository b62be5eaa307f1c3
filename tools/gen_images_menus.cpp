#include "tools/gen_images_menus.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "tools/gen_fonts.h"
#include "tools/gen_images_icons.h"

namespace {

// ---- Colours and the common parts of a window ----

const Rgba kInk{40, 34, 60, 255};          // labels, as dark as the game's own mini text
const Rgba kBorder{70, 58, 96, 255};
const Rgba kPaper{244, 238, 218, 255};      // where the game writes dark text; a white row highlight shows on it
const Rgba kPaperLine{222, 212, 186, 255};
const Rgba kBand{214, 228, 250, 255};       // a heading band, still light under dark text
const Rgba kWhite{255, 255, 255, 255};
const Rgba kDarkRim{24, 20, 36, 255};
const Rgba kCursorGold{255, 176, 40, 255};
const Rgba kCursorPale{255, 226, 140, 255};

// One cell and the pen over it. Menu pictures are drawn centred on a point
// the game names, so every place here is an offset from the cell's centre.
struct Art {
  Canvas& c;
  const CellBox& cell;
  LabelFont& font;
  int X(double dx) const { return static_cast<int>(std::lround(cell.x + cell.w / 2.0 + dx)); }
  int Y(double dy) const { return static_cast<int>(std::lround(cell.y + cell.h / 2.0 + dy)); }
  double Xd(double dx) const { return cell.x + cell.w / 2.0 + dx; }
  double Yd(double dy) const { return cell.y + cell.h / 2.0 + dy; }

  // A window with a dark border, a light line inside it and its fill.
  void Window(double l, double t, double r, double b, Rgba fill = kPaper, Rgba border = kBorder,
              int radius = 6) const {
    const int x = X(l), y = Y(t), w = X(r) - x, h = Y(b) - y;
    FillRoundedBox(c, x, y, w, h, radius, border);
    FillRoundedBox(c, x + 2, y + 2, w - 4, h - 4, std::max(0, radius - 2), Shade(fill, 1.04));
    FillRoundedBox(c, x + 3, y + 3, w - 6, h - 6, std::max(0, radius - 3), fill);
  }
  void Box(double l, double t, double r, double b, Rgba colour) const {
    FillBox(c, X(l), Y(t), X(r) - X(l), Y(b) - Y(t), colour);
  }
  // A rounded ring `thickness` pixels wide.
  void Frame(double l, double t, double r, double b, int thickness, Rgba colour, int radius = 6) const {
    Canvas ring(X(r) - X(l), Y(b) - Y(t));
    FillRoundedBox(ring, 0, 0, ring.width, ring.height, radius, colour);
    Canvas hole(ring.width - 2 * thickness, ring.height - 2 * thickness);
    FillRoundedBox(hole, 0, 0, hole.width, hole.height, std::max(0, radius - thickness), colour);
    for (int y = 0; y < ring.height; ++y)
      for (int x = 0; x < ring.width; ++x) {
        const int hx = x - thickness, hy = y - thickness;
        const bool inside = hx >= 0 && hy >= 0 && hx < hole.width && hy < hole.height && hole.At(hx, hy)[3];
        const uint8_t* p = ring.At(x, y);
        if (p[3] && !inside) BlendPixel(c, X(l) + x, Y(t) + y, Rgba{p[0], p[1], p[2], p[3]});
      }
  }
  void Text(double dx, double dy, const std::string& text, int size, Rgba ink = kInk, Rgba rim = {},
            bool bold = false) const {
    TextStyle style;
    style.pixelSize = size;
    style.ink = ink;
    style.rim = rim;
    style.bold = bold;
    font.DrawCentred(c, Xd(dx), Yd(dy), text, style);
  }
  void Icon(::Icon icon, double dx, double dy, double size) const { DrawIcon(c, icon, Xd(dx), Yd(dy), size); }
  void Pointer(double dx, double dy, double size, int direction, Rgba fill) const {
    DrawPointer(c, Xd(dx), Yd(dy), size, direction, fill);
  }
  void Grey() const { Desaturate(c, cell.x, cell.y, cell.w, cell.h, 0.15); }
};

// Texts in both languages; cells that come in a Japanese and an English
// version take them by that index.
struct Words {
  const char* japanese;
  const char* english;
  const char* In(int language) const { return language == 0 ? japanese : english; }
};

// The five stats of a party record, in its order.
const Words kStatNames[5] = {
    {"さいだいＨＰ", "Max HP"}, {"さいだいＭＰ", "Max MP"}, {"こうげき", "Attack"}, {"ぼうぎょ", "Defence"},
    {"こんじょう", "Guts"}};

// ---- The pause menu ----

// The top row: seven entries 40 pixels apart, each a small tile with its icon
// (drawn first, under the cursor frame) and its label (drawn over the frame).
struct TopEntry {
  int icon, label, greyIcon, greyLabel;  // 敵小 cells; the labels have English beside Japanese
  Icon what;
  Words words;
};
const TopEntry kTopEntries[] = {
    {162, 163, 165, 166, Icon::Hand, {"確認", "Action"}},  // swap leader with a party of one
    {168, 175, 192, 199, Icon::Swap, {"交代", "Swap"}},
    {169, 176, 193, 200, Icon::Bag, {"道具", "Items"}},
    {170, 177, 194, 201, Icon::Sword, {"装備", "Equip"}},
    {171, 178, 195, 202, Icon::Heart, {"情報", "Status"}},
    {172, 179, 196, 203, Icon::Key, {"貴重品", "Keys"}},
    {173, 180, 197, 204, Icon::Gem, {"宝石", "Gems"}},
    {174, 181, 198, 205, Icon::Speech, {"意見", "Talk"}},
};

void TopTile(const Art& a, const TopEntry& e, bool grey) {
  a.Window(-18, -20, 18, 20, kWhite, kBorder, 5);
  a.Icon(e.what, 0, -7, 18);
  if (grey) a.Grey();
}

void TopLabel(const Art& a, const TopEntry& e, int language, bool grey) {
  const std::string text = e.words.In(language);
  a.Text(0, 12, text, language == 0 ? (text.size() > 6 ? 10 : 11) : 9, grey ? Rgba{150, 146, 160, 255} : kInk);
}

bool PaintTopRow(const Art& a, int index) {
  for (const TopEntry& e : kTopEntries) {
    // The party-of-one entry keeps its labels next to its icon: +1, +2 and +4, +5.
    const bool single = e.icon == 162;
    const int enLabel = single ? e.label + 1 : e.label + 7, enGrey = single ? e.greyLabel + 1 : e.greyLabel + 7;
    if (index == e.icon || index == e.greyIcon) TopTile(a, e, index == e.greyIcon);
    else if (index == e.label || index == e.greyLabel) TopLabel(a, e, 0, index == e.greyLabel);
    else if (index == enLabel || index == enGrey) TopLabel(a, e, 1, index == enGrey);
    else continue;
    return true;
  }
  if (index == 189 || index == 190) {
    a.Frame(-20, -22, 20, 22, 3, index == 189 ? kCursorGold : kCursorPale, 7);
    return true;
  }
  return false;
}

// A member's card: the battle's status panel and the pause menu's member
// column. The face sits at the left; two light rows take the HP (green) and
// MP (blue) numbers.
void MemberCard(const Art& a, int member, double top, double bottom, int rows) {
  const double hue = kMemberHues[member];
  a.Window(-42, top, 42, bottom, HsvColour(hue, 0.12, 1.0), HsvColour(hue, 0.7, 0.55), 7);
  const double rowH = (bottom - top - 8) / rows;
  for (int r = 0; r < rows; ++r) {
    const bool hp = r < (rows + 1) / 2;
    const double t = top + 4 + r * rowH;
    a.Box(-6, t + 1, 39, t + rowH - 1, hp ? Rgba{226, 248, 222, 255} : Rgba{222, 234, 252, 255});
  }
}

// The consumable screens widen the card (drawn over it, right of the face) to
// the right edge of the cell, where the game writes the maxima after a slash:
// the current values from 4 pixels right of the card's centre, the maxima from
// 44, each a run of the dark digits (which stand left of their draw points).
// Its left end continues the card's rows without a border, so the numbers may
// start right after the face.
void MaximaPanel(const Art& a, int member) {
  const double hue = kMemberHues[member];
  const double right = a.cell.w / 2.0;
  const Rgba border = HsvColour(hue, 0.7, 0.55), fill = HsvColour(hue, 0.12, 1.0);
  FillRoundedBox(a.c, a.X(-4), a.Y(-22), a.X(right) - a.X(-4), a.Y(22) - a.Y(-22), 7, border);
  FillRoundedBox(a.c, a.X(-4), a.Y(-20), a.X(right - 2) - a.X(-4), a.Y(20) - a.Y(-20), 5, fill);
  // Square at the left, where it meets the card.
  a.Box(-4, -22, 4, 22, border);
  a.Box(-4, -20, 4, 20, fill);
  a.Box(-4, -17, right - 4, -1, Rgba{226, 248, 222, 255});
  a.Box(-4, 1, right - 4, 17, Rgba{222, 234, 252, 255});
  a.Text(29, -8, "/", 12);
  a.Text(29, 8, "/", 12);
}

bool PaintMemberCards(const Art& a, int index) {
  if (index >= 3 && index <= 6) {
    MemberCard(a, index - 3, -22, 22, 2);
    return true;
  }
  if (index >= 222 && index <= 225) {
    // Target mode: HP, its maximum, MP, its maximum.
    MemberCard(a, index - 222, -40, 40, 4);
    return true;
  }
  if (index >= 216 && index <= 219) {
    MaximaPanel(a, index - 216);
    return true;
  }
  if (index >= 230 && index <= 233) {
    // The equipment screens: only a ring behind the face, so the panel has room.
    const double hue = kMemberHues[index - 230];
    FillEllipse(a.c, a.Xd(-16), a.Yd(0), 17, 17, HsvColour(hue, 0.7, 0.55));
    FillEllipse(a.c, a.Xd(-16), a.Yd(0), 14.5, 14.5, HsvColour(hue, 0.15, 1.0));
    return true;
  }
  // Pointers at a member: plain, consumable screens, equipment screens; the
  // second of each pair is the blink.
  const struct {
    int cell;
    Rgba colour;
  } kPointers[] = {{9, {255, 236, 120, 255}}, {220, {140, 240, 140, 255}}, {234, {140, 200, 255, 255}}};
  for (const auto& p : kPointers)
    if (index == p.cell || index == p.cell + 1) {
      a.Pointer(index == p.cell ? -2 : 1, 0, 15, 0, index == p.cell ? p.colour : Shade(p.colour, 0.85));
      return true;
    }
  if (index == 226 || index == 227) {
    // A target in the battle's member choice: a frame round its tall card.
    a.Frame(-46, -44, 46, 44, 3, index == 226 ? kCursorGold : kCursorPale, 9);
    return true;
  }
  return false;
}

// The list window of the consumable, equipment and key-item screens: the
// row cursor 105 pixels left of the centre stays clear of its border.
void PauseListWindow(const Art& a) { a.Window(-120, -142, 118, 136); }

// The equipment panel (drawn at (156, 200)): the member's face and name on
// top, the five stats with their labels, and the six slots.
void EquipPanel(const Art& a, int language) {
  // The heading: the game draws the face at (-88, -124) and writes the name
  // from x -67 on the row from y -130, so the band holds both, its top clear
  // of the top row's tiles (they end at -157) and its bottom above the first
  // stat's row (from -109). The member column's rings stay clear at the left.
  a.Window(-110, -146, 92, 142);
  a.Window(-104, -140, 86, -112, kBand);
  static const Words kStats[5] = {
      {"ＨＰ", "HP"}, {"ＭＰ", "MP"}, {"こうげき", "Attack"}, {"ぼうぎょ", "Defence"}, {"こんじょう", "Guts"}};
  for (int s = 0; s < 5; ++s) a.Text(-74, -101 + 18 * s, kStats[s].In(language), language == 0 ? 11 : 10);
  static const Words kSlots[3] = {{"ぶき", "Weapon"}, {"ふく", "Clothes"}, {"アクセ１", "Acc. 1"}};
  for (int slot = 0; slot < 3; ++slot) {
    // The rows of the game's slot frames and accessory labels below follow.
    const double y = -8 + 27 * slot;
    a.Box(-66, y - 10, 90, y + 10, kWhite);
    a.Box(-66, y + 10, 90, y + 11, kPaperLine);
    a.Text(-85, y, kSlots[slot].In(language), 10);
  }
}

// One of the extra accessory slots (敵大 12 at (181, y)) and its label
// (ザコ敵2 500 + k at (64, y)): the same row as the panel's own slots.
void SlotRow(const Art& a, double l, double r) {
  a.Box(l, -10, r, 10, kWhite);
  a.Box(l, 10, r, 11, kPaperLine);
}

void AccessoryLabel(const Art& a, int slot, int language) {
  static const Words kNames[] = {{"アクセ２", "Acc. 2"}, {"アクセ３", "Acc. 3"}, {"アクセ４", "Acc. 4"}};
  a.Text(7, 0, kNames[slot].In(language), 10);
}

// The status panel (特大 4 and 5 at (300, 200)): labels beside the numbers the
// game writes, and the heading of the move list.
void StatusPanel(const Art& a, int language) {
  a.Window(-204, -150, 206, 138);
  a.Window(-196, -142, 198, -114, kBand);  // face and name, level
  a.Text(12, -130, language == 0 ? "レベル" : "Level", 12);
  for (int s = 0; s < 5; ++s) {
    const double y = -90 + 18 * s;
    a.Box(-186, y + 8, -24, y + 9, Rgba{222, 212, 186, 255});
    a.Text(-130, y, kStatNames[s].In(language), 12);
  }
  a.Text(16, -90, language == 0 ? "けいけんち" : "EXP", 12);
  a.Text(16, -72, language == 0 ? "つぎまで" : "Next", 12);
  // The moves: names from x -32 and rows from y 10, costs round x 182.
  a.Window(-50, -16, 202, 130, Rgba{252, 249, 238, 255}, kPaperLine, 4);
  a.Text(-18, -7, language == 0 ? "わざ" : "Skills", 11);
  a.Text(182, -7, "MP", 10);
}

// The field-action cards' panel (特大 0) and the jewels' case (特大 6).
void FieldActionPanel(const Art& a) { a.Window(-204, -150, 204, 138); }

void JewelCase(const Art& a) {
  a.Window(-204, -150, 204, 138, Rgba{60, 48, 86, 255}, kBorder);
  // The seven sockets where the jewels appear, at the game's places.
  static const double kSockets[7][2] = {{301, 98}, {381, 136}, {403, 224}, {348, 294},
                                        {254, 294}, {200, 224}, {221, 136}};
  for (const auto& s : kSockets) {
    FillEllipse(a.c, a.Xd(s[0] - 300), a.Yd(s[1] - 200), 15, 15, Rgba{40, 30, 60, 255});
    FillEllipse(a.c, a.Xd(s[0] - 300), a.Yd(s[1] - 200), 12, 12, Rgba{96, 84, 130, 255});
  }
}

// The notice the menu shows instead of itself (riding a cart, a blocked menu).
void Notice(const Art& a, int language) {
  a.Window(-62, -26, 62, 26);
  a.Text(0, -9, language == 0 ? "いまは" : "The menu", 12);
  a.Text(0, 9, language == 0 ? "ひらけない" : "is closed", 12);
}

// ---- The shop ----

// The money heading (敵巨大 24 and 25 at (404, 28)): the word at the left, a
// light field for the digits the pause menu and the shop write.
void MoneyHeading(const Art& a, int language) {
  a.Window(-108, -18, 82, 18);
  a.Box(-56, -14, 78, 14, kWhite);
  a.Text(-82, 0, language == 0 ? "おかね" : "Money", language == 0 ? 13 : 11);
}

struct ShopEntry {
  int cell;
  Icon what;
  bool coin;  // selling: a coin beside the goods
};
const ShopEntry kShopIcons[] = {
    {139, Icon::Bag, false}, {140, Icon::Sword, false}, {141, Icon::Bag, true}, {143, Icon::Sword, true},
    {142, Icon::Door, false},
};

const Words kShopLabels[3] = {{"かう", "Buy"}, {"うる", "Sell"}, {"みせをでる", "Leave"}};

// A member in the equipment shop (敵小 272.. / 276..): who can wear the piece
// under the cursor, with the five stats whose arrows the game draws above or
// below their names.
void ShopMemberCard(const Art& a, int member, bool wearable) {
  const double hue = kMemberHues[member];
  a.Window(-62, -22, 58, 22, HsvColour(hue, 0.12, 1.0), HsvColour(hue, 0.7, 0.55), 7);
  static const char* const kStats[5] = {"HP", "MP", "AT", "DF", "GT"};
  for (int s = 0; s < 5; ++s) a.Text(-22 + 18 * s, 0, kStats[s], 9);
  if (!wearable) {
    a.Grey();
    a.Box(-30, -1, 56, 1, Rgba{200, 60, 60, 255});
  }
}

// ---- The battle ----

struct Command {
  Icon what;
  Words words;
  double hue;
};
// In the ring's order: attack, magic, item, run away, get stiff, no meaning.
const Command kCommands[6] = {
    {Icon::Sword, {"こうげき", "Attack"}, 0},    {Icon::Star, {"まほう", "Magic"}, 275},
    {Icon::Bag, {"どうぐ", "Item"}, 120},        {Icon::Run, {"にげる", "Run"}, 190},
    {Icon::Shield, {"かたまる", "Stiff"}, 220}, {Icon::Question, {"いみなし", "Nothing"}, 40},
};

// One ring entry: a round badge, larger with a gold rim and its name above
// when selected, grey and struck through when disabled.
void RingEntry(const Art& a, int command, bool selected, bool disabled, int language) {
  const Command& k = kCommands[command];
  const double r = selected ? 19 : 15;
  if (selected) FillEllipse(a.c, a.Xd(0), a.Yd(0), r + 4, r + 4, disabled ? Rgba{160, 160, 160, 255} : kCursorGold);
  FillEllipse(a.c, a.Xd(0), a.Yd(0), r + 1.5, r + 1.5, kDarkRim);
  FillEllipse(a.c, a.Xd(0), a.Yd(0), r, r, HsvColour(k.hue, 0.35, 1.0));
  a.Icon(k.what, 0, 0, selected ? 26 : 20);
  if (disabled) {
    Desaturate(a.c, a.X(-r - 5), a.Y(-r - 5), static_cast<int>(2 * r + 10), static_cast<int>(2 * r + 10), 0.1);
    FillPolygon(a.c, {{a.Xd(-r * 0.75), a.Yd(-r * 0.55)}, {a.Xd(-r * 0.55), a.Yd(-r * 0.75)},
                      {a.Xd(r * 0.75), a.Yd(r * 0.55)}, {a.Xd(r * 0.55), a.Yd(r * 0.75)}},
                Rgba{220, 40, 40, 255});
  }
  if (selected)
    a.Text(0, -33, k.words.In(language), 13, disabled ? Rgba{200, 200, 200, 255} : kWhite, kDarkRim, true);
}

bool PaintRing(const Art& a, int index) {
  // Pictures 0..3 (selected, enabled, selected and disabled, disabled), each a
  // run of six from these cells; Japanese, then English.
  static const int kRuns[2][4] = {{24, 32, 40, 72}, {48, 56, 64, 96}};
  for (int language = 0; language < 2; ++language)
    for (int picture = 0; picture < 4; ++picture) {
      const int first = kRuns[language][picture];
      if (index < first || index >= first + 6) continue;
      RingEntry(a, index - first, picture == 0 || picture == 2, picture >= 2, language);
      return true;
    }
  return false;
}

// A list window beside the party: consumables (敵巨大 3) or moves (敵巨大 4),
// both drawn at (380, 192).
void BattleItemWindow(const Art& a) {
  a.Window(-110, -94, 124, 94);
  a.Window(-104, -108, -30, -90, kBand, kBorder, 4);
  a.Text(-67, -99, "どうぐ", 11);
}

void BattleSkillWindow(const Art& a) {
  a.Window(-136, -60, 126, 52);  // the row cursor at x -117
  a.Box(-130, -52, 120, -38, kBand);
  a.Text(-100, -45, "わざ", 11);
  a.Text(99, -45, "MP", 10);
}

// The balloon over the front member with the chosen move's name.
void SkillBalloon(const Art& a) {
  FillPolygon(a.c, {{a.Xd(-9), a.Yd(10)}, {a.Xd(9), a.Yd(10)}, {a.Xd(0), a.Yd(28)}}, kBorder);
  a.Window(-116, -15, 116, 15, kWhite);
  FillPolygon(a.c, {{a.Xd(-6), a.Yd(10)}, {a.Xd(6), a.Yd(10)}, {a.Xd(0), a.Yd(24)}}, kWhite);
}

// The reward window (敵巨大 17 and 18): EXP and money, the numbers at the
// right half, the gamble's box below the money.
void RewardWindow(const Art& a, int language) {
  a.Window(-94, -34, 110, 42);
  a.Box(18, -22, 82, -2, kWhite);
  a.Box(18, 3, 82, 23, kWhite);
  a.Text(-38, -12, language == 0 ? "けいけんち" : "EXP", 13);
  a.Text(-38, 13, language == 0 ? "おかね" : "Money", 13);
}

// The level-up window (敵巨大 28 and 29 at (256, 160)).
void LevelUpWindow(const Art& a, int language) {
  a.Window(-132, -102, 132, 100);
  a.Window(-126, -96, 126, -64, kBand, kPaperLine, 4);
  a.Text(-70, -80, language == 0 ? "レベル" : "Level", 14);
  for (int s = 0; s < 5; ++s) {
    const double y = -48 + 32 * s;
    a.Box(-120, y + 13, 120, y + 14, kPaperLine);
    a.Text(-66, y, kStatNames[s].In(language), 14);
  }
}

void LevelUpBanner(const Art& a, int language, bool bright) {
  a.Text(0, 0, language == 0 ? "レベルアップ！" : "LEVEL UP!", 30, bright ? Rgba{255, 236, 90, 255} : kWhite,
         kDarkRim, true);
}

// Labels of the numbers that pop up over a member or an enemy: the number is
// drawn over the cell's centre, the label just above it.
void PopupLabel(const Art& a, const char* text, Rgba colour, double dy) {
  a.Text(0, dy, text, 12, colour, kDarkRim, true);
}

// ---- Small icons (小物) ----

struct SmallIcon {
  int cell;
  Icon what;
  double size, dx, dy;
  bool grey;
};
// A list row's icon is drawn 16 pixels right of the row's cursor and its name
// from 24 (the first character's square): the icon stands a little left of its
// point, clear of both.
constexpr double kListIcon = 14, kListIconX = -3;
const SmallIcon kSmallIcons[] = {
    {3, Icon::Key, kListIcon, kListIconX, 0, false},
    // Consumables by effect (the lists), greyed when they cannot be used.
    {35, Icon::Sushi, kListIcon, kListIconX, 0, false},   {36, Icon::Tea, kListIcon, kListIconX, 0, false},
    {37, Icon::Sushi, kListIcon, kListIconX, 0, false},   {38, Icon::Potato, kListIcon, kListIconX, 0, false},
    {39, Icon::Burger, kListIcon, kListIconX, 0, false},  {40, Icon::Garlic, kListIcon, kListIconX, 0, false},
    {44, Icon::Potato, kListIcon, kListIconX, 0, true},   {45, Icon::Burger, kListIcon, kListIconX, 0, true},
    // The same shown large as an item is used.
    {68, Icon::Sushi, 26, 0, 0, false},   {69, Icon::Tea, 26, 0, 0, false},
    {70, Icon::Burger, 26, 0, 0, false},  {71, Icon::Garlic, 26, 0, 0, false},
    {72, Icon::Potato, 26, 0, 0, false},  {73, Icon::Garlic, 30, 0, 0, false},
    // Equipment by slot.
    {106, Icon::Sword, kListIcon, kListIconX, 0, false},  {107, Icon::Shirt, kListIcon, kListIconX, 0, false},
    {108, Icon::Ring, kListIcon, kListIconX, 0, false},   {109, Icon::Bracelet, kListIcon, kListIconX, 0, false},
    {110, Icon::Badge, kListIcon, kListIconX, 0, false},  {111, Icon::Boots, kListIcon, kListIconX, 0, false},
    // A member's state, in the corner of its face; defending, under it.
    {12, Icon::Skull, 14, 7, -7, false},  {13, Icon::Sleep, 14, 7, -7, false},
    {15, Icon::Poison, 14, 7, -7, false}, {154, Icon::Faint, 14, 7, -7, false},
    {155, Icon::Weak, 14, 7, -7, false},  {14, Icon::Shield, 13, 0, 0, false},
    // Field actions, beside their titles on the pause menu's cards.
    {240, Icon::Stick, 18, 0, 0, false},  {241, Icon::Run, 18, 0, 0, false},
    {242, Icon::Cap, 18, 0, 0, false},    {243, Icon::Knife, 18, 0, 0, false},
    {244, Icon::Eye, 18, 0, 0, false},    {245, Icon::Fist, 18, 0, 0, false},
    {246, Icon::Impact, 18, 0, 0, false}, {247, Icon::Pin, 18, 0, 0, false},
    {248, Icon::Bomb, 18, 0, 0, false},   {249, Icon::Cannon, 18, 0, 0, false},
    // The jewels.
    {256, Icon::Gem, 22, 0, 0, false},       {257, Icon::RedGem, 22, 0, 0, false},
    {258, Icon::GreenGem, 22, 0, 0, false},  {259, Icon::VioletGem, 22, 0, 0, false},
    {260, Icon::YellowGem, 22, 0, 0, false}, {261, Icon::WhiteGem, 22, 0, 0, false},
};

struct SmallPointer {
  int cell;
  double size, dx, dy;
  int direction;
  Rgba colour;
};
const SmallPointer kSmallPointers[] = {
    {0, 16, 0, 0, 1, {255, 226, 70, 255}},     // over a target, under a waiting text, quantity
    {1, 12, 0, 0, 0, {255, 226, 70, 255}},     // a choice, quantity
    // The list's row: its tip stays left of the point, clear of a skill's name
    // (from 4 pixels right), a list's icon and a menu's option (from 6).
    {32, 9, -4.5, 0, 0, {255, 150, 40, 255}},
    {33, 10, 0, 0, 1, {120, 140, 200, 255}},   // more below
    {34, 10, 0, 0, 3, {120, 140, 200, 255}},   // more above
    {122, 9, 0, 0, 3, {90, 220, 90, 255}},     // the shop: a stat goes up
    {123, 9, 0, 0, 1, {240, 80, 80, 255}},     // and down
    {124, 13, 0, 0, 3, {90, 230, 90, 255}},    // level up: this stat grows
    {125, 16, 0, 0, 0, {255, 255, 255, 255}},  // from the old level to the new
};

bool PaintSmallObject(const Art& a, int index) {
  for (const SmallIcon& s : kSmallIcons)
    if (s.cell == index) {
      a.Icon(s.what, s.dx, s.dy, s.size);
      if (s.grey) a.Grey();
      return true;
    }
  for (const SmallPointer& p : kSmallPointers)
    if (p.cell == index) {
      a.Pointer(p.dx, p.dy, p.size, p.direction, p.colour);
      return true;
    }
  for (const ShopEntry& e : kShopIcons)
    if (e.cell == index) {
      a.Icon(e.what, e.coin ? -3 : 0, e.coin ? -2 : 0, 22);
      if (e.coin) a.Icon(Icon::Coin, 7, 7, 13);
      return true;
    }
  switch (index) {
    case 93:
    case 94:  // the Select button, blinking
      a.Window(-14, -7, 14, 7, index == 94 ? Rgba{255, 230, 90, 255} : Rgba{220, 220, 226, 255}, kBorder, 6);
      a.Text(0, 0, "SELECT", 7, kInk);
      return true;
    case 95:  // worn by this member
      FillEllipse(a.c, a.Xd(0), a.Yd(0), 7, 7, kDarkRim);
      FillEllipse(a.c, a.Xd(0), a.Yd(0), 6, 6, Rgba{220, 60, 60, 255});
      a.Text(0, 0, "E", 9, kWhite, {}, true);
      return true;
    case 138:  // the stopwatch's colon
      for (int dy : {-4, 4}) FillEllipse(a.c, a.Xd(0), a.Yd(dy), 2.2, 2.2, kWhite);
      return true;
    case 262:
    case 263:
    case 264: {  // a jewel's twinkle, growing
      const double r = 5 + 3 * (index - 262);
      FillPolygon(a.c, {{a.Xd(-r), a.Yd(0)}, {a.Xd(-1.2), a.Yd(-1.2)}, {a.Xd(0), a.Yd(-r)}, {a.Xd(1.2), a.Yd(-1.2)},
                        {a.Xd(r), a.Yd(0)}, {a.Xd(1.2), a.Yd(1.2)}, {a.Xd(0), a.Yd(r)}, {a.Xd(-1.2), a.Yd(1.2)}},
                  Rgba{255, 255, 240, 230});
      return true;
    }
    case 250:  // a decimal point
      FillEllipse(a.c, a.Xd(0), a.Yd(5), 2.2, 2.2, kWhite);
      return true;
    default: return false;
  }
}

// ---- Digits ----

// Runs of ten 小物 cells that drawn numbers take their digits from (first cell
// + digit), each sized for the rows and spacing it is drawn in: the list and
// member-column runs fit rows 16 pixels apart at 8 (and 6) pixels a digit, the
// battle's fit its panel's rows 18 apart at 10, the large ones stand 16 apart.
// The dark and grey runs stand kSmallDigitX left of their draw points: the
// game puts the last digit of a member's maxima 4 pixels past the right edge
// of the member panel's cell, and the same offset serves every list and panel
// these runs are drawn in (the windows leave room for it).
constexpr double kSmallDigitX = -11;
struct DigitRun {
  int firstCell;
  int pixelSize;
  Rgba ink, rim;
  double dx = 0;
};
const DigitRun kDigitRuns[] = {
    {16, 13, {255, 240, 150, 255}, {24, 20, 36, 255}},    // battle panel, reward, totals
    {48, 11, {40, 34, 60, 255}, {255, 255, 255, 200}, kSmallDigitX},    // lists, member column, status
    {80, 19, {255, 255, 255, 255}, {24, 20, 36, 255}},    // money, quantities, level-up
    {96, 19, {150, 250, 150, 255}, {24, 20, 36, 255}},    // gains, damage
    {112, 11, {150, 146, 160, 255}, {255, 255, 255, 200}, kSmallDigitX},  // greyed list numbers
    {128, 19, {150, 210, 255, 255}, {24, 20, 36, 255}},   // the stopwatch
    {144, 13, {255, 255, 255, 255}, {24, 20, 36, 255}},   // its hundredths
};

bool PaintDigit(const Art& a, int index) {
  for (const DigitRun& run : kDigitRuns) {
    if (index < run.firstCell || index >= run.firstCell + 10) continue;
    TextStyle style;
    style.pixelSize = run.pixelSize;
    style.ink = run.ink;
    style.rim = run.rim;
    style.bold = run.pixelSize >= 13;
    a.font.DrawCentred(a.c, a.Xd(run.dx), a.Yd(0), std::to_string(index - run.firstCell), style);
    return true;
  }
  return false;
}

// ---- The table ----

bool PaintEnemySmall(const Art& a, int index) {
  if (PaintTopRow(a, index) || PaintMemberCards(a, index) || PaintRing(a, index)) return true;
  if (index >= 257 && index <= 262) {
    const int language = index >= 260 ? 1 : 0;
    a.Text(0, 0, kShopLabels[(index - 257) % 3].In(language), 18, kInk);
    return true;
  }
  if (index >= 272 && index <= 279) {
    ShopMemberCard(a, (index - 272) % 4, index < 276);
    return true;
  }
  switch (index) {
    case 7:  // the chosen enemy, blinking
      a.Pointer(0, -4, 22, 1, Rgba{255, 90, 60, 255});
      return true;
    case 11: PopupLabel(a, "HP", {120, 250, 120, 255}, -17); return true;
    case 12: PopupLabel(a, "DAMAGE", {255, 120, 100, 255}, -17); return true;
    case 13: PopupLabel(a, "MP", {130, 190, 255, 255}, -17); return true;
    case 23: PopupLabel(a, "TOTAL", {255, 200, 80, 255}, 0); return true;
    case 392:
    case 393: Notice(a, index - 392); return true;
    case 568:  // guts kept a member standing
      a.Icon(Icon::Star, 0, -30, 26);
      a.Text(0, -30, "!", 14, kDarkRim, {}, true);
      return true;
    default: return false;
  }
}

bool PaintEnemyHuge(const Art& a, int index) {
  switch (index) {
    case 3: BattleItemWindow(a); return true;
    case 4: BattleSkillWindow(a); return true;
    case 5: SkillBalloon(a); return true;
    case 17:
    case 18: RewardWindow(a, index - 17); return true;
    case 19:  // the shop's list frame, with the band its headers are written on
      a.Window(-154, -152, 152, 128);  // the row cursor at x -137
      a.Box(-148, -146, 146, -126, kBand);
      return true;
    case 20:
    case 22: EquipPanel(a, index == 20 ? 0 : 1); return true;
    case 21: PauseListWindow(a); return true;
    case 23:  // a stage light
      SoftEllipse(a.c, a.Xd(0), a.Yd(0), 60, 60, Rgba{255, 250, 200, 150});
      return true;
    case 24:
    case 25: MoneyHeading(a, index - 24); return true;
    case 26:
    case 27: LevelUpBanner(a, index - 26, true); return true;
    case 30:
    case 31: LevelUpBanner(a, index - 30, false); return true;
    case 28:
    case 29: LevelUpWindow(a, index - 28); return true;
    case 32:
    case 33: a.Frame(-126, -27, 126, 27, 4, index == 32 ? kCursorGold : kCursorPale, 10); return true;
    case 34:  // a shop entry: its icon at the left, its label in the middle
      a.Window(-120, -22, 120, 22, kWhite);
      FillEllipse(a.c, a.Xd(-80), a.Yd(0), 17, 17, kBand);
      return true;
    default: return false;
  }
}

bool PaintExtraLarge(const Art& a, int index) {
  switch (index) {
    case 0: FieldActionPanel(a); return true;
    case 1: a.Window(-250, -186, 250, 186); return true;  // the instruction pages
    case 4:
    case 5: StatusPanel(a, index - 4); return true;
    case 6: JewelCase(a); return true;
    case 7: {  // behind the level-up: scrolls sideways, so its two ends meet
      GradientBox(a.c, a.cell.x, a.cell.y, a.cell.w, a.cell.h, Rgba{250, 200, 120, 255}, Rgba{200, 110, 150, 255});
      for (int x = 0; x < a.cell.w; ++x) {
        const double wave = std::sin(x * 2 * 3.14159265358979 / a.cell.w * 4);
        const int y = static_cast<int>(a.cell.h * 0.62 + wave * 10);
        FillBox(a.c, a.cell.x + x, a.cell.y + y, 1, a.cell.h - y, Rgba{170, 100, 150, 255});
      }
      return true;
    }
    default: return false;
  }
}

}  // namespace

bool SheetHasMenuArt(Sheet sheet) {
  return sheet == Sheet::EnemySmall || sheet == Sheet::EnemyHuge || sheet == Sheet::ExtraLarge ||
         sheet == Sheet::ObjectSmall || sheet == Sheet::EnemyLarge || sheet == Sheet::MobEnemy2;
}

bool PaintMenuArt(Canvas& canvas, Sheet sheet, const CellBox& cell, LabelFont& font) {
  const Art a{canvas, cell, font};
  switch (sheet) {
    case Sheet::EnemySmall: return PaintEnemySmall(a, cell.index);
    case Sheet::EnemyHuge: return PaintEnemyHuge(a, cell.index);
    case Sheet::ExtraLarge: return PaintExtraLarge(a, cell.index);
    case Sheet::ObjectSmall: return PaintDigit(a, cell.index) || PaintSmallObject(a, cell.index);
    case Sheet::EnemyLarge:
      if (cell.index == 12) {
        SlotRow(a, -91, 65);  // the same row as the equipment panel's own slots
        return true;
      }
      if (cell.index == 9) {  // the stage a member stands on to level up
        FillEllipse(canvas, a.Xd(0), a.Yd(4), 70, 22, kDarkRim);
        FillEllipse(canvas, a.Xd(0), a.Yd(2), 68, 20, Rgba{230, 190, 90, 255});
        FillEllipse(canvas, a.Xd(0), a.Yd(-2), 60, 15, Rgba{255, 226, 140, 255});
        return true;
      }
      return false;
    case Sheet::MobEnemy2:
      if (cell.index >= 501 && cell.index <= 506) {
        AccessoryLabel(a, (cell.index - 501) % 3, cell.index >= 504 ? 1 : 0);
        return true;
      }
      if (cell.index == 509) {  // the jewel kept on this sheet
        a.Icon(Icon::Gem, 0, 0, 26);
        return true;
      }
      if (cell.index == 563) {  // the hint's balloon behind two lines of dark text
        a.Window(-61, -21, 63, 19, kWhite, kBorder, 8);
        return true;
      }
      return false;
    default: return false;
  }
}
