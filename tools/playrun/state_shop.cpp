// The state log's shop field: null while no shop is handed over; otherwise
// the hand-over state (1 asked for, 2 open), the shop screen's state, its
// menu cursor, and in a list the list ("items" or "equipment"), its cursor,
// how many of that piece the party owns and, while the quantity window is
// open, the quantity.
#include "core/game_state.h"
#include "core/obj.h"
#include "core/shop_state.h"
#include "screens/omise.h"
#include "tools/playrun.h"

namespace {

nlohmann::ordered_json ShopState() {
  if (g_shopState == ShopClosed) return nullptr;
  nlohmann::ordered_json out;
  out["state"] = g_shopState;
  const C_omise* shop = nullptr;
  for (C_obj* o : g_liveObjectList)
    if ((shop = dynamic_cast<const C_omise*>(o)) != nullptr) break;
  if (shop == nullptr) {
    out["screen"] = nullptr;
    return out;
  }
  out["screen"] = shop->state;
  out["menu"] = shop->menuCursor;
  const int list = shop->state == OmiseLeaving ? shop->shownState : shop->state;
  if (list == OmiseItemList) {
    out["list"] = "items";
    out["cursor"] = shop->itemCursor;
    out["owned"] = shop->itemCursor >= 0 && shop->itemCursor < kItemCount ? g_itemCounts[shop->itemCursor] : 0;
  } else if (list == OmiseEquipList) {
    out["list"] = "equipment";
    out["cursor"] = shop->equipCursor;
    out["owned"] =
        shop->equipCursor >= 0 && shop->equipCursor < kEquipCount ? g_equipCounts[shop->equipCursor] : 0;
  }
  if ((list == OmiseItemList || list == OmiseEquipList) && shop->quantityStep == QuantityOpen)
    out["quantity"] = shop->quantity;
  return out;
}

const PlayrunStateFieldRow kShopField{"shop", &ShopState};

}  // namespace
