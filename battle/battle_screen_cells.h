// Bounded cell lookups of the picture sheets the battle screen draws from.
#pragma once
#include <cstddef>

#include "core/assets.h"

template <std::size_t N>
int SheetCell(const int (&sheet)[N], long long cell) {
  if (cell < 0 || cell >= static_cast<long long>(N)) return g_blankImage;
  return sheet[cell];
}

// A centred picture at a screen point, scale 1, no turn, transparent.
void DrawBattlePicture(double x, double y, int handle, double scale = 1.0, double angle = 0.0);
