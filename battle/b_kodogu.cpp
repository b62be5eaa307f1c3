#include "battle/b_kodogu.h"

#include <cmath>
#include <iterator>

#include "battle/atack.h"
#include "battle/b_mazin.h"
#include "battle/b_panya.h"
#include "battle/b_vizov.h"
#include "battle/tobidogu.h"
#include "core/anim_window.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/input.h"
#include "core/kind_table.h"
#include "core/master_access.h"
#include "core/scene.h"
#include "core/screen_coords.h"
#include "core/sound_names.h"
#include "platform/platform.h"
#include "ui/efect.h"

namespace {

// Which member class a kind answers to.
enum class OwnerClass { Vizov, Mazin, Panya };

// One prop kind: its owner's class (and whether its script needs the owner),
// the look the constructor gives it and its script each frame (called only
// while the owner it needs is there).
struct PropKindRow {
  int kind;
  OwnerClass owner;
  bool needsOwner;
  void (*setUp)(C_bKodogu& p);
  void (*step)(C_bKodogu& p);
};

// Effects.

// A prop that leaves by the left edge: 10 pixels a frame until it is past it.
void LeaveLeft(C_bKodogu& p, double margin) {
  p.x -= 10;
  if (p.x + margin < g_cameraX) p.lifeState = 2;
}

// Kind 1: the trampoline of Vizov's head-butt. It hops forward to the floor,
// tells Vizov where it stands, hides while he bounces off it and leaves once
// he is done.
void SetUpTrampoline(C_bKodogu& p) {
  p.halfX = 40, p.halfY = 10, p.halfZ = 25;
  p.shadowSize = 40, p.shadowDepth = 25;
  p.image = SheetCell(Sheet::EnemySmall, 20);
}
void StepTrampoline(C_bKodogu& p) {
  C_bVizov& o = *p.vizovOwner.Get();
  switch (p.battleState) {
    case 0:
      p.walkSteps = 0;
      p.speedY = -5.0;
      p.frameTimer = 0;
      p.battleState = 1;
      break;
    case 1:
      p.x += 2;
      ++p.walkSteps;
      p.ApplyGravity();
      if (p.IsOnGround()) p.battleState = 2;
      if (p.walkSteps > 300) {
        p.battleState = 2;
        p.x = o.x + 56;
        p.y = p.groundY - p.halfY;
        p.speedY = 0;
      }
      break;
    case 2:
      if (++p.frameTimer == 4) {
        o.jumpTargetX = p.x;
        o.actionStep = 70;
        p.battleState = 3;
      }
      break;
    case 3:
      if (o.actionStep == 100) {
        p.image = g_blankImage;
        p.battleState = 4;
      }
      break;
    case 4:
      if (o.actionStep >= 110) {
        p.image = SheetCell(Sheet::EnemySmall, 20);
        p.battleState = 5;
      }
      break;
    case 5:
      if (o.actionStep >= 150) p.battleState = 6;
      break;
    case 6: LeaveLeft(p, 48); break;
    default: break;
  }
}

// Kinds 2 and 3 land on the floor first.
void FallToFloor(C_bKodogu& p) {
  p.ApplyGravity();
  if (p.IsOnGround()) p.actionStep = 1;
}

// Kind 2: one of Rizori's five levers. A lever already pulled in an earlier
// battle shows pulled from the start.
void SetUpLever(C_bKodogu& p) {
  p.halfX = 11, p.halfY = 8, p.halfZ = 8;
  p.shadowKind = 2;
  p.shadowSize = 22, p.shadowDepth = 16;
  p.image = SheetCell(Sheet::EnemySmall, GetLeverRecord(p.parameter, &p).pulled == 1 ? 92 : 91);
  p.updatePriority = 210;
  p.depthBias = -24;
}
void StepLever(C_bKodogu& p) {
  C_bPanya& o = *p.panyaOwner.Get();
  if (p.battleState == 1) {
    LeaveLeft(p, 64);
    return;
  }
  switch (p.actionStep) {
    case 0: FallToFloor(p); break;
    case 1:
      if (o.actionStep == 70 && o.leverCursor == p.parameter) {
        p.image = g_blankImage;  // Rizori's own pose shows the lever in his hand
        p.actionStep = 2;
      }
      break;
    case 2:
      if (o.actionStep == 80) {
        p.image = SheetCell(Sheet::EnemySmall, 92);
        p.actionStep = 3;
      }
      break;
    default: break;
  }
  if (o.actionStep == 980) p.battleState = 1;
}

// Kind 3: the launcher. When the pulled lever won, its missile rises off the
// top of the screen, comes down on the middle of the enemies' grid and hits
// every enemy at once.
void SetUpMissile(C_bKodogu& p) {
  p.halfX = 16, p.halfY = 60, p.halfZ = 16;
  p.shadowSize = 16, p.shadowDepth = 8;
  p.image = SheetCell(Sheet::EnemyHuge, 8);
}
void AnimateMissile(C_bKodogu& p, int first) {
  AnimateOnSheet(p, Sheet::EnemyHuge, first, first + 1, 4, AnimLoop);
}
void StepMissile(C_bKodogu& p) {
  C_bPanya& o = *p.panyaOwner.Get();
  if (p.battleState == 1) {
    LeaveLeft(p, 64);
    return;
  }
  switch (p.actionStep) {
    case 0: FallToFloor(p); break;
    case 1:
      if (o.leverWon == 1) {
        PlaySe(kSeBoing);
        p.actionStep = 2;
      } else if (o.actionStep == 980) {
        p.battleState = 1;
      }
      break;
    case 2:
      p.y -= 48;
      AnimateMissile(p, 9);
      if (ScreenY(p.y, p.z) < -128) {
        p.frameTimer = 0;
        p.castsShadow = 0;
        p.actionStep = 3;
      }
      break;
    case 3:
      if (++p.frameTimer == 60) {
        p.castsShadow = 1;
        p.x = 384;  // over the middle enemy slot
        p.z = 108;
        p.actionStep = 4;
      }
      break;
    case 4:
      AnimateMissile(p, 11);
      if (p.y + 64 >= p.groundY) {
        PlaySe(kSeBigExplosion);
        g_screenShakeFrames = 10;
        SpawnEfect(ListEnd::Front, kEfectMissileBlast, p.x, p.groundY, p.z);
        SpawnObject(new C_atack(8, 0, p.x, p.groundY, p.z), ListEnd::Front);
        o.actionStep = 100;
        p.lifeState = 2;
      }
      p.y += 48;
      break;
    default: break;
  }
}

// Kind 4: a stick of dynamite thrown in an arc at an enemy grid slot; it
// explodes where it lands.
void SetUpDynamite(C_bKodogu& p) {
  p.halfX = p.halfY = p.halfZ = 16;
  p.shadowSize = 10, p.shadowDepth = 5;
}
void AimDynamite(C_bKodogu& p) {
  if (p.parameter >= 0 && p.parameter <= 8) {
    constexpr double kColumnX[3] = {324, 384, 444};
    constexpr double kRowZ[3] = {168, 108, 48};
    p.panTargetX = kColumnX[p.parameter % 3];
    p.panTargetZ = kRowZ[p.parameter / 3];
  } else {
    p.panTargetX = g_cameraX + 576;  // off the right edge
    p.panTargetZ = p.z;
  }
  p.panTargetY = p.groundY;
  p.panTargetX += 4 - RandomUpTo(8);
  p.panTargetZ += 4 - RandomUpTo(8);
  p.heading = std::atan2(p.panTargetZ - p.z, p.panTargetX - p.x);
  p.speedY = -9 - RandomUpTo(3);
  p.moveSpeed = CalcSpdForVy(p.x, p.panTargetX, p.y, p.panTargetY, p.z, p.panTargetZ, p.gravity, &p);
  p.spinChoice = RandomUpTo(3);
  p.spinSpeed = 10.0 * (p.spinChoice + 1);
}
void StepDynamite(C_bKodogu& p) {
  p.animFirst = 61;
  p.animLast = 62;
  p.animTicks = 4;
  p.animMode = AnimLoop;
  if (p.battleState == 0) {
    AimDynamite(p);
    p.battleState = 1;
  } else if (p.battleState == 1) {
    p.angle += p.spinSpeed;
    if (p.angle >= 360) p.angle = 0;
    p.x += std::cos(p.heading) * p.moveSpeed;
    p.z += std::sin(p.heading) * p.moveSpeed;
    p.ApplyGravity();
    if (p.IsOnGround()) {
      SpawnEfect(ListEnd::Front, kEfectBlast, p.x, p.y, p.z);
      SpawnObject(new C_atack(9, 0, p.x, p.y, p.z), ListEnd::Front);
      p.lifeState = 2;
    }
  }
  p.image = SheetCell(Sheet::ObjectSmall, p.StepAnimation());
}

// Kind 5: the trampoline of Vizov's star night, put down on the side of him
// that the player points to; it goes when the catching part of the skill ends.
void SetUpMovingTrampoline(C_bKodogu& p) { SetUpTrampoline(p); }
void StepMovingTrampoline(C_bKodogu& p) {
  C_bVizov& o = *p.vizovOwner.Get();
  switch (o.chosenDirection) {
    case 0: p.x = o.x, p.z = o.z - 36; break;
    case 2: p.x = o.x + 58, p.z = o.z; break;
    case 4: p.x = o.x, p.z = o.z + 58; break;
    case 6: p.x = o.x - 58, p.z = o.z; break;
    default: break;  // none chosen yet: it stays where it is
  }
  if (o.actionStep != 80) p.lifeState = 2;
}

// Kind 6: the large translucent picture of Divarov's roulette; it grows with
// his picture scale from frame 140 to 320 of the outcome.
void SetUpPrincipal(C_bKodogu& p) {
  p.castsShadow = 0;
  p.scale = 0.001;
  p.alpha = 128;
  p.depthKey = 1150;
  p.keepDepthKeys = 1;
}
void StepPrincipal(C_bKodogu& p) {
  const C_bMazin& o = *p.mazinOwner.Get();
  const int t = o.frameTimer;
  if (t == 140) p.image = SheetCell(Sheet::ExtraLarge, 13);
  if (t >= 140 && t <= 320) p.scale = o.principalScale;
  if (t > 320) p.lifeState = 2;
}

// Kind 7: the lettuce thrower of Divarov's skill 0. It walks out, then for 600
// frames offers one throw at a time: Action throws the food to the member the
// skill was aimed at, Jump throws it away with a hammer. In each set of ten
// throws one is the special one. Then it waits and walks back to Divarov.
enum ThrowerPicture { PictureWaiting, PictureReady, PictureReadySpecial, PictureThrown };
// Feeding Divarov himself uses the other picture set.
void ShowThrowerPicture(C_bKodogu& p, const C_bMazin& o, ThrowerPicture picture) {
  constexpr int kSetA[4] = {225, 307, 308, 309};  // まじん
  constexpr int kSetB[4] = {135, 131, 132, 133};  // 敵小
  p.image = o.itemTarget == 2 ? SheetCell(Sheet::EnemySmall, kSetB[picture])
                              : SheetCell(Sheet::Mazin, kSetA[picture]);
}
void SetUpLettuceThrower(C_bKodogu& p) {
  p.halfX = 26, p.halfY = 39, p.halfZ = 26;
  p.shadowSize = 24, p.shadowDepth = 12;
  const C_bMazin* o = p.mazinOwner.Get();
  if (o == nullptr) return;
  if (o->itemTarget == 2) p.castsShadow = 0;
  ShowThrowerPicture(p, *o, PictureWaiting);
}
constexpr int kThrowRecoilFrames = 10;
constexpr int kThrowsPerSet = 10;
constexpr int kThrowingFrames = 600;
void Throw(C_bKodogu& p, const C_bMazin& o, int projectileKind, SoundEffect sound) {
  p.recoilCounter = 0;
  PlaySe(sound);
  SpawnObject(new C_tobidogu(projectileKind, o.itemTarget, p.specialFlag, 0, p.x, p.y - 32, p.z, 0, 0),
              ListEnd::Front);
  p.actionStep = 3;
}
void StepThrowing(C_bKodogu& p, C_bMazin& o) {
  ++p.frameTimer;
  if (p.actionStep == 0) {
    p.throwsMade = 0;
    p.specialThrow = RandomUpTo(kThrowsPerSet - 1);
    p.actionStep = 1;
  }
  if (p.actionStep == 1) {
    p.specialFlag = p.throwsMade == p.specialThrow ? 1 : 0;
    p.actionStep = 2;
  }
  if (p.actionStep == 2) {
    if (p.frameTimer >= kThrowingFrames) {
      p.frameTimer = 0;
      p.battleState = 30;
      return;
    }
    ShowThrowerPicture(p, o, p.specialFlag == 1 ? PictureReadySpecial : PictureReady);
    if (ButtonPressed(GameButton::Action))
      Throw(p, o, 5, kSeClatter);
    else if (ButtonPressed(GameButton::Jump))
      Throw(p, o, 6, kSeDodge);
    return;
  }
  if (p.actionStep == 3) {
    if (p.recoilCounter == 1) ShowThrowerPicture(p, o, PictureThrown);
    if (++p.recoilCounter == kThrowRecoilFrames) {
      ++p.throwsMade;
      p.actionStep = p.throwsMade < kThrowsPerSet ? 1 : 0;
    }
  }
}
void StepLettuceThrower(C_bKodogu& p) {
  C_bMazin& o = *p.mazinOwner.Get();
  constexpr double kStandOffX = 96;
  constexpr int kWalkLimit = 300;
  switch (p.battleState) {
    case 0:
      ++p.walkSteps;
      p.x += 8;
      if (p.x >= o.x + kStandOffX || p.walkSteps >= kWalkLimit) {
        p.x = o.x + kStandOffX;
        p.frameTimer = 0;
        p.battleState = 10;
      }
      break;
    case 10:
      if (++p.frameTimer == 30) {
        p.actionStep = 0;
        p.recoilCounter = 0;
        p.frameTimer = 0;
        p.battleState = 20;
      }
      break;
    case 20: StepThrowing(p, o); break;
    case 30:
      ShowThrowerPicture(p, o, PictureWaiting);
      if (++p.frameTimer == 180) {
        p.walkSteps = 0;
        p.battleState = 40;
      }
      break;
    case 40:
      ++p.walkSteps;
      p.x -= 8;
      if (p.x <= o.x || p.walkSteps >= kWalkLimit) {
        o.actionStep = 20;
        p.lifeState = 2;
      }
      break;
    default: break;
  }
}

constexpr PropKindRow kPropKinds[] = {
    {PropTrampoline, OwnerClass::Vizov, true, SetUpTrampoline, StepTrampoline},
    {PropLever, OwnerClass::Panya, true, SetUpLever, StepLever},
    {PropMissile, OwnerClass::Panya, true, SetUpMissile, StepMissile},
    {PropDynamite, OwnerClass::Panya, false, SetUpDynamite, StepDynamite},
    {PropMovingTrampoline, OwnerClass::Vizov, true, SetUpMovingTrampoline, StepMovingTrampoline},
    {PropPrincipal, OwnerClass::Mazin, true, SetUpPrincipal, StepPrincipal},
    {PropLettuceThrower, OwnerClass::Mazin, true, SetUpLettuceThrower, StepLettuceThrower},
};
static_assert(std::size(kPropKinds) == 7);

// Whether the owner a kind needs is there and not dying.
bool OwnerPresent(const C_bKodogu& p, const PropKindRow& row) {
  if (!row.needsOwner) return true;
  const C_obj* o = nullptr;
  switch (row.owner) {
    case OwnerClass::Vizov: o = p.vizovOwner.Get(); break;
    case OwnerClass::Mazin: o = p.mazinOwner.Get(); break;
    case OwnerClass::Panya: o = p.panyaOwner.Get(); break;
  }
  return o != nullptr && o->lifeState < 2;
}

}  // namespace

C_bKodogu::C_bKodogu(int propKind, C_bChara* owner, int param, double px, double py, double pz)
    : kind(propKind), parameter(param) {
  x = px;
  y = py;
  z = pz;
  name = "bKodogu";
  halfX = halfY = halfZ = 1;
  castsShadow = 1;
  shadowKind = 1;
  shadowSize = shadowDepth = 1;
  image = g_blankImage;
  const PropKindRow* row = FindKindRow(kPropKinds, kind);
  if (row == nullptr) return;
  switch (row->owner) {
    case OwnerClass::Vizov: vizovOwner = dynamic_cast<C_bVizov*>(owner); break;
    case OwnerClass::Mazin: mazinOwner = dynamic_cast<C_bMazin*>(owner); break;
    case OwnerClass::Panya: panyaOwner = dynamic_cast<C_bPanya*>(owner); break;
  }
  row->setUp(*this);
  ResetHitBox();
}

void C_bKodogu::Update() {
  const PropKindRow* row = FindKindRow(kPropKinds, kind);
  // A kind without a script, or one whose owner has gone, goes too.
  if (row == nullptr || !OwnerPresent(*this, *row)) {
    lifeState = 2;
    return;
  }
  row->step(*this);
}
