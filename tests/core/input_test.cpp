// Hold counters of the keyboard and the pad, folded through the button maps.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/input.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

constexpr int kKeyZ = 44;     // Action's default key
constexpr int kKeyLeft = 203; // Left's default key
constexpr int kPadButton3 = 1 << 7;  // Action's default pad counter is 7

class InputHold : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessEnable(true);
    InitLibrary();
    ClearDebugText();
    std::memset(g_keyHold, 0, sizeof g_keyHold);
    std::memset(g_padHold, 0, sizeof g_padHold);
    ResetInputMap();
  }
  void TearDown() override {
    std::memset(g_keyHold, 0, sizeof g_keyHold);
    std::memset(g_padHold, 0, sizeof g_padHold);
    ResetInputMap();
    ShutdownLibrary();
  }

  static void Frame() {
    UpdateKeyHold();
    UpdatePadHold();
  }
  static int Action() { return CheckPad(g_buttonPadMap[GameButton::Action], g_padHold); }
};

TEST_F(InputHold, DefaultMapsMatchTheGameButtons) {
  const int pad[8] = {1, 2, 3, 0, 7, 6, 4, 8};
  const int key[8] = {203, 205, 200, 208, 44, 45, 46, 30};
  for (int b = 0; b < kGameButtonCount; ++b) {
    EXPECT_EQ(g_buttonPadMap[b], pad[b]) << "button " << b;
    EXPECT_EQ(g_buttonKeyMap[b], key[b]) << "button " << b;
  }
  // The two single resets touch only their own map.
  g_buttonPadMap[0] = 9;
  g_buttonKeyMap[0] = 9;
  ResetKeyMap();
  EXPECT_EQ(g_buttonPadMap[0], 9);
  EXPECT_EQ(g_buttonKeyMap[0], 203);
  ResetPadMap();
  EXPECT_EQ(g_buttonPadMap[0], 1);
}

TEST_F(InputHold, KeyCountsFramesHeldAndDropsToZeroOnRelease) {
  HeadlessSetKey(kKeyZ, true);
  for (int frame = 1; frame <= 10; ++frame) {
    Frame();
    EXPECT_EQ(g_keyHold[kKeyZ], frame);
    EXPECT_EQ(Action(), frame);
  }
  HeadlessSetKey(kKeyZ, false);
  Frame();
  EXPECT_EQ(g_keyHold[kKeyZ], 0);
  EXPECT_EQ(Action(), 0);
}

TEST_F(InputHold, KeyboardAndPadTogetherReportTheLongerHold) {
  // Frames: Z alone for 10, then Z and pad button 3, then the pad alone, then
  // the pad released while Z is pressed again.
  struct Step {
    bool key, pad;
    int action;
  };
  const Step steps[] = {
      {true, false, 1},  {true, false, 2},  {true, false, 3},  {true, false, 4},
      {true, false, 5},  {true, false, 6},  {true, false, 7},  {true, false, 8},
      {true, false, 9},  {true, false, 10},
      {true, true, 11},   // the pad joins: its counter keeps rising from the key's count
      {true, true, 12},
      {false, true, 13},  // the key goes up: the pad keeps its own count
      {false, false, 0},
      {true, true, 1},
      {true, true, 2},
      {true, false, 3},   // the pad goes up: never below the key's count
  };
  int frame = 0;
  for (const Step& s : steps) {
    HeadlessSetKey(kKeyZ, s.key);
    HeadlessSetPad(s.pad ? kPadButton3 : 0);
    Frame();
    EXPECT_EQ(Action(), s.action) << "frame " << frame;
    ++frame;
  }
}

TEST_F(InputHold, PadBitsDriveTheirOwnCounters) {
  HeadlessSetPad(1 << 1 | 1 << 15);  // stick left and pad button 11
  Frame();
  Frame();
  EXPECT_EQ(g_padHold[1], 2);
  EXPECT_EQ(g_padHold[15], 2);
  EXPECT_EQ(g_padHold[0], 0);
  // Bits above 15 have no counter and disturb nothing.
  HeadlessSetPad(1 << 16 | 1 << 31);
  Frame();
  for (int i = 0; i < kPadHoldCount; ++i) EXPECT_EQ(g_padHold[i], 0) << i;
}

TEST_F(InputHold, OneKeyOnTwoButtonsDrivesBoth) {
  g_buttonKeyMap[GameButton::Jump] = kKeyLeft;
  HeadlessSetKey(kKeyLeft, true);
  Frame();
  EXPECT_EQ(g_padHold[g_buttonPadMap[GameButton::Left]], 1);
  EXPECT_EQ(g_padHold[g_buttonPadMap[GameButton::Jump]], 1);
}

TEST_F(InputHold, DamagedMapEntriesWriteNothingOutsideTheCounters) {
  // Pad entries from a damaged options file or a pad bit above 15; key codes
  // outside the keyboard. Run under AddressSanitizer, a stray write fails here.
  const int badPad[] = {16, 31, -1, 1000000, -1000000};
  const int badKey[] = {256, -1, 100000};
  for (int pad : badPad) {
    SCOPED_TRACE(pad);
    std::memset(g_padHold, 0, sizeof g_padHold);
    ResetInputMap();
    g_buttonPadMap[GameButton::Action] = pad;
    int keyMapBefore[8];
    std::memcpy(keyMapBefore, g_buttonKeyMap, sizeof keyMapBefore);
    HeadlessSetKey(kKeyZ, true);
    Frame();
    Frame();
    for (int i = 0; i < kPadHoldCount; ++i) EXPECT_EQ(g_padHold[i], 0) << i;
    EXPECT_EQ(std::memcmp(keyMapBefore, g_buttonKeyMap, sizeof keyMapBefore), 0);
    EXPECT_EQ(Action(), -1);  // reads as neither pressed nor held
    HeadlessSetKey(kKeyZ, false);
  }
  ResetInputMap();
  for (int key : badKey) {
    SCOPED_TRACE(key);
    g_buttonKeyMap[GameButton::Action] = key;
    HeadlessSetPad(0);
    Frame();
    EXPECT_EQ(Action(), 0);  // a key that cannot be down
  }
}

TEST_F(InputHold, CheckPadRejectsIndicesOutsideTheCounters) {
  g_padHold[0] = 4;
  g_padHold[15] = 7;
  EXPECT_EQ(CheckPad(0, g_padHold), 4);
  EXPECT_EQ(CheckPad(15, g_padHold), 7);
  EXPECT_EQ(HeadlessDebugText(), "");
  for (int bad : {16, -1}) {
    ClearDebugText();
    EXPECT_EQ(CheckPad(bad, g_padHold), -1);
    EXPECT_EQ(HeadlessDebugText(), "CheckPad error\n");
  }
}

}  // namespace
