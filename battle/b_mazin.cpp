// Stand-in until the party member classes land.
#include "battle/b_mazin.h"

#include "core/assets.h"
#include "core/game_state.h"

C_bMazin::C_bMazin() {
  halfX = 24, halfY = 39, halfZ = 16;
  characterIndex = 2;
  shadowKind = 1, shadowSize = 24, shadowDepth = 12;
  hitPopupOffsetY = -20, healPopupOffsetY = -20;
  itemOffsetX = -30, itemOffsetY = -30;
  name = "bMazin";
  image = g_sheetMazin[65];
  PlaceAtFormation();
}

std::string C_bMazin::OutcomeName(int sector) const {
  if (g_language < 0 || g_language > 1 || sector < 0 || sector > 15) return "";
  return outcomeNames[g_language][sector];
}
