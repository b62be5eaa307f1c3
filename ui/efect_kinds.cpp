// The effect kinds: one row per kind with its look and its behaviours in play
// and event mode. Battle kinds 1..29, then the enemy kinds, the field kinds and
// the event kinds, then the map decorations (their behaviours in
// efect_decorations.cpp).
#include <array>
#include <initializer_list>
#include <cmath>

#include "core/assets.h"
#include "core/facing.h"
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
// Row stores this in fixedKey for every row that never calls Key, so such a row carries INT_MIN in
// that column rather than a real key value.
constexpr int kNone = INT_MIN;
constexpr double kPi = 3.1415926;  // the game's own pi

// r(a..b): a random integer from a to b.
int R(int a, int b) { return RandomUpTo(b - a) + a; }

// The cell of a list chosen by a parameter; the blank image outside the list.
template <size_t N>
int CellFromList(S sheet, const std::array<int, N>& cells, int index) {
  // Any index outside 0..N-1 gives the blank image instead of reading past the list. SetupSpeech
  // relies on this: an intParam1 of 4 finds no cell in its four-entry list and shows nothing.
  if (index < 0 || index >= static_cast<int>(N)) return g_blankImage;
  return EfectSheetCell(sheet, cells[index]);
}

// Wraps the member call in a free function with the behaviour signature so rows can name it. A row
// whose play behaviour is End has its effect ended on the first play-mode update.
void End(C_efect& e) { e.End(); }

// ---- Battle kinds ----

void PlaySparkle(C_efect& e) {
  // Steps through cells 64..67, changing cell every 4 updates and running back and forth. Lowering
  // y by 0.5 each update moves the sparkle up the screen.
  e.Animate(S::ObjectSmall, 64, 67, 4, AnimPingPong);
  e.y -= 0.5;
  e.Life(28);
}

void PlaySparkles(C_efect& e) {
  // One sparkle is spawned every sixth frame. The offsets are multiples of 4: dx falls in -24..24
  // and dy in -32..32 around the emitter.
  if (e.frameCounter % 6 == 0) {
    // x draws first: the order of function arguments is not fixed.
    const int dx = 4 * R(-6, 6);
    const int dy = 4 * R(-8, 8);
    SpawnEfect(ListEnd::Front, kEfectSparkle, e.x + dx, e.y + dy, e.z);
  }
  e.Life(100);
}

// The knocked-away enemy flies 20 right and 20 up per update. It ends once its x, less 100, passes
// the right edge of the view at g_cameraX + kFrameWidth.
void PlayDefeatedEnemy(C_efect& e) {
  e.x += 20;
  e.y -= 20;
  if (e.x - 100 > g_cameraX + kFrameWidth) e.End();
}

void SetupMissedThrow(C_efect& e) {
  // Both parameters arrive in radians. The sprite angle is the heading negated and converted to
  // degrees, so a realParam1 of kPi / 4 gives an angle of -45.
  e.heading = e.realParam1;
  e.pitch = e.realParam2;
  e.angle = -e.realParam1 * 180 / kPi;
}

void PlayMissedThrow(C_efect& e) {
  // The throw moves 10 units per update in the x-z plane along its heading, while y changes by 10
  // times the sine of the pitch.
  e.x += 10 * std::cos(e.heading);
  e.z += 10 * std::sin(e.heading);
  e.y += 10 * std::sin(e.pitch);
  // Only x is compared with the view, so the throw ends once its x, less 10, passes the right
  // edge.
  if (e.x - 10 > g_cameraX + kFrameWidth) e.End();
}

void PlayGrowHuge(C_efect& e) { e.Grow(0.0125, 1.5, 10, true, 100); }

void PlayGrowBlast(C_efect& e) { e.Grow(0.015, 3, 10, false, 100); }

void PlayMissileBlast(C_efect& e) {
  // A back and a front big cloud go out together on frame 1 and again on frame 8. The spawn comes
  // before the end check, so the second pair still appears on the update that ends the emitter.
  if (e.frameCounter == 1 || e.frameCounter == 8) {
    SpawnEfect(ListEnd::Front, kEfectBigBlastBack, e.x, e.y, e.z);
    SpawnEfect(ListEnd::Front, kEfectBigBlastFront, e.x, e.y, e.z);
  }
  if (e.frameCounter >= 8) e.End();
}

// Turned by a quarter for each step of intParam1 1..3 (the gale's slashes, the
// gunman's shots).
void SetupQuarterTurns(C_efect& e) {
  // intParam1 values 1, 2 and 3 give angles of 90, 180 and 270. Any other value leaves the angle
  // the row gave.
  if (e.intParam1 >= 1 && e.intParam1 <= 3) e.angle = 90.0 * e.intParam1;
}

void PlayGaleSlash(C_efect& e) {
  // The slash stays fully drawn for frames 0 and 1 and fades by 25 per update from frame 2.
  if (e.frameCounter >= 2) e.FadeOut(25);
}

// The growth per update comes from intParam1 in hundredths, so an intParam1 of 30 makes scale grow
// by 0.3 on the first update.
void SetupRocketBlast(C_efect& e) { e.rate = e.intParam1 / 100.0; }

void PlayRocketBlast(C_efect& e) {
  // The growth shrinks by 0.0003125 once per unit of intParam1, so larger blasts slow down faster.
  // For example, intParam1 = 30 takes 0.009375 off per update. The loop stops as soon as rate is
  // no longer positive.
  for (int i = 0; i < e.intParam1 && e.rate > 0; ++i) e.rate -= 0.0003125;
  e.scale += e.rate;
  if (e.frameCounter >= 120) e.FadeOut(10);
  e.Life(300);
}

void PlayGasCloud(C_efect& e) { e.Grow(0.015, 1, 10, true, 100); }

void SetupSmokePuff(C_efect& e) {
  // rate3 is the x drift, 10.0..12.0 in steps of 0.1. rate4 is the z drift, -8.0..8.0.
  // PlaySmokePuff adds both every update.
  e.rate3 = 10 + R(0, 20) / 10.0;
  e.rate4 = -8 + R(0, 160) / 10.0;
}

void PlaySmokePuff(C_efect& e) {
  e.Grow(0.015, 3, 10, false, 100);
  e.x += e.rate3;
  e.z += e.rate4;
}

// Smoke that grows while it drifts and fades once large (kEfectDashDust, kEfectDust).
void Smoke(C_efect& e, double decay) {
  // Scale grows by rate while rate decays toward 0. Once scale passes 1.5, alpha drops by 5 per
  // update, and the effect ends on the first update that finds alpha below 1. From 255 that is 51
  // fading updates and then the ending one.
  e.scale += e.rate;
  if (e.rate > 0) e.rate -= decay;
  // Rate is clamped at 0 after the decay, so a decay larger than the remaining rate stops growth
  // instead of shrinking the puff.
  if (e.rate <= 0) e.rate = 0;
  if (e.scale > 1.5) {
    if (e.alpha < 1) {
      e.End();
    } else {
      e.alpha -= 5;
      if (e.alpha < 0) e.alpha = 0;
    }
  }
  // Life(180) is called on every update, fading or not.
  e.Life(180);
}

void SetupDashDust(C_efect& e) {
  // These are the per-update drift speeds, each 1.00..1.50. PlayDashDust subtracts them, so the
  // dust drifts toward lower x and lower y.
  e.rate2 = 1 + R(0, 50) / 100.0;
  e.rate3 = 1 + R(0, 50) / 100.0;
}

void PlayDashDust(C_efect& e) {
  e.x -= e.rate2;
  e.y -= e.rate3;
  // With the row's 0.1 scale and 0.15 rate, and 0.003 taken off the rate per update, scale passes
  // 1.5 on the 12th update. On that update scale is 0.1 + 12 * 0.15 - 0.0015 * 12 * 11, which is
  // about 1.60, and the fade begins.
  Smoke(e, 0.003);
}

void SetupScatteredPiece(C_efect& e) {
  // The heading is converted from degrees to radians. Starting the angle at 360 lets
  // PlayScatteredPiece count it down through one turn.
  e.heading = e.realParam1 * kPi / 180;
  e.angle = 360;
}

void PlayScatteredPiece(C_efect& e) {
  // The piece travels rate units along its heading. The angle drops 10 per update and wraps back
  // to 360 at 0, so the piece makes one full turn every 36 updates.
  e.x += e.rate * std::cos(e.heading);
  e.y += e.rate * std::sin(e.heading);
  e.angle -= 10;
  if (e.angle <= 0) e.angle = 360;
  // The decrement only runs while rate is positive. The row's 3.25 reaches exactly 0 after 26
  // updates, and from then on the piece spins in place.
  if (e.rate > 0) e.rate -= 0.125;
  e.Life(90);
}

// The angle is taken straight from realParam1, in degrees, with no radian conversion.
void SetupAfterimage(C_efect& e) { e.angle = e.realParam1; }

// Picks one of eight angles: 0, 45, ... 315.
void SetupRisingPicture(C_efect& e) { e.angle = 45.0 * R(0, 7); }

void PlayRisingPicture(C_efect& e) {
  e.y -= 15;
  // The picture rises 15 per update and ends once it is 100 above the top of the screen.
  if (e.ScreenY() + 100 < 0) e.End();
}

void PlayRocketAway(C_efect& e) {
  e.x += 10;
  e.y -= 10;
  // Ends once its x, less 32, passes the right edge of the view.
  if (e.x - 32 > g_cameraX + kFrameWidth) e.End();
}

void PlayLightning(C_efect& e) {
  // Fully drawn up to frame 60, then fading by 5 per update.
  if (e.frameCounter > 60) e.FadeOut(5);
}

// Phase 0 drops the item until FallToFloor reports landing. Phase 1 waits 60 updates, then plays
// the sound and swaps to cell 126. Phase 2 ends the item after 240 more updates. The timer is
// reset at each phase change, so each wait counts from zero.
void PlayRouletteItem(C_efect& e) {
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

// kEfectPowerUpShow, the staged emitter: smoke puffs, a ring of seven stars, a burst and
// a last sparkle. frameCounter is its counter c, timer its t.
void PlayPowerUpShow(C_efect& e) {
  // References are used so that the resets below write into the effect's own counter and timer.
  // Phase 0 spawns a smoke puff each time t passes 5, at offsets up to ±40 in x and ±30 in y.
  // Phase 0 ends once c passes 59.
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
      // Phase 1 is a pause with no spawning. It ends when c reaches 60. Setting c to 30 there
      // makes phase 2's "c > 4" test true at once, so the first star appears without waiting.
      if (c >= 60) {
        c = 30;
        t = 0;
        e.phase = 2;
      }
      break;
    case 2:
      // Each star resets c to 0, so the stars come one per climb of c past 4. t picks the ring
      // position: the centre first, then six points at radius 24 to 28. k = 0..6 gives aux and the
      // star's extra argument of 0, 5, ... 30. After the seventh star (k = 6) the show moves to
      // phase 3.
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
      // After the stars, the show waits until c reaches 80 for the burst, then until c reaches 100
      // for the closing sparkles and the end.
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

void PlayPowerUpSmoke(C_efect& e) {
  // Rises 1 per update for its short life.
  e.y -= 1;
  e.Life(60);
}

void PlayPowerUpStar(C_efect& e) {
  if (e.phase == 0) {
    // At frame 10 the star dims to cell 301 at alpha 200. At frame 75 - intParam1 it returns to
    // the bright cell 300 at full alpha; an intParam1 of 30 does this at frame 45. It fades out 5
    // updates after that.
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

void PlayPowerUpBurst(C_efect& e) {
  // Growth falls by 0.0075 per update while positive and by 0.01 once it is not. From the row's
  // 0.2, the burst grows for about 27 updates and then shrinks ever faster.
  e.scale += e.rate;
  e.rate -= e.rate > 0 ? 0.0075 : 0.01;
  // From frame 50 alpha drops by 10 per update, so the row's 128 reaches 0 after 13 updates.
  if (e.frameCounter >= 50) {
    e.alpha -= 10;
    if (e.alpha < 0) e.alpha = 0;
  }
  e.Life(100);
}

void PlayPrincipal(C_efect& e) {
  // Phase 0 walks right 4 per update until x passes 256 or 300 frames go by, then snaps x to 256.
  // Phase 1 holds for 400 updates. Phase 2 walks back left.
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
    // Because of the short-circuit, the timer only counts while x + 40 is still at least 0. The
    // walk-off ends either when the figure leaves past the left edge or after 300 counted updates.
    if (e.x + 40 < 0 || ++e.timer > 300) e.End();
  }
}

void PlayScrubber(C_efect& e) {
  // Same fall as the roulette item; after landing it stays 165 updates and ends.
  if (e.phase == 0) {
    if (e.FallToFloor()) e.phase = 1;
  } else if (++e.timer >= 165) {
    e.End();
  }
}

void PlayWeaknessWords(C_efect& e) {
  // One word spawns every 10 frames, at the back of the list, within ±40 of the emitter's x. The
  // fall sound plays only when intParam1 is 1. The spawn test comes first, so frame 80 still
  // spawns a word before the emitter ends.
  if (e.frameCounter % 10 == 0) {
    SpawnEfect(ListEnd::Back, kEfectWeaknessWord, e.x + 10 * R(-4, 4), e.y, e.z);
    if (e.intParam1 == 1) PlaySe(kSeFall);
  }
  if (e.frameCounter >= 80) e.End();
}

void SetupWeaknessWord(C_efect& e) {
  // Language 1 takes cell 304; every other language takes 303.
  e.image = EfectSheetCell(S::EnemySmall, g_language == 1 ? 304 : 303);
}

void PlayWeaknessWord(C_efect& e) {
  // The word rises by rate, which loses 0.01 per update. With the row's 1.4 it stops rising after
  // 140 updates, though fading starts at frame 60.
  e.y -= e.rate;
  e.rate -= 0.01;
  if (e.rate < 0) e.rate = 0;
  if (e.frameCounter >= 60) e.FadeOut(10);
  e.Life(300);
}

// ---- Enemy and battle kinds ----

void PlayDust(C_efect& e) {
  // SetUpSmoke fills rate2, rate3 and rate4 from the real parameters. Here they are the x speed,
  // the y speed and the decay passed to Smoke.
  e.x += e.rate2;
  e.y += e.rate3;
  Smoke(e, e.rate4);
}

// Bakes the lifetime into a distinct function per N, so a row can give a plain Life call as its
// play behaviour, for example PlayLife<50>.
template <int N>
void PlayLife(C_efect& e) {
  e.Life(N);
}

// Fade in by 10, hold for the given updates, fade out by 10 (kEfectTargetMark, kEfectRail).
void FadeInHoldOut(C_efect& e, int hold) {
  // Starting from the rows' alpha of 0, 26 steps of 10 overshoot to 260, which is clamped to 255.
  // The hold then counts from a reset timer. A hold of 0 or less moves straight on to the fade
  // after one update.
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

void PlayTargetMark(C_efect& e) { FadeInHoldOut(e, 120); }
// The rail's hold time comes from intParam2 rather than a fixed 120.
void PlayRail(C_efect& e) { FadeInHoldOut(e, e.intParam2); }

void PlayMuralDecoy(C_efect& e) {
  // Slides left 2 per update and ends once its x + 64 falls behind the view's left edge,
  // g_cameraX.
  e.x -= 2;
  if (e.x + 64 < g_cameraX) e.End();
}

void PlayMuralPicture(C_efect& e) {
  // Every 30 frames aux flips, switching the image between blank and cell 247, so the picture
  // blinks at a steady rate.
  if (e.frameCounter % 30 == 0) {
    e.aux = !e.aux;
    e.image = e.aux ? g_blankImage : EfectSheetCell(S::MobEnemy, 247);
  }
  e.Life(180);
}

void PlayPipe(C_efect& e) {
  // The timer counts from the first update, falling included. intParam2 therefore bounds the whole
  // life, and a short value can end a pipe before it lands.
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

void PlayTargetSign(C_efect& e) {
  // Every 5 frames alpha swaps between 200 and 0.
  if (e.frameCounter % 5 == 0) e.alpha = e.alpha == 0 ? 200 : 0;
  e.Life(40);
}

void SetupSpeech(C_efect& e) {
  // intParam1 of 99 shows cell 38 for 60 updates. Values 0..3 show cells 39, 40, 41 or 50 for 120
  // updates, and any other value shows the blank image for 120. aux holds the duration that
  // PlaySpeech counts against.
  static constexpr std::array<int, 4> kCells = {39, 40, 41, 50};
  if (e.intParam1 == 99) {
    e.image = EfectSheetCell(S::EnemyLarge, 38);
    e.aux = 60;
  } else {
    e.image = CellFromList(S::EnemyLarge, kCells, e.intParam1);
    e.aux = 120;
  }
}

void PlaySpeech(C_efect& e) {
  if (++e.timer >= e.aux) e.End();
}

void SetupQuizSign(C_efect& e) {
  // The cell is intParam1 + 4 * intParam2, so intParam1 = 1 and intParam2 = 2 give cell 9.
  e.image = EfectSheetCell(S::MobEnemy2, e.intParam1 + 4LL * e.intParam2);
}

// Straight shots along one of four directions: 0 +x, 1 -z, 2 -x, 3 +z.
void MoveFourWays(C_efect& e, double step) {
  // An intParam1 outside 0..3 leaves the shot where it is.
  switch (e.intParam1) {
    case 0: e.x += step; break;
    case 1: e.z -= step; break;
    case 2: e.x -= step; break;
    case 3: e.z += step; break;
    default: break;
  }
}

void PlayGunShot(C_efect& e) {
  MoveFourWays(e, 16);
  e.OffScreen(16);
}

void SetupChargePuff(C_efect& e) {
  // These are angles in degrees for intParam1 0..4; other values keep the row's angle.
  // PlayChargePuff moves 24 along the angle, so 270 goes straight up in y and 225 moves about -17
  // in both x and y.
  static constexpr std::array<int, 5> kAngles = {270, 225, 247, 236, 259};
  if (e.intParam1 >= 0 && e.intParam1 < 5) e.angle = kAngles[e.intParam1];
}

void PlayChargePuff(C_efect& e) {
  e.x += 24 * std::cos(e.angle * kPi / 180);
  e.y += 24 * std::sin(e.angle * kPi / 180);
  e.OffScreen(16);
}

void PlayCannonShot(C_efect& e) {
  MoveFourWays(e, 8);
  e.OffScreen(64);
}

void SetupGuardSign(C_efect& e) { e.image = EfectSheetCell(S::MobEnemy2, e.intParam1 != 0 ? 144 : 142); }

void PlayGuardSign(C_efect& e) {
  // A nonzero intParam1 alternates cells 144 and 145; zero alternates 142 and 143. Each cell shows
  // for 5 updates.
  const int first = e.intParam1 != 0 ? 144 : 142;
  e.Animate(S::MobEnemy2, first, first + 1, 5, AnimLoop);
  e.Life(120);
}

void PlaySwingSpark(C_efect& e) {
  // speedY starts at -18 (SetupSwingSpark) and gains 1 per update, so the spark rises for 18
  // updates and then falls. intParam1 of 0, 1 or 2 adds a sideways drift of +x, -z or +z; other
  // values only rise and fall.
  e.y += e.speedY;
  e.speedY += 1;
  if (e.intParam1 == 0) e.x += 6;
  if (e.intParam1 == 1) e.z -= 6;
  if (e.intParam1 == 2) e.z += 6;
  e.OffScreen(12);
}

void PlayCriticalSpark(C_efect& e) {
  // The spark moves up-right by rate only while rate is positive. From the row's 10 it covers 10 +
  // 9 + ... + 1 = 55 in both x and y over 10 updates, then stays put.
  if (e.rate > 0) {
    e.x += e.rate;
    e.y -= e.rate;
  }
  e.rate -= 1;
  e.Life(60);
}

void PlayCriticalMark(C_efect& e) {
  if (e.frameCounter % 5 == 0) {
    // The mark alternates cells 489 and 490 every 5 frames.
    e.aux = !e.aux;
    e.image = EfectSheetCell(S::MobEnemy2, e.aux ? 490 : 489);
  }
  e.Life(60);
}

// ---- Field kinds ----

void SetupSpring(C_efect& e) {
  // intParam1 is the sheet cell itself, not an index into a list. On a flat map the spring also
  // gets a fixed depth key of 2490 and keeps it.
  e.image = EfectSheetCell(S::Panya, e.intParam1);
  if (g_flatMap == 1) {
    e.depthKey = 2490;
    e.keepDepthKeys = 1;
  }
}

void PlayCartCrash(C_efect& e) {
  // The cart cycles cells 390 and 391 every 2 updates. intParam1 of 0 or 4 moves it 25 along +z or
  // -z, and 2 or 6 moves it 15 up and 15 left or right. Any other value leaves it in place.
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
  // dx and dz are offsets from the effect's x and z. The cell is always taken at the effect's own
  // y. block is written back when the cells are restored.
  double dx, dz;
  int block;
};

template <size_t N>
void BreakBlocks(C_efect& e, const std::array<BrokenCell, N>& cells) {
  // The cells are emptied only on the single update where frameCounter equals timer, which the
  // rows' setups make 60 or 15. The restore writes 0 and the stored block.
  if (e.frameCounter == e.timer)
    for (const BrokenCell& c : cells) g_fieldMap->SetCellAt(e.x + c.dx, e.y, e.z + c.dz, -1, -1);
  if (e.frameCounter > 299) {
    for (const BrokenCell& c : cells) g_fieldMap->SetCellAt(e.x + c.dx, e.y, e.z + c.dz, 0, c.block);
    e.End();
  }
}

void PlayFloorCrumble(C_efect& e) {
  // One cell under the effect, restored as block 1450.
  static constexpr std::array<BrokenCell, 1> kCells = {{{0, 0, 1450}}};
  BreakBlocks(e, kCells);
}

void PlayBigFloorCrumble(C_efect& e) {
  // A two-by-two patch: offsets of 32 in x and -24 in z, restored as blocks 1350, 1351, 1400 and
  // 1401.
  static constexpr std::array<BrokenCell, 4> kCells = {
      {{0, 0, 1350}, {32, 0, 1351}, {0, -24, 1400}, {32, -24, 1401}}};
  BreakBlocks(e, kCells);
}

// rate2 keeps the home x, so the shake in PlayShakingBlock stays centred on it.
void SetupShakingBlock(C_efect& e) { e.rate2 = e.x; }

// A block that trembles, then drops out of the view (the two crumbling blocks).
void PlayShakingBlock(C_efect& e) {
  if (e.phase == 0) {
    // Every third frame rate flips sign and x is set to home minus the old rate. With the row's
    // rate of 1, x alternates between home - 1 and home + 1.
    if (e.frameCounter % 3 == 0) {
      const double old = e.rate;
      e.rate = -e.rate;
      e.x = e.rate2 - old;
    }
    // When frameCounter reaches the timer set by the row (60 or 15), the block starts to fall at 1
    // per update, gaining 0.5 each update.
    if (e.frameCounter == e.timer) {
      e.phase = 1;
      e.speedY = 1;
    }
  } else {
    e.y += e.speedY;
    e.speedY += 0.5;
    // The short-circuit means aux only counts falling updates while the block is still at or above
    // screen y 448.
    if (e.ScreenY() > 448 || ++e.aux > 300) e.End();
  }
}

void SetupWobblingRise(C_efect& e) {
  // rate keeps the home x, rate2 is the ±1 sway, and timer gives a lifetime of 30..50 updates.
  e.rate = e.x;
  e.rate2 = 1;
  e.timer = 30 + R(0, 20);
}

void PlayWobblingRise(C_efect& e) {
  ++e.aux;
  if (e.aux % 3 == 0) {
    // The sprite sways ±1 about home every 3 updates while rising 2 per update. A timer of 40
    // lifts it 80 before it ends.
    e.x = e.rate + e.rate2;
    e.rate2 = -e.rate2;
  }
  e.y -= 2;
  if (e.aux >= e.timer) e.End();
}

// The flame jet's six directions: the axis it runs along, its sign, and the angle
// of the sprite.
struct Ray {
  int axis;  // 0 x, 1 y, 2 z
  // +1 or -1: the direction along the axis.
  int sign;
  // The sprite's rotation in degrees.
  double angle;
};
// Indexed by intParam1. The entries are 0 +z, 1 +x, 2 -z, 3 -x, 4 -y (rising) and 5 +y.
constexpr std::array<Ray, 6> kRays = {
    {{2, 1, 0}, {0, 1, 90}, {2, -1, 180}, {0, -1, 270}, {1, -1, 0}, {1, 1, 180}}};

// Returns a reference so PlayFlameJet can move whichever coordinate the ray names.
double& RayCoordinate(C_efect& e, int axis) { return axis == 0 ? e.x : axis == 1 ? e.y : e.z; }

void SetupFlameJet(C_efect& e) {
  // An intParam1 outside 0..5 leaves rate and angle at the row's values. The jet then never moves,
  // and only the frame limit ends it.
  if (e.intParam1 < 0 || e.intParam1 >= 6) return;
  const Ray& ray = kRays[e.intParam1];
  // rate records the start along the ray's axis, and intParam2 is the reach from there. With
  // walkSpeed 4 and intParam2 100 on a + ray, the jet ends on the 26th update, when the coordinate
  // first exceeds start + 100.
  e.rate = RayCoordinate(e, ray.axis);
  e.angle = ray.angle;
}

void PlayFlameJet(C_efect& e) {
  // Scale grows by 0.01 per update from the row's 0.75.
  e.scale += 0.01;
  if (e.intParam1 >= 0 && e.intParam1 < 6) {
    const Ray& ray = kRays[e.intParam1];
    double& c = RayCoordinate(e, ray.axis);
    c += ray.sign * e.walkSpeed;
    if ((ray.sign > 0 && c > e.rate + e.intParam2) || (ray.sign < 0 && c < e.rate - e.intParam2))
      e.End();
  }
  // Ends every jet after frame 300, even one that has not reached its range.
  if (e.frameCounter >= 301) e.End();
}

void SetupSurpriseBurst(C_efect& e) {
  // rate keeps the home x and rate2 is the ±1 shake used before the burst.
  e.rate = e.x;
  e.rate2 = 1;
}

void PlaySurpriseBurst(C_efect& e) {
  if (e.phase == 0) {
    // The sprite shakes ±1 every 3 frames for 100 frames. Then come the explosion sound and 10
    // frames of screen shake, and it flies off 15 per update in +z and upward. Any phase other
    // than 0 is the fly-off.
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
  // Ends once the cue is strictly past Cue, so EventUntilCuePasses<199> ends at an event phase of
  // 200.
  if (g_eventPhase > Cue) e.End();
}

void EventHeadSign(C_efect& e) { e.Life(60); }

// A party member standing in a cut scene.
void SetupMemberFigure(C_efect& e) {
  // Per member: the sheet and the cell of the first facing, then the half sizes, the shadow size
  // and the shadow depth.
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
  // Only the even facings 0, 2, 4 and 6 are accepted. Any other intParam2 also gets the blank
  // image.
  const bool knownFacing = e.intParam2 >= 0 && e.intParam2 <= 6 && e.intParam2 % 2 == 0;
  e.image = knownFacing && e.intParam1 >= 0 && e.intParam1 < 4
                ? EfectSheetCell(m.sheet, m.firstCell + FacingCells(FacingFromIndex(e.intParam2)))
                : g_blankImage;
  e.halfX = e.halfZ = m.half;
  e.halfY = m.halfY;
  e.shadowKind = 1;
  e.shadowSize = m.shadow;
  e.shadowDepth = m.shadowDepth;
  // The figure is placed so its bottom rests on cell row intParam4. With halfY 30 and intParam4 3,
  // y is 3 * kCellHeight - 30.
  e.y = kCellHeight * e.intParam4 - e.halfY;
}

void EventMemberFigure(C_efect& e) {
  // Ends once the cue reaches intParam3, inclusive, unlike the strict test in EventUntilCuePasses.
  if (g_eventPhase >= e.intParam3) e.End();
}

void EventPyramidFigureTurning(C_efect& e) {
  // Turns to cell 533 on frame 4 and stays until the cue passes 99.
  if (e.frameCounter == 4) e.image = EfectSheetCell(S::MobEnemy2, 533);
  EventUntilCuePasses<99>(e);
}

void EventFlyingOff(C_efect& e) {
  // After the cue passes 99 it flies left 8 and up 2 per update. It ends after 240 such updates,
  // counted in aux.
  if (g_eventPhase > 99) {
    e.x -= 8;
    e.y -= 2;
    if (++e.aux >= 240) e.End();
  }
}

void EventTrainSparks(C_efect& e) {
  // 14 cells at 2 updates each take 28 updates, the same as the lifetime given to Life.
  e.Animate(S::ObjectSmall, 274, 287, 2, AnimOnce);
  e.Life(28);
}

void EventVanish(C_efect& e) {
  // Drifts up-left only while its screen y is 0 or more. Once above the top edge it stops moving,
  // and this behaviour never ends it.
  if (e.ScreenY() >= 0) {
    e.x -= 1.5;
    e.y -= 2;
  }
}

void EventCarpenterBlink(C_efect& e) {
  // Alpha swaps between 200 and 0 every 2 frames until the cue passes 1999.
  if (e.frameCounter % 2 == 0) e.alpha = e.alpha == 0 ? 200 : 0;
  EventUntilCuePasses<1999>(e);
}

void SetupRingLight(C_efect& e) {
  // intParam1 0..5 picks ObjectSmall cells 256..261; any other value shows MobEnemy2 cell 509.
  e.image = e.intParam1 >= 0 && e.intParam1 <= 5 ? EfectSheetCell(S::ObjectSmall, 256 + e.intParam1)
                                                 : EfectSheetCell(S::MobEnemy2, 509);
}

void EventRingLight(C_efect& e) {
  // From cue intParam2, every 4 frames the light swaps between cell 254 and its own cell.
  // Out-of-range lights never blink. All of them end at cue intParam3.
  if (g_eventPhase >= e.intParam2 && e.intParam1 >= 0 && e.intParam1 <= 5 &&
      e.frameCounter % 4 == 0) {
    e.aux = !e.aux;
    e.image = EfectSheetCell(S::ObjectSmall, e.aux ? 254 : 256 + e.intParam1);
  }
  if (g_eventPhase >= e.intParam3) e.End();
}

void EventRingBurst(C_efect& e) {
  // Phase 0 grows scale by 0.1 until it reaches 3 or frame 121 arrives, then pins it at 3. Phase 1
  // raises alpha by 5; from the row's 128 it clamps at 255 on the 26th update. Phase 2 waits for
  // cue intParam1, and phase 3 fades out by 5.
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

void EventVision(C_efect& e) {
  // Alpha rises by 3 from 0 until it passes 127, on the 43rd update at 129, and is then held at
  // 128, half see-through. The vision ends at cue intParam2.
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

// The five figures of kEfectGatheringLight: look, half height, shadow and the animation
// they start at the cue.
struct Figure {
  S sheet;
  int cell;
  double halfY, shadow;
  int first, last;
  AnimationMode mode;
};
// Indexed by intParam1 0..4. cell is the still look before the cue; first and last bound the
// animation run after it.
constexpr std::array<Figure, 5> kFigures = {{{S::MobEnemy, 0, 30, 10, 1, 3, AnimPingPong},
                                             {S::Villager, 456, 30, 16, 456, 458, AnimPingPong},
                                             {S::Villager, 494, 28, 16, 494, 495, AnimLoop},
                                             {S::Villager, 522, 32, 16, 521, 523, AnimPingPong},
                                             {S::MobEnemy, 413, 45, 32, 413, 416, AnimLoop}}};

void SetupGatheringLight(C_efect& e) {
  // Every figure is 16 wide in x and z. Setting y to 192 - halfY puts the figure's bottom at 192,
  // so a halfY of 30 gives y = 162.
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

void EventGatheringLight(C_efect& e) {
  // Between cues 600 and 699 the figure runs its own animation at 3 updates per cell. Past 699 it
  // ends.
  if (g_eventPhase > 599 && e.intParam1 >= 0 && e.intParam1 < 5) {
    const Figure& f = kFigures[e.intParam1];
    e.Animate(f.sheet, f.first, f.last, 3, f.mode);
  }
  EventUntilCuePasses<699>(e);
}

void EventGapLanding(C_efect& e) {
  // Alternates cells 43 and 44 every 2 updates until the cue passes 1099.
  e.Animate(S::ExtraLarge, 43, 44, 2, AnimLoop);
  EventUntilCuePasses<1099>(e);
}

void SetupUsedItem(C_efect& e) {
  // The icon cell comes from the record of item intParam1. The effect is passed along with the
  // item number.
  e.image = SheetCell(Sheet::ObjectSmall, GetItemRecord(e.intParam1, &e).iconCell);
}
// Language 1 takes cell 13; others take 12.
void SetupSorrySign(C_efect& e) { e.image = SheetCell(Sheet::MobEnemy, g_language == 1 ? 13 : 12); }
// intParam1 counts from cell 241, so 2 gives cell 243.
void SetupMuralDecoy(C_efect& e) { e.image = EfectSheetCell(S::MobEnemy, 241LL + e.intParam1); }
// A launch speed of 18 upward, which PlaySwingSpark then slows by 1 per update.
void SetupSwingSpark(C_efect& e) { e.speedY = -18; }
void SetupFlameJetLook(C_efect& e) {
  // Gives the jet its travel of 4 per update before SetupFlameJet records its start and angle.
  e.walkSpeed = 4;
  SetupFlameJet(e);
}

// Row shorthands for the columns most rows leave alone.
constexpr EfectKindRow Row(EfectKind kind, S sheet, int cell) {
  // Zero-fills every column, then sets the defaults that are not zero: no fixed key, scale 1, full
  // alpha and no creation sound.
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

// Each setter changes one group of columns and returns the builder, so a row reads as one chain,
// and the trailing .r takes the finished row out.
struct RowBuilder {
  EfectKindRow r;
  constexpr RowBuilder& Cells(std::initializer_list<int> cells) {
    // Appends the cells in the order given and raises the count. The order is the order of the
    // list.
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

// Without a sheet, a row keeps sheet Keep and cell 0; the setups of such rows choose the image.
constexpr RowBuilder K(EfectKind kind, S sheet = S::Keep, int cell = 0) { return {Row(kind, sheet, cell)}; }

// The two shadow kinds used by the Shadow calls. kSprite's value 1 is also what SetupMemberFigure
// writes directly.
constexpr int kSprite = 1, kBox = 2;

// Row order only matters for grouping, because FindEfectKind indexes the rows by kind. A kind with
// no row here has no entry in that index.
constexpr EfectKindRow kKinds[] = {
    // Battle kinds.
    K(kEfectSparkle, S::ObjectSmall, 64).Key(200).Play(PlaySparkle).r,
    K(kEfectSparkles, S::Blank).Key(200).Play(PlaySparkles).r,                      // emitter of kEfectSparkle
    K(kEfectUsedItem, S::Keep).Key(1200).SetUp(SetupUsedItem).Play(PlayLife<50>).r,  // the used item's icon
    K(kEfectDefeatedEnemy, S::Handle).Play(PlayDefeatedEnemy).r,                              // a defeated enemy knocked away
    K(kEfectMissedThrow, S::ObjectSmall, 2).Half(10, 10, 10).Shadow(kSprite, 8, 4).SetUp(SetupMissedThrow).Play(PlayMissedThrow).r,
    K(kEfectMuzzleFlash, S::ObjectSmall, 60).Key(1200).Play(PlayLife<2>).r,
    K(kEfectBigBlastBack, S::EnemyHuge, 6).Key(1200).Scale(0.1).Rate(0.3).Alpha(200).Play(PlayGrowHuge).r,
    K(kEfectBigBlastFront, S::EnemyHuge, 7).Key(1400).Scale(0.1).Rate(0.3).Alpha(200).Play(PlayGrowHuge).r,
    K(kEfectMissileBlast, S::Blank).Key(200).Play(PlayMissileBlast).r,  // emitter of the two big blast clouds
    K(kEfectBlast, S::ObjectSmall, 63).NoShadow().Bias(-32).Rate(0.3).Se(kSeExplosion).Play(PlayGrowBlast).r,
    K(kEfectGaleSlash, S::EnemyHuge, 13).Key(100).SetUp(SetupQuarterTurns).Play(PlayGaleSlash).r,
    K(kEfectRocketBlast, S::EnemyHuge, 35).Key(1010).Scale(0.1).Se(kSeExplosion).SetUp(SetupRocketBlast).Play(PlayRocketBlast).r,
    K(kEfectGasCloud, S::EnemySmall, 127).NoShadow().Bias(-32).Rate(0.2).Play(PlayGasCloud).r,
    K(kEfectSmokePuff, S::EnemySmall, 127).NoShadow().Bias(-32).Scale(0.5).Rate(0.3).SetUp(SetupSmokePuff).Play(PlaySmokePuff).r,
    K(kEfectDashDust, S::ObjectSmall, 29).NoShadow().Scale(0.1).Rate(0.15).SetUp(SetupDashDust).Play(PlayDashDust).r,
    K(kEfectScatteredPiece, S::ObjectSmall, 92).Key(200).Rate(3.25).SetUp(SetupScatteredPiece).Play(PlayScatteredPiece).r,
    K(kEfectAfterimage, S::Handle).Alpha(200).SetUp(SetupAfterimage).Play([](C_efect& e) { e.FadeOut(5); }).r,  // after-image
    K(kEfectRisingPicture, S::Handle).Bias(-50).SetUp(SetupRisingPicture).Play(PlayRisingPicture).r,
    K(kEfectRocketAway, S::ObjectSmall, 91).Play(PlayRocketAway).r,
    K(kEfectLightning, S::ExtraLarge, 9).Play(PlayLightning).r,
    K(kEfectRouletteItem, S::ObjectSmall, 127).Half(15, 8, 10).Shadow(kBox, 30, 20).Play(PlayRouletteItem).r,
    K(kEfectPowerUpShow, S::Blank).Key(200).Play(PlayPowerUpShow).r,  // the staged emitter
    K(kEfectPowerUpSmoke, S::EnemySmall, 299).Key(200).Play(PlayPowerUpSmoke).r,
    K(kEfectPowerUpStar, S::EnemySmall, 300).Key(200).Play(PlayPowerUpStar).r,
    K(kEfectPowerUpBurst, S::EnemySmall, 302).Key(200).Scale(0.5).Rate(0.2).Alpha(128).Play(PlayPowerUpBurst).r,
    K(kEfectPrincipal, S::EnemyLarge, 20).Half(32, 33, 32).Shadow(kBox, 64, 32).Bias(-32).Play(PlayPrincipal).r,
    K(kEfectScrubber, S::ObjectSmall, 156).Half(15, 5, 10).Shadow(kSprite, 12, 6).Play(PlayScrubber).r,
    K(kEfectWeaknessWords, S::Blank).Key(200).Play(PlayWeaknessWords).r,  // emitter of kEfectWeaknessWord
    K(kEfectWeaknessWord, S::Keep).Key(200).Rate(1.4).SetUp(SetupWeaknessWord).Play(PlayWeaknessWord).r,
    // Enemy and battle kinds.
    K(kEfectDust, S::ObjectSmall, 29).NoShadow().SetUp(deco::SetUpSmoke).Play(PlayDust).r,  // dust and smoke puffs
    K(kEfectSorrySign, S::Keep).NoShadow().SetUp(SetupSorrySign).Play(PlayLife<90>).r,
    K(kEfectEncounter7Scenery, S::MobEnemy, 52).Half(10, 34, 10).Shadow(kSprite, 16, 8)
        .Play([](C_efect& e) { e.Animate(S::MobEnemy, 52, 53, 20, AnimLoop); }).r,
    K(kEfectPointingFinger, S::MobEnemy).Cells({87, 88, 89, 90}).NoShadow().Play(PlayLife<120>).r,
    K(kEfectTargetMark, S::MobEnemy).Cells({107, 108, 109, 110}).Key(1010).Alpha(0).Play(PlayTargetMark).r,
    K(kEfectRail, S::MobEnemy).Cells({150, 151, 152}).NoShadow().Half(10, 4, 10).Bias(48).Alpha(0).Play(PlayRail).r,
    K(kEfectMuralDecoy, S::Keep).Half(20, 34, 8).Shadow(kBox, 40, 4).Bias(-24).SetUp(SetupMuralDecoy).Play(PlayMuralDecoy).r,
    K(kEfectMuralPicture, S::MobEnemy, 247).Key(1010).Play(PlayMuralPicture).r,
    K(kEfectPipe, S::MobEnemy).Cells({428, 423, 424, 425, 426}).Half(0, 10, 0).Shadow(kSprite, 20, 0).Play(PlayPipe).r,  // pipe pieces
    K(kEfectEncounter65Lower, S::EnemyHuge, 37).Half(32, 80, 32).Shadow(kSprite, 40, 16).Bias(24)
        .SetUp([](C_efect& e) { e.shadowOffsetX = -8; }).r,
    K(kEfectEncounter65Upper, S::EnemyHuge, 38).NoShadow().Half(32, 80, 32).Bias(24).r,
    K(kEfectTargetSign, S::MobEnemy).Cells({529, 530, 531, 532}).NoShadow().Half(16, 28, 16).Bias(24).Alpha(200).Play(PlayTargetSign).r,
    K(kEfectSpeech, S::Keep).Key(1010).SetUp(SetupSpeech).Play(PlaySpeech).r,
    K(kEfectQuizSign, S::Keep).Key(1010).SetUp(SetupQuizSign).Play(PlayLife<450>).r,
    K(kEfectGunShot, S::ObjectSmall, 59).Half(8, 8, 8).Shadow(kSprite, 8, 4).SetUp(SetupQuarterTurns).Play(PlayGunShot).r,
    K(kEfectChargePuff, S::ObjectSmall, 59).NoShadow().Half(8, 8, 8).SetUp(SetupChargePuff).Play(PlayChargePuff).r,
    K(kEfectUnguardable, S::EnemySmall, 389).Key(1010).Play(PlayLife<90>).r,
    K(kEfectCannonShot, S::MobEnemy2).Cells({132, 129, 130, 131}).Half(12, 12, 12).Shadow(kSprite, 12, 6).Play(PlayCannonShot).r,
    K(kEfectGuardSign, S::Keep).Key(1010).SetUp(SetupGuardSign).Play(PlayGuardSign).r,
    K(kEfectSideSign, S::MobEnemy2).Cells({149, 150, 147, 148}).Key(1020).Play(PlayLife<120>).r,
    K(kEfectCharacterSign, S::MobEnemy2).Cells({151, 152, 153, 154}).Key(1010).Play(PlayLife<120>).r,
    K(kEfectPropBlast, S::EnemySmall, 160).NoShadow().Bias(-32).Rate(0.3).Se(kSeExplosion).Play(PlayGrowBlast).r,
    K(kEfectBolt, S::EnemyLarge, 66).NoShadow().Bias(24).Play(PlayLife<10>).r,
    K(kEfectSwingSpark, S::MobEnemy2, 331).Half(10, 10, 10).Shadow(kSprite, 12, 0).SetUp(SetupSwingSpark).Play(PlaySwingSpark).r,
    K(kEfectWaveBurst, S::MobEnemy, 575).NoShadow().Bias(-32).Rate(0.3).Play(PlayGrowBlast).r,
    // Field kinds.
    K(kEfectDashAfterimage, S::Handle).NoShadow().Alpha(128).Events().Play(PlayLife<10>).Event(End).r,
    K(kEfectSpring, S::Keep).Half(12, 36, 12).Shadow(kSprite, 12, 6).Events().SetUp(SetupSpring)
        .Play(PlayLife<60>).Event(End).r,
    K(kEfectCartCrash, S::EnemySmall, 390).Half(12, 12, 12).Shadow(kBox, 30, 20).Play(PlayCartCrash).r,
    K(kEfectFirecracker, S::ObjectSmall, 218).NoShadow().Bias(-32).Rate(0.3).Se(kSeFirecracker).Play(PlayGrowBlast).r,
    K(kEfectFloorCrumble, S::Blank).Key(200).SetUp([](C_efect& e) { e.timer = 60; }).Play(PlayFloorCrumble).r,
    K(kEfectCrumblingBlock, S::EnemySmall, 404).Half(16, 8, 12).Shadow(kBox, 32, 24).Bias(12).Rate(1)
        .SetUp([](C_efect& e) { SetupShakingBlock(e); e.timer = 60; }).Play(PlayShakingBlock).r,
    K(kEfectBigFloorCrumble, S::Blank).Key(200).SetUp([](C_efect& e) { e.timer = 15; }).Play(PlayBigFloorCrumble).r,
    K(kEfectBigCrumblingBlock, S::EnemySmall, 405).Half(32, 8, 24).Shadow(kBox, 64, 48).Rate(1)
        .SetUp([](C_efect& e) { SetupShakingBlock(e); e.timer = 15; }).Play(PlayShakingBlock).r,
    K(kEfectWobblingRise, S::ObjectSmall, 219).NoShadow().Alpha(200).SetUp(SetupWobblingRise).Play(PlayWobblingRise).r,
    K(kEfectFlameJet, S::EnemySmall, 472).NoShadow().Scale(0.75).Alpha(200).SetUp(SetupFlameJetLook).Play(PlayFlameJet).r,
    K(kEfectSurpriseBurst, S::EnemyLarge, 134).Half(64, 48, 48).Shadow(kSprite, 48, 24).SetUp(SetupSurpriseBurst).Play(PlaySurpriseBurst).r,
    // Enemy hit marks.
    K(kEfectCriticalSpark, S::MobEnemy2, 488).Key(200).Rate(10).Play(PlayCriticalSpark).r,
    K(kEfectCriticalMark, S::MobEnemy2, 489).Key(200).Play(PlayCriticalMark).r,
    // Event kinds; a null play behaviour means the effect stays after the event.
    K(kEfectHeadSign, S::ObjectSmall).Cells({265, 266, 267, 268}).Key(200).Events().Event(EventHeadSign).r,
    K(kEfectHeadSign35, S::MobEnemy2, 481).Key(200).Events().Event(EventUntilCuePasses<199>).r,
    K(kEfectHeadSign38, S::ObjectSmall, 270).Key(200).Events().Event(EventUntilCuePasses<899>).r,
    K(kEfectMemberFigure, S::Keep).Events().SetUp(SetupMemberFigure).Play(End).Event(EventMemberFigure).r,
    K(kEfectHeadSign52, S::ObjectSmall, 252).Key(200).Events().Event(EventUntilCuePasses<199>).r,
    K(kEfectPyramidFigure, S::MobEnemy2, 531).NoShadow().Events().Play(End).Event(EventUntilCuePasses<99>).r,
    K(kEfectPyramidFigureTurning, S::MobEnemy2, 532).NoShadow().Events().Play(End).Event(EventPyramidFigureTurning).r,
    K(kEfectHeadSign58, S::ObjectSmall, 256).Key(200).Events().Play(End).Event(EventUntilCuePasses<399>).r,
    K(kEfectHeadSign62, S::ObjectSmall, 271).Key(200).Events().Play(End).Event(EventUntilCuePasses<199>).r,
    K(kEfectHeadSign69, S::ObjectSmall, 272).Key(200).Events().Play(End).r,
    K(kEfectFlyingOff, S::ObjectSmall, 273).Key(200).Events().Play(End).Event(EventFlyingOff).r,
    K(kEfectTrainSparks, S::ObjectSmall, 274).NoShadow().Events().Event(EventTrainSparks).r,
    K(kEfectVanish, S::Vizov, 65).Shadow(kSprite, 12, 0).Events().Event(EventVanish).r,
    K(kEfectCarpenterBlink, S::ObjectSmall, 221).Key(200).Alpha(200).Events().Event(EventCarpenterBlink).r,
    K(kEfectOrb, S::Villager, 486).Half(16, 30, 16).Shadow(kSprite, 16, 8).Events().r,
    K(kEfectRingLight, S::Keep).Key(120).Events().SetUp(SetupRingLight).Play(End).Event(EventRingLight).r,
    K(kEfectRingBurst, S::ExtraLarge, 13).Key(110).Alpha(128).Events().Play(End).Event(EventRingBurst).r,
    K(kEfectSeal, S::MobEnemy2, 555).NoShadow().Bias(-24).Events().Event(EventUntilCuePasses<1899>).r,
    K(kEfectVision, S::Villager).Cells({525, 526, 527}).Key(1000).Scale(2).Alpha(0).Events().Event(EventVision).r,
    K(kEfectGatheringLight, S::Keep).Events().SetUp(SetupGatheringLight).Play(End).Event(EventGatheringLight).r,
    K(kEfectGapLanding, S::ExtraLarge, 43).Key(110).Events().Event(EventGapLanding).r,
    // Map decorations. Static ones have no behaviour and stay with the scene.
    K(kEfectFountainWater, S::EnemySmall, 308).NoShadow().Alpha(200).SetUp(deco::KeepY).Play(deco::PlayFountainWater).r,
    K(kEfectFountainBobbing, S::EnemySmall, 310).NoShadow().Bias(8).SetUp(deco::KeepY).Play(deco::Bob).r,
    K(kEfectFountainStill, S::EnemySmall, 310).NoShadow().Bias(8).SetUp(deco::KeepY).r,
    K(kEfectRopeNear, S::EnemyLarge, 21).NoShadow().Bias(-24).r,
    K(kEfectRopeFar, S::EnemyLarge, 21).NoShadow().r,
    K(kEfectRopePost, S::EnemySmall, 311).Shadow(kBox, 16, 8).r,
    K(kEfectWheel, S::EnemySmall, 336).NoShadow().r,
    K(kEfectMayobatu, S::MobEnemy2, 529).NoShadow().Bias(24).r,
    K(kEfectTaokire, S::Onna, 256).NoShadow().r,
    K(kEfectNabeho, S::EnemySmall, 339).NoShadow().Events().Play(deco::PlayNabeho).Event(deco::EventNabeho).r,
    K(kEfectKanbet1, S::EnemySmall, 343).NoShadow().Bias(6).r,
    K(kEfectKanbet2, S::EnemySmall, 344).NoShadow().Bias(6).r,
    K(kEfectKanbet3, S::EnemySmall, 345).NoShadow().Bias(6).r,
    K(kEfectKanbet4, S::EnemySmall, 346).NoShadow().Bias(6).r,
    K(kEfectKanbetShade, S::EnemySmall, 347).NoShadow().Bias(6).Alpha(128).r,
    K(kEfectKanbeth1, S::EnemySmall, 348).NoShadow().Bias(6).r,
    K(kEfectKanbeth2, S::EnemySmall, 349).NoShadow().Bias(6).r,
    K(kEfectKanbeth3, S::EnemySmall, 350).NoShadow().Bias(6).r,
    K(kEfectKanbeth4, S::EnemySmall, 351).NoShadow().Bias(6).r,
    K(kEfectYoukan, S::ExtraLarge, 17).NoShadow().Bias(24).r,
    K(kEfectKanib1, S::EnemySmall, 352).NoShadow().Bias(6).r,
    K(kEfectKanib2, S::EnemySmall, 353).NoShadow().Bias(6).r,
    K(kEfectKanib3, S::EnemySmall, 354).NoShadow().Bias(6).r,
    K(kEfectKanib4, S::EnemySmall, 355).NoShadow().Bias(6).r,
    K(kEfectKanibShade, S::EnemySmall, 360).NoShadow().Bias(6).Alpha(128).r,
    K(kEfectKanibh1, S::EnemySmall, 356).NoShadow().Bias(6).r,
    K(kEfectKanibh2, S::EnemySmall, 357).NoShadow().Bias(6).r,
    K(kEfectKanibh3, S::EnemySmall, 358).NoShadow().Bias(6).r,
    K(kEfectKanibh4, S::EnemySmall, 359).NoShadow().Bias(6).r,
    K(kEfectKyuden, S::ExtraLarge, 18).NoShadow().Bias(40).r,
    K(kEfectKyoyasiFoot, S::ExtraLarge, 19).NoShadow().Bias(128).r,
    K(kEfectKyoyasiUpper, S::ExtraLarge, 20).NoShadow().Bias(128).r,
    K(kEfectKyoyasiSecond, S::ExtraLarge, 21).NoShadow().Bias(128).r,
    K(kEfectWhsiro, S::SuperLarge, 0).NoShadow().Bias(96).r,
    K(kEfectWideSignTop, S::EnemyLarge, 22).NoShadow().Bias(6).r,
    K(kEfectKanbetw1, S::EnemyLarge, 23).NoShadow().Bias(6).r,
    K(kEfectKanbetw2, S::EnemyLarge, 24).NoShadow().Bias(6).r,
    K(kEfectWideSignShade, S::EnemyLarge, 25).NoShadow().Bias(6).Alpha(128).r,
    K(kEfectKanitew1, S::EnemyLarge, 26).NoShadow().Bias(6).r,
    K(kEfectKanitew2, S::EnemyLarge, 27).NoShadow().Bias(6).r,
    K(kEfectKanbukw1, S::EnemyLarge, 28).NoShadow().Bias(6).r,
    K(kEfectKanbukw2, S::EnemyLarge, 29).NoShadow().Bias(6).r,
    K(kEfectKansakw1, S::EnemyLarge, 30).NoShadow().Bias(6).r,
    K(kEfectKansakw2, S::EnemyLarge, 31).NoShadow().Bias(6).r,
    K(kEfectKmhun, S::EnemyLarge, 32).NoShadow().Bias(-24).Events().Play(deco::PlayKmhun).Event(deco::EventKmhun).r,
    K(kEfectGear, S::EnemyLarge, 123).NoShadow().SetUp(deco::SetUpGear).Play(deco::PlayGear).r,  // water wheels
    K(kEfectSendoor, S::Blank).NoShadow().Half(32, 16, 12).Bias(-2).Play(deco::PlaySendoor).r,
    K(kEfectWaterFlow, S::EnemySmall, 504).NoShadow().Half(35, 16, 4).Alpha(200).Play(deco::PlayWaterFlow).r,
    K(kEfectSplash, S::EnemySmall, 508).NoShadow().Half(35, 16, 4).Alpha(200).Play(deco::PlaySplash).r,
    K(kEfectTyamise, S::EnemyHuge, 39).NoShadow().Bias(24).r,
    K(kEfectAtakabe, S::SuperLarge, 1).NoShadow().Bias(256).r,
    K(kEfectKurapika, S::EnemySmall, 514).NoShadow().Half(16, 1, 12).Play(deco::PlayKurapika).r,
    K(kEfectTuhin, S::Keep).NoShadow().Half(48, 48, 2).SetUp(deco::SetUpTuhin).r,  // a sign in the player's language
    K(kEfectTrainScenery, S::SuperLarge, 2).NoShadow().Bias(13125).Events().Play(deco::PlayTrainScenery).Event(deco::EventTrainScenery).r,
    K(kEfectTurningWheelBig, S::ExtraLarge, 22).NoShadow().Play(deco::PlayTurningWheelBig).r,
    K(kEfectTurningWheel, S::EnemySmall, 336).NoShadow().Play(deco::PlayTurningWheel).r,
    K(kEfectOyamaeki, S::SuperLarge, 3).NoShadow().Bias(24).r,
    K(kEfectOyagate, S::EnemyHuge, 40).NoShadow().r,
    K(kEfectSakaten, S::EnemyHuge, 41).NoShadow().Bias(-64).r,
    K(kEfectAslift, S::ObjectSmall, 226).Key(5100).r,
    K(kEfectUdokan, S::EnemyLarge, 135).NoShadow().Half(45, 48, 32).r,
    K(kEfectCarouselHorse, S::EnemySmall, 552).Half(16, 24, 16).Shadow(kSprite, 16, 8).SetUp(deco::SetUpCarouselHorse).Play(deco::PlayCarouselHorse).r,
    K(kEfectCarouselTop, S::EnemyHuge, 50).NoShadow().Half(128, 32, 128).Bias(-64).r,
    K(kEfectKsinden, S::SuperLarge, 4).NoShadow().Bias(-48).r,
    K(kEfectMaojohBack, S::ExtraLarge, 26).SetUp(deco::BackgroundKey11200).r,
    K(kEfectMaojohMiddle, S::EnemyLarge, 140).SetUp(deco::BackgroundKey11300).r,
    K(kEfectMaojohFront, S::EnemyLarge, 139).SetUp(deco::BackgroundKey11400).r,
    K(kEfectMaojohRing, S::Wide, 5).Scale(1.5).Events().SetUp(deco::SetUpMaojohRing).Play(deco::TurnMaojohRing).Event(deco::TurnMaojohRing).r,
    K(kEfectMaojohPacer, S::EnemySmall, 551).Events().SetUp(deco::SetUpMaojohPacer).Play(deco::SwayMaojohPacer).Event(deco::SwayMaojohPacer).r,
    K(kEfectSendoork, S::Blank).NoShadow().Half(16, 16, 12).Bias(-2).Play(deco::PlaySendoork).r,
    K(kEfectFigure, S::Keep).Half(10, 32, 10).Shadow(kSprite, 12, 6).SetUp(deco::SetUpFigure).Play(deco::PlayFigure).r,  // figures
    K(kEfectPuffingFigure, S::Mazin, 313).Half(16, 12, 16).Shadow(kSprite, 12, 8).Events().SetUp(deco::SnapToRow)
        .Event(deco::EventPuffingFigure).r,
    K(kEfectDecorationSmoke, S::ObjectSmall, 29).NoShadow().Events().SetUp(deco::SetUpSmoke).Event(deco::EventDecorationSmoke).r,  // smoke
    K(kEfectEvkd018Figure, S::MobEnemy2, 534).Half(16, 12, 16).Shadow(kSprite, 12, 8).Events().SetUp(deco::SnapToRow)
        .Event(deco::EventEvkd018Figure).r,
    K(kEfectWaterFlowInEvents, S::EnemySmall, 504).NoShadow().Half(35, 16, 4).Alpha(200).Events().Play(deco::PlayWaterFlow)
        .Event(deco::PlayWaterFlow).r,
    K(kEfectSplashInEvents, S::EnemySmall, 508).NoShadow().Half(35, 16, 4).Alpha(200).Events().Play(deco::PlaySplash)
        .Event(deco::PlaySplash).r,
    K(kEfectMssumi, S::MobEnemy2, 551).NoShadow().Half(32, 32, 10).r,
    K(kEfectKsindenLower, S::EnemySmall, 145).NoShadow().Bias(-24).r,
    K(kEfectKsindenUpper, S::EnemySmall, 145).NoShadow().r,
    K(kEfectDmpri, S::Villager, 352).Shadow(kSprite, 16, 8).Half(16, 30, 16).SetUp(deco::SnapToRow).r,
    K(kEfectSindan, S::EnemySmall, 147).Half(25, 32, 25).Shadow(kSprite, 24, 12).Events().SetUp(deco::SetUpSindan)
        .Play(deco::AnimateSindan).Event(deco::AnimateSindan).r,
    K(kEfectMaonote, S::MobEnemy2, 507).NoShadow().Events().Play(deco::PlayMaonote).Event(deco::EventMaonote).r,
};

// Checked at compile time. Without it, a duplicated kind would pass silently and FindEfectKind
// would keep the later of the two rows.
static_assert(CheckKindTable<kTopEfectKind + 1>(std::span<const EfectKindRow>(kKinds)).Unique(),
              "each kind has at most one row, and none beyond the top kind");

}  // namespace

// Maps a kind to its row, or to null for a kind out of range or without a row, so callers must
// check for null.
const EfectKindRow* FindEfectKind(EfectKind kind) {
  // The index is built once, on the first call, as a function-local static. Every slot starts
  // null, and only kinds with a row get filled.
  static const auto index = [] {
    std::array<const EfectKindRow*, kTopEfectKind + 1> byKind{};
    for (const EfectKindRow& row : kKinds) {
      const int k = static_cast<int>(row.kind);
      // Rows outside the index are skipped. The static_assert above already rules them out.
      if (k >= 0 && k < static_cast<int>(byKind.size())) byKind[k] = &row;
    }
    return byKind;
  }();
  const int k = static_cast<int>(kind);
  // A negative kind or one past kTopEfectKind returns null instead of reading outside the index.
  if (k < 0 || k >= static_cast<int>(index.size())) return nullptr;
  return index[k];
}
