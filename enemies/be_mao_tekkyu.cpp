/*
 * Runs the boss's iron ball as its own step machine kept in battleState. It sits idle at 0 until
 * the boss reaches kStepBallWait, and is then thrown at the boss's target. A hit or a landing
 * bounces it back, and it is caught and rethrown while bounceCount is under bounceLimit. With a
 * limit of 4 it is thrown four times; the fourth return is not caught but rolls off the right
 * edge. 90 frames after that, the ball sets the boss to kStepAttackOver and ends.
 */
#include "enemies/be_mao_tekkyu.h"

#include <cmath>

#include "battle/b_player.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "enemies/be_mao.h"
#include "enemies/enemy_family.h"
#include "platform/platform.h"

namespace {
constexpr double kThrowGravity = 1.5;
constexpr double kThrowSpeed = -20, kReturnSpeed = -24, kRollingHop = -10;
constexpr double kHeldAbove = 80;   // above the boss's centre while swung
constexpr int kFlightLimit = 600;   // frames of one flight before it gives up
constexpr int kOffViewFrames = 90;  // after it left the view, the boss goes home
enum Step { Returning = 10, Throw = 20, Flying = 30, Bounce = 40, Gone = 900, End = 1000 };
}  // namespace

C_beMaoTekkyu::C_beMaoTekkyu(C_beMao* o, double px, double py, double pz) : owner(o) {
  halfX = halfY = halfZ = 25;
  shadowSize = 28;
  shadowDepth = 14;
  shadowKind = 1;
  image = SheetCell(Sheet::MobEnemy, 574);
  x = px;
  y = py;
  z = pz;
  if (o != nullptr) {
    TakeOwnersStats(*this, *o);
    attackTarget = o->attackTarget;
  }
  name = "beMaoTekkyu";
  stats.nameJp = "まおうてっきゅう";
  attackDirection = FromAbove;
  hostileBoxesActive = 1;
  depthBias = -24;
  bounceLimit = RandomUpTo(4) + 4;
  ResetHitBox();
}

void C_beMaoTekkyu::LaunchToward() {
  heading = std::atan2(aimZ - z, aimX - x);
  gravity = kThrowGravity;
  moveSpeed = CalcSpdForVy(x, aimX, y, aimY, z, aimZ, kThrowGravity, this);
}

void C_beMaoTekkyu::Update() {
  C_beMao* boss = owner.Get();
  if (EnemyGoneOrDying(boss)) {
    lifeState = 2;
    return;
  }
  // Only the boss at kStepBallWait releases the idle ball, and the ball then moves the boss to its
  // swing step.
  if (battleState == 0 && boss->actionStep == C_beMao::kStepBallWait) {
    boss->actionStep = C_beMao::kStepSwing;
    battleState = Throw;
  }
  if (battleState > 0) {
    ApplyGravity();
    angle += 10;
    if (angle >= 360) angle = 0;
  }
  // Returning comes before Throw, so a catch made in ReturnTest is thrown in the same frame;
  // Flying likewise comes before Bounce, so a hit or a landing launches the return at once.
  if (battleState == Returning) {
    x += std::cos(heading) * moveSpeed;
    z += std::sin(heading) * moveSpeed;
    ReturnTest(*boss);
    if (battleState == Returning && ++walkSteps >= kFlightLimit) battleState = End;
  }
  if (battleState == Throw) {
    const C_bPlayer* m = TargetMemberOf(*this);
    aimX = m->x;
    aimZ = m->z;
    // The throw aims at the top of the target, its y less its half-height, with an upward start of
    // -20.
    aimY = m->y - m->halfY;
    speedY = kThrowSpeed;
    LaunchToward();
    walkSteps = 0;
    battleState = Flying;
  }
  if (battleState == Flying) {
    x += std::cos(heading) * moveSpeed;
    z += std::sin(heading) * moveSpeed;
    ++walkSteps;
    if (attackLanded == 1) {
      battleState = Bounce;
    } else if (IsOnGround()) {
      // A miss counts as a throw like a ball that was taken.
      PlaySe(kSeBump);
      battleState = Bounce;
    } else if (walkSteps >= kFlightLimit) {
      battleState = End;
    }
  }
  if (battleState == Bounce) {
    aimX = boss->x;
    aimZ = boss->z;
    // The return aims 32 above the boss's top, and clearing attackLanded lets the next throw hit
    // again.
    aimY = boss->y - boss->halfY - 32;
    speedY = kReturnSpeed;
    LaunchToward();
    ++bounceCount;
    attackLanded = 0;
    walkSteps = 0;
    battleState = Returning;
  }
  if (battleState == Gone && ++frameTimer >= kOffViewFrames) battleState = End;
  if (battleState == End) {
    boss->actionStep = C_beMao::kStepAttackOver;
    lifeState = 2;
  }
}

void C_beMaoTekkyu::ReturnTest(C_beMao& boss) {
  if (bounceCount < bounceLimit) {
    // It is caught only once its x reaches the boss's x.
    if (boss.x > x) return;
    // Caught: the boss swings it again at once.
    x = boss.x;
    y = boss.y - kHeldAbove;
    z = boss.z;
    boss.actionStep = C_beMao::kStepSwing;
    battleState = Throw;
    return;
  }
  // The last bounce: it hops on past the boss and off the right edge.
  if (IsOnGround() && speedY >= 0) speedY = kRollingHop;
  // The boss's step goes to kStepBallPassed once the ball is 16 past it, and is written only once.
  if (x >= boss.x + 16 && boss.actionStep != C_beMao::kStepBallPassed)
    boss.actionStep = C_beMao::kStepBallPassed;
  // It counts as gone when its x is 64 beyond the view's right edge.
  if (x - 64 >= g_cameraX + kFrameWidth) {
    frameTimer = 0;
    battleState = Gone;
  }
}
