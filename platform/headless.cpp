// The headless back end: virtual clock, scripted input, frame capture and the
// logs of draw and sound calls.
#include "platform/headless.h"

#include <algorithm>
#include <cstring>

#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace platform_detail {
namespace {
int s_clockMs = 0;
unsigned char s_keys[256] = {};
int s_padMask = 0;
bool s_failClear = false;
bool s_closed = false;
bool s_recordDraws = false;
int s_presentCount = 0;
std::vector<uint32_t> s_presented(kFrameWidth * kFrameHeight, 0xFF000000u);
std::vector<RecordedCall> s_drawLog;
std::vector<RecordedCall> s_soundLog;

// The numbers other than the handle go, in argument order, to a, b, c, d,
// then e, f, g, h.
RecordedCall MakeCall(const char* op, int handle, std::initializer_list<double> numbers) {
  RecordedCall call;
  call.op = op;
  call.handle = handle;
  double* reals[] = {&call.a, &call.b, &call.c, &call.d};
  int* ints[] = {&call.e, &call.f, &call.g, &call.h};
  size_t i = 0;
  for (double v : numbers) {
    if (i < 4)
      *reals[i] = v;
    else if (i < 8)
      *ints[i - 4] = static_cast<int>(v);
    ++i;
  }
  return call;
}
}  // namespace

void RecordDraw(const char* op, int handle, std::initializer_list<double> numbers) {
  if (g_headless && s_recordDraws) s_drawLog.push_back(MakeCall(op, handle, numbers));
}

void RecordSound(const char* op, int handle, std::initializer_list<double> numbers) {
  if (g_headless) s_soundLog.push_back(MakeCall(op, handle, numbers));
}

void ResetHeadlessState() {
  s_clockMs = 0;
  std::memset(s_keys, 0, sizeof s_keys);
  s_padMask = 0;
  s_failClear = false;
  s_closed = false;
  s_recordDraws = false;
  s_presentCount = 0;
  std::fill(s_presented.begin(), s_presented.end(), 0xFF000000u);
  s_drawLog.clear();
  s_soundLog.clear();
}

int HeadlessKeyState(int code) { return code >= 0 && code < 256 ? s_keys[code] : 0; }
int HeadlessPadMask() { return s_padMask; }
bool HeadlessClearShouldFail() { return s_failClear; }
bool HeadlessWindowClosed() { return s_closed; }
void HeadlessAdvanceClock(int ms) { s_clockMs += ms; }
int HeadlessClock() { return s_clockMs; }

void HeadlessNotePresent() {
  ++s_presentCount;
  if (!g_drawPixels) return;
  // memcpy, not std::copy: the address sanitizer runs a copy that may overlap
  // (memmove) byte by byte, and that took half of every headless frame.
  std::memcpy(s_presented.data(), FramePixels(), sizeof(uint32_t) * kFrameWidth * kFrameHeight);
}

}  // namespace platform_detail

using namespace platform_detail;

void HeadlessEnable(bool on) {
  g_headless = on;
  g_drawPixels = true;
  if (on) {
    // Each test starts from the same place, whatever the one before it left.
    ResetHeadlessState();
    ResetDrawState();
    ClearDebugText();
    SeedRandom(1);
  }
}

bool HeadlessActive() { return g_headless; }

void HeadlessDrawPixels(bool on) { g_drawPixels = on || !g_headless; }

bool HeadlessDrawsPixels() { return g_drawPixels; }

void HeadlessSetMilliseconds(int ms) { s_clockMs = ms; }

void HeadlessSetKey(int keyCode, bool held) {
  if (keyCode >= 0 && keyCode < 256) s_keys[keyCode] = held ? 1 : 0;
}

void HeadlessReleaseAllKeys() { std::memset(s_keys, 0, sizeof s_keys); }

void HeadlessSetPad(int mask) { s_padMask = mask; }

const uint32_t* HeadlessFramePixels() { return FramePixels(); }

const std::vector<uint32_t>& HeadlessPresentedFrame() { return s_presented; }

int HeadlessPresentCount() { return s_presentCount; }

void HeadlessRecordDraws(bool on) { s_recordDraws = on; }

std::vector<RecordedCall>& HeadlessDrawLog() { return s_drawLog; }

std::vector<RecordedCall>& HeadlessSoundLog() { return s_soundLog; }

void HeadlessClearLogs() {
  s_drawLog.clear();
  s_soundLog.clear();
}

const std::string& HeadlessDebugText() { return DebugTextBuffer(); }

void HeadlessFailClearScreen(bool fail) { s_failClear = fail; }

void HeadlessCloseWindow(bool closed) { s_closed = closed; }
