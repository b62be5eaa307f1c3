/*
 * Runs the wave, a projectile of C_beMao, on battleState. It grows to full size while humming,
 * launches with a cannon sound and flies an arc at its target. A guard result of 1 passes it to
 * the next standing member and relaunches it higher and faster. A result of 2, or touching the
 * ground, makes it burst. After kGuardsBeforeReturn passes it flies back at the boss, and its
 * burst then throws the boss up instead of hitting the party. At the end it sets the boss's step
 * to kStepAttackOver and removes itself.
 */
#include "enemies/be_hadou.h"

#include <cmath>

#include "battle/b_player.h"
#include "battle/battle_globals.h"
#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "enemies/be_atari.h"
#include "enemies/be_mao.h"
#include "enemies/enemy_family.h"
#include "ui/efect.h"

namespace {
// The hum plays every 8 frames, only while growing or ready.
constexpr int kHumEvery = 8;
// A flight longer than this ends the wave without a burst.
constexpr int kFlightLimit = 600;
constexpr double kBurstHalfSize = 128;  // covers the whole party area
constexpr double kLoneMemberDepthOffset = -48;
constexpr double kBossThrownUp = -15;
constexpr int kUnguardable = 99;  // no guard input blocks it
enum Step { StepGrowing = 0, StepReady = 10, StepLaunch = 20, StepFlying = 30, StepPassed = 40,
            StepBursting = 1000, StepEnd = 2000 };

// Upward speed and gravity of each flight: every pass makes the next one
// higher and faster.
struct Flight {
  double speedY, gravity;
};
// Indexed by bounceCount, capped at 3, so every pass from the fourth on uses the last flight.
constexpr Flight kFlights[4] = {{-6, 0.125}, {-8, 0.25}, {-12, 0.5}, {-16, 1.0}};
}  // namespace

C_beHadou::C_beHadou(C_beMao* o, double px, double py, double pz) : owner(o) {
  x = px;
  y = py;
  z = pz;
  halfX = 24;
  halfY = 56;
  halfZ = 24;
  ResetHitBox();
  shadowKind = 1;
  shadowSize = 1.0;
  shadowDepth = 1.0;
  shadowScale = 2.0;
  // Without an owner it keeps its default stats and target.
  if (o != nullptr) {
    TakeOwnersStats(*this, *o);
    attackTarget = o->attackTarget;
  }
  name = "beHadou";
  stats.nameJp = "まおうはどう";
  scale = 0.1;
  image = SheetCell(Sheet::MobEnemy, 575);
  depthBias = 48;
  attackDirection = FromAbove;
  hostileBoxesActive = 0;
  // Counted once, at creation; Launch uses it for the lone-member rule.
  for (int c = 0; c < kBattleMemberCount; ++c)
    if (GetBattleMember(c)->paused == 0) ++visibleMembers;
}

void C_beHadou::Update() {
  C_beMao* boss = owner.Get();
  // If the boss is gone, the wave just removes itself without touching the boss's step.
  if (EnemyGoneOrDying(boss)) {
    lifeState = 2;
    return;
  }
  // The pulse flips sign every 2 frames, so the drawn scale wobbles around baseScale.
  if (++pulseToggle >= 2) {
    pulseToggle = 0;
    pulse = -pulse;
  }
  shadowSize = scale * 32;
  scale = baseScale + pulse;
  // Gravity runs only from launch through flight and passing, not while bursting.
  if (battleState >= StepLaunch && battleState <= 999) {
    ApplyGravity();
    // Drawn in front of the boss until the top of its first arc.
    if (depthBias > 0 && speedY >= 0) depthBias = 0;
  }
  if (battleState <= StepReady && ++humFrames >= kHumEvery) {
    PlaySe(kSeTrain2);
    humFrames = 0;
  }
  if (battleState == StepGrowing) {
    baseScale += growthStep;
    if (baseScale >= fullScale) {
      baseScale = fullScale;
      frameTimer = 0;
      battleState = StepReady;
    }
  }
  if (battleState == StepReady && ++frameTimer >= 10) {
    PlaySe(kSeCannon);
    g_screenShakeFrames = 10;
    battleState = StepLaunch;
  }
  if (battleState == StepLaunch) Launch(*boss);
  if (battleState == StepFlying) Fly();
  if (battleState == StepPassed) PassOn();
  if (battleState == StepBursting && ++frameTimer >= 2) {
    Burst(*boss);
    battleState = StepEnd;
  }
  if (battleState == StepEnd) {
    boss->actionStep = C_beMao::kStepAttackOver;
    lifeState = 2;
  }
}

void C_beHadou::Launch(C_beMao& boss) {
  // Once enough passes have been made, it aims at the boss and tells the boss the wave is coming
  // back.
  if (bounceCount >= kGuardsBeforeReturn) {
    aimX = boss.x;
    aimY = boss.y;
    aimZ = boss.z;
    boss.waveState = C_beMao::kWaveComingBack;
  } else if (bounceCount == 1 && visibleMembers == 1) {
    // A lone member who guarded once: it comes down in the middle instead.
    aimX = g_formationCenter[0];
    aimZ = g_formationCenter[1] + kLoneMemberDepthOffset;
    aimY = groundY;
  } else {
    const C_bPlayer* m = TargetMemberOf(*this);
    aimX = m->x;
    aimZ = m->z;
    // It aims above the member: a member at y 400 with halfY 32 gives 400 − 32 − 56 = 312.
    aimY = m->y - m->halfY - halfY;
  }
  const Flight& f = kFlights[bounceCount < 3 ? bounceCount : 3];
  speedY = f.speedY;
  gravity = f.gravity;
  // The heading points at the aim. The horizontal speed is worked out from the distance, the
  // heights and this flight's gravity.
  heading = std::atan2(aimZ - z, aimX - x);
  moveSpeed = CalcSpdForVy(x, aimX, y, aimY, z, aimZ, gravity, this);
  walkSteps = 0;
  battleState = StepFlying;
}

void C_beHadou::Fly() {
  x += std::cos(heading) * moveSpeed;
  z += std::sin(heading) * moveSpeed;
  // Over the aim point it drops straight down.
  if (Distance2D(x, aimX, z, aimZ) <= 2 * moveSpeed) {
    x = aimX;
    z = aimZ;
  }
  // It can hurt only on the way down, and never on the flight back to the boss.
  if (hostileBoxesActive == 0 && bounceCount < kGuardsBeforeReturn && speedY >= 0)
    hostileBoxesActive = 1;
  if (attackLanded == 1) {
    // Any other guard result leaves it flying.
    const int result = TargetMemberOf(*this)->guardResult;
    if (result == 1) {
      battleState = StepPassed;
    } else if (result == 2) {
      SpawnObject(new C_efect(kEfectWaveBurst, 0, 0, 0, 0, x, y, z, 0, 0, 0, 0, 0), ListEnd::Front);
      frameTimer = 0;
      hitsOwner = 0;
      battleState = StepBursting;
    }
  } else if (IsOnGround() && speedY >= 0) {
    SpawnObject(new C_efect(kEfectWaveBurst, 0, 0, 0, 0, x, y, z, 0, 0, 0, 0, 0), ListEnd::Front);
    frameTimer = 0;
    // A ground burst hits the boss only on the flight back; otherwise Burst hits the whole party.
    hitsOwner = bounceCount >= kGuardsBeforeReturn ? 1 : 0;
    battleState = StepBursting;
  }
  if (battleState == StepFlying && ++walkSteps > kFlightLimit) battleState = StepEnd;
}

void C_beHadou::PassOn() {
  // On to the next member who stands and lives, in character order.
  for (int i = 0; i < kBattleMemberCount; ++i) {
    // It moves to the next index, wrapping from the last to 0. If no other member stands and
    // lives, the loop comes back round to the same target.
    attackTarget = attackTarget + 1 >= kBattleMemberCount ? 0 : attackTarget + 1;
    C_bPlayer* m = GetBattleMember(attackTarget);
    if (m->paused == 0 && m->GetStatus(StatHp) > 0) break;
  }
  ++bounceCount;
  attackLanded = 0;
  hostileBoxesActive = 0;
  battleState = StepLaunch;
}

void C_beHadou::Burst(C_beMao& boss) {
  if (hitsOwner == 0) {
    // One hit box, centred on the formation with half size 128 on each axis, covers the whole
    // party area.
    SpawnObject(new C_beAtari(kUnguardable, 99, g_formationCenter[0], groundY,
                              g_formationCenter[1], kBurstHalfSize, kBurstHalfSize,
                              kBurstHalfSize, stats),
                ListEnd::Front);
  } else {
    boss.waveState = C_beMao::kWaveStruckBoss;
    boss.speedY = kBossThrownUp;
  }
  PlaySe(kSeExplosion);
  PlaySe(kSeQuake);
  g_screenShakeFrames = 10;
}
