#include "enemies/be_denko.h"

#include <cmath>

#include "battle/b_player.h"
#include "battle/battle_globals.h"
#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/obj.h"
#include "core/scene.h"
#include "core/screen_coords.h"
#include "core/sound_names.h"
#include "enemies/b_kodogu_e.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "platform/platform.h"
#include "ui/efect.h"
#include "ui/popups.h"

namespace {
constexpr int kWhiteFlash = 1, kBoltShake = 10;
constexpr int kPropDouble = 5;
constexpr double kRise = 96, kRiseStep = 5;
constexpr int kRiseLimit = 300;
constexpr double kFlySpeed = 5, kLeaveSpeed = 8, kCornerSpeed = 4, kSweepSpeed = 8;
// After the bolt it leaves over the party until 150 left of the view, and
// comes back from this far right of the view's left edge.
constexpr double kLeftBehind = 150, kThunderReEntryX = 662;
constexpr double kBallsX = 352, kBallsDrop = 32, kBallDepthStep = 8;
constexpr int kBallEvery = 4, kBallFrames = 32;
constexpr double kBallRoll = 4;
constexpr double kStepOut = 48, kStepOutSpeed = 2;
constexpr double kDecoyHeight = 320;
constexpr double kBounceStep = 4, kBounceEdge = 32, kFloorDepth = 384;
constexpr double kCornerX = 80, kCornerZ = 48;
constexpr int kIdleCell = 246, kIdleTicks = 54;
constexpr int kBobStep = 4;
constexpr double kBobHeight = 5;
constexpr double kPi = 3.1415926;  // the game's own value

constexpr PoseWindows kPoses = {{246, 246, 20, AnimOnce}, {247, 248, 3, AnimLoop},
                                 {248, 248, 20, AnimOnce}, {kIdleCell, kIdleCell, kIdleTicks,
                                                            AnimLoop}};

double RandomSign() { return RandomUpTo(1) * 2 - 1; }

// The corner of the party area a sweep from that direction starts at: 1
// sweeps the front edge from the right, 2 the left edge away from the
// camera, 3 the back edge from the left, 4 the right edge toward the camera.
void SweepCorner(int direction, double& cx, double& cz) {
  const double fx = g_formationCenter[0], fz = g_formationCenter[1];
  switch (direction) {
    case FromRight: cx = fx + kCornerX; cz = fz - kCornerZ; break;
    case FromLeft: cx = fx - kCornerX; cz = fz + kCornerZ; break;
    case FromBehind: cx = fx + kCornerX; cz = fz + kCornerZ; break;
    default: cx = fx - kCornerX; cz = fz - kCornerZ; break;
  }
}

// One frame of the bounce around the view: 4 pixels a frame on each axis,
// turned back at 32 from each edge with the other axis drawn anew.
void BounceInView(C_chara& c, double& dx, double& dz) {
  c.x += kBounceStep * dx;
  c.z += kBounceStep * dz;
  if (dx < 0 && c.x - kBounceEdge <= g_cameraX) {
    c.x = g_cameraX + kBounceEdge;
    dx = 1;
    dz = RandomSign();
  }
  if (dx > 0 && c.x + kBounceEdge >= g_cameraX + kFrameWidth) {
    c.x = g_cameraX + kFrameWidth - kBounceEdge;
    dx = -1;
    dz = RandomSign();
  }
  if (dz < 0 && c.z - kBounceEdge <= 0) {
    c.z = kBounceEdge;
    dx = RandomSign();
    dz = 1;
  }
  if (dz > 0 && c.z + kBounceEdge >= kFloorDepth) {
    c.z = kFloorDepth - kBounceEdge;
    dx = RandomSign();
    dz = -1;
  }
}

// One frame of the sweep in from a side.
void SweepStep(C_chara& c, int direction, double speed) {
  switch (direction) {
    case FromRight: c.x -= speed; break;
    case FromLeft: c.x += speed; break;
    case FromBehind: c.z -= speed; break;
    default: c.z += speed; break;
  }
}

// The cell that shows the boss (or a double) turned toward its sweep.
int SweepCell(int direction) {
  switch (direction) {
    case FromBehind: return 255;
    case FromRight: return 256;
    case FromLeft: return 258;
    default: return 257;
  }
}

}  // namespace

C_beDenko::C_beDenko(int variant) { ApplyEnemyStats(*this, "beDenko", variant == 1 ? 1 : 0); }

void C_beDenko::BeginTurn() {
  const int card = DrawFromDeck(patternDeck, this, 6);
  actionVariant = card == 0 ? kPatternDecoys : card <= 2 ? kPatternBalls : kPatternThunder;
  // The balls hurt whoever they touch.
  if (actionVariant != kPatternBalls) attackTarget = PickTargetMember();
}

void C_beDenko::Act() {
  switch (actionVariant) {
    case kPatternBalls: ActBalls(); break;
    case kPatternDecoys: ActDecoys(); break;
    default: ActThunder(); break;
  }
}

bool C_beDenko::RiseThenWait() {
  if (actionStep >= 10 && actionStep <= 40)
    SetAnimWindow(*this, kIdleCell, kIdleCell, 20, AnimOnce);
  if (actionStep == 10) {
    y -= kRiseStep;
    if (y < aimY || ++walkSteps > kRiseLimit) {
      y = aimY;
      actionStep = 20;
    }
  }
  return actionStep == 20 && ++frameTimer >= 30;
}

void C_beDenko::ActThunder() {
  if (actionStep == 0) {
    homeX = x;
    homeZ = z;
    homeY = y;
    SetPowerPercent(150);
    aimY = y - kRise;
    gravityOn = 0;
    actionStep = 10;
  }
  if (RiseThenWait()) {
    AimAtTarget(*this);
    walkSteps = 0;
    actionStep = 30;
  }
  if (actionStep == 30 && WalkTo(aimX, aimZ, kFlySpeed)) {
    frameTimer = 0;
    actionStep = 40;
  }
  if (actionStep == 40 && ++frameTimer >= 30) {
    PlaySe(kSeBatSwing);
    frameTimer = 0;
    actionStep = 50;
  }
  if (actionStep == 50) {
    SetAnimWindow(*this, 249, 250, 3, AnimLoop);
    if (++frameTimer >= 90) {
      frameTimer = 0;
      actionStep = 60;
    }
  }
  if (actionStep == 60) {
    PlaySe(kSeThunder);
    attackDirection = FromAbove;
    StrikeAtTarget(*this, 8);
    SpawnEfect(ListEnd::Front, kEfectBolt, x, y + 80, z);
    SpawnObject(new C_frashEfect(kWhiteFlash), ListEnd::Front);
    g_screenShakeFrames = kBoltShake;
    frameTimer = 0;
    actionStep = 70;
  }
  if (actionStep == 70) {
    SetAnimWindow(*this, 251, 251, 20, AnimOnce);
    if (++frameTimer >= 120) {
      frameTimer = 0;
      walkSteps = 0;
      actionStep = 80;
    }
  }
  if (actionStep == 80) {
    // Off to the left over the party, and back in from the right at home height.
    ++walkSteps;
    SetAnimWindow(*this, kIdleCell, kIdleCell, 20, AnimOnce);
    x -= kLeaveSpeed;
    if (g_cameraX > x + kLeftBehind) {
      gravityOn = 1;
      x = g_cameraX + kThunderReEntryX;
      z = homeZ;
      y = homeY;
      StartWalkHome(*this);
      actionStep = 90;
    }
  }
  if (actionStep == 90) WalkHome(*this);
}

void C_beDenko::ActBalls() {
  if (actionStep == 0) {
    buzzCounter = 0;
    homeX = x;
    homeZ = z;
    homeY = y;
    attackDirection = FromRight;
    gravityOn = 0;
    aimY = y - kRise;
    actionStep = 10;
  }
  if (RiseThenWait()) {
    aimX = kBallsX;
    aimZ = 0;
    HeadToward(*this, aimX, aimZ);
    actionStep = 30;
  }
  if (actionStep == 30 && WalkTo(aimX, aimZ, kFlySpeed)) {
    frameTimer = 0;
    actionStep = 40;
  }
  if (actionStep == 40) {
    // A ball every fourth frame while it glides away from the camera.
    if (frameTimer % kBallEvery == 0 && frameTimer < kBallFrames) {
      PlaySe(kSeQuake);
      SpawnObject(new C_beDenBoru(this, x, y + kBallsDrop, z), ListEnd::Front);
    }
    z += kBallDepthStep;
    if (++frameTimer >= 120) {
      gravityOn = 1;
      frameTimer = 0;
      x = g_cameraX + kReEntryOffsetX;
      z = homeZ;
      y = homeY;
      actionStep = 50;
    }
  }
  // Off the right edge it waits while the balls roll (step 60) and vanish.
  // Each wait begins the frame after the last one ends: the balls, which
  // update after the boss, see step 60 for all of its 120 frames.
  if (actionStep == 50 && ++frameTimer >= 60) {
    frameTimer = 0;
    actionStep = 60;
  } else if (actionStep == 60 && ++frameTimer >= 120) {
    frameTimer = 0;
    actionStep = 70;
  } else if (actionStep == 70 && ++frameTimer >= 60) {
    actionStep = 80;
  }
  if (actionStep >= 50 && actionStep <= 70 && ++buzzCounter > 2) {
    PlaySe(kSeZap);
    buzzCounter = 0;
  }
  WalkHomeSteps(*this, 80, 90);
}

void C_beDenko::CallDecoys() {
  // The three directions other than the boss's, by the target's position.
  int e, d, o;
  switch (targetPosition) {
    case 3: e = 4; d = 2; o = 1; break;
    case 0: e = 3; d = 2; o = 1; break;
    case 1: e = 4; d = 2; o = 3; break;
    default: e = 4; d = 3; o = 1; break;
  }
  const int orders[6][3] = {{e, o, d}, {e, d, o}, {o, e, d}, {o, d, e}, {d, e, o}, {d, o, e}};
  const int* order = orders[RandomUpTo(5)];
  const double places[3][2] = {{homeX + 64, homeZ}, {homeX - 64, homeZ}, {homeX, homeZ + 48}};
  for (int i = 0; i < 3; ++i)
    SpawnObject(new C_bKodoguE(places[i][0], y - kDecoyHeight, places[i][1], kPropDouble, this,
                               order[i]),
                ListEnd::Front);
}

void C_beDenko::ActDecoys() {
  if (actionStep == 0) {
    homeX = x;
    homeZ = z;
    bounceStarted = 0;
    cornerReached = 0;
    bounceSpeedX = 0;
    bounceSpeedZ = 0;
    aimZ = z - kStepOut;
    targetPosition = PositionClassOf(*this);
    switch (targetPosition) {
      case 3: attackDirection = FromLeft; break;
      case 0: attackDirection = FromBehind; break;
      case 1: attackDirection = FromRight; break;
      default: attackDirection = FromFront; break;
    }
    actionStep = 10;
  }
  if (actionStep == 10) {
    SetAnimWindow(*this, kIdleCell, kIdleCell, 20, AnimOnce);
    z -= kStepOutSpeed;
    if (z < aimZ || ++walkSteps > kRiseLimit) {
      z = aimZ;
      PlaySe(kSeStroke);
      actionStep = 20;
    }
  }
  if (actionStep == 20) {
    SetAnimWindow(*this, 252, 253, 5, AnimOnce);
    // The bob has come to rest by now: the decoys copy the boss at its plain height.
    if (++frameTimer >= 60) {
      bobAngle = 0;
      actionStep = 30;
    }
  }
  if (actionStep == 30) {
    CallDecoys();
    frameTimer = 0;
    actionStep = 40;
  }
  if (actionStep == 40 || actionStep == 50) SetAnimWindow(*this, 253, 254, 10, AnimLoop);
  if (actionStep == 40 && ++frameTimer >= 120) {
    frameTimer = 0;
    PlaySe(kSeBatSwing);
    actionStep = 50;
  }
  if (actionStep == 50) {
    ++frameTimer;
    if (!bounceStarted) {
      bounceSpeedX = RandomSign();
      bounceSpeedZ = RandomSign();
      SweepCorner(attackDirection, aimX, aimZ);
      bounceStarted = 1;
    }
    BounceInView(*this, bounceSpeedX, bounceSpeedZ);
    if (frameTimer >= 300) {
      frameTimer = 0;
      HeadToward(*this, aimX, aimZ);
      actionStep = 60;
    }
  }
  if (actionStep >= 60 && actionStep <= 80) {
    const int cell = SweepCell(attackDirection);
    SetAnimWindow(*this, cell, cell, 20, AnimOnce);
  }
  if (actionStep == 60) {
    ++frameTimer;
    if (!cornerReached && WalkTo(aimX, aimZ, kCornerSpeed)) cornerReached = 1;
    if (frameTimer >= 180) {
      frameTimer = 0;
      actionStep = 70;
    }
  }
  if (actionStep == 70) {
    // Two small hops, then the sweep.
    if (frameTimer == 0 || frameTimer == 30) {
      PlaySe(kSeEnemyJump);
      speedY = -3;
    }
    if (++frameTimer >= 60) {
      PlaySe(kSeHammer);
      frameTimer = 0;
      moveSpeed = kSweepSpeed;
      hostileBoxesActive = 1;
      actionStep = 80;
    }
  }
  if (actionStep == 80) {
    ++frameTimer;
    SweepStep(*this, attackDirection, kSweepSpeed);
    if (frameTimer >= 120) {
      frameTimer = 0;
      actionStep = 90;
    }
  }
  if (actionStep == 90 && ++frameTimer >= 60) {
    hostileBoxesActive = 0;
    x = g_cameraX + kReEntryOffsetX;
    z = homeZ;
    StartWalkHome(*this);
    actionStep = 100;
  }
  if (actionStep == 100) WalkHome(*this);
}

void C_beDenko::SetPose(int pose) {
  // Defeated, it shows a cell of its own rather than the fainted one.
  if (pose == PoseDefeated)
    SetAnimWindow(*this, 247, 247, 20, AnimOnce);
  else
    SetPoseWindow(*this, pose, kPoses);
}

void C_beDenko::UpdateCell() { UpdateCellMobEnemy2Hidden(*this); }

void C_beDenko::PostUpdate() {
  // The bob runs freely in the idle pose; in any other it runs on to its
  // next rest point (180 or 360) and stops there.
  const bool idle = animFirst == kIdleCell && animLast == kIdleCell && animTicks == kIdleTicks;
  if (idle) {
    bobPaused = 0;
    bobAngle += kBobStep;
  } else if (!bobPaused) {
    bobAngle += kBobStep;
    if (bobAngle == 180 || bobAngle == 360) bobPaused = 1;
  }
  if (bobAngle >= 360) bobAngle = 0;
}

void C_beDenko::Draw() {
  DrawSprite(image, x, y + kBobHeight * std::sin(bobAngle * kPi / 180), z, scale, angle, alpha);
  DrawAilmentIcon();
}

C_beDenBoru::C_beDenBoru(C_beDenko* o, double px, double py, double pz) {
  halfX = 14;
  halfY = 16;
  halfZ = 14;
  owner = o;
  x = px;
  y = py;
  z = pz;
  if (o != nullptr) {
    attackDirection = o->attackDirection;
    stats = o->stats;
    updatePriority = o->updatePriority + 1;
  }
  image = SheetCell(Sheet::MobEnemy2, 241);
  castsShadow = 0;
  name = "beDenBoru";
  stats.nameJp = "でんきボール";
  glowImage = SheetCell(Sheet::MobEnemy2, 240);
  hostileBoxesActive = 1;
  attackTarget = 99;
  ResetHitBox();
}

void C_beDenBoru::Update() {
  const C_beDenko* o = owner.Get();
  if (EnemyGoneOrDying(o)) {
    lifeState = 2;
    return;
  }
  SetAnimWindow(*this, 241, 244, 4, AnimLoop);
  ApplyGravity();
  if (o->actionStep == 60) x -= kBallRoll;
  if (o->actionStep >= 70) lifeState = 2;
  image = SheetCell(Sheet::MobEnemy2, StepAnimation());
}

void C_beDenBoru::Draw() {
  SetBlendState(1, 200);
  DrawImageRotatedScaled(ScreenFloat(ScreenX(x)), ScreenFloat(ScreenY(y, z)), scale,
                         angle * kPi / 180, glowImage, 1, 0);
  SetBlendState(0, 0);
  // Solid once the boss has left the field.
  const C_beDenko* o = owner.Get();
  if (o != nullptr && o->actionStep >= 50) DrawSprite(image, x, y, z, scale, angle, alpha);
}

void SetUpDenkoDouble(C_bKodoguE& p, C_bEnemy& owner) {
  p.halfX = 24;
  p.halfY = 50;
  p.halfZ = 24;
  p.shadowSize = 32;
  p.shadowDepth = 16;
  p.image = SheetCell(Sheet::MobEnemy2, kIdleCell);
  p.attackDirection = p.parameter;
  p.updatePriority = owner.updatePriority + 1;
}

void StepDenkoDouble(C_bKodoguE& p, C_bEnemy& owner) {
  const int step = owner.actionStep;
  if (step >= 90) {
    p.lifeState = 2;
    return;
  }
  // It looks like the boss until the bounce is over, and falls in beside it.
  if (step < 51) p.image = owner.image;
  if (step < 61) p.ApplyGravity();
  if (step == 50) {
    if (!p.setUpA) {
      p.dx = RandomSign();
      p.dz = RandomSign();
      SweepCorner(p.parameter, p.aimX, p.aimZ);
      p.setUpA = 1;
    }
    BounceInView(p, p.dx, p.dz);
  }
  if (step == 60) {
    if (!p.setUpB) {
      p.image = SheetCell(Sheet::MobEnemy2, SweepCell(p.parameter));
      HeadToward(p, p.aimX, p.aimZ);
      p.setUpB = 1;
    }
    p.WalkTo(p.aimX, p.aimZ, kCornerSpeed);
  }
  if (step == 70) {
    p.x = p.aimX;
    p.z = p.aimZ;
    p.y = owner.y;
  }
  if (step >= 80) SweepStep(p, p.parameter, owner.moveSpeed);
}
