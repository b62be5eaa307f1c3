// The shopkeepers (event 8, the shop by g_eventParam): a greeting, then the
// stock handed to the shop screen through g_shopState (1 handed over, 2 taken
// over by the screen, 0 closed again). The event lasts while the shop is open.
#include <algorithm>
#include <iterator>
#include <span>

#include "actors/kikuo.h"
#include "core/game_state.h"
#include "core/shop_state.h"
#include "events/script_steps.h"
#include "events/written_scripts.h"

namespace {

// The value HandOverStock writes to g_shopKind for the shop screen.
enum ShopKind { SellsItems = 0, SellsEquipment = 1, SellsBoth = 2 };

// Each listed index is marked 1 in its stock array, so order does not matter, and an index outside
// the array is skipped.
constexpr int kItems0[] = {0, 3, 12};
constexpr int kItems5[] = {0, 1, 3, 4, 6, 12};
constexpr int kItems6[] = {0, 1, 3, 4, 6, 12, 13};
constexpr int kItems8[] = {0, 1, 3, 4, 6, 7, 12, 13};
constexpr int kItems10[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14};
constexpr int kEquip1[] = {1, 10, 68, 95};
constexpr int kEquip1Late[] = {55, 59, 63, 67, 76, 87};  // shop 1 from story 750, on asking
constexpr int kEquip2[] = {2, 11, 52, 56, 60, 64, 69, 86};
constexpr int kEquip4[] = {3, 12, 19, 26, 70, 77, 80, 94, 97};
constexpr int kEquip5[] = {4, 13, 20, 27, 33, 39, 53, 57, 61, 65, 78};
constexpr int kEquip7[] = {5, 14, 21, 28, 34, 40, 71, 90, 91, 92, 98, 99};
constexpr int kEquip9[] = {6, 15, 22, 29, 35, 41, 45, 49, 54, 58, 62, 66, 96};
constexpr int kEquip11[] = {7, 16, 23, 30, 36, 42, 46, 50, 72, 73, 74, 75, 93};
constexpr int kUnknownItems[] = {0};

// One shop's greeting and stock; an empty span means that side of the shop marks nothing.
struct ShopRow {
  const char* greeting;  // shops 0 and 1 choose theirs by the story
  std::span<const int> items;
  std::span<const int> equipment;
  int kind;
};
// Indexed by g_eventParam; rows 0 and 1 keep a null greeting because QueueGreeting never reads it
// for them.
constexpr ShopRow kShops[] = {
    {nullptr, kItems0, {}, SellsItems},              // 0: map 2
    {nullptr, {}, kEquip1, SellsEquipment},          // 1: map 2
    {"HIT020100", kItems0, kEquip2, SellsBoth},      // 2: map 34
    {"HIT030100", kItems0, {}, SellsItems},          // 3: villager type 37
    {"HIT030200", {}, kEquip4, SellsEquipment},      // 4: villager type 36
    {"HIT040600", kItems5, kEquip5, SellsBoth},      // 5: villager type 45
    {"HIT050400", kItems6, {}, SellsItems},          // 6: map 162
    {"HIT050300", {}, kEquip7, SellsEquipment},      // 7: map 162
    {"HIT060800", kItems8, {}, SellsItems},          // 8: map 203
    {"HIT060900", {}, kEquip9, SellsEquipment},      // 9: map 203
    {"HIT070100", kItems10, {}, SellsItems},         // 10: map 284
    {"HIT070200", {}, kEquip11, SellsEquipment},     // 11: map 284
};
// Returned for any shop index outside kShops, so a bad g_eventParam still greets and hands over a
// stock of item 0 only.
constexpr ShopRow kUnknownShop{"dummy", kUnknownItems, {}, SellsItems};

constexpr int kLateStockFrom = 750;
// Shops 0 and 1 are open from story 60 up to 809; from 810 on they are closed again.
constexpr int kOpenFrom = 60, kClosedFrom = 810;

const ShopRow& ShopOf(int shop) {
  return shop >= 0 && shop < static_cast<int>(std::size(kShops)) ? kShops[shop] : kUnknownShop;
}

// True for story 60 through 119 inclusive; from 120 shops 0 and 1 switch to their second greeting.
bool Early() { return g_storyProgress >= 60 && g_storyProgress <= 119; }

void QueueGreeting(C_kikuo& p, int shop) {
  if (shop == 0) {
    QueueLines(p, {Early() ? "HIT000701" : "HIT000702"});
  } else if (shop == 1) {
    QueueLines(p, {Early() ? "HIT000601" : "HIT000602"});
    // From story 750, shop 1 adds a line whose choice is read once the talk is done and decides
    // the late stock.
    if (g_storyProgress >= kLateStockFrom) QueueMoreLine(p, "HIT000604");
  } else {
    QueueLines(p, {ShopOf(shop).greeting});
  }
}

// Only shops 0 and 1 get here, since every other shop skips the closed path; below 60 gives the
// first key, 810 or more the second.
const char* ClosedLine(int shop) {
  const bool before = g_storyProgress < kOpenFrom;
  if (shop == 0) return before ? "HIT000700" : "HIT000703";
  if (shop == 1) return before ? "HIT000600" : "HIT000603";
  return "dummy";
}

void HandOverStock(int shop, bool lateStock) {
  // Both arrays are zeroed first, so nothing from the previous shop stays marked.
  std::fill(std::begin(g_shopItemStock), std::end(g_shopItemStock), 0);
  std::fill(std::begin(g_shopEquipStock), std::end(g_shopEquipStock), 0);
  const ShopRow& row = ShopOf(shop);
  for (int item : row.items)
    if (item >= 0 && item < kItemCount) g_shopItemStock[item] = 1;
  // The late stock replaces shop 1's row equipment; it is not added to it.
  for (int piece : lateStock ? std::span<const int>(kEquip1Late) : row.equipment)
    if (piece >= 0 && piece < kEquipCount) g_shopEquipStock[piece] = 1;
  g_shopKind = row.kind;
  g_shopState = 1;
}

enum { kClosed = 100, kClosedTalk = 110, kOpen = 200 };
enum { kGreet = 0, kGreetTalk = 10, kHandOver = 20, kSettle = 30, kShopOpen = 40 };
constexpr int kSettleFrames = 3;  // the shop screen takes over within these

}  // namespace

int RunEvent008Shopkeeper(C_kikuo& p) {
  const int shop = g_eventParam;
  int& sub = p.sequencePhase;
  if (p.eventStep == kStepFirst) {
    StandStill(p);
    sub = kGreet;
    const bool hours = shop == 0 || shop == 1;
    const bool open = g_storyProgress >= kOpenFrom && g_storyProgress < kClosedFrom;
    // Only shops 0 and 1 keep hours; every other shop opens at any story value. For example, shop
    // 0 at story 810 goes to kClosed.
    p.eventStep = !hours || open ? kOpen : kClosed;
  }
  if (p.eventStep == kClosed) {
    QueueLines(p, {ClosedLine(shop)});
    p.eventStep = kClosedTalk;
  }
  // This is called every frame but acts only in kClosedTalk, so the closed path ends once its line
  // is read.
  EndWhenRead(p, kClosedTalk);
  // Both closed steps stop here; the open path below moves on sequencePhase instead of eventStep.
  if (p.eventStep != kOpen) return 1;
  if (sub == kGreet) {
    QueueGreeting(p, shop);
    sub = kGreetTalk;
  }
  if (sub == kGreetTalk && TalkDone(p)) {
    // Shop 1's late stock only on the first choice of its question.
    g_eventVarA = shop == 1 && g_storyProgress >= kLateStockFrom && ChoiceMade(p) == 0;
    CloseTalk(p);
    sub = kHandOver;
  }
  if (sub == kHandOver) {
    // This runs in the same frame the talk ends, because the sub-steps are tested in increasing
    // order.
    HandOverStock(shop, g_eventVarA != 0);
    ResetFrames(p);
    sub = kSettle;
  }
  // Without this wait, the end test would see the 1 just written and end the event at once.
  if (sub == kSettle && FramesPassed(p, kSettleFrames)) sub = kShopOpen;
  // The event ends once the screen has set the state back to 0. It also ends if the state is still
  // 1 after the wait because the screen never took it over.
  if (sub == kShopOpen && (g_shopState == 0 || g_shopState == 1)) EndScript(p);
  return 1;
}
