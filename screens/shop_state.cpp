// Stand-in until the shop lands.
#include "screens/shop_state.h"

#include <algorithm>
#include <iterator>

int g_shopItemStock[kItemCount] = {};
int g_shopEquipStock[kEquipCount] = {};
int g_shopState = 0;
int g_shopKind = 2;

// Returns each global to its initial value: all stock 0, state 0 and kind 2.
void ResetShopSceneState() {
  std::fill(std::begin(g_shopItemStock), std::end(g_shopItemStock), 0);
  g_shopState = 0;
  g_shopKind = 2;
  std::fill(std::begin(g_shopEquipStock), std::end(g_shopEquipStock), 0);
}
