// Screen coordinates handed to the platform as floats. An object that was never
// placed sits at the most negative double, which no float can hold: such
// values are pinned far outside the screen instead (same picture, no undefined
// conversion).
#pragma once
#include <cmath>

#include "core/game_state.h"

// Where a world point shows on the screen: x less the camera's x; y less the
// depth, less the camera's y, plus the camera's depth.
inline double ScreenX(double x) { return x - g_cameraX; }
inline double ScreenY(double y, double z) { return y - z - g_cameraY + g_cameraZ; }

inline float ScreenFloat(double v) {
  constexpr double kFar = 1.0e9;
  if (std::isnan(v)) return static_cast<float>(-kFar);
  if (v > kFar) return static_cast<float>(kFar);
  if (v < -kFar) return static_cast<float>(-kFar);
  return static_cast<float>(v);
}
