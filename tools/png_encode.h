#pragma once

#include <cstdint>
#include <vector>

#include "tools/canvas.h"

// An 8-bit RGBA PNG of the canvas. Fast zlib level and no time chunk, so the
// same canvas always gives the same bytes. thorough: zlib's default level and
// adaptive filters, as a painting program saves (slower, smaller on detail),
// with the data stream restarting every few rows, listed in the row-start
// chunk the game reads (platform/png_io.h).
std::vector<uint8_t> EncodePng(const Canvas& canvas, bool thorough = false);
