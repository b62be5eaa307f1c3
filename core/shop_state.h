// What the shopkeeper's event and the shop screen share: the stock the event
// lays out, the shop's kind and the hand-over state. The event fills the stock
// and the kind, then sets g_shopState to 1 and waits; the shop screen takes
// it to 2 while open and back to 0 when it has closed.
#pragma once
#include "core/master_records.h"

enum ShopState { ShopClosed = 0, ShopRequested = 1, ShopOpen = 2 };
enum ShopKind { ShopConsumables = 0, ShopEquipment = 1, ShopBoth = 2 };

extern int g_shopItemStock[kItemCount];    // above 0 = on sale
extern int g_shopEquipStock[kEquipCount];
extern int g_shopState;                    // ShopState
extern int g_shopKind;                     // ShopKind

// No stock and the shop closed; run at every field scene entry.
void ResetShopSceneState();
