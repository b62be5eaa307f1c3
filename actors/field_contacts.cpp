/*
 * Gives the field player and its attacks narrow access to enemy symbols, mine carts and rail
 * switches. Each call first casts the object to the one class it serves, then reads or writes that
 * object's fields directly. A failed cast leaves every object unchanged and the readers answer
 * false or 0, so callers may pass any touched object without checking its kind.
 */
#include "actors/field_contacts.h"

#include "field/kaiten_senro.h"
#include "field/toroko.h"

namespace {
C_eSinboru* Symbol(C_obj* o) { return dynamic_cast<C_eSinboru*>(o); }
C_toroko* Cart(C_obj* o) { return dynamic_cast<C_toroko*>(o); }
C_kaitenSenro* RailSwitch(C_obj* o) { return dynamic_cast<C_kaitenSenro*>(o); }
}  // namespace

// Copies six symbol fields; on false, out keeps whatever it held, so a fresh SymbolFacts keeps its
// defaults.
bool ReadSymbol(C_obj* object, SymbolFacts& out) {
  C_eSinboru* s = Symbol(object);
  if (s == nullptr) return false;
  out.symbolState = s->symbolState;
  out.seenOnScreen = s->seenOnScreen;
  out.level = s->level;
  out.encounterId = s->encounterId;
  out.battleBackground = s->battleBackground;
  out.floorType = s->floorType;
  return true;
}

void SetSymbolState(C_obj* symbol, int state) {
  if (C_eSinboru* s = Symbol(symbol)) s->symbolState = state;
}

void KnockSymbolAway(C_obj* symbol, double knockDirection) {
  if (C_eSinboru* s = Symbol(symbol)) {
    s->knockDirection = knockDirection;
    s->symbolState = SymbolKnockedAway;
  }
}

// Only a symbol not already shaking is set to start, so repeated blasts do not restart a shake in
// progress.
void StunSymbol(C_obj* symbol) {
  if (C_eSinboru* s = Symbol(symbol); s != nullptr && s->shakePhase == ShakeNone)
    s->shakePhase = ShakeStart;
}

int SymbolShakePhase(C_obj* symbol) {
  C_eSinboru* s = Symbol(symbol);
  return s != nullptr ? s->shakePhase : 0;
}

bool IsCart(C_obj* object) { return Cart(object) != nullptr; }

int CartState(C_obj* cart) {
  C_toroko* c = Cart(cart);
  return c != nullptr ? c->cartState : 0;
}

void SetCartState(C_obj* cart, int state) {
  if (C_toroko* c = Cart(cart)) c->cartState = state;
}

int CartType(C_obj* cart) {
  C_toroko* c = Cart(cart);
  return c != nullptr ? c->cartType : 0;
}

void SetCartType(C_obj* cart, int direction) {
  if (C_toroko* c = Cart(cart)) c->cartType = direction;
}

bool IsRailSwitch(C_obj* object) { return RailSwitch(object) != nullptr; }

int RailSwitchTurnState(C_obj* railSwitch) {
  C_kaitenSenro* s = RailSwitch(railSwitch);
  return s != nullptr ? s->switchState : 0;
}

void StartRailSwitchTurn(C_obj* railSwitch) {
  if (C_kaitenSenro* s = RailSwitch(railSwitch); s != nullptr && s->switchState == 0)
    s->switchState = 10;
}
