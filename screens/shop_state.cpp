// Stand-in until the shop lands.
#include "screens/shop_state.h"

int g_shopItemStock[16] = {};
int g_shopEquipStock[106] = {};
int g_shopState = 0;
int g_shopKind = 2;
