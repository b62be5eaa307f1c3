// Stand-in until the party member classes land.
#include "battle/b_panya.h"

#include "core/assets.h"

C_bPanya::C_bPanya() {
  halfX = 12, halfY = 36, halfZ = 8;
  characterIndex = 3;
  shadowKind = 1, shadowSize = 12, shadowDepth = 6;
  hitPopupOffsetY = -12, healPopupOffsetY = -12;
  itemOffsetX = -15, itemOffsetY = -15;
  name = "bPanya";
  image = g_sheetPanya[65];
  PlaceAtFormation();
}
