// Keyboard and pad state, from the window or from the headless script.
#include <cstring>

#include "platform/platform.h"
#include "platform/platform_internal.h"

using namespace platform_detail;

int ReadKeyboardState(char keys[256]) {
  if (!keys) return -1;
  std::memset(keys, 0, 256);
  if (g_headless) {
    for (int code = 0; code < 256; ++code) keys[code] = static_cast<char>(HeadlessKeyState(code));
    return 0;
  }
  if (!g_initialised) return -1;
  WindowReadKeyboard(keys);
  return 0;
}

int ReadPadState(int pad) {
  // Only the first game controller is ever read.
  if (pad != 1) return 0;
  if (g_headless) return HeadlessPadMask();
  if (!g_initialised) return 0;
  return WindowReadPad();
}
