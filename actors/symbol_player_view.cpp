// What the enemy symbols read of the field player beyond its box.
#include "actors/e_sinboru.h"
#include "actors/kikuo.h"
#include "core/game_state.h"

SymbolPlayerView ViewFieldPlayerForSymbols() {
  const C_kikuo* k = dynamic_cast<const C_kikuo*>(g_fieldPlayer.Get());
  if (k == nullptr) return {};
  // Rizori crouches in the second step of her spring jump.
  return {k->battleBlinkState != 0, g_controlledMember == 3 && k->springState == 2};
}
