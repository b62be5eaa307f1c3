// STAND-IN (see the header): the values live in the recording stand-ins of
// the symbol, cart and rail-switch classes until those classes land. A
// stand-in gets the box and the defaults of its class the first time it is
// touched; its ints keep the made-with number first, then the state below.
#include "actors/field_contacts.h"

#include <string>

#include "field/stand_in_objects.h"

namespace {

// Symbol ints after the symbol id.
enum { kSymState = 1, kSymSeen, kSymLevel, kSymEncounter, kSymBackground, kSymFloor, kSymSlots };
// Cart ints after the cart type (its direction).
enum { kCartBusy = 1, kCartSlots };
// Rail switch ints.
enum { kSwitchState = 0, kSwitchSlots };

C_standIn* StandInOf(C_obj* object, const char* className) {
  auto* s = dynamic_cast<C_standIn*>(object);
  return s != nullptr && s->className == className ? s : nullptr;
}

C_standIn* Symbol(C_obj* object) {
  C_standIn* s = StandInOf(object, "C_eSinboru");
  if (s == nullptr || s->ints.size() >= kSymSlots) return s;
  // A symbol's defaults: roaming, seen (the stand-in has no screen test),
  // and the symbol table's fallback row; the box of the commonest kind.
  s->ints.resize(kSymSlots, 0);
  s->ints[kSymSeen] = 1;
  s->ints[kSymLevel] = -1;
  s->ints[kSymFloor] = 4;
  s->halfX = 12;
  s->halfY = 30;
  s->halfZ = 12;
  s->ResetHitBox();
  s->dirX = 1.0;  // knockDirection
  return s;
}

C_standIn* Cart(C_obj* object) {
  C_standIn* s = StandInOf(object, "C_toroko");
  if (s == nullptr || s->ints.size() >= kCartSlots) return s;
  s->ints.resize(kCartSlots, 0);
  s->halfX = s->halfY = s->halfZ = 12;
  s->ClearHitBoxes();
  s->AddHitBox(-12 * 0.8, -12 * 0.8, -12 * 0.8, 12 * 0.8, 12 * 0.8, 12 * 0.8);
  return s;
}

C_standIn* RailSwitch(C_obj* object) {
  C_standIn* s = StandInOf(object, "C_kaitenSenro");
  if (s == nullptr || s->ints.size() >= kSwitchSlots) return s;
  s->ints.resize(kSwitchSlots, 0);
  s->halfX = 48;
  s->halfY = 8;
  s->halfZ = 36;
  s->ClearHitBoxes();
  s->AddHitBox(-38.4, -16, -28.8, 38.4, 48, 28.8);
  return s;
}

}  // namespace

bool ReadSymbol(C_obj* object, SymbolFacts& out) {
  C_standIn* s = Symbol(object);
  if (s == nullptr) return false;
  out.symbolState = s->ints[kSymState];
  out.seenOnScreen = s->ints[kSymSeen];
  out.level = s->ints[kSymLevel];
  out.encounterId = s->ints[kSymEncounter];
  out.battleBackground = s->ints[kSymBackground];
  out.floorType = s->ints[kSymFloor];
  return true;
}

void SetSymbolState(C_obj* symbol, int state) {
  if (C_standIn* s = Symbol(symbol)) s->ints[kSymState] = state;
}

void KnockSymbolAway(C_obj* symbol, double knockDirection) {
  if (C_standIn* s = Symbol(symbol)) {
    s->dirX = knockDirection;
    s->ints[kSymState] = SymbolKnockedAway;
  }
}

void StunSymbol(C_obj* symbol) {
  if (C_standIn* s = Symbol(symbol); s != nullptr && s->shakePhase == 0) s->shakePhase = 1;
}

int SymbolShakePhase(C_obj* symbol) {
  C_standIn* s = Symbol(symbol);
  return s != nullptr ? s->shakePhase : 0;
}

void SetSymbolSeenOnScreen(C_obj* symbol, int seen) {
  if (C_standIn* s = Symbol(symbol)) s->ints[kSymSeen] = seen;
}

bool IsCart(C_obj* object) { return Cart(object) != nullptr; }

int CartState(C_obj* cart) {
  C_standIn* s = Cart(cart);
  return s != nullptr ? s->ints[kCartBusy] : 0;
}

void SetCartState(C_obj* cart, int busy) {
  if (C_standIn* s = Cart(cart)) s->ints[kCartBusy] = busy;
}

int CartType(C_obj* cart) {
  C_standIn* s = Cart(cart);
  return s != nullptr ? s->ints[0] : 0;
}

void SetCartType(C_obj* cart, int direction) {
  if (C_standIn* s = Cart(cart)) s->ints[0] = direction;
}

bool IsRailSwitch(C_obj* object) { return RailSwitch(object) != nullptr; }

int RailSwitchTurnState(C_obj* railSwitch) {
  C_standIn* s = RailSwitch(railSwitch);
  return s != nullptr ? s->ints[kSwitchState] : 0;
}

void StartRailSwitchTurn(C_obj* railSwitch) {
  if (C_standIn* s = RailSwitch(railSwitch); s != nullptr && s->ints[kSwitchState] == 0)
    s->ints[kSwitchState] = 10;
}
