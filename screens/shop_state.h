// Stand-in until the shop lands: the stock and state scene entry resets.
#pragma once
#include "core/master_records.h"

extern int g_shopItemStock[kItemCount];    // above 0 = on sale
extern int g_shopEquipStock[kEquipCount];
extern int g_shopState;
extern int g_shopKind;

// No stock and the shop closed; run at every field scene entry.
void ResetShopSceneState();
