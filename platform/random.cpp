// RandomUpTo: our own generator (xoshiro256**) and our own mapping, exactly one
// draw per call, so a seed gives the same game on every machine.
#include <ctime>
#include <cstdint>
#include <deque>

#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace {
uint64_t s_state[4];
std::deque<int> s_forced;

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

inline uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t NextDraw() {
  uint64_t result = Rotl(s_state[1] * 5, 7) * 9;
  uint64_t t = s_state[1] << 17;
  s_state[2] ^= s_state[0];
  s_state[3] ^= s_state[1];
  s_state[1] ^= s_state[2];
  s_state[0] ^= s_state[3];
  s_state[2] ^= t;
  s_state[3] = Rotl(s_state[3], 45);
  return result;
}

void SeedWith(uint64_t seed) {
  for (uint64_t& word : s_state) word = SplitMix(seed);
  s_forced.clear();
}

struct DefaultSeed {
  DefaultSeed() { SeedWith(1); }
} s_defaultSeed;
}  // namespace

void SeedRandom(uint32_t seed) { SeedWith(seed); }

void ForceRandomResults(const std::vector<int>& results) {
  s_forced.assign(results.begin(), results.end());
}

namespace platform_detail {
void SeedRandomFromTime() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  SeedWith(static_cast<uint64_t>(now.tv_sec) * 1000000000ull + static_cast<uint64_t>(now.tv_nsec));
}
}  // namespace platform_detail

RandomDraws SaveRandomDraws() {
  RandomDraws saved;
  for (int i = 0; i < 4; ++i) saved.state[i] = s_state[i];
  return saved;
}

void RestoreRandomDraws(const RandomDraws& saved) {
  for (int i = 0; i < 4; ++i) s_state[i] = saved.state[i];
}

int RandomUpTo(int n) {
  uint64_t draw = NextDraw();
  int forced = -1;
  bool haveForced = !s_forced.empty();
  if (haveForced) {
    forced = s_forced.front();
    s_forced.pop_front();
  }
  if (n <= 0) return 0;
  if (haveForced) return forced < 0 ? 0 : (forced > n ? n : forced);
  // The high 64 bits of draw * (n + 1): uniform to within 2^-40 for n up to 10^7.
  return static_cast<int>((static_cast<unsigned __int128>(draw) * (static_cast<uint64_t>(n) + 1)) >> 64);
}
