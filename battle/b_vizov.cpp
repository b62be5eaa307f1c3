// Stand-in until the party member classes land.
#include "battle/b_vizov.h"

#include "core/assets.h"

C_bVizov::C_bVizov() {
  characterIndex = 0;
  halfX = 12, halfY = 30, halfZ = 8;
  shadowSize = 12, shadowDepth = 6, shadowKind = 1;
  itemOffsetX = -17, itemOffsetY = -14;
  hitPopupOffsetY = 0, healPopupOffsetY = -10;
  name = "bVizov";
  image = g_sheetVizov[257];
  PlaceAtFormation();
}
