// Set-up, the frame and the Windows services: the operations that pick the
// back end (window or headless) and hand over to it.
#include <cstdio>

#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace platform_detail {
bool g_headless = false;
bool g_initialised = false;
WindowSetup g_setup;
}  // namespace platform_detail

using namespace platform_detail;

int ChangeWindowMode(int windowed) {
  g_setup.windowed = windowed;
  return 0;
}

int SetScreenMode(int width, int height, int bitsPerPixel, int refreshHz) {
  g_setup.width = width;
  g_setup.height = height;
  g_setup.bits = bitsPerPixel;
  g_setup.hz = refreshHz;
  return 0;
}

int SetWindowIcon(int resourceId) {
  g_setup.icon = resourceId;
  return 0;
}

int SetWindowTitle(const char* title) {
  g_setup.title = title ? title : "";
  return 0;
}

const WindowSetup& RecordedWindowSetup() { return g_setup; }

int InitLibrary() {
  if (g_initialised) return 0;
  ResetDrawState();
  if (!g_headless) {
    if (WindowInit() != 0) return -1;
    SeedRandomFromTime();
  }
  // No audio device is not an error: the game runs silent.
  if (!g_headless) OpenAudioDevice();
  g_initialised = true;
  ClearScreen(nullptr);
  return 0;
}

int SelectDrawTarget(int target) {
  // The back buffer is the only target the game draws to.
  return target == -2 ? 0 : -1;
}

int ShutdownLibrary() {
  if (!g_initialised) {
    // Loaded data may exist without InitLibrary (tools load and draw headless).
    ReleaseAllImages();
    ReleaseAllSounds();
    ReleaseAllReadFiles();
    return 0;
  }
  CloseAudioDevice();
  ReleaseAllSounds();
  ReleaseAllImages();
  ReleaseAllReadFiles();
  ClearDebugText();
  if (!g_headless) WindowShutdown();
  g_initialised = false;
  return 0;
}

int PumpMessages() {
  if (g_headless) return HeadlessWindowClosed() ? 1 : 0;
  if (!g_initialised) return 1;
  return WindowPumpMessages();
}

int PresentFrame() {
  if (g_headless) {
    HeadlessNotePresent();
    HeadlessAdvanceClock(16);
    return 0;
  }
  if (!g_initialised) return -1;
  WindowPresent();
  return 0;
}

int GetMilliseconds() {
  if (g_headless) return HeadlessClock();
  return WindowMilliseconds();
}

void Sleep(int milliseconds) {
  if (milliseconds <= 0) return;
  if (g_headless) {
    HeadlessAdvanceClock(milliseconds);
    return;
  }
  WindowSleep(milliseconds);
}

int IsDBCSLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC) ? 1 : 0;
}
