// Stand-in until the shop lands: the stock and state scene entry resets.
#pragma once

extern int g_shopItemStock[16];    // above 0 = on sale
extern int g_shopEquipStock[106];
extern int g_shopState;
extern int g_shopKind;

// No stock and the shop closed; run at every field scene entry.
void ResetShopSceneState();
