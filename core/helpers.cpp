/*
 * Geometry and gameplay helpers built on GuardedSqrt: x/z distances, heading and pitch, distance
 * from the camera, and jump and throw speeds found by summing per-frame vertical steps under
 * constant gravity. Alongside them sit money clamping, a chest lookup over a 99-row table, a
 * bounds-checked substring and an event reset. A draw-without-repeat deck works in two steps:
 * ShuffleDeck fills a caller's array, and DrawFromDeck takes values from its front, reshuffling
 * once the front reads -1. The C_chara and C_obj members step a walk, a shake and a digit string,
 * and flag an object that has left the camera window.
 */
#include "core/helpers.h"

#include <cmath>

#include "core/game_state.h"
#include "core/numeric.h"
#include "core/obj.h"
#include "core/scene.h"
#include "core/screen_coords.h"
#include "platform/platform.h"

namespace {

enum { kMoneyCap = 99999999, kDeckMax = 99 };

// What chests 1..99 hold, in chest order; each line starts with the chest in
// its comment.
const ChestContent kChestTable[99] = {
    {0, 3},  {0, 0},  {0, 0},  {0, 0},  {0, 3},  {0, 12}, {0, 0},  {0, 13}, {0, 12}, {0, 3},   // 1
    {0, 0},  {1, 85}, {0, 0},  {0, 6},  {0, 13}, {0, 12}, {0, 3},  {0, 12}, {0, 7},  {0, 10},  // 11
    {1, 81}, {0, 14}, {0, 0},  {0, 6},  {0, 9},  {0, 0},  {1, 88}, {0, 13}, {0, 9},  {0, 6},   // 21
    {0, 6},  {0, 1},  {0, 4},  {0, 7},  {0, 9},  {0, 1},  {0, 4},  {0, 14}, {0, 1},  {0, 12},  // 31
    {1, 84}, {0, 1},  {0, 7},  {0, 12}, {0, 1},  {1, 79}, {0, 14}, {0, 7},  {0, 10}, {0, 1},   // 41
    {0, 2},  {0, 7},  {0, 1},  {1, 83}, {0, 1},  {0, 4},  {0, 1},  {0, 4},  {0, 13}, {0, 1},   // 51
    {0, 4},  {0, 1},  {0, 1},  {0, 7},  {0, 1},  {0, 14}, {0, 12}, {0, 2},  {0, 2},  {0, 12},  // 61
    {0, 5},  {0, 10}, {0, 1},  {1, 89}, {0, 2},  {0, 8},  {0, 11}, {0, 5},  {0, 2},  {0, 8},   // 71
    {0, 5},  {0, 2},  {0, 13}, {0, 2},  {0, 8},  {0, 11}, {0, 15}, {0, 0},  {0, 2},  {0, 5},   // 81
    {0, 2},  {0, 5},  {0, 8},  {0, 14}, {0, 2},  {0, 13}, {0, 8},  {0, 15}, {0, 11},           // 91
};

}  // namespace

// Returning 0.0 lets every caller of GuardedSqrt carry on with a zero length instead of a NaN.
double ReportNegativeSqrt() {
  if (g_debugMode == 1) PrintDebugText("エラー：sqrtの引数が負の値です。\n");
  return 0.0;
}

double Distance2D(double x1, double x2, double z1, double z2) {
  return GuardedSqrt((z1 - z2) * (z1 - z2) + (x1 - x2) * (x1 - x2));
}

void DistanceAndAngles(double x1, double x2, double y1, double y2, double z1, double z2,
                       C_chara* chara, double* heading, double* pitch) {
  // Both outputs are checked before anything is written, so a null chara alone still gets the
  // angles.
  if (heading == nullptr || pitch == nullptr) return;
  const double d = Distance2D(x1, x2, z1, z2);
  if (chara != nullptr) chara->distance = d;
  *heading = std::atan2(z1 - z2, x1 - x2);
  *pitch = std::atan2(y1 - y2, d);
}

double DistanceFromCamera(double x, double y, double z) {
  const double dx = x - g_cameraX, dy = y - g_cameraY, dz = z - g_cameraZ;
  return GuardedSqrt(dy * dy + dz * dz + dx * dx);
}

double HopSpeedForDistance(double x1, double x2, double z1, double z2, double speed) {
  if (speed == 0.0) return 0.0;
  const double d = GuardedSqrt((z1 - z2) * (z1 - z2) + (x1 - x2) * (x1 - x2));
  // Example: a 30 by 40 offset gives d = 50; at speed 2 the walk takes 25 frames, 50 / 2 / 4 =
  // 6.25 floors to 6, and the hop launches at -6.
  return -std::floor(d / speed / 4.0);
}

int FirstActiveMember() {
  for (int i = 0; i < 4; ++i)
    if (g_partyMembership[i] == 1) return i;
  return 0;
}

void AddMoney(int delta) { g_money = AddClamped(g_money, delta, 0, kMoneyCap); }

ChestContent ChestContents(int chestId) {
  // Ids start at 1, so chest 1 reads row 0; an empty ChestContent is kind 0, index 0.
  if (chestId < 1 || chestId > 99) return {};
  return kChestTable[chestId - 1];
}

std::string SubstrOrDefault(int length, const std::string& text, int pos,
                            const std::string& defaultText) {
  if (length < 1 || pos < 0) return defaultText;
  // Both values are known to be non-negative here, so the size_t sum cannot wrap; e.g. a 5-byte
  // text with pos 3 and length 3 needs 6 bytes and gets the default.
  if (text.size() < static_cast<size_t>(pos) + static_cast<size_t>(length)) return defaultText;
  return text.substr(static_cast<size_t>(pos), static_cast<size_t>(length));
}

void EndEvent() {
  g_talkTargetId = -1;
  g_eventId = kNoEvent;
  g_nextUpdateMode = ModePlay;
  g_nextUpdateModeFrames = 0;
}

double CalcSpdForVy(double xFrom, double xTo, double yFrom, double yTo, double zFrom, double zTo,
                    double gravity, C_obj* obj) {
  const double g = gravity;
  const double dy = yTo - yFrom;
  const double oldVy = obj->speedY;
  const double launch = std::fabs(oldVy);

  // Height the launch reaches before gravity stops it.
  double rise = 0;
  // Sums launch, launch - g, launch - 2g and so on while the terms stay positive: launch 10 and g
  // 2 rise 10+8+6+4+2 = 30. The 1000-step cap bounds the loop when g is 0 or negative.
  for (int k = 0; k < 1000; ++k) {
    const double term = launch - k * g;
    if (term <= 0) break;
    rise += term;
  }

  // Up is negative y, so yFrom - yTo is how far above the start the target lies.
  if (rise < yFrom - yTo) {
    // The target lies higher than the launch reaches: raise the launch until it
    // clears the target by 2 pixels.
    double t = launch, total = 0;
    // Example: launch 10, g 2, rise 30, target 40 above: the loop needs total > 40 - 30 + 2 = 12;
    // t goes to 12 (total 12), then 14 (total 26), so speedY becomes -14.
    for (int k = 0; k < 1000; ++k) {
      t += g;
      total += t;
      if (total > std::fabs(dy) - rise + 2) break;
    }
    obj->speedY = -t;
    if (g_debugMode == 1) {
      PrintDebugText("エラー：CalcSpdForVyのvyが足りません。");
      PrintDebugText("Yの移動量：%lf", std::fabs(dy));
      PrintDebugText("指定したvyでの上昇量:%lf", rise);
      PrintDebugText("vyを再設定しました。変更前:%.2lf　変更後:%.2lf", oldVy, obj->speedY);
    }
  }

  const double h = Distance2D(xFrom, xTo, zFrom, zTo);
  const double vy = obj->speedY;
  // A vertical speed or gravity of 0 gives no flight time to spread h over.
  if (std::fabs(dy) <= 0.1) {
    if (vy == 0) return 0;
    // The flat case gives |g * (h / vy) / 2|; e.g. h 100, vy -10 and g 1 give 5.
    return std::fabs(g * (h / vy) * 0.5);
  }
  if (g == 0) return 0;
  const double c = 2 * vy - g;
  // frames solves vy*f + g*f*(f-1)/2 = dy, the sum of f per-frame vertical steps, taking the +
  // root. Example: vy -14, g 2, dy -40: c = -30, sqrt(900 - 640) ≈ 16.1, frames ≈ 11.5, so h = 100
  // needs about 8.7 per frame. A negative discriminant reaches GuardedSqrt and counts as 0.
  const double frames = (GuardedSqrt(8 * g * dy + c * c) - c) / (2 * g);
  if (frames == 0) return 0;
  return std::fabs(h / frames);
}

void ShuffleDeck(int n, C_chara* owner, int* deck) {
  if (n < 0 || n > kDeckMax) return;
  int spare[kDeckMax];
  // With no owner the pool is a local array; with an owner, the owner's deck[] is overwritten.
  int* pool = owner != nullptr ? owner->deck : spare;
  for (int i = 0; i < n; ++i) pool[i] = deck[i] = i;
  for (int i = 0; i < n; ++i) {
    const int j = n - 1 - i;  // last index still in the pool
    // Taking index k out of the pool and closing the gap keeps each value 0..n-1 in the pool only
    // once, so deck ends up a permutation as long as RandomUpTo(j) stays within 0..j.
    const int k = j > 0 ? RandomUpTo(j) : 0;
    deck[i] = pool[k];
    for (int m = k; m < j; ++m) pool[m] = pool[m + 1];
  }
}

int DrawFromDeck(int* deck, C_chara* owner, int n) {
  // Beyond 99 the shift below would run past the end of any deck.
  if (n < 1 || n > kDeckMax) return 0;
  // The end marker -1, and any value left over from a deck of another size, fail this test and
  // trigger a reshuffle.
  auto valid = [n](int v) { return v >= 0 && v < n; };
  if (!valid(deck[0])) ShuffleDeck(n, owner, deck);
  const int drawn = valid(deck[0]) ? deck[0] : 0;
  // Example with n 3 and [2,0,1]: the first call draws 2 and leaves [0,1,-1], the next draws 0 and
  // leaves [1,-1,-1], then 1 leaves all -1, so the fourth call reshuffles. With n 1 nothing shifts
  // and every draw gives 0.
  if (n >= 2) {
    for (int i = 0; i < n - 1; ++i) deck[i] = deck[i + 1];
    if (valid(deck[n - 1])) deck[n - 1] = -1;
  }
  return drawn;
}

int C_chara::WalkTo(double targetX, double targetZ, double speed) {
  const double d = GuardedSqrt((targetZ - z) * (targetZ - z) + (targetX - x) * (targetX - x));
  // A walk that never arrives (an obstacle, a heading that misses) snaps after 301 steps.
  if (d <= speed || walkSteps > 300) {
    x = targetX;
    z = targetZ;
    return 1;
  }
  // Steps along the stored heading rather than toward the target, so the heading must already
  // point there; walkSteps is only counted up here.
  x += speed * std::cos(heading);
  z += speed * std::sin(heading);
  ++walkSteps;
  return 0;
}

void C_chara::StepShake() {
  if (shakesLeft <= 0) return;
  // The sign flips every 2 frames; a shake lasts 4.
  const int before = shakePhase++;
  if (before == 1) shakeOffset = -shakeOffset;
  if (shakePhase > 3) {
    // Each cycle of four calls uses up one shake and leaves the offset's sign as it was at the
    // start.
    --shakesLeft;
    shakeOffset = -shakeOffset;
    shakePhase = 0;
  }
}

std::string C_chara::ToFullWidthDigits(int value) {
  static const char* const kDigits[10] = {"０", "１", "２", "３", "４",
                                          "５", "６", "７", "８", "９"};
  digitText.clear();
  digitTextLength = 0;
  if (value < 0) value = 0;
  for (int i = 0; i < 100; ++i) {
    // Digits are prepended lowest first, so 305 gives ３０５ with digitTextLength 2, one less than
    // the digit count; a negative value prints as ０.
    digitText.insert(0, kDigits[value % 10]);
    if (value < 10) break;
    value /= 10;
    ++digitTextLength;
  }
  return digitText;
}

void C_obj::CullOffscreen(double marginX, double marginY) {
  const double screenY = ::ScreenY(y, z);
  // The margins widen the camera window on each side before the test; lifeState is only set here,
  // never cleared.
  if (x - marginX > g_cameraX + kFrameWidth || x + marginX < g_cameraX || screenY - marginY > kFrameHeight ||
      screenY + marginY < 0)
    lifeState = 2;
}
