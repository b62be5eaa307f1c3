// The effect kinds: one row per kind with its look and its behaviours in play
// and event mode. Battle kinds 1..29, then the enemy kinds, the field kinds and
// the event kinds, then the map decorations (their behaviours in
// efect_decorations.cpp).
#include <array>
#include <initializer_list>
#include <cmath>

#include "core/assets.h"
#include "core/field_map.h"
#include "core/game_state.h"
#include "core/kind_table.h"
#include "core/master_access.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "platform/platform.h"
#include "ui/efect.h"
#include "ui/efect_decorations.h"

namespace {

using S = EfectSheet;
namespace deco = efect_decorations;
constexpr int kNone = INT_MIN;
constexpr double kPi = 3.1415926;  // the game's own pi

// r(a..b): a random integer from a to b.
int R(int a, int b) { return RandomUpTo(b - a) + a; }

// The cell of a list chosen by a parameter; the blank image outside the list.
template <size_t N>
int CellFromList(S sheet, const std::array<int, N>& cells, int index) {
  if (index < 0 || index >= static_cast<int>(N)) return g_blankImage;
  return EfectSheetCell(sheet, cells[index]);
}

void End(C_efect& e) { e.End(); }

// ---- Battle kinds ----

void Play1(C_efect& e) {
  e.Animate(S::ObjectSmall, 64, 67, 4, AnimPingPong);
  e.y -= 0.5;
  e.Life(28);
}

void Play2(C_efect& e) {
  if (e.frameCounter % 6 == 0) {
    // x draws first: the order of function arguments is not fixed.
    const int dx = 4 * R(-6, 6);
    const int dy = 4 * R(-8, 8);
    SpawnEfect(ListEnd::Front, kEfectSparkle, e.x + dx, e.y + dy, e.z);
  }
  e.Life(100);
}

void Play4(C_efect& e) {
  e.x += 20;
  e.y -= 20;
  if (e.x - 100 > g_cameraX + 512) e.End();
}

void Setup5(C_efect& e) {
  e.heading = e.realParam1;
  e.pitch = e.realParam2;
  e.angle = -e.realParam1 * 180 / kPi;
}

void Play5(C_efect& e) {
  e.x += 10 * std::cos(e.heading);
  e.z += 10 * std::sin(e.heading);
  e.y += 10 * std::sin(e.pitch);
  if (e.x - 10 > g_cameraX + 512) e.End();
}

void PlayGrowHuge(C_efect& e) { e.Grow(0.0125, 1.5, 10, true, 100); }

void PlayGrowBlast(C_efect& e) { e.Grow(0.015, 3, 10, false, 100); }

void Play9(C_efect& e) {
  if (e.frameCounter == 1 || e.frameCounter == 8) {
    SpawnEfect(ListEnd::Front, kEfectBigBlastBack, e.x, e.y, e.z);
    SpawnEfect(ListEnd::Front, kEfectBigBlastFront, e.x, e.y, e.z);
  }
  if (e.frameCounter >= 8) e.End();
}

void Setup11(C_efect& e) {
  if (e.intParam1 >= 1 && e.intParam1 <= 3) e.angle = 90.0 * e.intParam1;
}

void Play11(C_efect& e) {
  if (e.frameCounter >= 2) e.FadeOut(25);
}

void Setup12(C_efect& e) { e.rate = e.intParam1 / 100.0; }

void Play12(C_efect& e) {
  for (int i = 0; i < e.intParam1 && e.rate > 0; ++i) e.rate -= 0.0003125;
  e.scale += e.rate;
  if (e.frameCounter >= 120) e.FadeOut(10);
  e.Life(300);
}

void Play13(C_efect& e) { e.Grow(0.015, 1, 10, true, 100); }

void Setup14(C_efect& e) {
  e.rate3 = 10 + R(0, 20) / 10.0;
  e.rate4 = -8 + R(0, 160) / 10.0;
}

void Play14(C_efect& e) {
  e.Grow(0.015, 3, 10, false, 100);
  e.x += e.rate3;
  e.z += e.rate4;
}

// Smoke that grows while it drifts and fades once large (kinds 15 and 77).
void Smoke(C_efect& e, double decay) {
  e.scale += e.rate;
  if (e.rate > 0) e.rate -= decay;
  if (e.rate <= 0) e.rate = 0;
  if (e.scale > 1.5) {
    if (e.alpha < 1) {
      e.End();
    } else {
      e.alpha -= 5;
      if (e.alpha < 0) e.alpha = 0;
    }
  }
  e.Life(180);
}

void Setup15(C_efect& e) {
  e.rate2 = 1 + R(0, 50) / 100.0;
  e.rate3 = 1 + R(0, 50) / 100.0;
}

void Play15(C_efect& e) {
  e.x -= e.rate2;
  e.y -= e.rate3;
  Smoke(e, 0.003);
}

void Setup16(C_efect& e) {
  e.heading = e.realParam1 * kPi / 180;
  e.angle = 360;
}

void Play16(C_efect& e) {
  e.x += e.rate * std::cos(e.heading);
  e.y += e.rate * std::sin(e.heading);
  e.angle -= 10;
  if (e.angle <= 0) e.angle = 360;
  if (e.rate > 0) e.rate -= 0.125;
  e.Life(90);
}

void Setup17(C_efect& e) { e.angle = e.realParam1; }

void Setup18(C_efect& e) { e.angle = 45.0 * R(0, 7); }

void Play18(C_efect& e) {
  e.y -= 15;
  if (e.ScreenY() + 100 < 0) e.End();
}

void Play19(C_efect& e) {
  e.x += 10;
  e.y -= 10;
  if (e.x - 32 > g_cameraX + 512) e.End();
}

void Play20(C_efect& e) {
  if (e.frameCounter > 60) e.FadeOut(5);
}

void Play21(C_efect& e) {
  if (e.phase == 0) {
    if (e.FallToFloor()) e.phase = 1;
  } else if (e.phase == 1) {
    if (++e.timer >= 60) {
      PlaySe(kSeHeave);
      e.image = EfectSheetCell(S::ObjectSmall, 126);
      e.phase = 2;
      e.timer = 0;
    }
  } else if (++e.timer >= 240) {
    e.End();
  }
}

// Kind 22, the staged emitter: smoke puffs, a ring of seven stars, a burst and
// a last sparkle. frameCounter is its counter c, timer its t.
void Play22(C_efect& e) {
  int& c = e.frameCounter;
  int& t = e.timer;
  switch (e.phase) {
    case 0:
      if (++t > 5) {
        const int dx = 10 * R(-4, 4);
        const int dy = 10 * R(-3, 3);
        SpawnEfect(ListEnd::Front, kEfectPowerUpSmoke, e.x + dx, e.y + dy, e.z);
        if (e.intParam1 == 1) PlaySe(kSeHammer);
        t = 0;
      }
      if (c > 59) {
        c = 0;
        e.phase = 1;
      }
      break;
    case 1:
      if (c >= 60) {
        c = 30;
        t = 0;
        e.phase = 2;
      }
      break;
    case 2:
      if (c > 4) {
        static constexpr double kRing[7][2] = {{0, 0},    {14, -24}, {-14, -24}, {-28, 0},
                                               {-14, 24}, {14, 24},  {28, 0}};
        const int k = t;
        if (k >= 0 && k < 7) {
          e.aux = 5 * k;
          if (k == 0) PlaySe(kSeScore);
          SpawnEfect(ListEnd::Front, kEfectPowerUpStar, e.x + kRing[k][0], e.y + kRing[k][1], e.z, 5 * k);
        }
        ++t;
        c = 0;
        if (k >= 6) e.phase = 3;
      }
      break;
    case 3:
      if (c >= 80) {
        PlaySe(kSeMemberSwitch);
        SpawnEfect(ListEnd::Front, kEfectPowerUpBurst, e.x, e.y, e.z);
        c = 0;
        e.phase = 4;
      }
      break;
    default:
      if (c >= 100) {
        PlaySe(kSeRecover);
        SpawnEfect(ListEnd::Front, kEfectSparkles, e.x, e.y, e.z);
        e.End();
      }
      break;
  }
}

void Play23(C_efect& e) {
  e.y -= 1;
  e.Life(60);
}

void Play24(C_efect& e) {
  if (e.phase == 0) {
    if (e.frameCounter == 10) {
      e.image = EfectSheetCell(S::EnemySmall, 301);
      e.alpha = 200;
    }
    if (e.frameCounter == 75 - e.intParam1) {
      e.image = EfectSheetCell(S::EnemySmall, 300);
      e.alpha = 255;
      e.phase = 1;
      e.timer = 0;
    }
  } else if (++e.timer >= 5) {
    e.FadeOut(10);
  }
}

void Play25(C_efect& e) {
  e.scale += e.rate;
  e.rate -= e.rate > 0 ? 0.0075 : 0.01;
  if (e.frameCounter >= 50) {
    e.alpha -= 10;
    if (e.alpha < 0) e.alpha = 0;
  }
  e.Life(100);
}

void Play26(C_efect& e) {
  if (e.phase == 0) {
    e.x += 4;
    if (e.x > 256 || e.frameCounter > 300) {
      e.x = 256;
      e.phase = 1;
      e.timer = 0;
    }
  } else if (e.phase == 1) {
    if (++e.timer >= 400) {
      e.phase = 2;
      e.timer = 0;
    }
  } else {
    e.x -= 4;
    if (e.x + 40 < 0 || ++e.timer > 300) e.End();
  }
}

void Play27(C_efect& e) {
  if (e.phase == 0) {
    if (e.FallToFloor()) e.phase = 1;
  } else if (++e.timer >= 165) {
    e.End();
  }
}

void Play28(C_efect& e) {
  if (e.frameCounter % 10 == 0) {
    SpawnEfect(ListEnd::Back, kEfectWeaknessWord, e.x + 10 * R(-4, 4), e.y, e.z);
    if (e.intParam1 == 1) PlaySe(kSeFall);
  }
  if (e.frameCounter >= 80) e.End();
}

void Setup29(C_efect& e) {
  e.image = EfectSheetCell(S::EnemySmall, g_language == 1 ? 304 : 303);
}

void Play29(C_efect& e) {
  e.y -= e.rate;
  e.rate -= 0.01;
  if (e.rate < 0) e.rate = 0;
  if (e.frameCounter >= 60) e.FadeOut(10);
  e.Life(300);
}

// ---- Enemy and battle kinds ----

void Setup77(C_efect& e) {
  e.rate = e.realParam1;
  e.rate2 = e.realParam2;
  e.rate3 = e.realParam3;
  e.rate4 = e.realParam4;
  e.scale = e.realParam5;
}

void Play77(C_efect& e) {
  e.x += e.rate2;
  e.y += e.rate3;
  Smoke(e, e.rate4);
}

template <int N>
void PlayLife(C_efect& e) {
  e.Life(N);
}

// Fade in by 10, hold for the given updates, fade out by 10 (kinds 81, 82).
void FadeInHoldOut(C_efect& e, int hold) {
  if (e.phase == 0) {
    e.alpha += 10;
    if (e.alpha >= 255) {
      e.alpha = 255;
      e.phase = 1;
      e.timer = 0;
    }
  } else if (e.phase == 1) {
    if (++e.timer >= hold) e.phase = 2;
  } else {
    e.FadeOut(10);
  }
}

void Play81(C_efect& e) { FadeInHoldOut(e, 120); }
void Play82(C_efect& e) { FadeInHoldOut(e, e.intParam2); }

void Play83(C_efect& e) {
  e.x -= 2;
  if (e.x + 64 < g_cameraX) e.End();
}

void Play84(C_efect& e) {
  if (e.frameCounter % 30 == 0) {
    e.aux = !e.aux;
    e.image = e.aux ? g_blankImage : EfectSheetCell(S::MobEnemy, 247);
  }
  e.Life(180);
}

void Play85(C_efect& e) {
  ++e.timer;
  if (e.phase == 0 && e.FallToFloor()) {
    e.phase = 1;
    // Only the first pipe piece shakes the screen.
    if (e.intParam1 == 0) {
      g_screenShakeFrames = 5;
      PlaySe(kSeRumble);
    }
  }
  if (e.timer >= e.intParam2) e.End();
}

void Play88(C_efect& e) {
  if (e.frameCounter % 5 == 0) e.alpha = e.alpha == 0 ? 200 : 0;
  e.Life(40);
}

void Setup89(C_efect& e) {
  static constexpr std::array<int, 4> kCells = {39, 40, 41, 50};
  if (e.intParam1 == 99) {
    e.image = EfectSheetCell(S::EnemyLarge, 38);
    e.aux = 60;
  } else {
    e.image = CellFromList(S::EnemyLarge, kCells, e.intParam1);
    e.aux = 120;
  }
}

void Play89(C_efect& e) {
  if (++e.timer >= e.aux) e.End();
}

void Setup90(C_efect& e) {
  e.image = EfectSheetCell(S::MobEnemy2, e.intParam1 + 4LL * e.intParam2);
}

// Straight shots along one of four directions: 0 +x, 1 -z, 2 -x, 3 +z.
void MoveFourWays(C_efect& e, double step) {
  switch (e.intParam1) {
    case 0: e.x += step; break;
    case 1: e.z -= step; break;
    case 2: e.x -= step; break;
    case 3: e.z += step; break;
    default: break;
  }
}

void Setup91(C_efect& e) {
  if (e.intParam1 >= 1 && e.intParam1 <= 3) e.angle = 90.0 * e.intParam1;
}

void Play91(C_efect& e) {
  MoveFourWays(e, 16);
  e.OffScreen(16);
}

void Setup92(C_efect& e) {
  static constexpr std::array<int, 5> kAngles = {270, 225, 247, 236, 259};
  if (e.intParam1 >= 0 && e.intParam1 < 5) e.angle = kAngles[e.intParam1];
}

void Play92(C_efect& e) {
  e.x += 24 * std::cos(e.angle * kPi / 180);
  e.y += 24 * std::sin(e.angle * kPi / 180);
  e.OffScreen(16);
}

void Play94(C_efect& e) {
  MoveFourWays(e, 8);
  e.OffScreen(64);
}

void Setup95(C_efect& e) { e.image = EfectSheetCell(S::MobEnemy2, e.intParam1 != 0 ? 144 : 142); }

void Play95(C_efect& e) {
  const int first = e.intParam1 != 0 ? 144 : 142;
  e.Animate(S::MobEnemy2, first, first + 1, 5, AnimLoop);
  e.Life(120);
}

void Play100(C_efect& e) {
  e.y += e.speedY;
  e.speedY += 1;
  if (e.intParam1 == 0) e.x += 6;
  if (e.intParam1 == 1) e.z -= 6;
  if (e.intParam1 == 2) e.z += 6;
  e.OffScreen(12);
}

void Play138(C_efect& e) {
  if (e.rate > 0) {
    e.x += e.rate;
    e.y -= e.rate;
  }
  e.rate -= 1;
  e.Life(60);
}

void Play139(C_efect& e) {
  if (e.frameCounter % 5 == 0) {
    e.aux = !e.aux;
    e.image = EfectSheetCell(S::MobEnemy2, e.aux ? 490 : 489);
  }
  e.Life(60);
}

// ---- Field kinds ----

void Setup102(C_efect& e) {
  e.image = EfectSheetCell(S::Panya, e.intParam1);
  if (g_flatMap == 1) {
    e.depthKey = 2490;
    e.keepDepthKeys = 1;
  }
}

void Play103(C_efect& e) {
  e.Animate(S::EnemySmall, 390, 391, 2, AnimLoop);
  switch (e.intParam1) {
    case 0: e.z += 25; break;
    case 4: e.z -= 25; break;
    case 2: e.x -= 15; e.y -= 15; break;
    case 6: e.x += 15; e.y -= 15; break;
    default: break;
  }
  e.OffScreen(32);
}

// Block breakers: empty the cells at timer, put blocks back after 300 updates
// whatever happened in between.
struct BrokenCell {
  double dx, dz;
  int block;
};

template <size_t N>
void BreakBlocks(C_efect& e, const std::array<BrokenCell, N>& cells) {
  if (e.frameCounter == e.timer)
    for (const BrokenCell& c : cells) g_fieldMap->SetCellAt(e.x + c.dx, e.y, e.z + c.dz, -1, -1);
  if (e.frameCounter > 299) {
    for (const BrokenCell& c : cells) g_fieldMap->SetCellAt(e.x + c.dx, e.y, e.z + c.dz, 0, c.block);
    e.End();
  }
}

void Play105(C_efect& e) {
  static constexpr std::array<BrokenCell, 1> kCells = {{{0, 0, 1450}}};
  BreakBlocks(e, kCells);
}

void Play107(C_efect& e) {
  static constexpr std::array<BrokenCell, 4> kCells = {
      {{0, 0, 1350}, {32, 0, 1351}, {0, -24, 1400}, {32, -24, 1401}}};
  BreakBlocks(e, kCells);
}

void SetupShakingBlock(C_efect& e) { e.rate2 = e.x; }

// A block that trembles, then drops out of the view (kinds 106, 108).
void PlayShakingBlock(C_efect& e) {
  if (e.phase == 0) {
    if (e.frameCounter % 3 == 0) {
      const double old = e.rate;
      e.rate = -e.rate;
      e.x = e.rate2 - old;
    }
    if (e.frameCounter == e.timer) {
      e.phase = 1;
      e.speedY = 1;
    }
  } else {
    e.y += e.speedY;
    e.speedY += 0.5;
    if (e.ScreenY() > 448 || ++e.aux > 300) e.End();
  }
}

void Setup109(C_efect& e) {
  e.rate = e.x;
  e.rate2 = 1;
  e.timer = 30 + R(0, 20);
}

void Play109(C_efect& e) {
  ++e.aux;
  if (e.aux % 3 == 0) {
    e.x = e.rate + e.rate2;
    e.rate2 = -e.rate2;
  }
  e.y -= 2;
  if (e.aux >= e.timer) e.End();
}

// Kind 110's six directions: the axis it runs along, its sign, and the angle
// of the sprite.
struct Ray {
  int axis;  // 0 x, 1 y, 2 z
  int sign;
  double angle;
};
constexpr std::array<Ray, 6> kRays = {
    {{2, 1, 0}, {0, 1, 90}, {2, -1, 180}, {0, -1, 270}, {1, -1, 0}, {1, 1, 180}}};

double& RayCoordinate(C_efect& e, int axis) { return axis == 0 ? e.x : axis == 1 ? e.y : e.z; }

void Setup110(C_efect& e) {
  if (e.intParam1 < 0 || e.intParam1 >= 6) return;
  const Ray& ray = kRays[e.intParam1];
  e.rate = RayCoordinate(e, ray.axis);
  e.angle = ray.angle;
}

void Play110(C_efect& e) {
  e.scale += 0.01;
  if (e.intParam1 >= 0 && e.intParam1 < 6) {
    const Ray& ray = kRays[e.intParam1];
    double& c = RayCoordinate(e, ray.axis);
    c += ray.sign * e.walkSpeed;
    if ((ray.sign > 0 && c > e.rate + e.intParam2) || (ray.sign < 0 && c < e.rate - e.intParam2))
      e.End();
  }
  if (e.frameCounter >= 301) e.End();
}

void Setup126(C_efect& e) {
  e.rate = e.x;
  e.rate2 = 1;
}

void Play126(C_efect& e) {
  if (e.phase == 0) {
    if (e.frameCounter % 3 == 0) {
      e.x = e.rate + e.rate2;
      e.rate2 = -e.rate2;
    }
    if (e.frameCounter > 99) {
      PlaySe(kSeExplosion);
      g_screenShakeFrames = 10;
      e.phase = 10;
    }
  } else {
    e.z += 15;
    e.y -= 15;
    if (e.ScreenY() < -128) e.End();
  }
}

// ---- Event kinds (the cue is g_eventPhase) ----

template <int Cue>
void EventUntilCuePasses(C_efect& e) {
  if (g_eventPhase > Cue) e.End();
}

void Event140(C_efect& e) { e.Life(60); }

// A party member standing in a cut scene.
void Setup143(C_efect& e) {
  struct Member {
    S sheet;
    int firstCell;
    double half, halfY, shadow, shadowDepth;
  };
  static constexpr std::array<Member, 4> kMembers = {{{S::Vizov, 1, 12, 30, 12, 6},
                                                      {S::Onna, 1, 12, 30, 12, 6},
                                                      {S::Mazin, 1, 23, 39, 24, 12},
                                                      {S::Panya, 7, 15, 36, 12, 6}}};
  const Member& m = kMembers[e.intParam1 >= 0 && e.intParam1 < 4 ? e.intParam1 : 0];
  const bool knownFacing = e.intParam2 >= 0 && e.intParam2 <= 6 && e.intParam2 % 2 == 0;
  e.image = knownFacing && e.intParam1 >= 0 && e.intParam1 < 4
                ? EfectSheetCell(m.sheet, m.firstCell + 32 * e.intParam2)
                : g_blankImage;
  e.halfX = e.halfZ = m.half;
  e.halfY = m.halfY;
  e.shadowKind = 1;
  e.shadowSize = m.shadow;
  e.shadowDepth = m.shadowDepth;
  e.y = 16.0 * e.intParam4 - e.halfY;
}

void Event143(C_efect& e) {
  if (g_eventPhase >= e.intParam3) e.End();
}

void Event146(C_efect& e) {
  if (e.frameCounter == 4) e.image = EfectSheetCell(S::MobEnemy2, 533);
  EventUntilCuePasses<99>(e);
}

void Event155(C_efect& e) {
  if (g_eventPhase > 99) {
    e.x -= 8;
    e.y -= 2;
    if (++e.aux >= 240) e.End();
  }
}

void Event156(C_efect& e) {
  e.Animate(S::ObjectSmall, 274, 287, 2, AnimOnce);
  e.Life(28);
}

void Event158(C_efect& e) {
  if (e.ScreenY() >= 0) {
    e.x -= 1.5;
    e.y -= 2;
  }
}

void Event159(C_efect& e) {
  if (e.frameCounter % 2 == 0) e.alpha = e.alpha == 0 ? 200 : 0;
  EventUntilCuePasses<1999>(e);
}

void Setup165(C_efect& e) {
  e.image = e.intParam1 >= 0 && e.intParam1 <= 5 ? EfectSheetCell(S::ObjectSmall, 256 + e.intParam1)
                                                 : EfectSheetCell(S::MobEnemy2, 509);
}

void Event165(C_efect& e) {
  if (g_eventPhase >= e.intParam2 && e.intParam1 >= 0 && e.intParam1 <= 5 &&
      e.frameCounter % 4 == 0) {
    e.aux = !e.aux;
    e.image = EfectSheetCell(S::ObjectSmall, e.aux ? 254 : 256 + e.intParam1);
  }
  if (g_eventPhase >= e.intParam3) e.End();
}

void Event166(C_efect& e) {
  switch (e.phase) {
    case 0:
      e.scale += 0.1;
      if (e.scale >= 3 || e.frameCounter >= 121) {
        e.scale = 3;
        e.phase = 1;
      }
      break;
    case 1:
      e.alpha += 5;
      if (e.alpha >= 255) {
        e.alpha = 255;
        e.phase = 2;
      }
      break;
    case 2:
      if (g_eventPhase >= e.intParam1) e.phase = 3;
      break;
    default:
      e.FadeOut(5);
      break;
  }
}

void Event168(C_efect& e) {
  if (e.phase == 0) {
    e.alpha += 3;
    if (e.alpha > 127) {
      e.alpha = 128;
      e.phase = 1;
    }
  } else if (g_eventPhase >= e.intParam2) {
    e.End();
  }
}

// The five figures of kind 170: look, half height, shadow and the animation
// they start at the cue.
struct Figure {
  S sheet;
  int cell;
  double halfY, shadow;
  int first, last;
  AnimationMode mode;
};
constexpr std::array<Figure, 5> kFigures = {{{S::MobEnemy, 0, 30, 10, 1, 3, AnimPingPong},
                                             {S::Villager, 456, 30, 16, 456, 458, AnimPingPong},
                                             {S::Villager, 494, 28, 16, 494, 495, AnimLoop},
                                             {S::Villager, 522, 32, 16, 521, 523, AnimPingPong},
                                             {S::MobEnemy, 413, 45, 32, 413, 416, AnimLoop}}};

void Setup170(C_efect& e) {
  e.halfX = e.halfZ = 16;
  if (e.intParam1 >= 0 && e.intParam1 < 5) {
    const Figure& f = kFigures[e.intParam1];
    e.image = EfectSheetCell(f.sheet, f.cell);
    e.halfY = f.halfY;
    e.shadowSize = f.shadow;
  } else {
    e.image = g_blankImage;
  }
  e.y = 192 - e.halfY;
}

void Event170(C_efect& e) {
  if (g_eventPhase > 599 && e.intParam1 >= 0 && e.intParam1 < 5) {
    const Figure& f = kFigures[e.intParam1];
    e.Animate(f.sheet, f.first, f.last, 3, f.mode);
  }
  EventUntilCuePasses<699>(e);
}

void Event171(C_efect& e) {
  e.Animate(S::ExtraLarge, 43, 44, 2, AnimLoop);
  EventUntilCuePasses<1099>(e);
}

void Setup3(C_efect& e) {
  e.image = SheetCell(Sheet::ObjectSmall, GetItemRecord(e.intParam1, &e).iconCell);
}
void Setup78(C_efect& e) { e.image = SheetCell(Sheet::MobEnemy, g_language == 1 ? 13 : 12); }
void Setup83(C_efect& e) { e.image = EfectSheetCell(S::MobEnemy, 241LL + e.intParam1); }
void Setup100(C_efect& e) { e.speedY = -18; }
void Setup110Look(C_efect& e) {
  e.walkSpeed = 4;
  Setup110(e);
}

// Row shorthands for the columns most rows leave alone.
constexpr EfectKindRow Row(int kind, S sheet, int cell) {
  EfectKindRow r{};
  r.kind = kind;
  r.sheet = sheet;
  r.cell = cell;
  r.fixedKey = kNone;
  r.scale = 1.0;
  r.alpha = 255;
  r.createSe = kSeNone;
  return r;
}

struct RowBuilder {
  EfectKindRow r;
  constexpr RowBuilder& Cells(std::initializer_list<int> cells) {
    for (int c : cells) r.cellsByP1[r.cellsByP1Count++] = c;
    return *this;
  }
  constexpr RowBuilder& Key(int k) { r.fixedKey = k; return *this; }
  constexpr RowBuilder& NoShadow() { r.noShadow = true; return *this; }
  constexpr RowBuilder& Bias(int b) { r.bias = b; return *this; }
  constexpr RowBuilder& Half(double hx, double hy, double hz) {
    r.halfX = hx; r.halfY = hy; r.halfZ = hz; return *this;
  }
  constexpr RowBuilder& Shadow(int k, double size, double depth) {
    r.shadowKind = k; r.shadowSize = size; r.shadowDepth = depth; return *this;
  }
  constexpr RowBuilder& Scale(double s) { r.scale = s; return *this; }
  constexpr RowBuilder& Alpha(int a) { r.alpha = a; return *this; }
  constexpr RowBuilder& Rate(double v) { r.rate = v; return *this; }
  constexpr RowBuilder& Events() { r.events = true; return *this; }
  constexpr RowBuilder& Se(SoundEffect se) { r.createSe = se; return *this; }
  constexpr RowBuilder& SetUp(EfectBehaviour f) { r.setup = f; return *this; }
  constexpr RowBuilder& Play(EfectBehaviour f) { r.play = f; return *this; }
  constexpr RowBuilder& Event(EfectBehaviour f) { r.event = f; return *this; }
};

constexpr RowBuilder K(int kind, S sheet = S::Keep, int cell = 0) { return {Row(kind, sheet, cell)}; }

constexpr int kSprite = 1, kBox = 2;

constexpr EfectKindRow kKinds[] = {
    // Battle kinds.
    K(1, S::ObjectSmall, 64).Key(200).Play(Play1).r,
    K(2, S::Blank).Key(200).Play(Play2).r,                      // emitter of kind 1
    K(3, S::Keep).Key(1200).SetUp(Setup3).Play(PlayLife<50>).r,  // the used item's icon
    K(4, S::Handle).Play(Play4).r,                              // a defeated enemy knocked away
    K(5, S::ObjectSmall, 2).Half(10, 10, 10).Shadow(kSprite, 8, 4).SetUp(Setup5).Play(Play5).r,
    K(6, S::ObjectSmall, 60).Key(1200).Play(PlayLife<2>).r,
    K(7, S::EnemyHuge, 6).Key(1200).Scale(0.1).Rate(0.3).Alpha(200).Play(PlayGrowHuge).r,
    K(8, S::EnemyHuge, 7).Key(1400).Scale(0.1).Rate(0.3).Alpha(200).Play(PlayGrowHuge).r,
    K(9, S::Blank).Key(200).Play(Play9).r,  // emitter of kinds 7 and 8
    K(10, S::ObjectSmall, 63).NoShadow().Bias(-32).Rate(0.3).Se(kSeExplosion).Play(PlayGrowBlast).r,
    K(11, S::EnemyHuge, 13).Key(100).SetUp(Setup11).Play(Play11).r,
    K(12, S::EnemyHuge, 35).Key(1010).Scale(0.1).Se(kSeExplosion).SetUp(Setup12).Play(Play12).r,
    K(13, S::EnemySmall, 127).NoShadow().Bias(-32).Rate(0.2).Play(Play13).r,
    K(14, S::EnemySmall, 127).NoShadow().Bias(-32).Scale(0.5).Rate(0.3).SetUp(Setup14).Play(Play14).r,
    K(15, S::ObjectSmall, 29).NoShadow().Scale(0.1).Rate(0.15).SetUp(Setup15).Play(Play15).r,
    K(16, S::ObjectSmall, 92).Key(200).Rate(3.25).SetUp(Setup16).Play(Play16).r,
    K(17, S::Handle).Alpha(200).SetUp(Setup17).Play([](C_efect& e) { e.FadeOut(5); }).r,  // after-image
    K(18, S::Handle).Bias(-50).SetUp(Setup18).Play(Play18).r,
    K(19, S::ObjectSmall, 91).Play(Play19).r,
    K(20, S::ExtraLarge, 9).Play(Play20).r,
    K(21, S::ObjectSmall, 127).Half(15, 8, 10).Shadow(kBox, 30, 20).Play(Play21).r,
    K(22, S::Blank).Key(200).Play(Play22).r,  // the staged emitter
    K(23, S::EnemySmall, 299).Key(200).Play(Play23).r,
    K(24, S::EnemySmall, 300).Key(200).Play(Play24).r,
    K(25, S::EnemySmall, 302).Key(200).Scale(0.5).Rate(0.2).Alpha(128).Play(Play25).r,
    K(26, S::EnemyLarge, 20).Half(32, 33, 32).Shadow(kBox, 64, 32).Bias(-32).Play(Play26).r,
    K(27, S::ObjectSmall, 156).Half(15, 5, 10).Shadow(kSprite, 12, 6).Play(Play27).r,
    K(28, S::Blank).Key(200).Play(Play28).r,  // emitter of kind 29
    K(29, S::Keep).Key(200).Rate(1.4).SetUp(Setup29).Play(Play29).r,
    // Enemy and battle kinds.
    K(77, S::ObjectSmall, 29).NoShadow().SetUp(Setup77).Play(Play77).r,  // dust and smoke puffs
    K(78, S::Keep).NoShadow().SetUp(Setup78).Play(PlayLife<90>).r,
    K(79, S::MobEnemy, 52).Half(10, 34, 10).Shadow(kSprite, 16, 8)
        .Play([](C_efect& e) { e.Animate(S::MobEnemy, 52, 53, 20, AnimLoop); }).r,
    K(80, S::MobEnemy).Cells({87, 88, 89, 90}).NoShadow().Play(PlayLife<120>).r,
    K(81, S::MobEnemy).Cells({107, 108, 109, 110}).Key(1010).Alpha(0).Play(Play81).r,
    K(82, S::MobEnemy).Cells({150, 151, 152}).NoShadow().Half(10, 4, 10).Bias(48).Alpha(0).Play(Play82).r,
    K(83, S::Keep).Half(20, 34, 8).Shadow(kBox, 40, 4).Bias(-24).SetUp(Setup83).Play(Play83).r,
    K(84, S::MobEnemy, 247).Key(1010).Play(Play84).r,
    K(85, S::MobEnemy).Cells({428, 423, 424, 425, 426}).Half(0, 10, 0).Shadow(kSprite, 20, 0).Play(Play85).r,  // pipe pieces
    K(86, S::EnemyHuge, 37).Half(32, 80, 32).Shadow(kSprite, 40, 16).Bias(24)
        .SetUp([](C_efect& e) { e.shadowOffsetX = -8; }).r,
    K(87, S::EnemyHuge, 38).NoShadow().Half(32, 80, 32).Bias(24).r,
    K(88, S::MobEnemy).Cells({529, 530, 531, 532}).NoShadow().Half(16, 28, 16).Bias(24).Alpha(200).Play(Play88).r,
    K(89, S::Keep).Key(1010).SetUp(Setup89).Play(Play89).r,
    K(90, S::Keep).Key(1010).SetUp(Setup90).Play(PlayLife<450>).r,
    K(91, S::ObjectSmall, 59).Half(8, 8, 8).Shadow(kSprite, 8, 4).SetUp(Setup91).Play(Play91).r,
    K(92, S::ObjectSmall, 59).NoShadow().Half(8, 8, 8).SetUp(Setup92).Play(Play92).r,
    K(93, S::EnemySmall, 389).Key(1010).Play(PlayLife<90>).r,
    K(94, S::MobEnemy2).Cells({132, 129, 130, 131}).Half(12, 12, 12).Shadow(kSprite, 12, 6).Play(Play94).r,
    K(95, S::Keep).Key(1010).SetUp(Setup95).Play(Play95).r,
    K(96, S::MobEnemy2).Cells({149, 150, 147, 148}).Key(1020).Play(PlayLife<120>).r,
    K(97, S::MobEnemy2).Cells({151, 152, 153, 154}).Key(1010).Play(PlayLife<120>).r,
    K(98, S::EnemySmall, 160).NoShadow().Bias(-32).Rate(0.3).Se(kSeExplosion).Play(PlayGrowBlast).r,
    K(99, S::EnemyLarge, 66).NoShadow().Bias(24).Play(PlayLife<10>).r,
    K(100, S::MobEnemy2, 331).Half(10, 10, 10).Shadow(kSprite, 12, 0).SetUp(Setup100).Play(Play100).r,
    K(101, S::MobEnemy, 575).NoShadow().Bias(-32).Rate(0.3).Play(PlayGrowBlast).r,
    // Field kinds.
    K(76, S::Handle).NoShadow().Alpha(128).Events().Play(PlayLife<10>).Event(End).r,
    K(102, S::Keep).Half(12, 36, 12).Shadow(kSprite, 12, 6).Events().SetUp(Setup102)
        .Play(PlayLife<60>).Event(End).r,
    K(103, S::EnemySmall, 390).Half(12, 12, 12).Shadow(kBox, 30, 20).Play(Play103).r,
    K(104, S::ObjectSmall, 218).NoShadow().Bias(-32).Rate(0.3).Se(kSeFirecracker).Play(PlayGrowBlast).r,
    K(105, S::Blank).Key(200).SetUp([](C_efect& e) { e.timer = 60; }).Play(Play105).r,
    K(106, S::EnemySmall, 404).Half(16, 8, 12).Shadow(kBox, 32, 24).Bias(12).Rate(1)
        .SetUp([](C_efect& e) { SetupShakingBlock(e); e.timer = 60; }).Play(PlayShakingBlock).r,
    K(107, S::Blank).Key(200).SetUp([](C_efect& e) { e.timer = 15; }).Play(Play107).r,
    K(108, S::EnemySmall, 405).Half(32, 8, 24).Shadow(kBox, 64, 48).Rate(1)
        .SetUp([](C_efect& e) { SetupShakingBlock(e); e.timer = 15; }).Play(PlayShakingBlock).r,
    K(109, S::ObjectSmall, 219).NoShadow().Alpha(200).SetUp(Setup109).Play(Play109).r,
    K(110, S::EnemySmall, 472).NoShadow().Scale(0.75).Alpha(200).SetUp(Setup110Look).Play(Play110).r,
    K(126, S::EnemyLarge, 134).Half(64, 48, 48).Shadow(kSprite, 48, 24).SetUp(Setup126).Play(Play126).r,
    // Enemy hit marks.
    K(138, S::MobEnemy2, 488).Key(200).Rate(10).Play(Play138).r,
    K(139, S::MobEnemy2, 489).Key(200).Play(Play139).r,
    // Event kinds; a null play behaviour means the effect stays after the event.
    K(140, S::ObjectSmall).Cells({265, 266, 267, 268}).Key(200).Events().Event(Event140).r,
    K(141, S::MobEnemy2, 481).Key(200).Events().Event(EventUntilCuePasses<199>).r,
    K(142, S::ObjectSmall, 270).Key(200).Events().Event(EventUntilCuePasses<899>).r,
    K(143, S::Keep).Events().SetUp(Setup143).Play(End).Event(Event143).r,
    K(144, S::ObjectSmall, 252).Key(200).Events().Event(EventUntilCuePasses<199>).r,
    K(145, S::MobEnemy2, 531).NoShadow().Events().Play(End).Event(EventUntilCuePasses<99>).r,
    K(146, S::MobEnemy2, 532).NoShadow().Events().Play(End).Event(Event146).r,
    K(150, S::ObjectSmall, 256).Key(200).Events().Play(End).Event(EventUntilCuePasses<399>).r,
    K(151, S::ObjectSmall, 271).Key(200).Events().Play(End).Event(EventUntilCuePasses<199>).r,
    K(154, S::ObjectSmall, 272).Key(200).Events().Play(End).r,
    K(155, S::ObjectSmall, 273).Key(200).Events().Play(End).Event(Event155).r,
    K(156, S::ObjectSmall, 274).NoShadow().Events().Event(Event156).r,
    K(158, S::Vizov, 65).Shadow(kSprite, 12, 0).Events().Event(Event158).r,
    K(159, S::ObjectSmall, 221).Key(200).Alpha(200).Events().Event(Event159).r,
    K(164, S::Villager, 486).Half(16, 30, 16).Shadow(kSprite, 16, 8).Events().r,
    K(165, S::Keep).Key(120).Events().SetUp(Setup165).Play(End).Event(Event165).r,
    K(166, S::ExtraLarge, 13).Key(110).Alpha(128).Events().Play(End).Event(Event166).r,
    K(167, S::MobEnemy2, 555).NoShadow().Bias(-24).Events().Event(EventUntilCuePasses<1899>).r,
    K(168, S::Villager).Cells({525, 526, 527}).Key(1000).Scale(2).Alpha(0).Events().Event(Event168).r,
    K(170, S::Keep).Events().SetUp(Setup170).Play(End).Event(Event170).r,
    K(171, S::ExtraLarge, 43).Key(110).Events().Event(Event171).r,
    // Map decorations. Static ones have no behaviour and stay with the scene.
    K(30, S::EnemySmall, 308).NoShadow().Alpha(200).SetUp(deco::KeepY).Play(deco::Play30).r,
    K(31, S::EnemySmall, 310).NoShadow().Bias(8).SetUp(deco::KeepY).Play(deco::Bob).r,
    K(32, S::EnemySmall, 310).NoShadow().Bias(8).SetUp(deco::KeepY).r,
    K(33, S::EnemyLarge, 21).NoShadow().Bias(-24).r,
    K(34, S::EnemyLarge, 21).NoShadow().r,
    K(35, S::EnemySmall, 311).Shadow(kBox, 16, 8).r,
    K(36, S::EnemySmall, 336).NoShadow().r,
    K(37, S::MobEnemy2, 529).NoShadow().Bias(24).r,
    K(38, S::Onna, 256).NoShadow().r,
    K(39, S::EnemySmall, 339).NoShadow().Events().Play(deco::Play39).Event(deco::Event39).r,
    K(41, S::EnemySmall, 343).NoShadow().Bias(6).r,
    K(42, S::EnemySmall, 344).NoShadow().Bias(6).r,
    K(43, S::EnemySmall, 345).NoShadow().Bias(6).r,
    K(44, S::EnemySmall, 346).NoShadow().Bias(6).r,
    K(45, S::EnemySmall, 347).NoShadow().Bias(6).Alpha(128).r,
    K(46, S::EnemySmall, 348).NoShadow().Bias(6).r,
    K(47, S::EnemySmall, 349).NoShadow().Bias(6).r,
    K(48, S::EnemySmall, 350).NoShadow().Bias(6).r,
    K(49, S::EnemySmall, 351).NoShadow().Bias(6).r,
    K(50, S::ExtraLarge, 17).NoShadow().Bias(24).r,
    K(51, S::EnemySmall, 352).NoShadow().Bias(6).r,
    K(52, S::EnemySmall, 353).NoShadow().Bias(6).r,
    K(53, S::EnemySmall, 354).NoShadow().Bias(6).r,
    K(54, S::EnemySmall, 355).NoShadow().Bias(6).r,
    K(55, S::EnemySmall, 360).NoShadow().Bias(6).Alpha(128).r,
    K(56, S::EnemySmall, 356).NoShadow().Bias(6).r,
    K(57, S::EnemySmall, 357).NoShadow().Bias(6).r,
    K(58, S::EnemySmall, 358).NoShadow().Bias(6).r,
    K(59, S::EnemySmall, 359).NoShadow().Bias(6).r,
    K(60, S::ExtraLarge, 18).NoShadow().Bias(40).r,
    K(61, S::ExtraLarge, 19).NoShadow().Bias(128).r,
    K(62, S::ExtraLarge, 20).NoShadow().Bias(128).r,
    K(63, S::ExtraLarge, 21).NoShadow().Bias(128).r,
    K(64, S::SuperLarge, 0).NoShadow().Bias(96).r,
    K(65, S::EnemyLarge, 22).NoShadow().Bias(6).r,
    K(66, S::EnemyLarge, 23).NoShadow().Bias(6).r,
    K(67, S::EnemyLarge, 24).NoShadow().Bias(6).r,
    K(68, S::EnemyLarge, 25).NoShadow().Bias(6).Alpha(128).r,
    K(69, S::EnemyLarge, 26).NoShadow().Bias(6).r,
    K(70, S::EnemyLarge, 27).NoShadow().Bias(6).r,
    K(71, S::EnemyLarge, 28).NoShadow().Bias(6).r,
    K(72, S::EnemyLarge, 29).NoShadow().Bias(6).r,
    K(73, S::EnemyLarge, 30).NoShadow().Bias(6).r,
    K(74, S::EnemyLarge, 31).NoShadow().Bias(6).r,
    K(75, S::EnemyLarge, 32).NoShadow().Bias(-24).Events().Play(deco::Play75).Event(deco::Event75).r,
    K(111, S::EnemyLarge, 123).NoShadow().SetUp(deco::SetUp111).Play(deco::Play111).r,  // water wheels
    K(112, S::Blank).NoShadow().Half(32, 16, 12).Bias(-2).Play(deco::Play112).r,
    K(113, S::EnemySmall, 504).NoShadow().Half(35, 16, 4).Alpha(200).Play(deco::Play113).r,
    K(114, S::EnemySmall, 508).NoShadow().Half(35, 16, 4).Alpha(200).Play(deco::Play114).r,
    K(115, S::EnemyHuge, 39).NoShadow().Bias(24).r,
    K(116, S::SuperLarge, 1).NoShadow().Bias(256).r,
    K(117, S::EnemySmall, 514).NoShadow().Half(16, 1, 12).Play(deco::Play117).r,
    K(118, S::Keep).NoShadow().Half(48, 48, 2).SetUp(deco::SetUp118).r,  // a sign in the player's language
    K(119, S::SuperLarge, 2).NoShadow().Bias(13125).Events().Play(deco::Play119).Event(deco::Event119).r,
    K(120, S::ExtraLarge, 22).NoShadow().Play(deco::Play120).r,
    K(121, S::EnemySmall, 336).NoShadow().Play(deco::Play121).r,
    K(122, S::SuperLarge, 3).NoShadow().Bias(24).r,
    K(123, S::EnemyHuge, 40).NoShadow().r,
    K(124, S::EnemyHuge, 41).NoShadow().Bias(-64).r,
    K(125, S::ObjectSmall, 226).Key(5100).r,
    K(127, S::EnemyLarge, 135).NoShadow().Half(45, 48, 32).r,
    K(128, S::EnemySmall, 552).Half(16, 24, 16).Shadow(kSprite, 16, 8).SetUp(deco::SetUp128).Play(deco::Play128).r,
    K(129, S::EnemyHuge, 50).NoShadow().Half(128, 32, 128).Bias(-64).r,
    K(130, S::SuperLarge, 4).NoShadow().Bias(-48).r,
    K(131, S::ExtraLarge, 26).SetUp(deco::BackgroundKey11200).r,
    K(132, S::EnemyLarge, 140).SetUp(deco::BackgroundKey11300).r,
    K(133, S::EnemyLarge, 139).SetUp(deco::BackgroundKey11400).r,
    K(134, S::Wide, 5).Scale(1.5).Events().SetUp(deco::SetUp134).Play(deco::Turn134).Event(deco::Turn134).r,
    K(135, S::EnemySmall, 551).Events().SetUp(deco::SetUp135).Play(deco::Sway135).Event(deco::Sway135).r,
    K(136, S::Blank).NoShadow().Half(16, 16, 12).Bias(-2).Play(deco::Play136).r,
    K(137, S::Keep).Half(10, 32, 10).Shadow(kSprite, 12, 6).SetUp(deco::SetUp137).Play(deco::Play137).r,  // figures
    K(147, S::Mazin, 313).Half(16, 12, 16).Shadow(kSprite, 12, 8).Events().SetUp(deco::SnapToRow)
        .Event(deco::Event147).r,
    K(148, S::ObjectSmall, 29).NoShadow().Events().SetUp(deco::SetUp148).Event(deco::Event148).r,  // smoke
    K(149, S::MobEnemy2, 534).Half(16, 12, 16).Shadow(kSprite, 12, 8).Events().SetUp(deco::SnapToRow)
        .Event(deco::Event149).r,
    K(152, S::EnemySmall, 504).NoShadow().Half(35, 16, 4).Alpha(200).Events().Play(deco::Play113)
        .Event(deco::Play113).r,
    K(153, S::EnemySmall, 508).NoShadow().Half(35, 16, 4).Alpha(200).Events().Play(deco::Play114)
        .Event(deco::Play114).r,
    K(157, S::MobEnemy2, 551).NoShadow().Half(32, 32, 10).r,
    K(160, S::EnemySmall, 145).NoShadow().Bias(-24).r,
    K(161, S::EnemySmall, 145).NoShadow().r,
    K(162, S::Villager, 352).Shadow(kSprite, 16, 8).Half(16, 30, 16).SetUp(deco::SnapToRow).r,
    K(163, S::EnemySmall, 147).Half(25, 32, 25).Shadow(kSprite, 24, 12).Events().SetUp(deco::SetUp163)
        .Play(deco::Animate163).Event(deco::Animate163).r,
    K(169, S::MobEnemy2, 507).NoShadow().Events().Play(deco::Play169).Event(deco::Event169).r,
};

static_assert(CheckKindTable<kTopEfectKind + 1>(std::span<const EfectKindRow>(kKinds)).Unique(),
              "each kind has at most one row, and none beyond the top kind");

}  // namespace

const EfectKindRow* FindEfectKind(int kind) {
  static const auto index = [] {
    std::array<const EfectKindRow*, kTopEfectKind + 1> byKind{};
    for (const EfectKindRow& row : kKinds)
      if (row.kind >= 0 && row.kind < static_cast<int>(byKind.size())) byKind[row.kind] = &row;
    return byKind;
  }();
  if (kind < 0 || kind >= static_cast<int>(index.size())) return nullptr;
  return index[kind];
}
