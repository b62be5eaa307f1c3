/*
 * Builds the list windows for items, equipment, key items and skills. Free functions move a list
 * cursor and decide which entries are listed. C_Rchara methods count owned entries, load a
 * description into descriptionText and draw one page of rows. Each drawer starts at view.firstRow
 * and skips entries with the same test its mover uses (ItemListed, IsEquipListed or KeyItemOwned),
 * so the row the mover picks is the one the drawer highlights. Loop indices, rows and texts live
 * in C_Rchara fields. The three scrolling lists share listArrowCounter and listArrowBlink for
 * their blinking arrows.
 */
#include "ui/list_windows.h"

#include "core/assets.h"
#include "core/game_state.h"
#include "core/master_access.h"
#include "core/numeric.h"
#include "core/obj.h"
#include "core/scene.h"
#include "core/shop_state.h"
#include "platform/platform.h"
#include "ui/bitmap_font.h"

namespace {

// Cells of the 小物 sheet.
enum {
  kCursorCell = 32,
  kDownArrowCell = 33,
  kUpArrowCell = 34,
  kKeyItemIconCell = 3,
  kEquipIconCell = 106,    // + slot kind 0..5
  kDigitCell = 48,         // a run of ten digits
  kGreyDigitCell = 112,
};

// The arrows show for 12 frames and hide for 12, a 24-frame cycle.
enum { kHighlightAlpha = 200, kArrowBlinkFrames = 12 };

bool InRange(int index, int count) { return index >= 0 && index < count; }

// An out-of-range slot counts as owning none.
int OwnedItemCount(int slot) { return InRange(slot, kItemCount) ? g_itemCounts[slot] : 0; }

bool ItemListed(int slot, int mode) {
  if (!InRange(slot, kItemCount)) return false;
  // Buy mode asks the shop's stock; every other mode asks the party's counts.
  return (mode == ListModeBuy ? g_shopItemStock[slot] : g_itemCounts[slot]) > 0;
}

bool KeyItemOwned(int index) { return InRange(index, kKeyItemCount) && g_keyItemOwned[index] > 0; }

// Up to `count` steps of `step` over 0..count-1 with wrap-around, stopping at
// the first listed entry; with none listed the cursor ends where it started.
// Then the first visible row follows: back to the cursor when the cursor went
// above it; when the cursor went below, down to the entry from which the last
// `visibleRows` listed entries up to the cursor fill the window.
template <class Listed>
void MoveListCursor(int step, int* firstRow, int visibleRows, int* cursor, int count,
                    Listed listed) {
  // With either pointer null, nothing moves.
  if (firstRow == nullptr || cursor == nullptr) return;
  // Example: count 5, cursor 3, step 1, listed {0, 4}. The cursor moves to 4 and stops; moving
  // again from 4 passes 5, wraps to 0 and stops there.
  for (int i = 0; i < count; ++i) {
    *cursor += step;
    if (*cursor < 0) *cursor = count - 1;
    if (*cursor > count - 1) *cursor = 0;
    if (listed(*cursor)) break;
  }
  // Example: visibleRows 3, listed {1, 2, 5, 7}, firstRow 1, cursor moves to 7. Scanning down
  // counts 7, 5 and then 2 as the third, so firstRow becomes 2 and the window shows 2, 5 and 7.
  // When fewer than visibleRows entries are listed up to the cursor, firstRow stays.
  if (*cursor < *firstRow) {
    *firstRow = *cursor;
  } else if (*cursor > *firstRow) {
    int seen = 0;
    for (int i = *cursor; i >= 0; --i) {
      if (!listed(i)) continue;
      if (++seen == visibleRows) {
        // In this branch firstRow only ever moves down.
        if (i > *firstRow) *firstRow = i;
        break;
      }
    }
  }
}

// Language 0 picks the Japanese text and any other value the English. The result refers to an
// argument, so callers here copy it at once.
const std::string& ByLanguage(const std::string& japanese, const std::string& english) {
  return g_language == 0 ? japanese : english;
}

}  // namespace

void MoveItemCursor(int step, int* firstRow, int mode, int visibleRows, int* cursor) {
  MoveListCursor(step, firstRow, visibleRows, cursor, kItemCount,
                 [mode](int slot) { return ItemListed(slot, mode); });
}

void MoveEquipCursor(int* cursor, C_chara* /*owner*/, int step, int visibleRows, int wearer,
                     unsigned char includeEmpty, int mode, int* firstRow) {
  // owner is not used; the filter captures its values by copy.
  MoveListCursor(step, firstRow, visibleRows, cursor, kEquipCount, [=](int id) {
    return IsEquipListed(id, wearer, includeEmpty, mode);
  });
}

void MoveKeyItemCursor(int step, int* cursor, int* firstRow) {
  // The game scrolls key items with a fixed 16-row window, longer than the
  // 12 key items, so the first row only ever follows the cursor upwards.
  MoveListCursor(step, firstRow, 16, cursor, kKeyItemCount, KeyItemOwned);
}

bool IsEquipListed(int id, int wearer, unsigned char includeEmpty, int mode) {
  // The checks run in order: range, the empty-entry filter, then buy mode, which looks only at
  // shop stock and ignores the wearer.
  if (!InRange(id, kEquipCount)) return false;
  const EquipRecord record = GetEquipRecord(id, nullptr);
  if (includeEmpty == 0 && record.unequipEntry == 1) return false;
  if (mode == ListModeBuy) return g_shopEquipStock[id] > 0;
  if (g_equipCounts[id] <= 0) return false;
  // A wearer outside 0..kPartySize-1 turns the wearer filter off; for example, -1 lists every
  // owned piece.
  return !InRange(wearer, kPartySize) || record.wearable[wearer] == 1;
}

std::string EquipName(int index) {
  // Unlike ByLanguage, a language other than 0 or 1 gives an empty name here.
  if (!InRange(index, kEquipCount)) return "";
  const EquipRecord record = GetEquipRecord(index, nullptr);
  if (g_language == 0) return record.nameJp;
  if (g_language == 1) return record.nameEn;
  return "";
}

void ClearShopItemStock() {
  for (int& stock : g_shopItemStock) stock = 0;
}

// --- Counting -----------------------------------------------------------------

int C_Rchara::CountOwnedItems() {
  // The count and the loop index are kept in fields as well as the count being returned.
  ownedItemCount = 0;
  for (countItemIndex = 0; countItemIndex < kItemCount; ++countItemIndex)
    if (g_itemCounts[countItemIndex] > 0) ++ownedItemCount;
  return ownedItemCount;
}

int C_Rchara::CountOwnedEquipment() {
  ownedEquipCount = 0;
  for (countEquipIndex = 0; countEquipIndex < kEquipCount; ++countEquipIndex)
    if (g_equipCounts[countEquipIndex] > 0) ++ownedEquipCount;
  return ownedEquipCount;
}

int C_Rchara::CountOwnedKeyItems() {
  ownedKeyItemCount = 0;
  for (countKeyItemIndex = 0; countKeyItemIndex < kKeyItemCount; ++countKeyItemIndex)
    if (g_keyItemOwned[countKeyItemIndex] > 0) ++ownedKeyItemCount;
  return ownedKeyItemCount;
}

int C_Rchara::CountLearnedSkills(int character) {
  learnedSkillCount = 0;
  // Only a learned value of exactly 1 counts.
  for (countSkillIndex = 0; countSkillIndex < kSkillMoves; ++countSkillIndex)
    if (GetSkillRecord(character, countSkillIndex, this).learned == 1) ++learnedSkillCount;
  return learnedSkillCount;
}

// --- Descriptions ---------------------------------------------------------------

void C_Rchara::LoadItemDescription(int index) {
  const ItemRecord record = GetItemRecord(index, this);
  // The Load methods copy one record's text into descriptionText in the current language.
  descriptionText = ByLanguage(record.textJp, record.textEn);
}

void C_Rchara::LoadEquipDescription(int index) {
  const EquipRecord record = GetEquipRecord(index, this);
  descriptionText = ByLanguage(record.textJp, record.textEn);
}

void C_Rchara::LoadKeyItemDescription(int index) {
  const KeyItemRecord record = GetKeyItemRecord(index, this);
  descriptionText = ByLanguage(record.textJp, record.textEn);
}

// --- Drawing --------------------------------------------------------------------

namespace {

// The white bar behind the selected row and the cursor at its left end.
void DrawSelection(int colour, double x, double rowY, int highlightWidth) {
  // The bar spans x+8 to x+8+highlightWidth and rowY±8. The blend is reset before the cursor, so
  // the cursor draws unblended.
  SetBlendState(1, kHighlightAlpha);
  DrawRectangle(TruncToInt(x + 8), TruncToInt(rowY - 8), TruncToInt(x + 8 + highlightWidth),
                TruncToInt(rowY + 8), colour, 1);
  SetBlendState(0, 0);
  DrawImageRotatedScaled(static_cast<float>(x), static_cast<float>(rowY), 1.0, 0.0,
                         SheetCell(Sheet::ObjectSmall, kCursorCell), 1, 0);
}

void DrawCell(int cell, double x, double y) {
  DrawImageRotatedScaled(static_cast<float>(x), static_cast<float>(y), 1.0, 0.0, SheetCell(Sheet::ObjectSmall, cell),
                         1, 0);
}

// The arrows blink every 12 frames of the modes in which the list is in use,
// so they stand still while the game is frozen.
void StepArrowBlink(int& counter, int& blink, bool stepsInEvent) {
  // Play and pause menu always step the blink; event mode steps it only when the caller allows.
  const bool steps = g_updateMode == ModePlay || g_updateMode == ModePauseMenu ||
                     (stepsInEvent && g_updateMode == ModeEvent);
  if (!steps) return;
  counter += 1;
  if (counter >= kArrowBlinkFrames) {
    counter = 0;
    blink = blink == 0 ? 1 : 0;
  }
}

}  // namespace

void C_Rchara::DrawItemList(double x, double y, ItemListView view) {
  // Buy mode draws even with an empty bag, since its rows come from shop stock. When nothing is
  // drawn, the arrows stop blinking too.
  if (CountOwnedItems() == 0 && view.mode != ListModeBuy) return;
  listItemRow = 0;
  // A negative firstRow starts at 0.
  for (listItemSlot = view.firstRow < 0 ? 0 : view.firstRow; listItemSlot < kItemCount;
       ++listItemSlot) {
    if (!ItemListed(listItemSlot, view.mode)) continue;
    const double rowY = y + 16 * listItemRow;
    // A cursor on an unlisted slot gets no highlight.
    if (view.cursorShown == 1 && listItemSlot == view.cursor)
      DrawSelection(listHighlightColour, x, rowY, view.highlightWidth);
    const ItemRecord record = GetItemRecord(listItemSlot, this);
    listItemText = ByLanguage(record.nameJp, record.nameEn);
    listItemGreyed = 0;
    // Effects 4 and 5 switch to icons 44 and 45 and grey out when the view says they cannot be
    // used now.
    switch (record.effect) {
      case 1: listItemIcon = SheetCell(Sheet::ObjectSmall, 35); break;
      case 2: listItemIcon = SheetCell(Sheet::ObjectSmall, 36); break;
      case 3: listItemIcon = SheetCell(Sheet::ObjectSmall, 37); break;
      case 4:
        listItemIcon = SheetCell(Sheet::ObjectSmall, view.reviveUsable == 1 ? 38 : 44);
        listItemGreyed = view.reviveUsable == 1 ? 0 : 1;
        break;
      case 5:
        listItemIcon = SheetCell(Sheet::ObjectSmall, view.cureUsable == 1 ? 39 : 45);
        listItemGreyed = view.cureUsable == 1 ? 0 : 1;
        break;
      case 6: listItemIcon = SheetCell(Sheet::ObjectSmall, 40); break;
      default: listItemIcon = g_blankImage; break;
    }
    DrawImageRotatedScaled(static_cast<float>(x + 16), static_cast<float>(rowY), 1.0, 0.0,
                           listItemIcon, 1, 0);
    DrawMiniFontText(listItemText, listItemGreyed == 1 ? 1 : 0, x + 28, rowY - 6);
    // The count lands at x+191 in plain mode and x+166 in compact mode. Otherwise the price goes
    // at x+184 and the count at x+255.
    if (view.mode == ListModePlain) {
      listItemNumberOffset = 25;
    } else if (view.mode == ListModeCompact) {
      listItemNumberOffset = 0;
    } else {
      listItemPrice = view.mode == ListModeBuy ? record.price : record.sellPrice;
      DrawNumber(listItemPrice, 7, kDigitCell, 0, x + 184, rowY - 1, 8);
      listItemNumberOffset = 89;
    }
    // In the shop, too, the count is what the party owns.
    DrawNumber(OwnedItemCount(listItemSlot), 3, listItemGreyed == 1 ? kGreyDigitCell : kDigitCell,
               0, x + 166 + listItemNumberOffset, rowY - 1, 8);
    listItemRow += 1;
    // Stops once a page of visibleRows rows is drawn.
    if (listItemRow >= view.visibleRows) break;
  }
  if (view.cursorShown != 1) return;
  StepArrowBlink(listArrowCounter, listArrowBlink, true);
  if (listArrowBlink != 1) return;
  // The up arrow shows when any listed entry precedes firstRow. The down arrow needs at least
  // visibleRows listed after firstRow. Example: visibleRows 3, listed {2, 5, 7, 9}, firstRow 2:
  // three follow, so four entries exceed the three rows.
  bool above = false;
  for (int slot = 0; slot < view.firstRow && slot < kItemCount; ++slot)
    if (ItemListed(slot, view.mode)) above = true;
  listItemsBelow = 0;
  for (int slot = view.firstRow + 1; slot < kItemCount; ++slot)
    if (ItemListed(slot, view.mode)) ++listItemsBelow;
  if (above) DrawCell(kUpArrowCell, x + 93, y - 11);
  if (listItemsBelow >= view.visibleRows) DrawCell(kDownArrowCell, x + 93, y + 16 * view.visibleRows - 5);
}

void C_Rchara::DrawSkillList(int character, int selected, int flags, int mpPercent,
                             unsigned char checkMp, double x, double y) {
  // flags packs three bytes: bits 0-7 revive, 8-15 cure, 16-23 cursor. For example, 0x010001 means
  // revive usable, cure not, cursor shown.
  const unsigned char reviveUsable = flags & 0xFF;
  const unsigned char cureUsable = (flags >> 8) & 0xFF;
  const unsigned char cursorShown = (flags >> 16) & 0xFF;
  if (CountLearnedSkills(character) == 0) return;
  listSkillRow = 0;
  // Skills never scroll: every learned skill gets a row, with no page limit and no arrows.
  for (listSkillIndex = 0; listSkillIndex < kSkillMoves; ++listSkillIndex) {
    const SkillRecord record = GetSkillRecord(character, listSkillIndex, this);
    if (record.learned != 1) continue;
    const double rowY = y + 16 * listSkillRow;
    listSkillText = ByLanguage(record.nameJp, record.nameEn);
    const int cost = GetSkillMpCost(character, listSkillIndex, mpPercent);
    listSkillGreyed = 0;
    if ((record.kind == 4 && reviveUsable == 0) || (record.kind == 5 && cureUsable == 0))
      listSkillGreyed = 1;
    // With checkMp 1, a skill also greys out when the member's MP is below its cost.
    if (checkMp == 1 && GetPartyRecord(character).mp < cost) listSkillGreyed = 1;
    DrawMiniFontText(listSkillText, listSkillGreyed == 1 ? 1 : 0, x + 8, rowY - 6);
    DrawNumber(cost, 3, listSkillGreyed == 1 ? kGreyDigitCell : kDigitCell, 0, x + 224, rowY, 6);
    // The skill cursor is drawn alone, without the highlight bar.
    if (listSkillIndex == selected && cursorShown == 1) DrawCell(kCursorCell, x, rowY);
    listSkillRow += 1;
  }
}

void C_Rchara::DrawEquipList(double x, double y, EquipListView view) {
  if (CountOwnedEquipment() == 0 && view.mode != ListModeBuy) return;
  const unsigned char includeEmpty = static_cast<unsigned char>(view.includeEmpty);
  listEquipRow = 0;
  // Unlike the item loop, the page limit sits in the loop condition, which stops at the same
  // point.
  for (listEquipId = view.firstRow < 0 ? 0 : view.firstRow;
       listEquipId < kEquipCount && listEquipRow < view.visibleRows; ++listEquipId) {
    if (!IsEquipListed(listEquipId, view.wearer, includeEmpty, view.mode)) continue;
    const double rowY = y + 16 * listEquipRow;
    if ((view.cursorShown & 0xFF) == 1 && listEquipId == view.cursor)
      DrawSelection(listHighlightColour, x, rowY, view.highlightWidth);
    const EquipRecord record = GetEquipRecord(listEquipId, this);
    listEquipText = ByLanguage(record.nameJp, record.nameEn);
    // A slot outside 0..kEquipSlots-1 gets the blank image; otherwise cell 106 + slot.
    listEquipIcon = InRange(record.slot, kEquipSlots) ? SheetCell(Sheet::ObjectSmall, kEquipIconCell + record.slot)
                                                      : g_blankImage;
    DrawImageRotatedScaled(static_cast<float>(x + 16), static_cast<float>(rowY), 1.0, 0.0,
                           listEquipIcon, 1, 0);
    DrawMiniFontText(listEquipText, 0, x + 28, rowY - 6);
    if (view.mode == ListModePlain) {
      listEquipNumberOffset = 14;
    } else {
      // Modes other than plain, buy and sell show a price of 0. The count then sits at x+255,
      // against x+194 in plain mode.
      listEquipPrice = view.mode == ListModeBuy    ? record.price
                       : view.mode == ListModeSell ? record.sellPrice
                                                   : 0;
      DrawNumber(listEquipPrice, 7, kDigitCell, 0, x + 184, rowY - 1, 8);
      listEquipNumberOffset = 75;
    }
    // The unequip entry shows no count.
    if (record.unequipEntry != 1)
      DrawNumber(g_equipCounts[listEquipId], 3, kDigitCell, 0, x + 180 + listEquipNumberOffset,
                 rowY - 1, 8);
    listEquipRow += 1;
  }
  if ((view.cursorShown & 0xFF) != 1) return;
  StepArrowBlink(listArrowCounter, listArrowBlink, true);
  if (listArrowBlink != 1) return;
  bool above = false;
  for (int id = 0; id < view.firstRow && id < kEquipCount; ++id)
    if (IsEquipListed(id, view.wearer, includeEmpty, view.mode)) above = true;
  listEquipBelow = 0;
  for (int id = view.firstRow + 1; id < kEquipCount; ++id)
    if (IsEquipListed(id, view.wearer, includeEmpty, view.mode)) ++listEquipBelow;
  if (above) DrawCell(kUpArrowCell, x + 93, y - 11);
  if (listEquipBelow >= view.visibleRows) DrawCell(kDownArrowCell, x + 93, y + 16 * view.visibleRows - 5);
}

void C_Rchara::DrawKeyItemList(KeyItemListView view, double x, double y) {
  // Key items have no buy mode, so owning none draws nothing at all.
  if (CountOwnedKeyItems() == 0) return;
  listKeyItemRow = 0;
  for (listKeyItemIndex = view.firstRow < 0 ? 0 : view.firstRow;
       listKeyItemIndex < kKeyItemCount && listKeyItemRow < view.visibleRows; ++listKeyItemIndex) {
    if (!KeyItemOwned(listKeyItemIndex)) continue;
    const double rowY = y + 16 * listKeyItemRow;
    if ((view.cursorShown & 0xFF) == 1 && listKeyItemIndex == view.cursor)
      DrawSelection(listHighlightColour, x, rowY, view.highlightWidth);
    const KeyItemRecord record = GetKeyItemRecord(listKeyItemIndex, this);
    listKeyItemText = ByLanguage(record.nameJp, record.nameEn);
    // Only these key items have an icon.
    const int i = listKeyItemIndex;
    if (i == 0 || i == 3 || i == 4 || i == 10 || i == 11) {
      listKeyItemIcon = SheetCell(Sheet::ObjectSmall, kKeyItemIconCell);
      DrawImageRotatedScaled(static_cast<float>(x + 16), static_cast<float>(rowY), 1.0, 0.0,
                             listKeyItemIcon, 1, 0);
    }
    DrawMiniFontText(listKeyItemText, 0, x + 28, rowY - 6);
    // The number drawn is the owned value itself, at x+191.
    DrawNumber(g_keyItemOwned[listKeyItemIndex], 3, kDigitCell, 0, x + 191, rowY - 1, 8);
    listKeyItemRow += 1;
  }
  if ((view.cursorShown & 0xFF) != 1) return;
  // In event mode the key-item arrows stay as they are.
  StepArrowBlink(listArrowCounter, listArrowBlink, false);
  if (listArrowBlink != 1) return;
  bool above = false;
  for (int i = 0; i < view.firstRow && i < kKeyItemCount; ++i)
    if (KeyItemOwned(i)) above = true;
  listKeyItemsBelow = 0;
  for (int i = view.firstRow + 1; i < kKeyItemCount; ++i)
    if (KeyItemOwned(i)) ++listKeyItemsBelow;
  if (above) DrawCell(kUpArrowCell, x + 93, y - 11);
  if (listKeyItemsBelow >= view.visibleRows)
    DrawCell(kDownArrowCell, x + 93, y + 16 * view.visibleRows - 5);
}
