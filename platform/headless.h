// The headless back end: no window, no audio device, a virtual clock and
// scripted input, so tests and tools can drive the game in-process and read
// back exactly the pixels a player would see.
//
// Call HeadlessEnable before InitLibrary. The game binary never calls it and
// gets the window back end.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

void HeadlessEnable(bool on);
bool HeadlessActive();

// Virtual clock: PresentFrame adds 16 ms, Sleep adds its argument.
void HeadlessSetMilliseconds(int ms);

// Scripted input: the state ReadKeyboardState and ReadPadState report until changed.
void HeadlessSetKey(int keyCode, bool held);
void HeadlessReleaseAllKeys();
void HeadlessSetPad(int mask);

// Frame capture. The frame is kFrameWidth x kFrameHeight (platform/platform.h),
// 0xAARRGGBB per pixel, row-major.
const uint32_t* HeadlessFramePixels();       // the frame being drawn
const std::vector<uint32_t>& HeadlessPresentedFrame();  // the last presented one
int HeadlessPresentCount();
bool WriteFramePng(const std::string& utf8Path, const uint32_t* pixels);

// The frame's pixels, on by default. A run that looks at no frame (a long
// scripted play that checks the game's state) may turn them off: every draw
// call is still made, recorded and checked, and the cells it draws are
// decoded as before, but no pixel of the frame is written and a present
// keeps the last presented frame. HeadlessEnable turns them back on.
void HeadlessDrawPixels(bool on);
bool HeadlessDrawsPixels();

// Recorded calls, for tests that check what was drawn or played.
// The numbers of a call other than its handle fill a, b, c, d, then e, f, g, h
// in argument order; e.g. DrawTrianglePrimitive(x1, y1, x2, y2, x3, y3, colour,
// filled) gives a..d = x1..y2, e = x3, f = y3, g = colour, h = filled, and
// StartSoundPlayback(handle, mode, restart) gives a = mode, b = restart.
// Every call is recorded, valid handle or not.
struct RecordedCall {
  std::string op;        // "DrawImageRotatedScaled", "StartSoundPlayback", ...
  int handle = 0;
  double a = 0, b = 0, c = 0, d = 0;  // the call's numbers in argument order
  int e = 0, f = 0, g = 0;
  int h = 0;
};
void HeadlessRecordDraws(bool on);           // off by default
std::vector<RecordedCall>& HeadlessDrawLog();
std::vector<RecordedCall>& HeadlessSoundLog();  // always recorded
void HeadlessClearLogs();

// The debug-text buffer as printed (code page 932 bytes).
const std::string& HeadlessDebugText();

// Random numbers: a fixed seed, and results forced in order (each still one draw).
void SeedRandom(uint32_t seed);
void ForceRandomResults(const std::vector<int>& results);

// Window state the game recorded before InitLibrary (for start-up tests).
struct WindowSetup {
  int windowed = 0, width = 0, height = 0, bits = 0, hz = 0, icon = 0;
  std::string title;  // code page 932
};
const WindowSetup& RecordedWindowSetup();

// Makes the next WriteDataFile stop after afterBytes bytes of its temporary
// file, as a full disk would (-1: no failure).
void HeadlessFailNextDataWrite(int afterBytes);

// Makes the next ClearScreen or PumpMessages report failure / a closed window.
void HeadlessFailClearScreen(bool fail);
void HeadlessCloseWindow(bool closed);
