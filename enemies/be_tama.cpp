#include "enemies/be_tama.h"

#include <cmath>
#include <iterator>

#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/scene.h"
#include "core/screen_coords.h"
#include "core/sound_names.h"
#include "enemies/be_tama_rasubosu.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "platform/platform.h"
#include "ui/efect.h"

namespace {

// One bullet kind: its set-up after the defaults, and its flight each frame
// (which ends the bullet through its screen tests).
struct BulletKindRow {
  int kind;
  void (*setUp)(C_beTama& b);
  void (*fly)(C_beTama& b);
};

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

// Kind 6: the cobra charmer's snake, which bites every member of its row.
void SetUpSnake(C_beTama& b) {
  SetSize(b, 15, 4, 4, 14);
  b.image = SheetCell(Sheet::ObjectSmall, 175);
  b.onHitBehaviour = BulletFliesOn;
  b.attackAilment = AilmentPoison;
  b.attackAilmentChance = 50;
}
void FlySnake(C_beTama& b) {
  b.x -= 4;
  if (b.OffLeft()) b.lifeState = 2;
}

// Kind 7: the Titan's shot, at the speed its maker gives in d1.
void SetUpTitanShot(C_beTama& b) {
  SetSize(b, 22, 10, 10, 20);
  b.image = SheetCell(Sheet::MobEnemy, 293);
  b.moveSpeed = b.d1;
  AimAtTarget3D(b);
}
void FlyTitanShot(C_beTama& b) {
  StepAlongHeading(b);
  SetAnimWindow(b, 293, 294, 5, AnimLoop);
  b.image = SheetCell(Sheet::MobEnemy, b.StepAnimation());
  if (b.OffLeft()) b.lifeState = 2;
}

// Kind 8: the submarine's torpedo along its row.
void SetUpTorpedo(C_beTama& b) {
  SetSize(b, 16, 8, 8, 14);
  b.image = SheetCell(Sheet::ObjectSmall, 186);
  b.onHitBehaviour = BulletFliesOn;
}
void FlyTorpedo(C_beTama& b) {
  b.x -= 3.5;
  if (b.OffLeft()) b.lifeState = 2;
}

// Kind 9: the short stomp hit of the Nanonen, which stands still a while.
void SetUpStompHit(C_beTama& b) {
  SetSize(b, 30, 30, 30, 10);
  b.castsShadow = 0;
  const int d = b.attackDirection;
  b.image = SheetCell(Sheet::MobEnemy, d == FromRight ? 420 : d == FromFront ? 421 : d == FromBehind ? 419 : 422);
  b.onHitBehaviour = BulletHarmless;
  if (d != FromFront && d != FromBehind) b.depthBias = 24;
}
void FlyStompHit(C_beTama& b) {
  if (++b.frameTimer >= 110) b.lifeState = 2;
}

// Kind 10: the Nanonen's pipeline flow. It runs in from the right to the first
// corner (d1, d2), waits hidden there, runs along the depth to the second
// corner (d3, d4) in direction p1, waits hidden, and leaves in direction p2.
// Hidden in a pipe, it is harmless.
// Its own step is its battleState.
constexpr double kFlowCornerX = 28, kFlowCornerZ = 21;
void SetUpFlow(C_beTama& b) {
  SetSize(b, 8, 8, 4, 8);
  b.image = SheetCell(Sheet::ObjectSmall, 91);
  b.onHitBehaviour = BulletFliesOn;
}
void HideFlow(C_beTama& b, int nextStep) {
  // Inside the pipe it hurts nobody.
  b.hostileBoxesActive = 0;
  b.image = g_blankImage;
  PlaySe(kSeCrouch);
  b.frameTimer = 0;
  b.battleState = nextStep;
}
void ShowFlow(C_beTama& b, int direction, int nextStep) {
  b.hostileBoxesActive = 1;
  b.attackDirection = direction;
  b.image = SheetCell(Sheet::ObjectSmall, 91);
  PlaySe(kSeQuake);
  b.battleState = nextStep;
}
void FlyFlow(C_beTama& b) {
  switch (b.battleState) {
    case 0:
      b.x -= 5;
      if (b.x <= b.d1 + kFlowCornerX) {
        b.x = b.d1;
        HideFlow(b, 1);
      }
      break;
    case 1:
      if (++b.frameTimer >= 30) {
        b.z = b.p1 == FromBehind ? b.d2 - kFlowCornerZ : b.d2 + kFlowCornerZ;
        ShowFlow(b, b.p1, 2);
      }
      break;
    case 2: {
      const bool towardCamera = b.p1 == FromBehind;
      b.z += towardCamera ? -3 : 3;
      if (towardCamera ? b.z <= b.d4 + kFlowCornerZ : b.z >= b.d4 - kFlowCornerZ) {
        b.z = b.d4;
        HideFlow(b, 3);
      }
      break;
    }
    case 3:
      if (++b.frameTimer >= 30) {
        b.x = b.p2 == FromRight ? b.d3 - kFlowCornerX : b.d3 + kFlowCornerX;
        ShowFlow(b, b.p2, 4);
      }
      break;
    default:
      b.x += b.p2 == FromRight ? -5 : 5;
      break;
  }
  if (b.OffLeft() || b.OffRight()) b.lifeState = 2;
}

// Kind 11: the tengu's feather shot; taken, it bounces off and falls away.
void SetUpFeather(C_beTama& b) {
  SetSize(b, 12, 12, 12, 10);
  b.image = SheetCell(Sheet::ObjectSmall, 187 + b.p1);
  b.onHitBehaviour = BulletHarmless;
}
void FlyFeather(C_beTama& b) {
  b.x -= 5;
  if (b.battleState == 0 && b.attackLanded) {
    b.speedY = -14;
    b.battleState = 1;
  }
  if (b.battleState == 1) {
    b.x -= 2;
    b.y += b.speedY;
    b.speedY += 0.5;
  }
  if (b.OffLeft()) b.lifeState = 2;
}

// Kind 12: the ogre's spinning missile, which crosses the screen twice.
void SetUpMissile(C_beTama& b) {
  SetSize(b, 12, 12, 12, 16);
  b.image = SheetCell(Sheet::ObjectSmall, 202);
}
void FlyMissile(C_beTama& b) {
  b.x += 5;
  b.angle += 45;
  if (b.angle >= 360) b.angle = 0;
  if (b.x - 16 < g_cameraX + kFrameWidth) return;
  // battleState counts the crossings.
  if (b.battleState == 0) {
    b.x = g_cameraX - 16;
    b.battleState = 1;
  } else {
    b.lifeState = 2;
  }
}

// Kind 13: the dancer's partner. It walks to its stop point d1 (along x in
// direction 4, else along the depth), waits for the dancer's cue 2, dances a
// second and charges beside the dancer.
constexpr int kDanceCue = 2;
void SetUpPartner(C_beTama& b) {
  SetSize(b, 16, 30, 8, 16);
  b.image = SheetCell(Sheet::MobEnemy, 464);
  b.onHitBehaviour = BulletHarmless;
}
void FlyPartner(C_beTama& b) {
  const bool column = b.attackDirection == FromBehind;
  SetAnimWindow(b, 464, 465, b.battleState >= 2 ? 5 : 20, AnimLoop);
  b.image = SheetCell(Sheet::MobEnemy, b.StepAnimation());
  switch (b.battleState) {
    case 0: {
      double& along = column ? b.x : b.z;
      along += 5;
      if (along >= b.d1) {
        along = b.d1;
        b.battleState = 1;
      }
      break;
    }
    case 1:
      if (g_scriptSignal == kDanceCue) {
        b.frameTimer = 0;
        b.battleState = 2;
      }
      break;
    case 2:
      if (++b.frameTimer >= 60) b.battleState = 3;
      break;
    default:
      if (column)
        b.z -= 2;
      else
        b.x -= 3;
      break;
  }
  if (b.OffBottom() || b.OffLeft()) b.lifeState = 2;
}

// Kind 14: the moon princess's shot, the picture of its target member. It
// rises slowly while it spins, then flies at the member.
void SetUpMoonShot(C_beTama& b) {
  SetSize(b, 13, 13, 13, 16);
  const int t = b.attackTarget;
  b.image = SheetCell(Sheet::ObjectSmall, 203 + (t >= 0 && t <= 3 ? t : 0));
  b.depthBias = -24;
  b.moveSpeed = 5;
  b.angle = 360;
}
void FlyMoonShot(C_beTama& b) {
  if (b.battleState == 0) {
    b.y -= 0.125;
    b.angle -= ++b.frameTimer > 100 ? 30 : 10;
    if (b.frameTimer >= 120) {
      AimAtTarget3D(b);
      b.battleState = 1;
    }
  } else {
    b.angle -= 30;
    StepAlongHeading(b);
  }
  if (b.angle <= 0) b.angle += 360;
  if (b.OffLeft()) b.lifeState = 2;
}

// Kind 15: the bamboo's weakening shot, lobbed onto one member.
void SetUpWeakeningShot(C_beTama& b) {
  SetSize(b, 10, 10, 10, 10);
  b.image = SheetCell(Sheet::MobEnemy, 488);
  b.attackAilment = AilmentWeak;
  b.attackAilmentChance = 50;
  b.attackEffect = AttackScatter;
  ThrowAtTarget(b, 0.5, -12);
}
void FlyWeakeningShot(C_beTama& b) {
  b.x += std::cos(b.heading) * b.moveSpeed;
  b.z += std::sin(b.heading) * b.moveSpeed;
  b.ApplyGravity();
  if (++b.frameTimer % 4 == 0) b.scale = b.scale < 0.9 ? 1.0 : 0.8;
  if (b.OffLeft() || b.OffBottom()) b.lifeState = 2;
}

// Harmless until it lands: a lob from where it is to the formation's centre
// at the height aimY, with the gravity and upward speed given.
void LobAtFormationCentre(C_beTama& b, double aimY, double gravity, double verticalSpeed) {
  b.hostileBoxesActive = 0;
  b.aimX = g_formationCenter[0];
  b.aimZ = g_formationCenter[1];
  b.aimY = aimY;
  b.heading = std::atan2(b.aimZ - b.z, b.aimX - b.x);
  b.gravity = gravity;
  b.speedY = verticalSpeed;
  b.moveSpeed = CalcSpdForVy(b.x, b.aimX, b.y, b.aimY, b.z, b.aimZ, gravity, &b);
}

// Kind 35: the poacher's catch, lobbed into the middle of the party; on
// landing it turns hostile and runs off in its direction.
void SetUpCatch(C_beTama& b) {
  SetSize(b, 14, 14, 14, 14);
  b.shadowDepth = 7;
  b.image = SheetCell(Sheet::MobEnemy2, 453);
  const int d = b.attackDirection;
  b.angle = d == FromLeft ? 90 : d == FromFront ? 0 : d == FromRight ? 270 : 180;
  b.onHitBehaviour = BulletHarmless;
  LobAtFormationCentre(b, b.FloorLine(), 0.5, -10);
}
void FlyCatch(C_beTama& b) {
  b.ApplyGravity();
  if (b.battleState == 0) {
    b.x += std::cos(b.heading) * b.moveSpeed;
    b.z += std::sin(b.heading) * b.moveSpeed;
    if (b.Landed()) {
      PlaySe(kSeWhirl);
      b.hostileBoxesActive = 1;
      b.speedY = -6;
      b.gravity = 0.5;
      b.moveSpeed = 3;
      b.battleState = 1;
    }
  } else {
    switch (b.attackDirection) {
      case FromBehind: b.z -= b.moveSpeed; break;
      case FromRight: b.x -= b.moveSpeed; break;
      case FromFront: b.z += b.moveSpeed; break;
      default: b.x += b.moveSpeed; break;
    }
  }
  if (b.OffLeft() || b.OffRight() || b.OffTop() || b.OffBottom()) b.lifeState = 2;
}

// Straight on the ground plane along heading, with gravity: a lobbed bullet.
void FlyBallistic(C_beTama& b) {
  b.x += std::cos(b.heading) * b.moveSpeed;
  b.z += std::sin(b.heading) * b.moveSpeed;
  b.ApplyGravity();
}

// A hit that lasts three frames where it is put (kinds 17, 19, 22, 31).
void FlyBrief(C_beTama& b) {
  if (++b.frameTimer >= 3) b.lifeState = 2;
}

// Kind 16: the ninja's missile, lobbed; p1 not 0 heals 10 HP instead.
void SetUpNinjaMissile(C_beTama& b) {
  SetSize(b, 14, 8, 8, 14);
  b.image = SheetCell(Sheet::MobEnemy, b.p1 == 0 ? 507 : 508);
  if (b.p1 != 0) {
    b.attackEffect = AttackHeal;
    b.attackHealAmount = 10;
  }
  ThrowAtTarget(b, 0.5, -10);
}
// Lobbed, until it lands or leaves the view (kinds 16 and 29).
void FlyLobbedToLanding(C_beTama& b) {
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

}  // namespace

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

namespace {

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
        PlaySe(kSeThrow);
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
        PlaySe(kSeHammer);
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
  if (b.attackDirection == FromAbove)
    FlyBallistic(b);
  else
    StepAlongHeading(b);
  if (b.attackLanded) {
    SpawnEfect(ListEnd::Front, kEfectBlast, b.x, b.y, b.z);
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

// Kind 24: the police officer's shot on the member: faint 75.
void SetUpPoliceShot(C_beTama& b) {
  SetSize(b, 12, 12, 12, 10);
  b.castsShadow = 0;
  b.attackAilment = AilmentFaint;
  b.attackAilmentChance = 75;
}

// Kind 25: the curry's drop. It hangs where it was sent for a second, then
// falls onto the member.
void SetUpCurryDrop(C_beTama& b) {
  SetSize(b, 8, 8, 8, 8);
  b.image = SheetCell(Sheet::MobEnemy2, 260);
  ThrowAtTarget(b, 2, -30);
}
void FlyCurryDrop(C_beTama& b) {
  constexpr int kWait = 60;
  if (b.battleState == 0) {
    if (++b.frameTimer >= kWait) {
      PlaySe(kSeCannon);
      g_screenShakeFrames = 5;
      b.battleState = 1;
    }
  } else {
    FlyBallistic(b);
  }
  if (b.OffLeft() || b.OffBottom()) b.lifeState = 2;
}

// Kind 26: the iron moai's second body. It side-steps to the back edge of the
// party area, turns harmful there and charges on to the left, weakening every
// member it crosses.
void SetUpSecondBody(C_beTama& b) {
  SetSize(b, 15, 23, 10, 44);
  b.shadowDepth = 32;
  b.shadowKind = 2;
  b.image = SheetCell(Sheet::MobEnemy2, 268);
  b.onHitBehaviour = BulletFliesOn;
  b.attackAilment = AilmentWeak;
  b.attackAilmentChance = 50;
  b.attackTarget = 99;
  b.moveSpeed = b.d1;
  b.hostileBoxesActive = 0;
  b.depthBias = 24;
}
void FlySecondBody(C_beTama& b) {
  constexpr double kSideStep = 16, kEdgeDepth = 48;
  const double edge = g_formationCenter[1] + kEdgeDepth;
  if (b.z < edge) {
    b.z += kSideStep;
    if (b.z >= edge) {
      b.z = edge;
      b.hostileBoxesActive = 1;
    }
  } else {
    b.x -= b.moveSpeed;
  }
  ++b.walkSteps;
  ChargeDust(b);
  if (b.OffLeft()) b.lifeState = 2;
}

// Kind 27: the spanner, spinning. From the right it flies straight, from above
// it is lobbed; from the left it flies harmless over the member, lands behind
// it and bounces back, harmful now.
void SetUpSpanner(C_beTama& b) {
  SetSize(b, 10, 10, 10, 10);
  b.image = SheetCell(Sheet::MobEnemy2, 287);
  if (b.attackDirection == FromAbove) {
    ThrowAtTarget(b, 0.5, -9);
  } else if (b.attackDirection == FromLeft) {
    b.hostileBoxesActive = 0;
    b.speedY = -9;
  }
}
void FlySpanner(C_beTama& b) {
  b.angle += 45;
  if (b.angle >= 360) b.angle = 0;
  bool landedForGood = false;
  if (b.attackDirection == FromRight) {
    b.x -= 6;
  } else if (b.attackDirection == FromAbove) {
    FlyBallistic(b);
    landedForGood = b.Landed();
  } else {
    b.ApplyGravity();
    if (b.battleState == 0) {
      b.x -= 4;
      if (b.Landed()) {
        PlaySe(kSeFly);
        b.hostileBoxesActive = 1;
        b.speedY = -6;
        b.battleState = 1;
      }
    } else {
      b.x += 4;
      landedForGood = b.Landed();
    }
  }
  if (landedForGood || b.OffLeft() || b.OffBottom()) b.lifeState = 2;
}

// Kind 28: the pickaxe's blow from the side. It springs from where the pickaxe
// struck into the middle of the party and, once there, hops on through it in
// its direction, harmful now.
void SetUpPickaxeBlow(C_beTama& b) {
  SetSize(b, 14, 14, 14, 40);
  b.shadowDepth = 28;
  b.shadowKind = 2;
  b.image = SheetCell(Sheet::MobEnemy2, PickaxeBlowCell(b.attackDirection));
  b.onHitBehaviour = BulletHarmless;
  LobAtFormationCentre(b, b.y, 1, -15);
}
void FlyPickaxeBlow(C_beTama& b) {
  b.ApplyGravity();
  if (b.battleState == 0) {
    b.x += std::cos(b.heading) * b.moveSpeed;
    b.z += std::sin(b.heading) * b.moveSpeed;
    if (b.Landed()) {
      PlaySe(kSeRumble);
      g_screenShakeFrames = 5;
      b.speedY = -6;
      b.hostileBoxesActive = 1;
      b.gravity = 0.5;
      b.moveSpeed = 5;
      b.battleState = 1;
    }
  } else {
    RunInDirection(b);
    if (b.Landed()) b.speedY = -6;
  }
  if (OffAnyEdge(b)) b.lifeState = 2;
}

// Kind 29: the pickaxe's strong blow, lobbed onto the member from above.
void SetUpStrongBlow(C_beTama& b) {
  SetSize(b, 10, 10, 10, 12);
  b.image = SheetCell(Sheet::MobEnemy2, 331);
  ThrowAtTarget(b, 1, -18);
}

// Kind 30: the clown's thrown ball along its row, which weakens.
void SetUpClownBall(C_beTama& b) {
  SetSize(b, 7, 7, 7, 10);
  b.image = SheetCell(Sheet::ObjectSmall, 208);
  b.attackAilment = AilmentWeak;
  b.attackAilmentChance = 50;
  b.moveSpeed = 9;
}
void FlyClownBall(C_beTama& b) {
  b.x -= b.moveSpeed;
  SetAnimWindow(b, 208, 209, 5, AnimLoop);
  b.image = SheetCell(Sheet::ObjectSmall, b.StepAnimation());
  if (b.OffLeft()) b.lifeState = 2;
}

// Kind 31: the returned Titan's slam on the member, which may make it faint.
void SetUpSlamHit(C_beTama& b) {
  SetSize(b, 12, 12, 12, 10);
  b.castsShadow = 0;
  b.attackAilment = AilmentFaint;
  b.attackAilmentChance = 50;
}

constexpr BulletKindRow kBulletKinds[] = {
    {2, SetUpRing, FlyRing},
    {3, SetUpSpell, FlySpell},
    {4, SetUpFlame, FlyFlame},
    {5, SetUpDynamite, FlyDynamite},
    {6, SetUpSnake, FlySnake},
    {7, SetUpTitanShot, FlyTitanShot},
    {8, SetUpTorpedo, FlyTorpedo},
    {9, SetUpStompHit, FlyStompHit},
    {10, SetUpFlow, FlyFlow},
    {11, SetUpFeather, FlyFeather},
    {12, SetUpMissile, FlyMissile},
    {13, SetUpPartner, FlyPartner},
    {14, SetUpMoonShot, FlyMoonShot},
    {15, SetUpWeakeningShot, FlyWeakeningShot},
    {16, SetUpNinjaMissile, FlyLobbedToLanding},
    {17, SetUpPunch, FlyBrief},
    {18, SetUpTotem, FlyTotem},
    {19, SetUpSplash, FlyBrief},
    {20, SetUpCostumeThrow, FlyCostumeThrow},
    {21, SetUpShell, FlyShell},
    {22, SetUpDropHit, FlyBrief},
    {23, SetUpBlock, FlyBlock},
    {24, SetUpPoliceShot, FlyBrief},
    {25, SetUpCurryDrop, FlyCurryDrop},
    {26, SetUpSecondBody, FlySecondBody},
    {27, SetUpSpanner, FlySpanner},
    {28, SetUpPickaxeBlow, FlyPickaxeBlow},
    {29, SetUpStrongBlow, FlyLobbedToLanding},
    {30, SetUpClownBall, FlyClownBall},
    {31, SetUpSlamHit, FlyBrief},
    {32, SetUpCirclingShot, FlyCirclingShot},
    {33, SetUpDropFromAbove, FlyDropFromAbove},
    {34, SetUpAilmentShot, FlyAilmentShot},
    {35, SetUpCatch, FlyCatch},
};

const BulletKindRow* RowOf(int kind) {
  for (const BulletKindRow& r : kBulletKinds)
    if (r.kind == kind) return &r;
  return nullptr;
}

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

void C_beTama::HitLanded() {
  if (onHitBehaviour == BulletRemoved) Remove();
  else if (onHitBehaviour == BulletHarmless) hostileBoxesActive = 0;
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
bool C_beTama::OffRight() const { return x - 4 * halfX > g_cameraX + kFrameWidth; }
bool C_beTama::OffTop() const { return ScreenY(y, z) + 4 * (halfY + halfZ) < 0; }
bool C_beTama::OffBottom() const { return ScreenY(y, z) - 4 * (halfY + halfZ) > kFrameHeight; }
bool C_beTama::Landed() const {
  return groundOffset + groundY - halfY - 1 <= y && speedY >= 0;
}

void SetSize(C_beTama& b, double x, double y, double z, double shadowX) {
  b.halfX = x;
  b.halfY = y;
  b.halfZ = z;
  b.shadowSize = shadowX;
  b.shadowDepth = 5;
}

int PickaxeBlowCell(int direction) {
  switch (direction) {
    case FromLeft: return 327;
    case FromFront: return 328;
    case FromRight: return 329;
    case FromBehind: return 330;
    default: return 327;
  }
}
