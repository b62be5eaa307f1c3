// The shop screen played through the real frame loop with scripted keys, on a
// map whose room names the shop: the stock and the hand-over are set up as
// the shopkeeper's event leaves them (g_shopState 1 in event 8).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event_flags.h"
#include "core/game_state.h"
#include "core/master_access.h"
#include "core/shop_state.h"
#include "core/sound_names.h"
#include "core/ui_messages.h"
#include "screens/omise.h"
#include "screens/screens_fixture.h"
#include "ui/feedio.h"
#include "ui/list_windows.h"

namespace {

enum { kShopMap = 34, kKeyPause = 46 };

struct Stock {
  int kind = ShopBoth;
  std::vector<int> items;
  std::vector<int> equipment;
};

class ShopScreen : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    MapInfoRecord& info = g_mapInfoTable[kShopMap];
    info.sizeX = info.sizeY = 4;
    info.sizeZ = 1;
    // The temporary stream is destroyed at the end of this statement, so the room file is complete
    // and closed before EnterMap reads it. The first cell holds the object omiseo and the other
    // fifteen cells hold zero; Shop() depends on finding the C_omise screen on this map.
    std::ofstream("csv/" + info.roomName + ".csv", std::ios::binary)
        << "omiseo:-1,0,0,0\n0,0,0,0\n0,0,0,0\n0,0,0,0\n";
    EnterMap(kShopMap);
    // Every count starts at zero and every member wears the take-off entry kUnequipBase + slot in
    // each slot. So a test owns only what it sets and nobody wears anything. The 10000 is the base
    // of the selling-out total below.
    for (int& c : g_itemCounts) c = 0;
    for (int& c : g_equipCounts) c = 0;
    for (PartyRecord& member : g_partyRecords)
      for (int slot = 0; slot < kEquipSlots; ++slot) member.equipped[slot] = kUnequipBase + slot;
    g_money = 10000;
  }
  void TearDown() override {
    // APurchaseOffers... writes item 0's price for each case. Restoring 50 keeps later tests
    // correct: "buy three sushi" expects 1000 - 3 * 50 = 850.
    g_itemTable[0].price = 50;
    ScreensFixture::TearDown();
  }

  // Looked up afresh on every call, so a test always reads the screen that is live at that moment.
  C_omise* Shop() { return FindObject<C_omise>(); }

  // What the shopkeeper's event does before it waits: the stock, the kind,
  // the request. Then the fade-in runs out to the top menu.
  void Open(const Stock& stock) {
    // The event of an earlier opening has ended: a frame of play mode.
    g_updateMode = ModePlay;
    g_eventId = kNoEvent;
    ASSERT_TRUE(RunFrames(1));
    ResetShopSceneState();
    // Each listed slot or id is marked stocked with 1; anything not listed keeps whatever
    // ResetShopSceneState left.
    for (int slot : stock.items) g_shopItemStock[slot] = 1;
    for (int id : stock.equipment) g_shopEquipStock[id] = 1;
    g_shopKind = stock.kind;
    // Event mode, the shop event and ShopRequested together make the screen take over. It sets
    // ShopOpen on the first update of that event, then fades in.
    g_updateMode = ModeEvent;
    g_eventId = kEventShop;
    g_shopState = ShopRequested;
    ASSERT_NE(Shop(), nullptr);
    // The fade-in is given at most 40 frames to reach the top menu.
    for (int i = 0; i < 40 && Shop()->state != OmiseTopMenu; ++i) ASSERT_TRUE(RunFrames(1));
    ASSERT_EQ(Shop()->state, OmiseTopMenu);
    ASSERT_EQ(g_shopState, ShopOpen);
    ASSERT_TRUE(RunFrames(1));  // the menu's first frame shows its prompt
  }
  void Choose(int entry) {
    // Down is pressed at most once per menu entry, which is enough for the cursor to reach any
    // enabled entry, since it skips hidden ones and wraps. Z then confirms the entry.
    for (int i = 0; i < kOmiseMenuEntries && Shop()->menuCursor != entry; ++i) Press(kKeyDown);
    ASSERT_EQ(Shop()->menuCursor, entry);
    Press(kKeyZ);
  }
  void PressTimes(int key, int times) {
    for (int i = 0; i < times; ++i) Press(key);
  }
  // Runs the leaving fade out; true when the screen handed back.
  bool RunUntilClosed() {
    // A failed frame ends the wait with false. "Closed" requires both the shared state ShopClosed
    // and the screen's own OmiseDone.
    for (int i = 0; i < 40 && g_shopState != ShopClosed; ++i)
      if (!RunFrames(1)) return false;
    return g_shopState == ShopClosed && Shop()->state == OmiseDone;
  }
};

// Four entries are spaced 68 apart from y 90; five entries are spaced 56 apart from y 80. The
// cursor starts on the first enabled entry, so an equipment-only shop starts on entry 1.
TEST_F(ShopScreen, TheTopMenuShowsTheEntriesOfTheShopsKind) {
  struct Case {
    int kind;
    std::vector<int> shown;        // enabled entries in order
    std::vector<double> ys;        // their places
    int firstCursor;
  };
  const Case cases[] = {
      {ShopConsumables, {0, 2, 3, 4}, {90, 158, 226, 294}, 0},
      {ShopEquipment, {1, 2, 3, 4}, {90, 158, 226, 294}, 1},
      {ShopBoth, {0, 1, 2, 3, 4}, {80, 136, 192, 248, 304}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // One item and one piece are stocked, so neither buy list is empty whatever the kind.
    Open({c.kind, {0}, {1}});
    C_omise* s = Shop();
    std::vector<int> shown;
    std::vector<double> ys;
    for (int i = 0; i < kOmiseMenuEntries; ++i) {
      if (s->entries[i].enabled != 1) continue;
      shown.push_back(i);
      ys.push_back(s->entries[i].y);
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(ys, c.ys);
    EXPECT_EQ(s->menuCursor, c.firstCursor);
    EXPECT_EQ(s->descriptionText, UiText(39));
    // The cursor skips the hidden entry both ways and wraps.
    std::vector<int> visited;
    // Pressing Down once per shown entry visits every entry after the first and ends by wrapping
    // back to the first. Up from the first then wraps to the last.
    for (size_t i = 0; i < c.shown.size(); ++i) {
      Press(kKeyDown);
      visited.push_back(s->menuCursor);
    }
    std::vector<int> expected(c.shown.begin() + 1, c.shown.end());
    expected.push_back(c.shown.front());
    EXPECT_EQ(visited, expected);
    Press(kKeyUp);
    EXPECT_EQ(s->menuCursor, c.shown.back());
    // Leaving lets the next case's Open start from a closed shop.
    Choose(EntryLeave);
    ASSERT_TRUE(RunUntilClosed());
  }
}

TEST_F(ShopScreen, APurchaseOffersAsManyAsMoneyAndTheCountLimitAllow) {
  struct Case {
    const char* what;
    bool equipment;
    int price;       // replaces the item's price (equipment keeps its own)
    int money;
    int owned;
    bool opens;      // the quantity window opens
    int maximum;
    int message;     // the description after Action, -1 the piece's own
  };
  // The sword's price is read from equipment record 2, so the equipment cases follow the data.
  const int swordPrice = GetEquipRecord(2, nullptr).price;
  // The maximum is the smaller of 999 - owned and money / price: 999 - 995 = 4, 170 / 50 = 3, (2p
  // + 1) / p = 2, and 999 - 990 = 9. A price of 0 gives 0. The refusals show text 42 at 999 owned
  // and text 41 when the money falls short.
  const Case cases[] = {
      {"ample money, none owned", false, 50, 1000000, 0, true, 999, -1},
      {"995 owned: four more", false, 50, 1000000, 995, true, 4, -1},
      {"money for three", false, 50, 170, 0, true, 3, -1},
      {"999 owned: refused", false, 50, 1000000, 999, false, 0, 42},
      {"short of money for one: refused", false, 50, 49, 0, false, 0, 41},
      {"no price: a quantity of 0", false, 0, 1000, 0, true, 0, -1},
      {"equipment: money for two", true, 0, swordPrice * 2 + 1, 0, true, 2, -1},
      {"equipment: 990 owned", true, 0, 99999999, 990, true, 9, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_itemTable[0].price = c.price;
    g_money = c.money;
    // Only the kind under test gets the owned count.
    g_itemCounts[0] = c.equipment ? 0 : c.owned;
    g_equipCounts[2] = c.equipment ? c.owned : 0;
    Open({ShopBoth, {0}, {2}});
    Choose(c.equipment ? EntryBuyEquipment : EntryBuyItems);
    C_omise* s = Shop();
    ASSERT_EQ(s->state, c.equipment ? OmiseEquipList : OmiseItemList);
    // The logs are cleared so that SoundStarts counts only the sound played by this Action.
    HeadlessClearLogs();
    Press(kKeyZ);
    EXPECT_EQ(s->quantityStep == QuantityOpen, c.opens);
    if (c.message >= 0) {
      EXPECT_EQ(s->descriptionText, UiText(c.message));
      EXPECT_EQ(SoundStarts(kSeGourdMiss), 1);
    }
    if (c.opens) {
      EXPECT_EQ(s->maxQuantity, c.maximum);
      EXPECT_EQ(s->quantity, 0);
      // Steps of ten stop at the maximum.
      PressTimes(kKeyDown, c.maximum / 10 + 2);
      EXPECT_EQ(s->quantity, c.maximum);
      if (c.maximum == 0) {
        // Nothing to decide: the window stays and asks for a number.
        Press(kKeyZ);
        EXPECT_EQ(s->quantityStep, QuantityOpen);
        EXPECT_EQ(s->descriptionText, UiText(55));
      }
      // X closes the window without buying anything.
      Press(kKeyX);
      EXPECT_EQ(s->quantityStep, QuantityClosed);
    }
    EXPECT_EQ(g_money, c.money);  // nothing is bought on the way
    // kKeyPause leaves the shop from the list.
    Press(kKeyPause);
    ASSERT_TRUE(RunUntilClosed());
  }
}

TEST_F(ShopScreen, TheQuantityWindowStepsByOneAndTenWithinItsBounds) {
  g_money = 99999999;
  Open({ShopConsumables, {0}, {}});
  Choose(EntryBuyItems);
  Press(kKeyZ);
  C_omise* s = Shop();
  ASSERT_EQ(s->maxQuantity, 999);
  // Right adds one, Left takes one away, Down adds ten and Up takes ten away, always kept within
  // 0..maxQuantity.
  PressTimes(kKeyRight, 7);
  EXPECT_EQ(s->quantity, 7);
  Press(kKeyUp);  // minus ten from 7 stops at 0
  EXPECT_EQ(s->quantity, 0);
  Press(kKeyLeft);
  EXPECT_EQ(s->quantity, 0);
  // Setting the quantity directly tests the upper clamp without about a hundred presses.
  s->quantity = 995;
  Press(kKeyDown);  // plus ten from 995 stops at 999
  EXPECT_EQ(s->quantity, 999);
  Press(kKeyRight);
  EXPECT_EQ(s->quantity, 999);
  Press(kKeyLeft);
  EXPECT_EQ(s->quantity, 998);
}

TEST_F(ShopScreen, SellingEquipmentOffersOnlyThePiecesNobodyWears) {
  struct Case {
    const char* what;
    int owned;
    std::vector<int> wearers;  // characters wearing piece 2
    bool opens;
    int maximum;
  };
  // Every wearer counts, even one outside the party. Character 3 is outside the party in every
  // case, yet with 2 owned and 3 wearing one, the maximum is 1.
  const Case cases[] = {
      {"three owned, two worn", 3, {0, 1}, true, 1},
      {"two owned, both worn", 2, {0, 3}, false, 0},
      {"worn by a character out of the party", 2, {3}, true, 1},
      {"none worn", 4, {}, true, 4},
  };
  const int slot = GetEquipRecord(2, nullptr).slot;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_partyMembership[3] = 0;
    g_equipCounts[2] = c.owned;
    // Each case first clears the slot for every member, then equips piece 2 on the case's wearers.
    for (PartyRecord& member : g_partyRecords) member.equipped[slot] = kUnequipBase + slot;
    for (int character : c.wearers) g_partyRecords[character].equipped[slot] = 2;
    // A consumables shop still lets the player sell equipment.
    Open({ShopConsumables, {0}, {}});
    Choose(EntrySellEquipment);
    C_omise* s = Shop();
    // Piece 2 is the only piece owned, so the list's cursor opens on it.
    ASSERT_EQ(s->equipCursor, 2);
    HeadlessClearLogs();
    Press(kKeyZ);
    EXPECT_EQ(s->quantityStep == QuantityOpen, c.opens);
    if (c.opens) {
      EXPECT_EQ(s->maxQuantity, c.maximum);
    } else {
      EXPECT_EQ(s->descriptionText, UiText(43));
      EXPECT_EQ(SoundStarts(kSeGourdMiss), 1);
    }
    Press(kKeyPause);
    ASSERT_TRUE(RunUntilClosed());
  }
}

TEST_F(ShopScreen, PurchasesAndSalesMoveMoneyAndCountsWithinTheirRanges) {
  struct Case {
    const char* what;
    int entry;
    int piece;          // slot or id on sale or owned
    int money, owned;
    int rightPresses;   // the quantity chosen
    int moneyAfter, ownedAfter;
  };
  const int swordPrice = GetEquipRecord(2, nullptr).price;
  const int swordSell = GetEquipRecord(2, nullptr).sellPrice;
  // Buying three sushi takes 1000 to 850 and the count from 2 to 5. Selling two brings in 50. The
  // third case shows a sale that would pass 99999999 stopping there.
  const Case cases[] = {
      {"buy three sushi", EntryBuyItems, 0, 1000, 2, 3, 850, 5},
      {"sell two sushi", EntrySellItems, 0, 1000, 5, 2, 1050, 3},
      {"a sale stops at the most money", EntrySellItems, 3, 99999950, 4, 4, 99999999, 0},
      {"buy a sword", EntryBuyEquipment, 2, swordPrice, 0, 1, 0, 1},
      {"sell two swords", EntrySellEquipment, 2, 0, 2, 2, 2 * swordSell, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool equipment = c.entry == EntryBuyEquipment || c.entry == EntrySellEquipment;
    g_money = c.money;
    (equipment ? g_equipCounts : g_itemCounts)[c.piece] = c.owned;
    // Only the piece under test is stocked, in the list that matches its kind.
    Open({ShopBoth, equipment ? std::vector<int>{} : std::vector<int>{c.piece},
          equipment ? std::vector<int>{c.piece} : std::vector<int>{}});
    Choose(c.entry);
    Press(kKeyZ);
    // The quantity starts at 0, so the number of Right presses is the quantity bought or sold.
    PressTimes(kKeyRight, c.rightPresses);
    HeadlessClearLogs();
    Press(kKeyZ);
    EXPECT_EQ(SoundStarts(kSeMoney), 1);
    EXPECT_EQ(g_money, c.moneyAfter);
    EXPECT_EQ((equipment ? g_equipCounts : g_itemCounts)[c.piece], c.ownedAfter);
    EXPECT_EQ(Shop()->quantityStep, QuantityClosed);
    Press(kKeyPause);
    ASSERT_TRUE(RunUntilClosed());
    (equipment ? g_equipCounts : g_itemCounts)[c.piece] = 0;
  }
}

TEST_F(ShopScreen, SellingOutMovesTheCursorToTheNextOwnedSlotOrEmptiesTheList) {
  g_itemCounts[3] = 1;
  g_itemCounts[5] = 1;
  g_itemCounts[9] = 1;
  Open({ShopConsumables, {0}, {}});
  Choose(EntrySellItems);
  C_omise* s = Shop();
  // The cursor opens on the first owned slot, 3; Down moves it to 5.
  Press(kKeyDown);
  ASSERT_EQ(s->itemCursor, 5);
  // Z opens the window, Right sets the quantity to 1, and Z sells it. That empties a slot owned
  // once.
  const auto sellOne = [&] {
    Press(kKeyZ);
    Press(kKeyRight);
    Press(kKeyZ);
  };
  sellOne();
  EXPECT_EQ(s->itemCursor, 9);  // the next owned slot below
  sellOne();
  EXPECT_EQ(s->itemCursor, 3);  // none below: the nearest above
  sellOne();
  EXPECT_EQ(s->itemCursor, -1);
  EXPECT_EQ(s->hasItemEntry, 0);
  EXPECT_EQ(s->descriptionText, UiText(21));
  EXPECT_EQ(g_money, 10000 + GetItemRecord(3, nullptr).sellPrice + GetItemRecord(5, nullptr).sellPrice +
                         GetItemRecord(9, nullptr).sellPrice);
  // With the list empty, Z does nothing and only X goes back.
  Press(kKeyZ);  // an empty list only goes back
  EXPECT_EQ(s->state, OmiseItemList);
  Press(kKeyX);
  EXPECT_EQ(s->state, OmiseTopMenu);
}

TEST_F(ShopScreen, BuyingAPieceRaisesTheEquipmentKindMarker) {
  int pot = -1;
  // The test uses the first equipment id below 100 that goes in the pot slot and has a price.
  for (int id = 0; id < 100 && pot < 0; ++id)
    if (GetEquipRecord(id, nullptr).slot == SlotPot && GetEquipRecord(id, nullptr).price > 0) pot = id;
  ASSERT_GE(pot, 0);
  g_eventFlags[kFlagEquipKindMarker] = 0;
  g_money = 99999999;
  Open({ShopEquipment, {}, {pot}});
  Choose(EntryBuyEquipment);
  Press(kKeyZ);
  Press(kKeyRight);
  Press(kKeyZ);
  EXPECT_EQ(g_equipCounts[pot], 1);
  EXPECT_EQ(g_eventFlags[kFlagEquipKindMarker], 1);
}

TEST_F(ShopScreen, EmptyListsSayWhyAndOnlyGoBack) {
  struct Case {
    int entry;
    int message;
  };
  // SetUp zeroed every count and no stock is given, so each list is empty. The buy lists show text
  // 40, the sell lists show 21 and 31.
  const Case cases[] = {{EntryBuyItems, 40}, {EntryBuyEquipment, 40}, {EntrySellItems, 21},
                        {EntrySellEquipment, 31}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    Open({ShopBoth, {}, {}});
    Choose(c.entry);
    C_omise* s = Shop();
    EXPECT_EQ(s->descriptionText, UiText(c.message));
    Press(kKeyZ);
    EXPECT_EQ(s->quantityStep, QuantityClosed);
    Press(kKeyX);
    EXPECT_EQ(s->state, OmiseTopMenu);
    // Going back to the top menu restores its prompt, text 39.
    EXPECT_EQ(s->descriptionText, UiText(39));
    Press(kKeyX);  // Jump in the top menu leaves
    ASSERT_TRUE(RunUntilClosed());
  }
}

TEST_F(ShopScreen, TheScreenHandsBackThroughTheShopState) {
  // Another event, or play mode, leaves the request untouched.
  g_shopItemStock[0] = 1;
  g_updateMode = ModeEvent;
  // Under any event other than the shop event, the request stays ShopRequested and the screen
  // waits in OmiseEnter.
  g_eventId = EventOf(4);
  g_shopState = ShopRequested;
  ASSERT_TRUE(RunFrames(3));
  EXPECT_EQ(g_shopState, ShopRequested);
  EXPECT_EQ(Shop()->state, OmiseEnter);

  // Taken over in the first update of event 8; Pause does nothing while it fades in.
  g_eventId = kEventShop;
  ASSERT_TRUE(RunFrames(1));
  EXPECT_EQ(g_shopState, ShopOpen);
  EXPECT_EQ(Shop()->state, OmiseFadeIn);
  // Pause is ignored during the fade-in.
  Press(kKeyPause);
  EXPECT_EQ(Shop()->state, OmiseFadeIn);
  for (int i = 0; i < 40 && Shop()->state != OmiseTopMenu; ++i) ASSERT_TRUE(RunFrames(1));
  ASSERT_EQ(Shop()->state, OmiseTopMenu);
  ASSERT_TRUE(RunFrames(1));

  // Pause inside the quantity window: the window stays drawn while the page fades out.
  Choose(EntryBuyItems);
  Press(kKeyZ);
  ASSERT_EQ(Shop()->quantityStep, QuantityOpen);
  // Pause with the quantity window open starts OmiseLeaving. shownState keeps the list page being
  // drawn, and g_shopState stays ShopOpen until the fade ends.
  Press(kKeyPause);
  EXPECT_EQ(Shop()->state, OmiseLeaving);
  EXPECT_EQ(Shop()->shownState, OmiseItemList);
  EXPECT_EQ(g_shopState, ShopOpen);
  // The draw log is recorded for one frame. A DrawRectangle call with these four arguments counts
  // as the quantity window being drawn.
  HeadlessRecordDraws(true);
  HeadlessClearLogs();
  ASSERT_TRUE(RunFrames(1));
  bool windowDrawn = false;
  for (const RecordedCall& call : HeadlessDrawLog())
    windowDrawn |= call.op == "DrawRectangle" && call.a == 172 && call.b == 128 && call.c == 340 &&
                   call.d == 256;
  EXPECT_TRUE(windowDrawn);
  ASSERT_TRUE(RunUntilClosed());

  // Back in play mode the screen starts afresh at the next opening.
  g_updateMode = ModePlay;
  ASSERT_TRUE(RunFrames(1));
  EXPECT_EQ(Shop()->state, OmiseEnter);
}

}  // namespace
