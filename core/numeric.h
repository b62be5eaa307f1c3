// Number helpers every part of the game shares.
#pragma once
#include <climits>
#include <cmath>
#include <cstdint>

// Truncates toward zero, as a cast does, but gives INT_MIN for
// NaN, infinities and values outside the int range instead of undefined behaviour.
inline int TruncToInt(double v) {
  if (!std::isfinite(v) || v <= static_cast<double>(INT_MIN) - 1.0 ||
      v >= static_cast<double>(INT_MAX) + 1.0)
    return INT_MIN;
  return static_cast<int>(v);
}

// Additions that the game clamps afterwards (money, experience, HP) are made in
// 64 bits first.
inline int AddClamped(int value, long long delta, int lo, int hi) {
  long long r = static_cast<long long>(value) + delta;
  if (r < lo) r = lo;
  if (r > hi) r = hi;
  return static_cast<int>(r);
}

// value brought into 0..count-1 by whole turns of count, so a cursor stepped
// past either end comes round to the other (count above 0).
inline int WrapIndex(int value, int count) { return (value % count + count) % count; }
