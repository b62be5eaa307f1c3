// The shop's two lists (consumables by slot, equipment by id), each in a buy
// or a sell mode, and the quantity window that opens over them.
#include <algorithm>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/master_access.h"
#include "core/shop_state.h"
#include "core/sound_names.h"
#include "core/ui_messages.h"
#include "screens/omise.h"
#include "ui/list_windows.h"

namespace {

// UI message ids shown on the description line for empty lists and refused actions.
enum ShopMessage {
  kNoItemsOwned = 21,
  kNoEquipmentOwned = 31,
  kNothingOnSale = 40,
  kShortOfMoney = 41,
  kHoldsTheMost = 42,
  kAllWorn = 43,
  kSetAQuantity = 55,
};

// This is the equipCursor value left when no equipment is listed.
enum { kEmptyEquipCursor = 105 };

// In buy mode a slot is listed while the shop stocks it, and in sell mode while the party owns at
// least one; out-of-range slots are never listed.
bool ItemListed(int slot, int mode) {
  if (slot < 0 || slot >= kItemCount) return false;
  return (mode == ListModeBuy ? g_shopItemStock[slot] : g_itemCounts[slot]) > 0;
}

// The first listed index from start upwards, else the nearest below it; -1
// when nothing is listed.
template <class Listed>
int FirstListedFrom(int start, int count, Listed listed) {
  // Worked example with slots 2 and 7 listed and count 10: start 5 finds 7 going up; start 9 finds
  // nothing going up, then 7 going down. A start past count is clamped by min, and a negative
  // start skips the downward pass.
  for (int i = std::max(start, 0); i < count; ++i)
    if (listed(i)) return i;
  for (int i = std::min(start, count) - 1; i >= 0; --i)
    if (listed(i)) return i;
  return -1;
}

}  // namespace

// --- Consumables ------------------------------------------------------------------

void C_omise::ResetItemList() {
  // Clearing quantityStep closes any open quantity window. The first visible row is then set to
  // the cursor, so with nothing listed both become -1.
  listArrowBlink = listArrowCounter = listItemsBelow = 0;
  quantityStep = QuantityClosed;
  SelectItemFrom(0);
  itemFirstRow = itemCursor;
}

void C_omise::SelectItemFrom(int slot) {
  hasItemEntry = 0;
  const int mode = itemMode;
  // With nothing listed, itemCursor is -1 and hasItemEntry stays 0, which makes StepListWindow
  // accept only going back.
  itemCursor = FirstListedFrom(slot, kItemCount, [mode](int i) { return ItemListed(i, mode); });
  if (itemCursor >= 0) {
    hasItemEntry = 1;
    LoadItemDescription(itemCursor);
  } else {
    descriptionText = UiText(itemMode == ListModeBuy ? kNothingOnSale : kNoItemsOwned);
  }
}

void C_omise::StepItemList() {
  // StepListWindow takes the frame when the list is empty or the quantity window is open; only
  // otherwise do the list's own keys act.
  if (StepListWindow(hasItemEntry, itemMode, &C_omise::BuyItems, &C_omise::SellItems)) return;
  if (ButtonPressed(GameButton::Up) || ButtonPressed(GameButton::Down)) {
    // Up is tested again to pick the direction, so Up wins when both are pressed.
    MoveItemCursor(ButtonPressed(GameButton::Up) ? -1 : 1, &itemFirstRow, itemMode, itemRows,
                   &itemCursor);
    LoadItemDescription(itemCursor);
    PlaySe(kSeCursor);
  } else if (ButtonPressed(GameButton::Action)) {
    const bool valid = itemCursor >= 0 && itemCursor < kItemCount;
    const int owned = valid ? g_itemCounts[itemCursor] : 0;
    if (itemMode == ListModeSell) {
      quantity = 0;
      // A sale may offer every owned piece, starting from 0.
      maxQuantity = owned;
      PlaySe(kSeDecide);
      quantityStep = QuantityOpen;
    } else {
      // A purchase goes through OfferPurchase, which may refuse with a message instead of opening
      // the window.
      OfferPurchase(GetItemRecord(itemCursor, this).price, owned);
    }
  } else if (ButtonPressed(GameButton::Jump)) {
    PlaySe(kSeCancel);
    // Resetting on the way out makes the next visit start from the first listed slot.
    ResetItemList();
    BackToTopMenu();
  }
}

// --- Equipment --------------------------------------------------------------------

void C_omise::ResetEquipList(int mode) {
  // The mode must be set first, because SelectEquipFrom filters by equipMode.
  equipMode = mode;
  listArrowBlink = listArrowCounter = listEquipBelow = 0;
  quantityStep = QuantityClosed;
  SelectEquipFrom(0);
  equipFirstRow = equipCursor;
}

void C_omise::SelectEquipFrom(int id) {
  hasEquipEntry = 0;
  const int wearer = equipWearer, mode = equipMode;
  const unsigned char includeEmpty = equipIncludeEmpty;
  // The filter captures copies of the wearer, empty-entry flag and mode, so it reads the same
  // values for every id it tests.
  const int found = FirstListedFrom(id, kEquipCount, [=](int i) {
    return IsEquipListed(i, wearer, includeEmpty, mode);
  });
  if (found >= 0) {
    equipCursor = found;
    hasEquipEntry = 1;
    LoadEquipDescription(equipCursor);
  } else {
    equipCursor = kEmptyEquipCursor;
    descriptionText = UiText(equipMode == ListModeBuy ? kNothingOnSale : kNoEquipmentOwned);
  }
}

// Every record in g_partyRecords is counted whether or not that character is a member; an invalid
// id or slot counts nobody.
int C_omise::CountWearers(int id) const {
  if (id < 0 || id >= kEquipCount) return 0;
  const int slot = g_equipTable[id].slot;
  if (slot < 0 || slot >= kEquipSlots) return 0;
  int wearers = 0;
  for (const PartyRecord& member : g_partyRecords) wearers += member.equipped[slot] == id;
  return wearers;
}

void C_omise::StepEquipList() {
  if (StepListWindow(hasEquipEntry, equipMode, &C_omise::BuyEquipment, &C_omise::SellEquipment))
    return;
  if (ButtonPressed(GameButton::Up) || ButtonPressed(GameButton::Down)) {
    MoveEquipCursor(&equipCursor, this, ButtonPressed(GameButton::Up) ? -1 : 1, equipRows,
                    equipWearer, equipIncludeEmpty, equipMode, &equipFirstRow);
    LoadEquipDescription(equipCursor);
    PlaySe(kSeCursor);
  } else if (ButtonPressed(GameButton::Action)) {
    const bool valid = equipCursor >= 0 && equipCursor < kEquipCount;
    const int owned = valid ? g_equipCounts[equipCursor] : 0;
    // Worked example for a sale: owning 3 pieces with 2 worn allows selling at most 1; owning 2
    // with 2 worn is refused with the all-worn message.
    if (equipMode == ListModeBuy) {
      OfferPurchase(GetEquipRecord(equipCursor, this).price, owned);
    } else if (CountWearers(equipCursor) < owned) {
      // Only the pieces nobody wears are for sale.
      quantity = 0;
      maxQuantity = owned - CountWearers(equipCursor);
      PlaySe(kSeDecide);
      quantityStep = QuantityOpen;
    } else {
      PlaySe(kSeGourdMiss);
      descriptionText = UiText(kAllWorn);
    }
  } else if (ButtonPressed(GameButton::Jump)) {
    PlaySe(kSeCancel);
    BackToTopMenu();
  }
}

// --- The quantity window ------------------------------------------------------------

bool C_omise::StepListWindow(unsigned char hasEntry, int mode, Trade buy, Trade sell) {
  // An empty list only goes back.
  if (hasEntry == 0) {
    // With no entry, the frame is always taken, and only Jump does anything.
    if (ButtonPressed(GameButton::Jump)) {
      PlaySe(kSeCancel);
      BackToTopMenu();
    }
    return true;
  }
  if (quantityStep != QuantityOpen) return false;
  quantityResult = StepQuantity();
  if (quantityResult == QuantityDecided) {
    (this->*(mode == ListModeBuy ? buy : sell))();
    quantityStep = QuantityClosed;
  } else if (quantityResult == QuantityCancelled) {
    PlaySe(kSeCancel);
    quantityStep = QuantityClosed;
  }
  return true;
}

void C_omise::OfferPurchase(int price, int owned) {
  // The 999-held refusal is checked before money. At price 0 the money test passes, but the limit
  // below becomes 0.
  if (owned >= kOmiseMaxCount) {
    PlaySe(kSeGourdMiss);
    descriptionText = UiText(kHoldsTheMost);
  } else if (g_money < price) {
    PlaySe(kSeGourdMiss);
    descriptionText = UiText(kShortOfMoney);
  } else {
    // Worked example: price 120, money 1000 and 995 owned give a maximum of min(8, 999, 4) = 4.
    quantity = 0;
    // Nothing is given away: a piece without a price cannot be bought.
    maxQuantity = price < 1 ? 0 : std::min({g_money / price, int{kOmiseMaxCount}, kOmiseMaxCount - owned});
    PlaySe(kSeDecide);
    quantityStep = QuantityOpen;
  }
}

int C_omise::StepQuantity() {
  // At most one direction key is handled per frame, in the order Up, Down, Right, Left. A handled
  // direction returns Waiting even if Action is also pressed.
  bool changed = true;
  if (ButtonPressed(GameButton::Up)) {
    if (quantity > 0) {
      PlaySe(kSeHelicopter);
      // Steps of 10 may overshoot the range, and ClampQuantity pulls them back: 3 minus 10 becomes
      // 0, and 20 plus 10 with a maximum of 25 becomes 25.
      quantity -= 10;
    }
  } else if (ButtonPressed(GameButton::Down)) {
    if (quantity < maxQuantity) {
      PlaySe(kSeHelicopter);
      quantity += 10;
    }
  } else if (ButtonPressed(GameButton::Right)) {
    if (quantity < maxQuantity) {
      PlaySe(kSeCursor);
      quantity += 1;
    }
  } else if (ButtonPressed(GameButton::Left)) {
    if (quantity > 0) {
      PlaySe(kSeCursor);
      quantity -= 1;
    }
  } else {
    changed = false;
  }
  if (changed) {
    ClampQuantity();
    return QuantityWaiting;
  }
  if (ButtonPressed(GameButton::Action)) {
    // Confirming a quantity of 0 is refused with a prompt, and the window stays open.
    if (quantity > 0) return QuantityDecided;
    PlaySe(kSeGourdMiss);
    descriptionText = UiText(kSetAQuantity);
    return QuantityWaiting;
  }
  if (ButtonPressed(GameButton::Jump)) return QuantityCancelled;
  return QuantityWaiting;
}

// Flooring the upper bound at 0 keeps std::clamp's low bound no greater than its high bound even
// if maxQuantity is negative.
void C_omise::ClampQuantity() { quantity = std::clamp(quantity, 0, std::max(maxQuantity, 0)); }
