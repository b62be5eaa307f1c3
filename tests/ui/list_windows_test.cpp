// The list windows: cursor movement over owned entries with wrap-around and
// scrolling, which entries are listed (shop stock, wearer, empty-slot entries),
// greyed rows, prices and counts, the blinking scroll arrows, and descriptions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/master_records.h"
#include "core/obj.h"
#include "core/scene.h"
#include "core/shop_state.h"
#include "text_fixture.h"
#include "ui/list_windows.h"

namespace {

// Cells of the small sprite sheet that the tests look for. The handle of a cell is
// kSmallHandleBase plus the cell, as Small computes.
enum { kCursorCell = 32, kDownArrowCell = 33, kUpArrowCell = 34 };

// Each test starts from uniform records and an empty inventory. Every item, equipment and key-item
// record is swapped for a plain one, and the originals are kept for TearDown. All owned counts and
// shop stock are zeroed.
class ListWindowTest : public TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    for (int i = 0; i < kItemCount; ++i) {
      savedItems_[i] = g_itemTable[i];
      g_itemTable[i] = ItemRecord();
      g_itemTable[i].nameJp = "あ";
      g_itemTable[i].nameEn = "Ａ";
      g_itemTable[i].effect = ItemHealHp;
      // Each slot's price and sell price are unique, so a drawn price shows which slot it came
      // from. For example, slot 3 costs 103 in the buy-mode test.
      g_itemTable[i].price = 100 + i;
      g_itemTable[i].sellPrice = 50 + i;
    }
    for (int i = 0; i < kEquipCount; ++i) {
      savedEquip_[i] = g_equipTable[i];
      g_equipTable[i] = EquipRecord();
      g_equipTable[i].nameJp = "い";
      // Entries from kUnequipBase on become empty-slot entries, each for the slot i -
      // kUnequipBase. Every lower entry is a weapon.
      g_equipTable[i].slot = i >= kUnequipBase ? i - kUnequipBase : SlotWeapon;
      g_equipTable[i].unequipEntry = i >= kUnequipBase ? 1 : 0;
      // Every wearer may wear every entry until a test clears one flag.
      for (int& w : g_equipTable[i].wearable) w = 1;
    }
    for (int i = 0; i < kKeyItemCount; ++i) {
      savedKeyItems_[i] = g_keyItemTable[i];
      g_keyItemTable[i] = KeyItemRecord();
      g_keyItemTable[i].nameJp = "う";
    }
    for (int& c : g_itemCounts) c = 0;
    for (int& c : g_equipCounts) c = 0;
    for (int& c : g_keyItemOwned) c = 0;
    for (int& c : g_shopItemStock) c = 0;
    for (int& c : g_shopEquipStock) c = 0;
    // Play mode is what lets the scroll-arrow blink counter advance.
    g_updateMode = ModePlay;
  }
  // Restores the three record tables saved in SetUp before the base fixture tears down.
  void TearDown() override {
    for (int i = 0; i < kItemCount; ++i) g_itemTable[i] = savedItems_[i];
    for (int i = 0; i < kEquipCount; ++i) g_equipTable[i] = savedEquip_[i];
    for (int i = 0; i < kKeyItemCount; ++i) g_keyItemTable[i] = savedKeyItems_[i];
    TextTest::TearDown();
  }

  ItemRecord savedItems_[kItemCount];
  EquipRecord savedEquip_[kEquipCount];
  KeyItemRecord savedKeyItems_[kKeyItemCount];
};

// Seven owned consumables, not next to one another.
const int kOwnedSlots[7] = {1, 2, 4, 6, 9, 12, 14};
// Gives three of each slot in kOwnedSlots.
void OwnSevenItems() {
  for (int slot : kOwnedSlots) g_itemCounts[slot] = 3;
}

// Keeps, in draw order, the recorded image draws of one handle. Field a is the x and b the y that
// the tests check.
std::vector<RecordedCall> DrawsOf(int handle) {
  std::vector<RecordedCall> out;
  for (const RecordedCall& c : HeadlessDrawLog())
    if (c.op == "DrawImageRotatedScaled" && c.handle == handle) out.push_back(c);
  return out;
}

// True once any draw set the tint to 100, 100, 100, the grey used for rows or digits that cannot
// be used.
bool GreyTintUsed() {
  for (const RecordedCall& c : HeadlessDrawLog())
    if (c.op == "SetDrawTint" && c.a == 100 && c.b == 100 && c.c == 100) return true;
  return false;
}

int Small(int cell) { return kSmallHandleBase + cell; }

// One cursor move: the step, the starting first row and cursor, and the expected result.
struct ItemMoveCase {
  const char* what;
  int step, firstRow, cursor;
  int wantFirstRow, wantCursor;
};

// Owned slots are 1, 2, 4, 6, 9, 12, 14, and five rows are visible. Moving from 12 to 14 puts the
// cursor below rows 1..9, so the first row becomes 4, showing 4, 6, 9, 12, 14. From 4 up to 2 the
// cursor leaves a window starting at 4, so the first row follows it to 2.
TEST_F(ListWindowTest, ItemCursorSkipsEmptySlotsWrapsAndScrolls) {
  OwnSevenItems();
  const ItemMoveCase cases[] = {
      {"down to the 7th owned shows the last five", +1, 1, 12, 4, 14},
      {"up from the first owned wraps to the last", -1, 1, 1, 4, 14},
      {"down from the last owned wraps to the first", +1, 4, 14, 1, 1},
      {"down within the window keeps the first row", +1, 1, 2, 1, 4},
      {"up above the window scrolls back to the cursor", -1, 4, 4, 2, 2},
  };
  for (const ItemMoveCase& c : cases) {
    SCOPED_TRACE(c.what);
    int firstRow = c.firstRow, cursor = c.cursor;
    // Arguments: the step, the first row, the list mode, the visible row count and the cursor.
    MoveItemCursor(c.step, &firstRow, ListModePlain, 5, &cursor);
    EXPECT_EQ(cursor, c.wantCursor);
    EXPECT_EQ(firstRow, c.wantFirstRow);
  }
}

// In buy mode the shop stock decides which slots the cursor can land on, so the cursor jumps from
// 5 to the only stocked slot, 8.
TEST_F(ListWindowTest, ItemCursorFollowsTheShopStockInBuyModeAndStaysWithNothingListed) {
  int firstRow = 0, cursor = 5;
  MoveItemCursor(+1, &firstRow, ListModePlain, 5, &cursor);
  EXPECT_EQ(cursor, 5);  // nothing owned: back where it started
  g_shopItemStock[8] = 1;
  MoveItemCursor(+1, &firstRow, ListModeBuy, 5, &cursor);
  EXPECT_EQ(cursor, 8);
  // With only slot 8 stocked, either call could only land on 8 again. These calls check that a
  // null first row or a null cursor is taken without the cursor changing.
  MoveItemCursor(+1, nullptr, ListModeBuy, 5, &cursor);
  MoveItemCursor(+1, &firstRow, ListModeBuy, 5, nullptr);
  EXPECT_EQ(cursor, 8);
}

// Entries 3, 5 and 7 are owned, and wearer 2 may not wear entry 5. With wearer 2 the cursor goes
// from 3 straight to 7. Wearer 4 and wearer -1 test nothing, so from 3 the cursor stops on 5.
TEST_F(ListWindowTest, EquipCursorSkipsWhatTheWearerCannotWear) {
  for (int id : {3, 5, 7}) g_equipCounts[id] = 1;
  g_equipTable[5].wearable[2] = 0;
  int firstRow = 0, cursor = 3;
  C_Rchara owner;
  MoveEquipCursor(&cursor, &owner, +1, 5, 2, 0, ListModePlain, &firstRow);
  EXPECT_EQ(cursor, 7);
  MoveEquipCursor(&cursor, &owner, +1, 5, 4, 0, ListModePlain, &firstRow);
  EXPECT_EQ(cursor, 3);  // wrapped round past 105
  MoveEquipCursor(&cursor, &owner, +1, 5, -1, 0, ListModePlain, &firstRow);
  EXPECT_EQ(cursor, 5);
}

// Owned key items are 0, 2, 5, 7, 9, 11. Moving down to 11 keeps the first row at 5. Wrapping to 0
// pulls the first row back to 0. Wrapping up from 0 to 11 leaves the first row at 0.
TEST_F(ListWindowTest, KeyItemCursorWrapsButOnlyScrollsUpwards) {
  for (int i : {0, 2, 5, 7, 9, 11}) g_keyItemOwned[i] = 1;
  int firstRow = 5, cursor = 9;
  MoveKeyItemCursor(+1, &cursor, &firstRow);
  EXPECT_EQ(cursor, 11);
  EXPECT_EQ(firstRow, 5);
  MoveKeyItemCursor(+1, &cursor, &firstRow);
  EXPECT_EQ(cursor, 0);
  EXPECT_EQ(firstRow, 0);
  MoveKeyItemCursor(-1, &cursor, &firstRow);
  EXPECT_EQ(cursor, 11);
  EXPECT_EQ(firstRow, 0);
}

// One IsEquipListed query and its expected answer.
struct ListedCase {
  const char* what;
  int id, wearer;
  unsigned char includeEmpty;
  int mode;
  bool want;
};

// Entry 10 is owned but not wearable by wearer 2. Entry 101 is an owned empty-slot entry. Entry 20
// is only in the shop stock.
TEST_F(ListWindowTest, EquipmentIsListedByOwnershipWearerEmptySlotAndShopStock) {
  g_equipCounts[10] = 2;
  g_equipTable[10].wearable[2] = 0;
  g_equipCounts[101] = 1;
  g_shopEquipStock[20] = 1;
  const ListedCase cases[] = {
      {"owned, wearer may wear it", 10, 0, 0, ListModePlain, true},
      {"owned, wearer 2 may not", 10, 2, 0, ListModePlain, false},
      {"wearer 4 lists everything owned", 10, 4, 0, ListModePlain, true},
      {"wearer -1 lists everything owned", 10, -1, 0, ListModePlain, true},
      {"not owned", 20, 0, 0, ListModePlain, false},
      {"buy mode: the shop stock, no wearer test", 20, 2, 0, ListModeBuy, true},
      {"buy mode: owned but not on sale", 10, 0, 0, ListModeBuy, false},
      {"empty-slot entry without includeEmpty", 101, 0, 0, ListModePlain, false},
      {"empty-slot entry with includeEmpty", 101, 0, 1, ListModePlain, true},
      {"id out of range", 106, 0, 1, ListModePlain, false},
      {"negative id", -1, 0, 1, ListModePlain, false},
  };
  for (const ListedCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(IsEquipListed(c.id, c.wearer, c.includeEmpty, c.mode), c.want);
  }
}

// The first row is a slot index: with firstRow 2 the rows show the owned slots from 2 on. Each
// item has the same effect, so every icon uses cell 35. Icons sit at x + 16, and rows are 16 apart
// from y.
TEST_F(ListWindowTest, ItemListDrawsAtMostTheVisibleRowsWithCountsAndTheSelection) {
  OwnSevenItems();
  g_itemCounts[4] = 12;
  C_Rchara owner;
  ItemListView view;
  view.firstRow = 2;
  view.cursor = 4;
  view.visibleRows = 5;
  view.cursorShown = 1;
  view.highlightWidth = 180;
  view.mode = ListModePlain;
  // The list is drawn at x 100, y 50.
  owner.DrawItemList(100, 50, view);

  // Icons of slots 2, 4, 6, 9, 12 in rows 0..4.
  const std::vector<RecordedCall> icons = DrawsOf(Small(35));
  ASSERT_EQ(icons.size(), 5u);
  for (int r = 0; r < 5; ++r) {
    EXPECT_DOUBLE_EQ(icons[r].a, 116);
    EXPECT_DOUBLE_EQ(icons[r].b, 50 + 16 * r);
  }
  // Selection on slot 4 (row 1): the bar at alpha 200, the cursor at the row's left.
  bool bar = false;
  for (const RecordedCall& c : HeadlessDrawLog())
    if (c.op == "DrawRectangle" && c.a == 108 && c.b == 58 && c.c == 288 && c.d == 74) bar = true;
  EXPECT_TRUE(bar);
  const std::vector<RecordedCall> cursor = DrawsOf(Small(kCursorCell));
  ASSERT_EQ(cursor.size(), 1u);
  EXPECT_DOUBLE_EQ(cursor[0].b, 66);
  // The count 12 in plain mode: offset 25, three slots 8 apart, no leading zero.
  const std::vector<RecordedCall> one = DrawsOf(Small(48 + 1));
  ASSERT_EQ(one.size(), 1u);
  EXPECT_DOUBLE_EQ(one[0].a, 100 + 166 + 25 + 8);
  EXPECT_DOUBLE_EQ(one[0].b, 66 - 1);
  EXPECT_FALSE(GreyTintUsed());
}

// Only slot 3 is stocked, and nothing is owned.
TEST_F(ListWindowTest, BuyModeListsTheStockWithPricesAndTheOwnedCountEvenWhenNothingIsOwned) {
  g_shopItemStock[3] = 1;
  C_Rchara owner;
  ItemListView view;
  view.visibleRows = 5;
  view.mode = ListModeBuy;
  owner.DrawItemList(0, 100, view);
  EXPECT_EQ(DrawsOf(Small(35)).size(), 1u);
  // Price 103: 7 slots from x 184; the owned count 0 at offset 89.
  const std::vector<RecordedCall> threes = DrawsOf(Small(48 + 3));
  ASSERT_EQ(threes.size(), 1u);
  EXPECT_DOUBLE_EQ(threes[0].a, 184 + 6 * 8);
  const std::vector<RecordedCall> zeros = DrawsOf(Small(48));
  ASSERT_EQ(zeros.size(), 2u);  // the price's middle 0 and the count 0
  EXPECT_DOUBLE_EQ(zeros[1].a, 166 + 89 + 2 * 8);

  // The same stock in plain mode with nothing owned draws nothing at all.
  HeadlessClearLogs();
  // Plain mode lists owned slots only, so the stock alone gives no rows.
  view.mode = ListModePlain;
  owner.DrawItemList(0, 100, view);
  EXPECT_TRUE(HeadlessDrawLog().empty());
}

// Slot 0 revives and slot 1 cures. When usable their icons are cells 38 and 39; when not, they are
// cells 44 and 45, drawn with the grey tint.
TEST_F(ListWindowTest, UnusableReviveAndCureItemsAreGreyed) {
  g_itemTable[0].effect = ItemRevive;
  g_itemTable[1].effect = ItemCure;
  g_itemCounts[0] = 1;
  g_itemCounts[1] = 1;
  C_Rchara owner;
  ItemListView view;
  view.visibleRows = 5;
  view.mode = ListModeCompact;
  view.reviveUsable = 1;
  view.cureUsable = 1;
  owner.DrawItemList(0, 0, view);
  EXPECT_EQ(DrawsOf(Small(38)).size(), 1u);
  EXPECT_EQ(DrawsOf(Small(39)).size(), 1u);
  EXPECT_FALSE(GreyTintUsed());

  HeadlessClearLogs();
  view.reviveUsable = 0;
  view.cureUsable = 0;
  owner.DrawItemList(0, 0, view);
  EXPECT_EQ(DrawsOf(Small(44)).size(), 1u);
  EXPECT_EQ(DrawsOf(Small(45)).size(), 1u);
  EXPECT_TRUE(GreyTintUsed());
  // Grey digits for the counts, placed with the compact offset 0.
  const std::vector<RecordedCall> greyOnes = DrawsOf(Small(112 + 1));
  ASSERT_EQ(greyOnes.size(), 2u);
  EXPECT_DOUBLE_EQ(greyOnes[0].a, 166 + 2 * 8);
}

// Three rows show owned slots 2, 4, 6. The up arrow is centred at x + 93 and sits 11 pixels above
// the list. The down arrow sits 5 pixels above the bottom of the third row.
TEST_F(ListWindowTest, ScrollArrowsBlinkEveryTwelveFramesOfPlayAndShowWhereMoreRowsAre) {
  OwnSevenItems();
  C_Rchara owner;
  ItemListView view;
  view.firstRow = 2;
  view.cursor = 2;
  view.visibleRows = 3;
  view.cursorShown = 1;
  const int x = 10, y = 40;
  for (int frame = 1; frame <= 11; ++frame) owner.DrawItemList(x, y, view);
  EXPECT_TRUE(DrawsOf(Small(kUpArrowCell)).empty());
  owner.DrawItemList(x, y, view);  // the 12th frame turns the arrows on
  const std::vector<RecordedCall> up = DrawsOf(Small(kUpArrowCell));
  const std::vector<RecordedCall> down = DrawsOf(Small(kDownArrowCell));
  ASSERT_EQ(up.size(), 1u);  // slot 1 lies above the first row
  EXPECT_DOUBLE_EQ(up[0].a, x + 93);
  EXPECT_DOUBLE_EQ(up[0].b, y - 11);
  ASSERT_EQ(down.size(), 1u);  // 5 owned slots follow slot 2
  EXPECT_DOUBLE_EQ(down[0].b, y + 16 * 3 - 5);

  // Frozen modes do not advance the blink.
  HeadlessClearLogs();
  // In transition mode all 30 draws show the up arrow, so the blink stays where it was.
  g_updateMode = ModeTransition;
  for (int frame = 0; frame < 30; ++frame) owner.DrawItemList(x, y, view);
  EXPECT_EQ(DrawsOf(Small(kUpArrowCell)).size(), 30u);

  // Scrolled to the end: no down arrow.
  HeadlessClearLogs();
  // From slot 9 the three rows show 9, 12, 14, the last owned slots.
  view.firstRow = 9;
  owner.DrawItemList(x, y, view);
  EXPECT_EQ(DrawsOf(Small(kUpArrowCell)).size(), 1u);
  EXPECT_TRUE(DrawsOf(Small(kDownArrowCell)).empty());
}

// Both lists have more rows than the three visible. After twelve event-mode frames the item list's
// blink has turned on. The key-item list's blink and counter are still 0.
TEST_F(ListWindowTest, InEventModeOnlyTheKeyItemArrowsStandStill) {
  OwnSevenItems();
  for (int i = 0; i < 8; ++i) g_keyItemOwned[i] = 1;
  g_updateMode = ModeEvent;
  C_Rchara items, keyItems;
  ItemListView itemView;
  itemView.visibleRows = 3;
  itemView.cursorShown = 1;
  KeyItemListView keyView;
  keyView.visibleRows = 3;
  keyView.cursorShown = 1;
  for (int frame = 0; frame < 12; ++frame) {
    items.DrawItemList(0, 0, itemView);
    keyItems.DrawKeyItemList(keyView, 0, 0);
  }
  EXPECT_EQ(items.listArrowBlink, 1);
  EXPECT_EQ(keyItems.listArrowBlink, 0);
  EXPECT_EQ(keyItems.listArrowCounter, 0);
}

// Entry 0 is a weapon owned twice. Entry 1 is armor that wearer 2 may not wear. Entry 102 is an
// owned empty-slot entry. The icon cell goes with the slot: 106 for the weapon, 107 for the armor.
TEST_F(ListWindowTest, EquipListFiltersByWearerAndShowsNoCountForEmptySlotEntries) {
  g_equipCounts[0] = 2;
  g_equipCounts[1] = 1;
  g_equipTable[1].wearable[2] = 0;
  g_equipTable[1].slot = SlotArmor;
  g_equipCounts[102] = 1;
  C_Rchara owner;
  EquipListView view;
  view.visibleRows = 8;
  view.wearer = 2;
  owner.DrawEquipList(0, 0, view);
  EXPECT_EQ(DrawsOf(Small(106)).size(), 1u);  // the weapon only
  EXPECT_TRUE(DrawsOf(Small(107)).empty());

  HeadlessClearLogs();
  // Wearer 4 lists all owned entries, and includeEmpty adds entry 102.
  view.wearer = 4;
  view.includeEmpty = 1;
  owner.DrawEquipList(0, 0, view);
  EXPECT_EQ(DrawsOf(Small(106)).size(), 1u);
  EXPECT_EQ(DrawsOf(Small(107)).size(), 1u);
  EXPECT_EQ(DrawsOf(Small(108)).size(), 1u);  // entry 102: the band slot's "nothing"
  // Counts 2 and 1 at x 180 + 14 + 16; nothing in the empty-slot row.
  const std::vector<RecordedCall> twos = DrawsOf(Small(48 + 2));
  const std::vector<RecordedCall> ones = DrawsOf(Small(48 + 1));
  ASSERT_EQ(twos.size(), 1u);
  ASSERT_EQ(ones.size(), 1u);
  // With the list at x 0, the count field starts at 180 + 14. The count 1 is in the second row,
  // one pixel above it.
  EXPECT_DOUBLE_EQ(twos[0].a, 180 + 14 + 16);
  EXPECT_DOUBLE_EQ(ones[0].b, 16 - 1);
}

// Member 1 has learned moves 0 and 2, costing 4 and 9 MP, and has 5 MP.
TEST_F(ListWindowTest, SkillListGreysMovesTheMemberCannotAffordWhenCheckingMp) {
  SkillRecord saved[kSkillMoves];
  const PartyRecord savedParty = g_partyRecords[1];
  for (int m = 0; m < kSkillMoves; ++m) {
    saved[m] = g_skillTable[1][m];
    g_skillTable[1][m] = SkillRecord();
    g_skillTable[1][m].nameJp = "え";
    g_skillTable[1][m].kind = SkillAttack;
  }
  g_skillTable[1][0].learned = 1;
  g_skillTable[1][0].mpCost = 4;
  g_skillTable[1][2].learned = 1;
  g_skillTable[1][2].mpCost = 9;
  g_partyRecords[1].mp = 5;
  C_Rchara owner;
  // Only the two learned moves count.
  EXPECT_EQ(owner.CountLearnedSkills(1), 2);

  // The cursor lands on row 1, the second learned move.
  owner.DrawSkillList(1, 2, SkillListFlags(1, 1, 1), 100, 1, 20, 30);
  // Cost 4 affordable (white digits), cost 9 not (grey digits) in row 1.
  const std::vector<RecordedCall> four = DrawsOf(Small(48 + 4));
  const std::vector<RecordedCall> nine = DrawsOf(Small(112 + 9));
  ASSERT_EQ(four.size(), 1u);
  ASSERT_EQ(nine.size(), 1u);
  // The 9 is the cost's third digit slot, 6 pixels apart, in row 1.
  EXPECT_DOUBLE_EQ(nine[0].a, 20 + 224 + 2 * 6);
  EXPECT_DOUBLE_EQ(nine[0].b, 30 + 16);
  EXPECT_TRUE(GreyTintUsed());
  const std::vector<RecordedCall> cursor = DrawsOf(Small(kCursorCell));
  ASSERT_EQ(cursor.size(), 1u);
  EXPECT_DOUBLE_EQ(cursor[0].b, 30 + 16);

  // Without the MP check nothing is greyed.
  HeadlessClearLogs();
  // This call also passes 0 where the first passed 1 before the coordinates, and no cursor is
  // drawn.
  owner.DrawSkillList(1, 2, SkillListFlags(1, 1, 0), 100, 0, 20, 30);
  EXPECT_EQ(DrawsOf(Small(48 + 9)).size(), 1u);
  EXPECT_FALSE(GreyTintUsed());
  EXPECT_TRUE(DrawsOf(Small(kCursorCell)).empty());

  // The fixture does not save the skill table or party records, so the test puts them back itself.
  for (int m = 0; m < kSkillMoves; ++m) g_skillTable[1][m] = saved[m];
  g_partyRecords[1] = savedParty;
}

// Owned key items 0, 1, 3, 5, 10 fill rows 0 to 4. The icons of items 3 and 10 therefore land in
// rows 2 and 4, at y 32 and 64.
TEST_F(ListWindowTest, KeyItemListShowsIconsOnlyForTheKeyItemsThatHaveOne) {
  for (int i : {0, 1, 3, 5, 10}) g_keyItemOwned[i] = 1;
  C_Rchara owner;
  KeyItemListView view;
  view.visibleRows = 10;
  owner.DrawKeyItemList(view, 0, 0);
  const std::vector<RecordedCall> icons = DrawsOf(Small(3));
  ASSERT_EQ(icons.size(), 3u);  // key items 0, 3 and 10
  EXPECT_DOUBLE_EQ(icons[1].b, 32);
  EXPECT_DOUBLE_EQ(icons[2].b, 64);
}

TEST_F(ListWindowTest, DescriptionsAndNamesFollowTheLanguage) {
  g_itemTable[2].textJp = "くすり";
  g_itemTable[2].textEn = "ｍｅｄｉｃｉｎｅ";
  g_equipTable[7].nameEn = "ｓｗｏｒｄ";
  C_Rchara owner;
  owner.LoadItemDescription(2);
  EXPECT_EQ(owner.descriptionText, "くすり");
  // Language 1 picks the English text and names.
  g_language = 1;
  owner.LoadItemDescription(2);
  EXPECT_EQ(owner.descriptionText, "ｍｅｄｉｃｉｎｅ");
  EXPECT_EQ(EquipName(7), "ｓｗｏｒｄ");
  owner.LoadItemDescription(99);  // the owner's empty record
  EXPECT_EQ(owner.descriptionText, "");
  // Language 2 gives an empty name, and 0 gives back the Japanese one.
  g_language = 2;
  EXPECT_EQ(EquipName(7), "");
  g_language = 0;
  EXPECT_EQ(EquipName(7), "い");
  // An id out of range gives an empty name.
  EXPECT_EQ(EquipName(106), "");
}

TEST_F(ListWindowTest, CountersAndClearingTheShopStock) {
  OwnSevenItems();
  g_equipCounts[105] = 1;
  g_keyItemOwned[11] = 2;
  g_shopItemStock[4] = 9;
  C_Rchara owner;
  // Each owned entry counts once, so key item 11 with a value of 2 adds one.
  EXPECT_EQ(owner.CountOwnedItems(), 7);
  EXPECT_EQ(owner.CountOwnedEquipment(), 1);
  EXPECT_EQ(owner.CountOwnedKeyItems(), 1);
  // Clearing the stock zeroes every slot, including slot 4's stock of 9.
  ClearShopItemStock();
  for (int stock : g_shopItemStock) EXPECT_EQ(stock, 0);
}

}  // namespace
