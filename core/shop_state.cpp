/*
 * Defines the stock, kind and hand-over state shared by the shop event and the shop screen,
 * starting closed with nothing on sale.
 */
#include "core/shop_state.h"

#include <algorithm>
#include <iterator>

int g_shopItemStock[kItemCount] = {};
int g_shopEquipStock[kEquipCount] = {};
int g_shopState = ShopClosed;
int g_shopKind = ShopBoth;

void ResetShopSceneState() {
  std::fill(std::begin(g_shopItemStock), std::end(g_shopItemStock), 0);
  g_shopState = ShopClosed;
  g_shopKind = ShopBoth;
  std::fill(std::begin(g_shopEquipStock), std::end(g_shopEquipStock), 0);
}
