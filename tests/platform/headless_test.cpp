// The headless back end as the game's frame loop sees it, the key table and
// the random numbers.
#include <map>

#include "platform/keymap.h"
#include "platform_fixture.h"

namespace {

using Headless = HeadlessPlatform;

// Every PresentFrame moves the virtual clock 16 ms, so the frame loop's pacing finds 16 ms already
// gone and never sleeps. Its 600 frames end at 9600 ms. The last frame's one-pixel rectangle sits
// at 599 % 512 = 87 on row 0. Sleep(4) adds exactly 4 ms. Once the window is closed, PumpMessages
// returns nonzero.
TEST_F(Headless, SixHundredFramesTakeNineThousandSixHundredVirtualMilliseconds) {
  int previous = GetMilliseconds();
  EXPECT_EQ(previous, 0);
  for (int frame = 0; frame < 600; ++frame) {
    ASSERT_EQ(PumpMessages(), 0);
    ASSERT_EQ(ClearScreen(nullptr), 0);
    DrawRectangle(frame % 512, 0, frame % 512 + 1, 1, PackColor(255, 255, 255), 1);
    PresentFrame();
    int elapsed = GetMilliseconds() - previous;
    if (16 - elapsed > 0) Sleep(16 - elapsed);
    previous = GetMilliseconds();
  }
  EXPECT_EQ(GetMilliseconds(), 9600);
  EXPECT_EQ(HeadlessPresentCount(), 600);
  EXPECT_EQ(HeadlessPresentedFrame()[599 % 512], 0xFFFFFFFFu);
  Sleep(4);
  EXPECT_EQ(GetMilliseconds(), 9604);
  HeadlessCloseWindow(true);
  EXPECT_NE(PumpMessages(), 0);
}

// Key state is indexed by DirectInput code: 44 and 203 are Z and the left arrow in the key table
// below. The scripted pad mask is returned for pad 1 only, pad 2 reads 0, and
// HeadlessReleaseAllKeys clears the keys.
TEST_F(Headless, ScriptedKeysAndPadAreWhatTheGameReads) {
  HeadlessSetKey(44, true);
  HeadlessSetKey(203, true);
  HeadlessSetPad(0x81);
  char keys[256];
  ReadKeyboardState(keys);
  for (int code = 0; code < 256; ++code)
    EXPECT_EQ(keys[code], code == 44 || code == 203 ? 1 : 0) << code;
  EXPECT_EQ(ReadPadState(1), 0x81);
  EXPECT_EQ(ReadPadState(2), 0);
  HeadlessReleaseAllKeys();
  ReadKeyboardState(keys);
  EXPECT_EQ(keys[44], 0);
}

// Debug text is formatted like printf and appended with no separator of its own, until
// ClearDebugText empties it.
TEST_F(Headless, DebugTextIsKeptUntilCleared) {
  PrintDebugText("read error\n");
  PrintDebugText("%s %d", "CheckPad", 5);
  EXPECT_EQ(HeadlessDebugText(), "read error\nCheckPad 5");
  ClearDebugText();
  EXPECT_EQ(HeadlessDebugText(), "");
}

// The window calls are only recorded, and RecordedWindowSetup gives back each value as it was
// passed.
TEST_F(Headless, WindowSetUpIsRecorded) {
  ChangeWindowMode(1);
  SetScreenMode(512, 384, 16, 60);
  SetWindowIcon(101);
  SetWindowTitle("すたこらステラＲＰＧ");
  const WindowSetup& s = RecordedWindowSetup();
  EXPECT_EQ(s.windowed, 1);
  EXPECT_EQ(s.width, 512);
  EXPECT_EQ(s.height, 384);
  EXPECT_EQ(s.bits, 16);
  EXPECT_EQ(s.hz, 60);
  EXPECT_EQ(s.icon, 101);
  EXPECT_EQ(s.title, "すたこらステラＲＰＧ");
}

// Draws are logged only after HeadlessRecordDraws(true), so the first rectangle leaves no entry. A
// logged call keeps its coordinates in a to d as doubles and its remaining ints in e to h, and an
// image draw keeps its handle.
TEST_F(Headless, DrawCallsAreLoggedOnRequest) {
  DrawRectangle(1, 2, 3, 4, 5, 1);
  EXPECT_TRUE(HeadlessDrawLog().empty());
  HeadlessRecordDraws(true);
  DrawTrianglePrimitive(1, 2, 3, 4, 5, 6, 7, 1);
  DrawImageRotatedScaled(1.5f, 2.5f, 2.0, 0.25, -1, 1, 0);
  ASSERT_EQ(HeadlessDrawLog().size(), 2u);
  const RecordedCall& t = HeadlessDrawLog()[0];
  EXPECT_EQ(t.op, "DrawTrianglePrimitive");
  EXPECT_EQ(std::vector<double>({t.a, t.b, t.c, t.d}), std::vector<double>({1, 2, 3, 4}));
  EXPECT_EQ(std::vector<int>({t.e, t.f, t.g, t.h}), std::vector<int>({5, 6, 7, 1}));
  const RecordedCall& r = HeadlessDrawLog()[1];
  EXPECT_EQ(r.handle, -1);
  EXPECT_EQ(std::vector<double>({r.a, r.b, r.c, r.d}), std::vector<double>({1.5, 2.5, 2.0, 0.25}));
}

// With pixels off, every call still returns 0 and is logged, and the log holds six entries. The
// two presents put the clock at 32 ms. The frame buffer stays as the blue rectangle left it,
// packed as 0xFF0000FF.
TEST_F(Headless, WithoutPixelsEveryDrawIsMadeAndRecordedButTheFrameStaysAsItWas) {
  WriteRgba("red.png", 4, 4, std::vector<uint32_t>(16, 0xFFFF0000u));
  const int red = LoadImageFile("./red.png", 0);
  ASSERT_GT(red, 0);
  DrawRectangle(0, 0, 8, 8, PackColor(0, 0, 255), 1);
  PresentFrame();
  const std::vector<uint32_t> shown = HeadlessPresentedFrame();

  HeadlessDrawPixels(false);
  HeadlessRecordDraws(true);
  EXPECT_EQ(ClearScreen(nullptr), 0);
  EXPECT_EQ(DrawImageAt(0, 0, red, 1), 0);
  EXPECT_EQ(DrawImageRotatedScaled(20, 20, 2.0, 0.5, red, 1, 0), 0);
  EXPECT_EQ(DrawRectangle(0, 0, 512, 384, PackColor(0, 255, 0), 1), 0);
  EXPECT_EQ(DrawLineSegment(0, 0, 511, 383, PackColor(0, 255, 0), 1), 0);
  EXPECT_EQ(DrawTrianglePrimitive(0, 0, 100, 0, 0, 100, PackColor(0, 255, 0), 1), 0);
  PresentFrame();
  EXPECT_EQ(HeadlessDrawLog().size(), 6u);
  EXPECT_EQ(HeadlessPresentCount(), 2);
  EXPECT_EQ(GetMilliseconds(), 32);
  EXPECT_EQ(Pixel(0, 0), 0xFF0000FFu);  // the frame as the last draw with pixels left it
  EXPECT_TRUE(HeadlessPresentedFrame() == shown);

  // The cell drawn without pixels was decoded: it draws at once with them.
  // HeadlessEnable turns them back on for the next run.
  HeadlessDrawPixels(true);
  DrawImageAt(0, 0, red, 1);
  EXPECT_EQ(Pixel(0, 0), 0xFFFF0000u);
  HeadlessDrawPixels(false);
  HeadlessEnable(true);
  EXPECT_TRUE(HeadlessDrawsPixels());
}

// TranslateScancode goes mainly by the scancode. The key code matters only where the layout
// differs: scancode 46 gives 13 for '=' but 144 for '^'. Scancodes outside the table, such as 0
// and 300, give 0.
TEST(KeyTable, PhysicalKeysGiveDirectInputCodes) {
  // SDL scancodes are USB usage numbers; key codes are the layout's symbols.
  struct Case {
    int scancode, keycode, dik;
  } cases[] = {
      {80, 0, 203},  {79, 0, 205},  {82, 0, 200},  {81, 0, 208},   // arrows
      {29, 'z', 44}, {27, 'x', 45}, {6, 'c', 46},  {4, 'a', 30},   // Z X C A
      {23, 't', 20}, {30, '1', 2},  {39, '0', 11}, {20, 'q', 16},  // T 1 0 Q
      {19, 'p', 25}, {15, 'l', 38}, {16, 'm', 50}, {44, ' ', 57},  // P L M Space
      {47, '[', 26}, {48, ']', 27}, {51, ';', 39}, {52, '\'', 40}, // brackets ; '
      {53, '`', 41}, {49, '\\', 43}, {54, ',', 51}, {56, '/', 53},
      {45, '-', 12}, {46, '=', 13}, {41, 27, 1},  {43, 9, 15},  {42, 8, 14},
      {40, 13, 28},  {224, 0, 29},  {225, 0, 42}, {229, 0, 54},
      {58, 0, 59},   {67, 0, 68},   {68, 0, 87},  {69, 0, 88},     // F1 F10 F11 F12
      {74, 0, 199},  {75, 0, 201},  {77, 0, 207}, {78, 0, 209}, {73, 0, 210}, {76, 0, 211},
      {95, 0, 71},   {99, 0, 83},                                  // keypad 7 and .
      {137, 0, 125},                                               // yen
      {46, '^', 144}, {47, '@', 145}, {52, ':', 146},              // Japanese layout
      {0, 0, 0},     {300, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform_detail::TranslateScancode(c.scancode, c.keycode), c.dik) << c.scancode;
}

// The d-pad fills bits 0 to 3. The stick sets a direction bit only beyond 16384 either way, so
// exactly ±16384 sets none. The listed buttons fill bits 4 to 16, and a trigger counts from 16385.
TEST(PadTable, ControllerReadingsGiveTheGamesPadBits) {
  // Indices of the controller's buttons and axes (SDL's game controller order).
  enum { A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
         DpadUp, DpadDown, DpadLeft, DpadRight, ButtonCount = 21 };
  enum { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, AxisCount };
  struct Case {
    const char* what;
    std::vector<int> buttons;
    std::vector<std::pair<int, short>> axes;
    int mask;
  } cases[] = {
      {"nothing", {}, {}, 0},
      {"d-pad", {DpadDown, DpadLeft, DpadRight, DpadUp}, {}, 0xF},
      {"stick past half", {}, {{LeftX, -20000}, {LeftY, 20000}}, 1 | 2},
      {"stick under half", {}, {{LeftX, 16384}, {LeftY, -16384}}, 0},
      {"Start is button 0", {Start}, {}, 1 << 4},
      {"north, east, south", {Y, B, A}, {}, (1 << 5) | (1 << 6) | (1 << 7)},
      {"Back, west", {Back, X}, {}, (1 << 8) | (1 << 9)},
      {"shoulders", {LeftShoulder, RightShoulder}, {}, (1 << 10) | (1 << 11)},
      {"triggers past half", {}, {{TriggerLeft, 30000}, {TriggerRight, 16385}}, (1 << 12) | (1 << 13)},
      {"stick clicks, Guide", {LeftStick, RightStick, Guide}, {}, (1 << 14) | (1 << 15) | (1 << 16)},
  };
  for (const Case& c : cases) {
    bool buttons[ButtonCount] = {};
    short axes[AxisCount] = {};
    for (int b : c.buttons) buttons[b] = true;
    for (auto [a, v] : c.axes) axes[a] = v;
    EXPECT_EQ(platform_detail::PadMaskFromReading(buttons, ButtonCount, axes, AxisCount), c.mask)
        << c.what;
  }
  // A reading shorter than the button list: the buttons it lacks read as released.
  bool onlySouth[1] = {true};
  // A count of 1 reads just button 0 (A, bit 7), and null axes with a count of 0 are accepted.
  EXPECT_EQ(platform_detail::PadMaskFromReading(onlySouth, 1, nullptr, 0), 1 << 7);
}

// The same seed gives the same sequence every time.
TEST(Random, ASeedGivesTheSameNumbersEverywhere) {
  SeedRandom(1);
  std::vector<int> first;
  for (int i = 0; i < 6; ++i) first.push_back(RandomUpTo(9999999));
  // Fixed forever: saved games and recorded tests rely on these.
  EXPECT_EQ(first, (std::vector<int>{7029218, 5204366, 5741057, 3913286, 6971784, 1435720}));
  SeedRandom(1);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(RandomUpTo(9999999), first[i]);
}

// Each call uses up exactly one draw whatever its range, even 0 or a negative one, so the third
// draw after SeedRandom(7) is always a. Forced results skip the generator's value but still use up
// its draw. 50 is clamped to 10 and -2 to 0, and the next call is again a.
TEST(Random, EveryCallIsOneDrawWhateverItsRange) {
  SeedRandom(7);
  RandomUpTo(0);
  RandomUpTo(-3);
  int a = RandomUpTo(1000);
  SeedRandom(7);
  RandomUpTo(50);
  RandomUpTo(9999999);
  EXPECT_EQ(RandomUpTo(1000), a);
  // Forced results are clamped into range and still use up a draw each.
  SeedRandom(7);
  ForceRandomResults({50, -2});
  EXPECT_EQ(RandomUpTo(10), 10);
  EXPECT_EQ(RandomUpTo(10), 0);
  EXPECT_EQ(RandomUpTo(1000), a);
}

// Ranges of 0 or less return 0. RandomUpTo(9) covers 0 to 9 inclusive, and each value appears
// within 500 of the 10000 expected in 100000 draws.
TEST(Random, ResultsCoverZeroToNEvenly) {
  SeedRandom(3);
  EXPECT_EQ(RandomUpTo(0), 0);
  EXPECT_EQ(RandomUpTo(-5), 0);
  std::map<int, int> counts;
  for (int i = 0; i < 100000; ++i) counts[RandomUpTo(9)]++;
  ASSERT_EQ(counts.size(), 10u);
  EXPECT_EQ(counts.begin()->first, 0);
  EXPECT_EQ(counts.rbegin()->first, 9);
  for (auto& [value, n] : counts) EXPECT_NEAR(n, 10000, 500) << value;
  for (int i = 0; i < 1000; ++i) {
    int v = RandomUpTo(9999999);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 9999999);
  }
}

}  // namespace
