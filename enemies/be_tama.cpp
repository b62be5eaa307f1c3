#include "enemies/be_tama.h"

#include <cmath>
#include <iterator>

#include "core/assets.h"
#include "core/game_state.h"
#include "enemies/enemy_family.h"
#include "ui/efect.h"

namespace {

// One bullet kind: its set-up after the defaults, and its flight each frame
// (which ends the bullet through its screen tests).
struct BulletKindRow {
  int kind;
  void (*setUp)(C_beTama& b);
  void (*fly)(C_beTama& b);
};

void SetSize(C_beTama& b, double x, double y, double z, double shadowX) {
  b.halfX = x;
  b.halfY = y;
  b.halfZ = z;
  b.shadowSize = shadowX;
  b.shadowDepth = 5;
}

// Kind 2: the alarm clock's ringing, which sends the member to sleep.
void SetUpRing(C_beTama& b) {
  SetSize(b, 12, 12, 12, 14);
  b.image = SheetCell(Sheet::EnemySmall, 159);
  b.attackAilment = AilmentSleep;
  b.attackAilmentChance = 100;
  b.attackEffect = AttackScatter;
}
void FlyRing(C_beTama& b) {
  b.x -= 3;
  SetAnimWindow(b, 159, 160, 5, AnimLoop);
  b.image = SheetCell(Sheet::EnemySmall, b.StepAnimation());
  if (b.OffLeft()) b.lifeState = 2;
}

// Kind 3: the magician's spinning spell; p1 0 puts to sleep.
void SetUpSpell(C_beTama& b) {
  SetSize(b, 10, 10, 10, 10);
  b.image = SheetCell(Sheet::ObjectSmall, b.p1 == 0 ? 171 : 170);
  if (b.p1 == 0) {
    b.attackAilment = AilmentSleep;
    b.attackAilmentChance = 100;
    b.attackEffect = AttackScatter;
  }
  b.moveSpeed = 3;
  b.angle = 360;
  AimAtTarget3D(b);
}
void FlySpell(C_beTama& b) {
  StepAlongHeading(b);
  b.angle -= 10;
  if (b.angle <= 0) b.angle = 360;
  if (b.OffLeft()) b.lifeState = 2;
}

// Kind 4: the ghost king's flame, flung straight (from the right) or lobbed.
void SetUpFlame(C_beTama& b) {
  SetSize(b, 10, 6, 6, 10);
  b.image = SheetCell(Sheet::ObjectSmall, 172);
  if (b.attackDirection == FromRight) {
    AimAtTarget(b);
    b.moveSpeed = 4;
  } else {
    ThrowAtTarget(b, 0.5, -10);
  }
}
void FlyFlame(C_beTama& b) {
  b.x += std::cos(b.heading) * b.moveSpeed;
  b.z += std::sin(b.heading) * b.moveSpeed;
  if (b.attackDirection == FromAbove) b.ApplyGravity();
  if (b.OffLeft() || b.OffBottom()) b.lifeState = 2;
}

// Kind 5: the dynamite, which rolls through every member in its way.
void SetUpDynamite(C_beTama& b) {
  SetSize(b, 15, 15, 15, 12);
  b.image = SheetCell(Sheet::ObjectSmall, b.p1 == 0 ? 174 : 173);
  b.onHitBehaviour = BulletFliesOn;
  b.moveSpeed = 5;
  AimAtTarget3D(b);
  b.attackTarget = 99;
}
void FlyDynamite(C_beTama& b) {
  StepAlongHeading(b);
  if (b.OffLeft()) b.lifeState = 2;
}

// Straight on the ground plane along heading, with gravity: a lobbed bullet.
void FlyBallistic(C_beTama& b) {
  b.x += std::cos(b.heading) * b.moveSpeed;
  b.z += std::sin(b.heading) * b.moveSpeed;
  b.ApplyGravity();
}

// A hit that lasts three frames where it is put (kinds 17, 19, 22).
void FlyBrief(C_beTama& b) {
  if (++b.frameTimer >= 3) b.lifeState = 2;
}

// Kind 16: the ninja's missile, lobbed; p1 not 0 heals 10 HP instead.
void SetUpMissile(C_beTama& b) {
  SetSize(b, 14, 8, 8, 14);
  b.image = SheetCell(Sheet::MobEnemy, b.p1 == 0 ? 507 : 508);
  if (b.p1 != 0) {
    b.attackEffect = AttackHeal;
    b.attackHealAmount = 10;
  }
  ThrowAtTarget(b, 0.5, -10);
}
void FlyMissile(C_beTama& b) {
  FlyBallistic(b);
  if (b.OffLeft() || b.OffBottom() || b.Landed()) b.lifeState = 2;
}

// Kind 17: the storyteller's punch over the whole party: sleep, no damage.
void SetUpPunch(C_beTama& b) {
  SetSize(b, 128, 128, 128, 10);
  b.castsShadow = 0;
  b.onHitBehaviour = BulletFliesOn;
  b.attackAilment = AilmentSleep;
  b.attackAilmentChance = 50;
  b.attackEffect = AttackScatter;
}

// Moves moveSpeed a frame in its direction: 4 toward the camera, 1 to the
// left, 2 away from the camera, any other to the right.
void RunInDirection(C_beTama& b) {
  switch (b.attackDirection) {
    case FromBehind: b.z -= b.moveSpeed; break;
    case FromRight: b.x -= b.moveSpeed; break;
    case FromFront: b.z += b.moveSpeed; break;
    default: b.x += b.moveSpeed; break;
  }
}

bool OffAnyEdge(const C_beTama& b) {
  return b.OffLeft() || b.OffRight() || b.OffTop() || b.OffBottom();
}

// Kind 18: a totem of the totem pole, dropped beside its character. It lands,
// waits, hops twice, then waits p1 x 30 frames (its place among the three)
// and runs through the character.
void SetUpTotem(C_beTama& b) {
  SetSize(b, 14, 16, 14, 16);
  int side = 19;
  switch (b.attackDirection) {
    case FromBehind: side = 16; break;
    case FromRight: side = 17; break;
    case FromFront: side = 18; break;
    default: break;
  }
  b.image = SheetCell(Sheet::MobEnemy2, 4 * b.p1 + side);
  b.onHitBehaviour = BulletHarmless;
}
void FlyTotem(C_beTama& b) {
  constexpr int kSeHop = 22, kSeRun = 6;
  b.ApplyGravity();
  switch (b.battleState) {
    case 0:
      if (b.IsOnGround()) b.battleState = 1;
      break;
    case 1:
      if (++b.frameTimer >= 60) {
        b.frameTimer = 0;
        b.battleState = 2;
      }
      break;
    case 2:
      if (b.frameTimer == 0 || b.frameTimer == 30) {
        PlaySe(kSeHop);
        b.speedY = -3;
      }
      if (++b.frameTimer >= 60) {
        b.frameTimer = 0;
        b.battleState = 3;
      }
      break;
    case 3:
      // Compared before the count, so the first place runs at once.
      if (b.frameTimer >= b.p1 * 30) {
        PlaySe(kSeRun);
        b.moveSpeed = 5;
        b.battleState = 4;
      } else {
        ++b.frameTimer;
      }
      break;
    default:
      RunInDirection(b);
      if (OffAnyEdge(b)) b.lifeState = 2;
      break;
  }
}

// After its hit a bullet of step 1 flies off to the left in an arc.
void BounceOffLeft(C_beTama& b) {
  b.x -= 6;
  b.y += b.speedY;
  b.speedY += 0.5;
}

// Kind 19: the coffee's splash on the member: poison 90.
void SetUpSplash(C_beTama& b) {
  SetSize(b, 12, 12, 12, 10);
  b.castsShadow = 0;
  b.attackAilment = AilmentPoison;
  b.attackAilmentChance = 90;
}

// Kind 20: the costume's throw, straight from the right or lobbed; after a
// hit it bounces off to the left.
void SetUpCostumeThrow(C_beTama& b) {
  SetSize(b, 14, 14, 14, 16);
  b.image = SheetCell(Sheet::MobEnemy2, 116);
  b.onHitBehaviour = BulletHarmless;
  if (b.attackDirection == FromRight) {
    AimAtTarget3D(b);
    b.moveSpeed = 5;
  } else {
    ThrowAtTarget(b, 1, -15);
  }
}
void FlyCostumeThrow(C_beTama& b) {
  if (b.battleState == 0) {
    if (b.attackDirection == FromAbove)
      FlyBallistic(b);
    else
      StepAlongHeading(b);
    if (b.attackLanded) {
      b.speedY = -12;
      b.battleState = 1;
    }
  } else {
    BounceOffLeft(b);
  }
  if (b.OffLeft() || b.OffBottom()) b.lifeState = 2;
}

// Kind 23: the time-stop man's block, falling onto the member's head; with p1
// 1 it stands still in the air for a while (frames 45 to 75). After a hit it
// bounces off to the left.
void SetUpBlock(C_beTama& b) {
  SetSize(b, 24, 10, 12, 30);
  b.image = SheetCell(Sheet::MobEnemy2, 71);
  b.onHitBehaviour = BulletHarmless;
}
void FlyBlock(C_beTama& b) {
  constexpr int kCountLimit = 1000;
  if (b.battleState == 0) {
    const bool stopped = b.p1 == 1 && b.frameTimer >= 45 && b.frameTimer <= 75;
    if (!stopped) b.y += 5;
    if (b.frameTimer < kCountLimit) ++b.frameTimer;
    if (b.attackLanded) {
      b.speedY = -10;
      b.battleState = 1;
    }
  } else {
    BounceOffLeft(b);
  }
  if (b.OffLeft() || b.OffBottom()) b.lifeState = 2;
}

// Kind 21: the tank's shell, straight from the right or lobbed; it bursts on
// its hit.
void SetUpShell(C_beTama& b) {
  SetSize(b, 8, 8, 8, 8);
  b.image = SheetCell(Sheet::ObjectSmall, 91);
  b.onHitBehaviour = BulletHarmless;
  if (b.attackDirection == FromRight) {
    AimAtTarget3D(b);
    b.moveSpeed = 9;
  } else {
    ThrowAtTarget(b, 1, -15);
  }
}
void FlyShell(C_beTama& b) {
  constexpr int kEfectBurst = 10;
  if (b.attackDirection == FromAbove)
    FlyBallistic(b);
  else
    StepAlongHeading(b);
  if (b.attackLanded) {
    SpawnEfect(ListEnd::Front, kEfectBurst, b.x, b.y, b.z);
    b.lifeState = 2;
  }
  if (b.OffLeft() || b.OffBottom()) b.lifeState = 2;
}

// Kind 22: the hit under the tank's falling props: sleep 90, no damage.
void SetUpDropHit(C_beTama& b) {
  SetSize(b, 12, 12, 12, 10);
  b.castsShadow = 0;
  b.attackAilment = AilmentSleep;
  b.attackAilmentChance = 90;
  b.attackEffect = AttackScatter;
}

constexpr BulletKindRow kBulletKinds[] = {
    {2, SetUpRing, FlyRing},
    {3, SetUpSpell, FlySpell},
    {4, SetUpFlame, FlyFlame},
    {5, SetUpDynamite, FlyDynamite},
    {16, SetUpMissile, FlyMissile},
    {17, SetUpPunch, FlyBrief},
    {18, SetUpTotem, FlyTotem},
    {19, SetUpSplash, FlyBrief},
    {20, SetUpCostumeThrow, FlyCostumeThrow},
    {21, SetUpShell, FlyShell},
    {22, SetUpDropHit, FlyBrief},
    {23, SetUpBlock, FlyBlock},
};

const BulletKindRow* RowOf(int kind) {
  for (const BulletKindRow& r : kBulletKinds)
    if (r.kind == kind) return &r;
  return nullptr;
}

double ScreenYOf(const C_beTama& b) { return b.y - b.z - g_cameraY + g_cameraZ; }

}  // namespace

C_beTama::C_beTama(int bulletKind, int direction, int target, int a1, int a2, int a3, int a4,
                   int a5, double px, double py, double pz, StatsBlock attacker, double b1,
                   double b2, double b3, double b4, double b5)
    : kind(bulletKind), p1(a1), p2(a2), p3(a3), p4(a4), p5(a5),
      d1(b1), d2(b2), d3(b3), d4(b4), d5(b5) {
  attackDirection = direction;
  attackTarget = target;
  x = px;
  y = py;
  z = pz;
  stats = std::move(attacker);
  halfX = halfY = halfZ = 10;
  shadowSize = 10;
  shadowDepth = 5;
  shadowKind = 1;
  name = "beTama";
  stats.nameJp = "たま";
  image = g_blankImage;
  onHitBehaviour = BulletRemoved;
  hostileBoxesActive = 1;
  if (const BulletKindRow* row = RowOf(kind)) row->setUp(*this);
  ResetHitBox();
}

void C_beTama::Update() {
  const BulletKindRow* row = RowOf(kind);
  // A kind without a flight has nowhere to go.
  if (row == nullptr) {
    lifeState = 2;
    return;
  }
  row->fly(*this);
}

bool C_beTama::OffLeft() const { return x + 4 * halfX < g_cameraX; }
bool C_beTama::OffRight() const { return x - 4 * halfX > g_cameraX + 512; }
bool C_beTama::OffTop() const { return ScreenYOf(*this) + 4 * (halfY + halfZ) < 0; }
bool C_beTama::OffBottom() const { return ScreenYOf(*this) - 4 * (halfY + halfZ) > 384; }
bool C_beTama::Landed() const {
  return groundOffset + groundY - halfY - 1 <= y && speedY >= 0;
}
