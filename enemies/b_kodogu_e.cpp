#include "enemies/b_kodogu_e.h"

#include <iterator>

#include "battle/b_enemy.h"
#include "core/assets.h"
#include "ui/efect.h"

namespace {

// One prop kind: its set-up in the constructor and its rule each frame, with
// the owner known to be there.
struct PropKindRow {
  int kind;
  void (*setUp)(C_bKodoguE& p, C_bEnemy& owner);
  void (*step)(C_bKodoguE& p, C_bEnemy& owner);
};

// Kind 2: a standing decoy that goes once the owner's action passes step 59.
void SetUpDecoy(C_bKodoguE& p, C_bEnemy&) {
  p.shadowSize = 12;
  p.shadowDepth = 6;
  p.image = SheetCell(Sheet::MobEnemy2, 42);
}
void StepDecoy(C_bKodoguE& p, C_bEnemy& owner) {
  if (owner.actionStep > 59) p.lifeState = 2;
}

// Kind 4: a prop that falls from above the tank's drop; the target's one
// (parameter 1) bursts when the owner's action reaches step 70. Any ends
// after 300 frames.
void SetUpFallingProp(C_bKodoguE& p, C_bEnemy&) {
  p.halfX = 16;
  p.halfY = 12;
  p.halfZ = 16;
  p.shadowSize = 14;
  p.shadowDepth = 7;
  p.image = SheetCell(Sheet::MobEnemy2, 146);
}
void StepFallingProp(C_bKodoguE& p, C_bEnemy& owner) {
  constexpr int kBurstStep = 70, kEfectBurst = 98, kLife = 300;
  p.ApplyGravity();
  if (p.parameter == 1 && owner.actionStep >= kBurstStep) {
    SpawnEfect(ListEnd::Front, kEfectBurst, p.x, p.y, p.z);
    p.lifeState = 2;
    return;
  }
  if (++p.frameTimer >= kLife) p.lifeState = 2;
}

constexpr PropKindRow kPropKinds[] = {
    {2, SetUpDecoy, StepDecoy},
    {4, SetUpFallingProp, StepFallingProp},
};

const PropKindRow* RowOf(int kind) {
  for (const PropKindRow& r : kPropKinds)
    if (r.kind == kind) return &r;
  return nullptr;
}

}  // namespace

C_bKodoguE::C_bKodoguE(double px, double py, double pz, int kind, C_bEnemy* ownerEnemy,
                       int param)
    : propKind(kind), parameter(param) {
  x = px;
  y = py;
  z = pz;
  halfX = halfY = halfZ = 1;
  shadowSize = shadowDepth = 1;
  shadowKind = 1;
  name = "bKodoguE";
  image = g_blankImage;
  owner = ownerEnemy;
  const PropKindRow* row = RowOf(kind);
  if (row && ownerEnemy) row->setUp(*this, *ownerEnemy);
  ResetHitBox();
}

void C_bKodoguE::Update() {
  C_bEnemy* o = owner.Get();
  const PropKindRow* row = RowOf(propKind);
  // A kind without a rule has nothing to do and goes at once.
  if (o == nullptr || o->lifeState >= 2 || row == nullptr) {
    lifeState = 2;
    return;
  }
  row->step(*this, *o);
}
