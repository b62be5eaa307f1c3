// Test-only reach into the window back end.
#pragma once
#include <cstdint>
#include <vector>

// The picture the window shows now, sampled back to 512 x 384 0xAARRGGBB
// pixels (read from the renderer). False in headless mode or without a window.
bool ReadBackWindowFrame(std::vector<uint32_t>& out);
