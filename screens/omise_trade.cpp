// Purchases and sales of the quantity chosen in the shop's quantity window.
// Money stays within 0..99,999,999 and every count within 0..999; the sums
// are made in 64 bits first. The description line keeps its text.
#include "core/assets.h"
#include "core/game_state.h"
#include "core/master_access.h"
#include "core/numeric.h"
#include "core/sound_names.h"
#include "screens/omise.h"

namespace {

// The price of quantity pieces taken from or given to the party's money.
void PayOrReceive(int price, int quantity, int sign) {
  g_money = AddClamped(g_money, sign * static_cast<long long>(price) * quantity, 0, kOmiseMaxMoney);
}

void AddToCount(int& count, int delta) { count = AddClamped(count, delta, 0, kOmiseMaxCount); }

}  // namespace

void C_omise::BuyItems() {
  PlaySe(kSeMoney);
  PayOrReceive(GetItemRecord(itemCursor, this).price, quantity, -1);
  if (itemCursor >= 0 && itemCursor < kItemCount) AddToCount(g_itemCounts[itemCursor], quantity);
}

void C_omise::SellItems() {
  // A bad cursor owns nothing; a sale beyond what is owned is ignored.
  if (itemCursor < 0 || itemCursor >= kItemCount || g_itemCounts[itemCursor] < quantity) return;
  PlaySe(kSeMoney);
  PayOrReceive(GetItemRecord(itemCursor, this).sellPrice, quantity, 1);
  AddToCount(g_itemCounts[itemCursor], -quantity);
  if (g_itemCounts[itemCursor] >= 1) return;
  // Sold out: the cursor goes on to the next slot still owned.
  SelectItemFrom(itemCursor + 1);
  if (itemCursor < itemFirstRow) itemFirstRow = itemCursor;
}

void C_omise::BuyEquipment() {
  PlaySe(kSeMoney);
  PayOrReceive(GetEquipRecord(equipCursor, this).price, quantity, -1);
  if (equipCursor < 0 || equipCursor >= kEquipCount) return;
  AddToCount(g_equipCounts[equipCursor], quantity);
  if (quantity > 0) RaiseEquipKindMarker(equipCursor, this);
}

void C_omise::SellEquipment() {
  if (equipCursor < 0 || equipCursor >= kEquipCount || g_equipCounts[equipCursor] < quantity)
    return;
  PlaySe(kSeMoney);
  PayOrReceive(GetEquipRecord(equipCursor, this).sellPrice, quantity, 1);
  AddToCount(g_equipCounts[equipCursor], -quantity);
  if (g_equipCounts[equipCursor] >= 1) return;
  SelectEquipFrom(equipCursor + 1);
  if (equipCursor < equipFirstRow) equipFirstRow = equipCursor;
}
