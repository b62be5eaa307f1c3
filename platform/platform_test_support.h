// Test-only reach into the window back end.
#pragma once
#include <cstdint>
#include <vector>

// The picture the window shows now, sampled back to 512 x 384 0xAARRGGBB
// pixels (read from the renderer). False in headless mode or without a window.
bool ReadBackWindowFrame(std::vector<uint32_t>& out);
// Sets the window's inner size and waits (up to half a second) until the
// renderer draws at that size. False in headless mode, without a window, or
// when the display will not give the size.
bool ResizeWindowForTest(int width, int height);
