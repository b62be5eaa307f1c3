// Drawing the shop: a cream page with the money, the top menu or a list, the
// party's fit and stat changes beside the equipment list, the quantity window
// and the description line. While leaving, the screen that was open stays.
#include <string>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/numeric.h"
#include "core/scene.h"
#include "core/sheet_draw.h"
#include "core/shop_state.h"
#include "core/ui_messages.h"
#include "platform/platform.h"
#include "screens/omise.h"
#include "ui/bitmap_font.h"
#include "ui/list_windows.h"

namespace {

// Cell numbers on the sheets named in the trailing notes; where a note says "+ character", "+ 2 x
// character" or "+ blink", that value is added to the cell before drawing.
enum {
  kDigitCell = 80,          // 小物: a run of ten digits
  kHeadingJp = 24,          // 敵巨大
  kHeadingEn = 25,
  kListFrame = 19,
  kCursorCell = 32,         // + blink
  kEntryPlate = 34,
  kDescriptionWindow = 1,   // よこなが
  kPortraitWearable = 272,  // 敵小, + character
  kPortraitNot = 276,
  kIconWearable = 4,        // 小物, + 2 x character
  kIconNot = 5,
  kStatUp = 122,
  kStatDown = 123,
  kWornMark = 95,
  kArrowSide = 1,
  kArrowEnd = 0,
};
// UI message ids for the column headers and the quantity prompt; the buy or sell variant is picked
// by the list's mode.
enum { kBuyPriceHeader = 93, kSellPriceHeader = 94, kOwnedHeader = 95, kHowManyBuy = 96, kHowManySell = 97 };
// Passed as the rotation to turn the arrow cells half a turn, so the same cells point the other
// way for lowering the quantity.
constexpr double kTurnedOver = 3.1415926;  // radians

// A stat of a level row plus the bonuses of six pieces; bad ids add nothing.
int StatWith(const PartyRecord& member, int stat, const int (&pieces)[kEquipSlots]) {
  // A level outside 0..99 gives a base of 0, so only the equipment bonuses count.
  int total = member.level >= 0 && member.level < 100 ? member.levelRows[member.level][stat] : 0;
  for (int piece : pieces)
    if (piece >= 0 && piece < kEquipCount) total += g_equipTable[piece].bonus[stat];
  return total;
}

}  // namespace

// Nothing is drawn until the shop has taken the screen over and faded in: outside event mode,
// while g_shopState is not ShopOpen, and in the enter and fade-in states.
void C_omise::Draw() {
  if (g_updateMode != ModeEvent || g_shopState != ShopOpen || state == OmiseEnter ||
      state == OmiseFadeIn)
    return;
  // A screen counts as showing when it is the current state or the remembered shownState, so while
  // state is OmiseLeaving the last open screen keeps drawing under the fade-out.
  const auto showing = [this](int screen) { return state == screen || shownState == screen; };

  DrawRectangle(-1, -1, 513, 385, PackColor(255, 255, 200), 1);
  DrawSheetCell(Sheet::EnemyHuge, g_language == 0 ? kHeadingJp : kHeadingEn, 404, 28);
  // Eight digits fit the money cap kOmiseMaxMoney, 99,999,999.
  DrawNumber(g_money, 8, kDigitCell, 0, 360, 28, 16);
  DrawSheetCell(Sheet::Wide, kDescriptionWindow, 256, 368);
  DrawMiniFontText(descriptionText, 0, 15, 362);

  if (showing(OmiseTopMenu)) DrawTopMenu();
  if (showing(OmiseItemList)) DrawItemScreen();
  if (showing(OmiseEquipList)) DrawEquipScreen();
  // The quantity window is drawn last so it lies over its list; the screen argument tells it which
  // list's mode chooses the prompt text.
  if (quantityStep == QuantityOpen) {
    if (showing(OmiseItemList)) DrawQuantityWindow(OmiseItemList);
    else if (showing(OmiseEquipList)) DrawQuantityWindow(OmiseEquipList);
  }
}

void C_omise::DrawTopMenu() {
  // Only entries whose enabled is exactly 1 are drawn; the plate, icon (x 176) and label share the
  // entry's y.
  for (const ShopMenuEntry& entry : entries) {
    if (entry.enabled != 1) continue;
    DrawSheetCell(Sheet::EnemyHuge, kEntryPlate, 256, entry.y);
    DrawSheetCell(Sheet::ObjectSmall, entry.iconCell, 176, entry.y);
    DrawSheetCell(Sheet::EnemySmall, entry.labelCell, 256, entry.y);
  }
  // The cursor goes through Entry rather than indexing entries directly, so a menuCursor outside
  // 0..4 reads fallbackEntry; cursorBlink 0 or 1 alternates cells 32 and 33.
  DrawSheetCell(Sheet::EnemyHuge, kCursorCell + cursorBlink, 256, Entry(menuCursor).y);
}

void C_omise::DrawItemScreen() {
  DrawSheetCell(Sheet::EnemyHuge, kListFrame, 256, 200);
  DrawMiniFontText(UiText(itemMode == ListModeBuy ? kBuyPriceHeader : kSellPriceHeader), 0, 329, 64);
  DrawMiniFontText(UiText(kOwnedHeader), 0, 368, 64);
  // The view takes a copy of the list fields; itemFlags[0..2] map to revive usable, cure usable
  // and cursor shown in that order.
  ItemListView view;
  view.firstRow = itemFirstRow;
  view.cursor = itemCursor;
  view.visibleRows = itemRows;
  view.reviveUsable = itemFlags[0];
  view.cureUsable = itemFlags[1];
  view.cursorShown = itemFlags[2];
  view.highlightWidth = itemHighlightWidth;
  view.mode = itemMode;
  DrawItemList(119, 86, view);
}

void C_omise::DrawEquipScreen() {
  // Member rows are stacked only for characters whose membership is exactly 1, so they close up:
  // with characters 0 and 2 in the party, character 2 is drawn at y 124, not 172.
  int shown = 0;
  for (int character = 0; character < kPartySize; ++character) {
    if (g_partyMembership[character] != 1) continue;
    DrawMemberRow(character, 76 + 48 * shown);
    ++shown;
  }
  // The frame, headers and list sit 32 pixels further right than on the item screen (256 to 288,
  // 329 to 361, 119 to 151), which leaves room for the member rows.
  DrawSheetCell(Sheet::EnemyHuge, kListFrame, 288, 200);
  DrawMiniFontText(UiText(equipMode == ListModeBuy ? kBuyPriceHeader : kSellPriceHeader), 0, 361, 64);
  DrawMiniFontText(UiText(kOwnedHeader), 0, 400, 64);
  EquipListView view;
  view.firstRow = equipFirstRow;
  view.cursor = equipCursor;
  view.visibleRows = equipRows;
  view.wearer = equipWearer;
  view.cursorShown = equipHighlight;
  view.highlightWidth = equipHighlightWidth;
  view.mode = equipMode;
  view.includeEmpty = equipIncludeEmpty;
  DrawEquipList(151, 86, view);
}

// One party member beside the equipment list: whether the piece under the
// cursor fits, how it would change each stat, and whether it is worn.
void C_omise::DrawMemberRow(int character, double rowY) {
  // Any cursor outside 0..kEquipCount-1, such as the 105 left when nothing is listed, gives no
  // piece: the member shows as unable to wear it, with no stat arrows and no worn mark.
  const bool validPiece = equipCursor >= 0 && equipCursor < kEquipCount;
  const EquipRecord* piece = validPiece ? &g_equipTable[equipCursor] : nullptr;
  const bool wearable = piece != nullptr && piece->wearable[character] == 1;
  // For example, character 2 uses portrait 274 and icon 8 when the piece fits, and portrait 278
  // and icon 9 when it does not.
  DrawSheetCell(Sheet::EnemySmall, (wearable ? kPortraitWearable : kPortraitNot) + character, 67, rowY);
  DrawSheetCell(Sheet::ObjectSmall, (wearable ? kIconWearable : kIconNot) + 2 * character, 23, rowY - 5);
  const PartyRecord& member = g_partyRecords[character];
  if (wearable) {
    // The candidate set is the member's current equipment with the cursor piece put only into its
    // own slot; a piece slot outside 0..kEquipSlots-1 replaces nothing, so no arrows appear.
    int candidate[kEquipSlots];
    for (int slot = 0; slot < kEquipSlots; ++slot)
      candidate[slot] = piece->slot == slot ? equipCursor : member.equipped[slot];
    // Each of five stats is compared with and without the piece: a level value of 10 plus a worn
    // bonus of 3 gives 13, while a candidate bonus of 5 gives 15, so an up arrow is drawn above
    // the row at x 45 + 18 * stat. A fall draws a down arrow below the row, and an equal total
    // draws neither.
    for (int stat = 0; stat < 5; ++stat) {
      const int now = StatWith(member, stat, member.equipped);
      const int with = StatWith(member, stat, candidate);
      if (with > now) DrawSheetCell(Sheet::ObjectSmall, kStatUp, 45 + 18 * stat, rowY - 13);
      if (with < now) DrawSheetCell(Sheet::ObjectSmall, kStatDown, 45 + 18 * stat, rowY + 13);
    }
  }
  // Pieces whose unequipEntry is 1 never get the worn mark; for the others, one mark is drawn if
  // any slot holds the cursor id.
  if (piece == nullptr || piece->unequipEntry == 1) return;
  for (int worn : member.equipped) {
    if (worn == equipCursor) {
      DrawSheetCell(Sheet::ObjectSmall, kWornMark, 23, rowY + 8);
      return;
    }
  }
}

void C_omise::DrawQuantityWindow(int screen) {
  // With the default centre (256, 192) and half sizes 84 by 64, the outer box spans 172..340 by
  // 128..256 and the inner box, inset by 4 pixels, spans 176..336 by 132..252. Each box gets a
  // fill and then a frameColour outline.
  const double cx = quantityCentreX, cy = quantityCentreY;
  const double w = quantityHalfWidth, h = quantityHalfHeight;
  DrawRectangle(TruncToInt(cx - w), TruncToInt(cy - h),
                TruncToInt(cx + w), TruncToInt(cy + h), windowColour, 1);
  DrawRectangle(TruncToInt(cx - w + 4), TruncToInt(cy - h + 4),
                TruncToInt(cx + w - 4), TruncToInt(cy + h - 4), innerColour, 1);
  DrawRectangle(TruncToInt(cx - w), TruncToInt(cy - h),
                TruncToInt(cx + w), TruncToInt(cy + h), frameColour, 0);
  DrawRectangle(TruncToInt(cx - w + 4), TruncToInt(cy - h + 4),
                TruncToInt(cx + w - 4), TruncToInt(cy + h - 4), frameColour, 0);
  // Three digits fit the 999 count cap.
  DrawNumber(quantity, 3, kDigitCell, 0, 240, 204, 16);
  const int mode = screen == OmiseItemList ? itemMode : equipMode;
  DrawMiniFontText(UiText(mode == ListModeBuy ? kHowManyBuy : kHowManySell), 0, 183, 137);
  DrawMiniFontText("ー１０", 0, 237, 162);
  DrawMiniFontText("＋１０", 0, 237, 235);
  DrawMiniFontText("ー１", 0, 188, 198);
  DrawMiniFontText("＋１", 0, 306, 198);
  // The lowering arrows and the raising arrows appear only while the quantity can still move that
  // way: none below 0 and none above maxQuantity. The -10 label sits above at y 162, matching
  // StepQuantity, where Up lowers the quantity by 10 and Down raises it.
  if (quantity > 0) {
    DrawSheetCell(Sheet::ObjectSmall, kArrowSide, 216, 204, kTurnedOver);
    DrawSheetCell(Sheet::ObjectSmall, kArrowEnd, 256, 182, kTurnedOver);
  }
  if (quantity < maxQuantity) {
    DrawSheetCell(Sheet::ObjectSmall, kArrowSide, 296, 204);
    DrawSheetCell(Sheet::ObjectSmall, kArrowEnd, 256, 226);
  }
}
