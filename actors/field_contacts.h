// What the field player and its field attacks read and write of three kinds
// of object they touch: enemy symbols, mine carts and rail switches. Each
// call checks the class and does nothing (or answers the default) for any
// other object.
#pragma once
#include "actors/e_sinboru.h"

class C_obj;

// The symbol's fields a touch reads.
struct SymbolFacts {
  int symbolState = SymbolRoaming;
  int seenOnScreen = 0;
  int level = -1;
  int encounterId = 0;
  int battleBackground = 0;
  int floorType = 4;
};

// False (and nothing read) for an object that is not an enemy symbol.
bool ReadSymbol(C_obj* object, SymbolFacts& out);
void SetSymbolState(C_obj* symbol, int state);
// Knocked away toward +x (1.0) or -x (-1.0): it flies off without a battle.
void KnockSymbolAway(C_obj* symbol, double knockDirection);
// A blast's stun: the symbol starts to shake unless it already does.
void StunSymbol(C_obj* symbol);
int SymbolShakePhase(C_obj* symbol);

// Mine carts: cartState 0 free, 10 ridden, 30 crashed, 50 left at a rail
// end; cartType its heading, 0 toward the viewer, 1 +x, 2 away, 3 -x.
bool IsCart(C_obj* object);
int CartState(C_obj* cart);
void SetCartState(C_obj* cart, int state);
int CartType(C_obj* cart);
void SetCartType(C_obj* cart, int direction);

// Rail switches: a spin attack starts a switch that stands still (switch
// state 0) turning (10).
bool IsRailSwitch(C_obj* object);
int RailSwitchTurnState(C_obj* railSwitch);
void StartRailSwitchTurn(C_obj* railSwitch);
