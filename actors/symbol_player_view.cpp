// STAND-IN until the field player's class lands: what the enemy symbols read of
// the player beyond its box (a started symbol battle, the spring crouch). The
// player class answers from its own fields then; until it does, the tests set
// these values here.
#include "actors/e_sinboru.h"

SymbolPlayerView g_symbolPlayerViewStandIn;

SymbolPlayerView ViewFieldPlayerForSymbols() { return g_symbolPlayerViewStandIn; }
