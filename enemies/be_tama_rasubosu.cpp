/*
 * Three final-boss bullet kinds, each as a set-up function that sizes and arms a new bullet and a
 * flight function called once a frame. Each flight function is a step machine on battleState, and
 * its blocks are tested in order, so a bullet that enters a step can run that step's block in the
 * same frame. Kinds 32 and 34 end through FadeAndGrow. Kind 33 fades out inline. All three take
 * their aim from g_formationCenter or from the target member, and setting lifeState to 2 removes
 * the bullet, as Remove does.
 */
#include "enemies/be_tama_rasubosu.h"

#include <algorithm>
#include <cmath>

#include "battle/b_player.h"
#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "enemies/be_tama.h"
#include "enemies/enemy_family.h"
#include "platform/platform.h"

namespace {
// Used only by OrbitPoint, to turn the orbit's degrees into radians.
constexpr double kPi = 3.1415926;  // the game's own value

// The last frames of a shot: it fades as it grows, and ends once gone.
void FadeAndGrow(C_beTama& b, int alphaStep, double scaleStep) {
  // The alpha step and scale step are applied once per call. From an alpha of 255 with a step of
  // 10, the 26th call leaves it at -5 and ends the bullet.
  b.alpha -= alphaStep;
  b.scale += scaleStep;
  if (b.alpha < 1) b.lifeState = 2;
}

// On or below its floor line.
bool Grounded(const C_beTama& b) { return b.FloorLine() - 1 <= b.y; }

// --- Kind 32 --------------------------------------------------------------
// The ellipse around the party's centre, 80 across and 48 deep, and the
// guard of each quarter as the shot comes round: rising (flag 0) it turns
// 4, 1, 2, 3 as it passes 45, 135, 225, 315; falling (flag 1) 4, 3, 2, 1 as
// it passes 315, 225, 135, 45.
constexpr double kOrbitX = 80, kOrbitZ = 48;
// Each row is an angle and the guard that applies once a step crosses it. Every row is tested each
// frame, so at a step of 2, rising from 44 to 46 crosses 45 and sets FromBehind.
constexpr int kRisingBounds[5][2] = {
    {45, FromBehind}, {135, FromRight}, {225, FromFront}, {315, FromLeft}, {405, FromBehind}};
constexpr int kFallingBounds[5][2] = {
    {315, FromBehind}, {225, FromLeft}, {135, FromFront}, {45, FromRight}, {-45, FromBehind}};
// Compared with frameTimer, which counts how many times the angle wraps past 360 or 0.
constexpr int kLaps = 2;

// Angles are in degrees, with sine giving x and cosine giving z. So 0 lies 48 in front of the
// centre along z, and 90 lies 80 along x; at 45 the point is about 56.6 and 33.9 off the centre.
void OrbitPoint(double theta, double& x, double& z) {
  const double a = theta * kPi / 180;
  x = g_formationCenter[0] + kOrbitX * std::sin(a);
  z = g_formationCenter[1] + kOrbitZ * std::cos(a);
}

}  // namespace

// It keeps flying after a hit, and it does no harm until the circling starts.
void SetUpCirclingShot(C_beTama& b) {
  SetSize(b, 12, 12, 12, 16);
  b.image = SheetCell(Sheet::ObjectSmall, 210);
  b.onHitBehaviour = BulletFliesOn;
  b.hostileBoxesActive = 0;
}

// The steps are: 0 picks the way round, 10 arcs to the orbit's start, 20 falls to height, 30
// waits, 40 circles and 50 fades.
void FlyCirclingShot(C_beTama& b) {
  SetAnimWindow(b, 210, 211, 4, AnimLoop);
  b.image = SheetCell(Sheet::ObjectSmall, b.StepAnimation());
  // actionStep holds the way round: 0 rising, 1 falling.
  int& falling = b.actionStep;
  if (b.battleState == 0) {
    falling = RandomUpTo(1) == 0 ? 0 : 1;
    b.orbitAngle = falling == 0 ? 45 : 315;
    // The arc aims at the orbit point of the start angle, 16 above the ground. CalcSpdForVy is
    // given the same gravity of 0.5 as the flight, so the horizontal speed matches the -8 launch.
    OrbitPoint(b.orbitAngle, b.aimX, b.aimZ);
    b.aimY = b.groundY - 16;
    b.heading = std::atan2(b.aimZ - b.z, b.aimX - b.x);
    b.gravity = 0.5;
    b.speedY = -8;
    b.moveSpeed = CalcSpdForVy(b.x, b.aimX, b.y, b.aimY, b.z, b.aimZ, 0.5, &b);
    b.walkSteps = 0;
    b.battleState = 10;
  }
  b.ApplyGravity();
  if (b.battleState == 10 && b.WalkTo(b.aimX, b.aimZ, b.moveSpeed)) {
    b.frameTimer = 0;
    b.walkSteps = 0;
    b.battleState = 20;
  }
  // The 300-frame count only advances while the bullet is not yet grounded, and it caps a fall
  // that never lands.
  if (b.battleState == 20 && (Grounded(b) || ++b.walkSteps > 300)) {
    b.y = b.aimY;
    b.frameTimer = 0;
    b.battleState = 30;
  }
  if (b.battleState == 30 && ++b.frameTimer >= 30) {
    b.moveSpeed = 0;
    b.attackDirection = FromBehind;
    b.hostileBoxesActive = 1;
    PlaySe(kSeHazard);
    b.frameTimer = 0;  // from here it counts the laps
    b.battleState = 40;
  }
  if (b.battleState == 40) {
    // Speed grows 0.0625 a frame up to 6, and the angle moves by its whole part. So the angle
    // stays still for the first 15 frames, moves 1 a frame from the 16th, and reaches 6 a frame
    // from the 96th.
    b.moveSpeed = std::min(b.moveSpeed + 0.0625, 6.0);
    const int step = static_cast<int>(b.moveSpeed);
    const double before = b.orbitAngle;
    const double after = falling == 0 ? before + step : before - step;
    for (const auto& bound : falling == 0 ? kRisingBounds : kFallingBounds) {
      const bool passed = falling == 0 ? before < bound[0] && after >= bound[0]
                                       : before > bound[0] && after <= bound[0];
      if (passed) b.attackDirection = bound[1];
    }
    b.orbitAngle = after;
    // A rising shot that started at 45 counts its first wrap after only 315 degrees, so two wraps
    // is less than two full turns.
    if (b.orbitAngle >= 360) {
      b.orbitAngle -= 360;
      ++b.frameTimer;
    } else if (b.orbitAngle <= 0) {
      b.orbitAngle += 360;
      ++b.frameTimer;
    }
    OrbitPoint(b.orbitAngle, b.x, b.z);
    if (b.frameTimer >= kLaps) {
      b.hostileBoxesActive = 0;
      b.battleState = 50;
    }
  }
  // Boxes are already off, so the fade cannot hurt anyone.
  if (b.battleState == 50) FadeAndGrow(b, 10, 0.125);
}

// --- Kind 33 --------------------------------------------------------------
// It floats to 120 above its member's head, waits there (p1 + 1) seconds,
// rises a little and drops, then lies a second and fades.
void SetUpDropFromAbove(C_beTama& b) {
  // It turns harmless after its first hit, and it starts invisible so that it can fade in.
  SetSize(b, 16, 32, 16, 32);
  b.image = SheetCell(Sheet::EnemyLarge, 107);
  b.onHitBehaviour = BulletHarmless;
  b.hostileBoxesActive = 0;
  b.alpha = 0;
}

void FlyDropFromAbove(C_beTama& b) {
  SetAnimWindow(b, 107, 110, 3, AnimLoop);
  b.image = SheetCell(Sheet::EnemyLarge, b.StepAnimation());
  if (b.battleState == 0) {
    const C_bPlayer* m = TargetMemberOf(b);
    b.aimX = m->x;
    b.aimZ = m->z;
    // The target is 120 above the member's top, since y minus halfY is taken as the head.
    b.aimY = m->y - m->halfY - 120;
    DistanceAndAngles(b.aimX, b.x, b.aimY, b.y, b.aimZ, b.z, &b, &b.heading, &b.pitch);
    b.moveSpeed = 6;
    b.walkSteps = 0;
    b.depthBias = -24;
    // effectCounter is reused as the wait in frames: a p1 of 0 waits 60 and a p1 of 2 waits 180.
    b.effectCounter = (b.p1 + 1) * 60;
    b.battleState = 1;
  }
  // Alpha rises 10 a frame until capped at 255, reaching it in 26 frames, whichever step it is in.
  if (b.battleState >= 1 && b.battleState <= 4) b.alpha = std::min(b.alpha + 10, 255);
  if (b.battleState == 1) {
    ++b.walkSteps;
    StepAlongHeading(b);
    // It arrives once it is within one step of the aim, or after 300 frames.
    if (Distance2D(b.x, b.aimX, b.z, b.aimZ) <= b.moveSpeed || b.walkSteps > 300) {
      b.frameTimer = 0;
      b.battleState = 2;
    }
  }
  if (b.battleState == 2) {
    ++b.frameTimer;
    // Over the last 8 frames of the wait it rises 4 a frame, 32 in all, before the drop.
    if (b.frameTimer >= b.effectCounter - 8) b.y -= 4;
    if (b.frameTimer >= b.effectCounter) {
      b.hostileBoxesActive = 1;
      b.walkSteps = 0;
      b.battleState = 3;
    }
  }
  if (b.battleState == 3) {
    b.y += 16;
    if (Grounded(b) || ++b.walkSteps > 300) {
      g_screenShakeFrames = 5;
      // This snaps the centre to one half-height above the ground, so the bottom rests exactly on
      // it.
      b.y = b.groundY - b.halfY;
      PlaySe(kSeQuake);
      b.frameTimer = 0;
      b.battleState = 4;
    }
  }
  if (b.battleState == 4 && ++b.frameTimer >= 60) {
    b.frameTimer = 0;
    b.battleState = 5;
  }
  if (b.battleState == 5) {
    b.alpha -= 10;
    // The 300-frame count is a cap in case alpha never falls below 1.
    if (b.alpha < 1 || ++b.frameTimer > 300) b.lifeState = 2;
  }
}

// --- Kind 34 --------------------------------------------------------------
// Pushed back 45 frames, it rises off the top of the view, waits four
// seconds, falls onto the middle of the party, ticks twice and runs off in
// its direction; the member it reaches gets its ailment p1 at 75 percent.
void SetUpAilmentShot(C_beTama& b) {
  SetSize(b, 12, 24, 12, 20);
  const int t = b.attackTarget;
  // Targets 0 to 3 pick cells 429 to 432, and any other target uses 429.
  b.image = SheetCell(Sheet::MobEnemy2, 429 + (t >= 0 && t <= 3 ? t : 0));
  b.onHitBehaviour = BulletHarmless;
  b.attackAilment = b.p1;
  b.attackAilmentChance = 75;
  b.hostileBoxesActive = 0;
}

void FlyAilmentShot(C_beTama& b) {
  // Every 4 frames the scale flips between 0.8 and 1.0. This stops in step 70, where the scale is
  // reset to 1 so it can grow.
  if (b.battleState != 70 && ++b.effectCounter >= 4) {
    b.effectCounter = 0;
    b.scale = b.scale < 0.9 ? 1.0 : 0.8;
  }
  if (b.battleState == 0) {
    // The push moves x by -6, -5 and so on down to -1, 21 left in all over six frames. It then
    // stands still for the rest of the 45 frames.
    b.pushSpeed = -6;
    b.battleState = 10;
  }
  if (b.battleState == 10) {
    if (b.pushSpeed < 0) {
      b.x += b.pushSpeed;
      b.pushSpeed += 1;
    }
    if (++b.frameTimer >= 45) {
      b.pushSpeed = 0;
      b.battleState = 20;
    }
  }
  if (b.battleState == 20) {
    // Starting from 0, it rises faster by 0.5 a frame, up to 6 a frame.
    b.y -= b.pushSpeed;
    b.pushSpeed = std::min(b.pushSpeed + 0.5, 6.0);
    // This is the bullet's screen height against the camera. Adding 32 means it must be 32 past
    // the top edge before it counts as gone.
    if (b.y - b.z - g_cameraY + g_cameraZ + 32 < 0) {
      b.frameTimer = 0;
      b.castsShadow = 0;
      b.battleState = 30;
    }
  }
  // While it is off the view its shadow is hidden. It then reappears over the party's centre, with
  // only its height kept.
  if (b.battleState == 30 && ++b.frameTimer >= 240) {
    b.hostileBoxesActive = 1;
    b.image = SheetCell(Sheet::MobEnemy2, 433);
    b.x = g_formationCenter[0];
    b.z = g_formationCenter[1];
    PlaySe(kSeThrow);
    b.castsShadow = 1;
    b.walkSteps = 0;
    b.battleState = 40;
  }
  if (b.battleState == 40) {
    b.y += 20;
    if (Grounded(b) || ++b.walkSteps > 300) {
      b.y = b.groundY - b.halfY;
      b.frameTimer = 0;
      b.battleState = 50;
    }
  }
  if (b.battleState == 50) {
    ++b.frameTimer;
    // Two ticks play 12 frames apart before it runs off on the 36th frame.
    if (b.frameTimer == 12 || b.frameTimer == 24) PlaySe(kSePunch);
    if (b.frameTimer >= 36) {
      PlaySe(kSeSpin);
      b.moveSpeed = 8;
      b.battleState = 60;
    }
  }
  if (b.battleState == 60) {
    RunInDirection(b);
    // Leaving the view is checked first, so a shot that hits on the frame it leaves is simply
    // removed.
    if (OffAnyEdge(b)) {
      b.lifeState = 2;
    } else if (b.attackLanded) {
      b.frameTimer = 0;
      b.scale = 1.0;
      b.battleState = 70;
    }
  }
  if (b.battleState == 70) FadeAndGrow(b, 20, 0.25);
}
