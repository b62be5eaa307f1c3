// Stand-in until the party member classes land.
#include "battle/b_onna.h"

#include "core/assets.h"

C_bOnna::C_bOnna() {
  characterIndex = 1;
  halfX = 12, halfY = 29, halfZ = 8;
  shadowSize = 12, shadowDepth = 6, shadowKind = 1;
  itemOffsetX = 18, itemOffsetY = -8;
  hitPopupOffsetY = -10, healPopupOffsetY = -10;
  name = "bOnna";
  image = g_sheetOnna[257];
  PlaceAtFormation();
}
