#include "core/input.h"

#include "platform/platform.h"

int g_keyHold[kKeyHoldCount];
int g_padHold[kPadHoldCount];
int g_buttonPadMap[kGameButtonCount];
int g_buttonKeyMap[kGameButtonCount];

namespace {

// Left, Right, Up, Down, Action (pad button 3), Jump (2), Pause (0), Select (4).
constexpr int kDefaultPadMap[kGameButtonCount] = {1, 2, 3, 0, 7, 6, 4, 8};
// Cursor keys, then Z, X, C and A.
constexpr int kDefaultKeyMap[kGameButtonCount] = {203, 205, 200, 208, 44, 45, 46, 30};

// The order the keys are folded in (each fold only raises a counter, so the
// result does not depend on it).
constexpr int kFoldOrder[kGameButtonCount] = {
    GameButton::Left,   GameButton::Right, GameButton::Down,  GameButton::Up,
    GameButton::Action, GameButton::Jump,  GameButton::Pause, GameButton::Select};

// Keeps counters far from overflow however long a key stays down.
int Held(int counter) { return counter < 1000000000 ? counter + 1 : counter; }

}  // namespace

void UpdateKeyHold() {
  char keys[kKeyHoldCount] = {};
  ReadKeyboardState(keys);
  for (int i = 0; i < kKeyHoldCount; ++i) g_keyHold[i] = keys[i] != 0 ? Held(g_keyHold[i]) : 0;
}

void UpdatePadHold() {
  const unsigned mask = static_cast<unsigned>(ReadPadState(1));
  for (int i = 0; i < kPadHoldCount; ++i)
    g_padHold[i] = (mask >> i) & 1u ? Held(g_padHold[i]) : 0;

  for (int button : kFoldOrder) {
    const int key = g_buttonKeyMap[button];
    const int keyCount = key >= 0 && key < kKeyHoldCount ? g_keyHold[key] : 0;
    const int pad = g_buttonPadMap[button];
    // A pad index outside the counters (a damaged options file, or a pad bit
    // above 15 picked on the key-assignment screen) has no counter to drive;
    // CheckPad reports such a button as never pressed.
    if (pad < 0 || pad >= kPadHoldCount) continue;
    if (keyCount > g_padHold[pad]) g_padHold[pad] = keyCount;
  }
}

int CheckPad(int index, const int* counters) {
  if (index < 0 || index >= kPadHoldCount) {
    PrintDebugText("CheckPad error\n");
    return -1;
  }
  return counters[index];
}

void ResetKeyMap() {
  for (int i = 0; i < kGameButtonCount; ++i) g_buttonKeyMap[i] = kDefaultKeyMap[i];
}

void ResetPadMap() {
  for (int i = 0; i < kGameButtonCount; ++i) g_buttonPadMap[i] = kDefaultPadMap[i];
}

void ResetInputMap() {
  ResetPadMap();
  ResetKeyMap();
}
