// What the field player and its field attacks read and write of three kinds
// of object they touch: enemy symbols, mine carts and rail switches.
//
// STAND-IN: those classes are not written yet; the room names make recording
// stand-ins (C_standIn) for them, and these calls keep the few values the
// touches need in the stand-in. When a class lands, its calls here become
// plain reads and writes of the class's own fields, and nothing else changes.
#pragma once

class C_obj;

enum SymbolState { SymbolRoaming = 0, SymbolInBattle = 1, SymbolKnockedAway = 2 };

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
// Tests and the stand-in's own use: the on-screen byte the symbol keeps.
void SetSymbolSeenOnScreen(C_obj* symbol, int seen);

// Mine carts: busy value 0 free, 10 ridden, 30 crashed, 50 left at a rail
// end; direction 0 toward the viewer, 1 +x, 2 away, 3 -x.
bool IsCart(C_obj* object);
int CartState(C_obj* cart);
void SetCartState(C_obj* cart, int busy);
int CartType(C_obj* cart);
void SetCartType(C_obj* cart, int direction);

// Rail switches: a spin attack starts a switch that stands still (turn state
// 0) turning (turn state 10).
bool IsRailSwitch(C_obj* object);
int RailSwitchTurnState(C_obj* railSwitch);
void StartRailSwitchTurn(C_obj* railSwitch);
