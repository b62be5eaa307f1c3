#include "enemies/b_kodogu_e.h"

#include <iterator>

#include "battle/b_enemy.h"
#include "battle/b_player.h"
#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/kind_table.h"
#include "core/obj.h"
#include "core/sound_names.h"
#include "enemies/be_atari.h"
#include "enemies/be_denko.h"
#include "enemies/be_hisyo.h"
#include "enemies/be_pieta.h"
#include "enemies/be_tama.h"
#include "enemies/enemy_family.h"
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

// Kind 1: the bamboo's trap in the middle of the party. It rises (90
// frames), ticks (60) and, on the 150th frame, strikes the owner's target with the owner's guard
// direction, shows the strike (90) and sinks again (20). Its step is its
// battleState; its cells are cells of 敵大.
void SetUpTrap(C_bKodoguE& p, C_bEnemy&) {
  p.shadowSize = 12;
  p.shadowDepth = 6;
  const int sink[] = {37, 36, 35, 34};
  for (int i = 0; i < 4; ++i) p.animFrames[i] = sink[i];
  p.image = SheetCell(Sheet::EnemyHuge, 34);
}
void StepTrap(C_bKodoguE& p, C_bEnemy& owner) {
  if (p.battleState == 0) {
    SetAnimWindow(p, 34, 37, 5, AnimOnce);
    if (++p.frameTimer >= 90) {
      p.frameTimer = 0;
      p.battleState = 1;
    }
  } else if (p.battleState == 1) {
    if (p.frameTimer == 0 || p.frameTimer == 30) PlaySe(kSePunch);
    SetAnimWindow(p, 37, 37, 20, AnimOnce);
    if (++p.frameTimer >= 60) p.battleState = 2;
  }
  if (p.battleState == 2) {
    const C_bPlayer* m = GetBattleMember(owner.attackTarget);
    SpawnObject(new C_beAtari(owner.attackDirection, owner.attackTarget, m->x, m->y, m->z, 12, 12,
                              12, owner.stats),
                ListEnd::Front);
    PlaySe(kSeHammer);
    p.frameTimer = 0;
    p.battleState = 3;
  }
  if (p.battleState == 3) {
    const int d = owner.attackDirection;
    const int cell = d == FromBehind ? 42 : d == FromRight ? 43 : d == FromFront ? 44 : 45;
    SetAnimWindow(p, cell, cell, 20, AnimOnce);
    if (++p.frameTimer >= 90) {
      p.frameTimer = 0;
      p.battleState = 4;
    }
  } else if (p.battleState == 4) {
    SetAnimWindowList(p, 0, 3, 5, AnimOnce);
    if (++p.frameTimer >= 20) p.lifeState = 2;
  }
  p.image = SheetCell(Sheet::EnemyLarge, p.StepAnimationList());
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
  constexpr int kBurstStep = 70, kLife = 300;
  p.ApplyGravity();
  if (p.parameter == 1 && owner.actionStep >= kBurstStep) {
    SpawnEfect(ListEnd::Front, kEfectPropBlast, p.x, p.y, p.z);
    p.lifeState = 2;
    return;
  }
  if (++p.frameTimer >= kLife) p.lifeState = 2;
}

// Kind 6: the pickaxe worker's pickaxe, dropped from high above in front of
// it, its picture the side of the blow. When the owner's swing comes down
// (step 50) it launches the blow: from the side along the owner's direction,
// or the strong blow from above with three sparks.
void SetUpPickaxe(C_bKodoguE& p, C_bEnemy& owner) {
  p.halfX = p.halfY = p.halfZ = 16;
  p.shadowSize = 40;
  p.shadowDepth = 28;
  p.shadowKind = 2;
  p.image = SheetCell(Sheet::MobEnemy2, PickaxeBlowCell(owner.attackDirection));
}
void StepPickaxe(C_bKodoguE& p, C_bEnemy& owner) {
  constexpr int kSwingStep = 50, kBulletSide = 28, kBulletStrong = 29;
  p.ApplyGravity();
  if (p.battleState == 1) {
    p.lifeState = 2;
    return;
  }
  if (owner.actionStep < kSwingStep) return;
  if (owner.actionVariant == 0) {
    SpawnObject(new C_beTama(kBulletSide, owner.attackDirection, owner.attackTarget, 0, 0, 0, 0,
                             0, p.x, p.y, p.z, owner.stats, 0, 0, 0, 0, 0),
                ListEnd::Front);
  } else {
    SpawnObject(new C_beTama(kBulletStrong, FromAbove, owner.attackTarget, 0, 0, 0, 0, 0, p.x,
                             p.y, p.z, owner.stats, 0, 0, 0, 0, 0),
                ListEnd::Front);
    for (int spark = 0; spark < 3; ++spark)
      SpawnEfect(ListEnd::Front, kEfectSwingSpark, p.x, p.y, p.z, spark);
  }
  p.battleState = 1;
}

constexpr PropKindRow kPropKinds[] = {
    {1, SetUpTrap, StepTrap},
    {2, SetUpDecoy, StepDecoy},
    {4, SetUpFallingProp, StepFallingProp},
    {5, SetUpDenkoDouble, StepDenkoDouble},
    {6, SetUpPickaxe, StepPickaxe},
    {7, SetUpPietaBall, StepPietaBall},
    {8, SetUpHisyoRunner, StepHisyoRunner},
};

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
  const PropKindRow* row = FindKindRow(kPropKinds, kind);
  if (row && ownerEnemy) row->setUp(*this, *ownerEnemy);
  ResetHitBox();
}

void C_bKodoguE::Update() {
  C_bEnemy* o = owner.Get();
  const PropKindRow* row = FindKindRow(kPropKinds, propKind);
  // A kind without a rule has nothing to do and goes at once; so does a prop
  // whose owner is gone or has taken its killing blow.
  if (EnemyGoneOrDying(o) || row == nullptr) {
    lifeState = 2;
    return;
  }
  row->step(*this, *o);
}
