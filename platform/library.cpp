// Set-up, the frame and the Windows services: the operations that pick the
// back end (window or headless) and hand over to it.
#include <csignal>
#include <cstdio>

#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "platform/platform_test_support.h"
#include "platform/workers.h"

namespace platform_detail {
bool g_headless = false;
bool g_drawPixels = true;
bool g_initialised = false;
WindowSetup g_setup;

namespace {
volatile sig_atomic_t s_stopSignal = 0;
struct sigaction s_oldInt, s_oldTerm;
bool s_signalsInstalled = false;
ShutdownRecord s_lastShutdown;
int s_fileWritesAtShutdown = 0;

void OnStopSignal(int) { s_stopSignal = 1; }
}  // namespace

// SIGINT (Ctrl+C in a terminal) and SIGTERM end the game as a closed window
// does: at the next PumpMessages, with the normal shutdown.
void InstallStopSignals() {
  s_stopSignal = 0;
  if (s_signalsInstalled) return;
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &s_oldInt);
  sigaction(SIGTERM, &action, &s_oldTerm);
  s_signalsInstalled = true;
}

void RestoreStopSignals() {
  if (!s_signalsInstalled) return;
  sigaction(SIGINT, &s_oldInt, nullptr);
  sigaction(SIGTERM, &s_oldTerm, nullptr);
  s_signalsInstalled = false;
}

bool QuitRequested() {
  if (s_stopSignal) return true;
  if (g_headless) return HeadlessWindowClosed();
  return g_initialised && WindowQuitPending();
}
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
  InstallStopSignals();
  g_initialised = true;
  ClearScreen(nullptr);
  return 0;
}

int SelectDrawTarget(int target) {
  // The back buffer is the only target the game draws to.
  return target == -2 ? 0 : -1;
}

ShutdownRecord LastShutdown() {
  ShutdownRecord record = s_lastShutdown;
  record.filesWritten = FileWrites() - s_fileWritesAtShutdown;
  return record;
}

namespace {

// The shutdown's own work, after the workers are stopped.
void ReleaseEverything() {
  if (!g_initialised) {
    // Loaded data may exist without InitLibrary (tools load and draw headless).
    ReleaseAllImages();
    ReleaseAllSounds();
    ReleaseAllReadFiles();
    return;
  }
  // The window goes and the sound stops first, so the game is seen to end at
  // once; releasing every picture and sound comes after.
  CloseAudioDevice();
  if (!g_headless) WindowShutdown();
  ReleaseAllSounds();
  ReleaseAllImages();
  ReleaseAllReadFiles();
  ClearDebugText();
  RestoreStopSignals();
  g_initialised = false;
}

}  // namespace

int ShutdownLibrary() {
  ShutdownRecord record;
  record.shutdowns = s_lastShutdown.shutdowns + 1;
  record.byStopSignal = s_stopSignal != 0;
  s_fileWritesAtShutdown = FileWrites();
  const int finished = DecodesFinished(), givenUp = DecodesGivenUp();
  // Decoding still under way is abandoned, not waited for.
  const StoppedWorkers stopped = StopWorkers();
  ReleaseEverything();
  record.workersJoined = stopped.joined;
  record.workersBusy = stopped.busy;
  record.jobsDropped = stopped.dropped;
  record.decodesFinished = DecodesFinished() - finished;
  record.decodesGivenUp = DecodesGivenUp() - givenUp;
  s_lastShutdown = record;
  return 0;
}

int PumpMessages() {
  if (s_stopSignal) return 1;
  if (g_headless) return HeadlessWindowClosed() ? 1 : 0;
  if (!g_initialised) return 1;
  return WindowPumpMessages();
}

int PresentFrame() {
  ImagesFramePresented();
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
