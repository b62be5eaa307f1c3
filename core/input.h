// Keyboard and pad hold counters and the button maps. A counter is 0 while up,
// otherwise the number of consecutive frames down (1 in the frame it went
// down). The keyboard is folded into the pad counters through the two maps,
// so game code reads g_padHold for both devices.
#pragma once

// Index into g_buttonPadMap and g_buttonKeyMap (GameButton::Action, ...).
namespace GameButton {
enum : int { Left = 0, Right = 1, Up = 2, Down = 3, Action = 4, Jump = 5, Pause = 6, Select = 7 };
}
enum { kGameButtonCount = 8, kPadHoldCount = 16, kKeyHoldCount = 256 };

extern int g_keyHold[kKeyHoldCount];  // by DirectInput key code
// 0 down, 1 left, 2 right, 3 up, 4 + n pad button n.
extern int g_padHold[kPadHoldCount];
extern int g_buttonPadMap[kGameButtonCount];  // per game button: index into g_padHold
extern int g_buttonKeyMap[kGameButtonCount];  // per game button: DirectInput key code

// Once per frame, keyboard first: the pad counters take the keys into account.
void UpdateKeyHold();
void UpdatePadHold();

// The counter at index (0..15) of the array; otherwise a debug line and -1,
// which reads as neither pressed nor held.
int CheckPad(int index, const int* counters);

void ResetInputMap();  // both maps to their defaults
void ResetKeyMap();
void ResetPadMap();

// The game button's pad counter is 1: pressed this frame. There is no key
// repeat, so holding a button counts once. A mapped index of 16 or more logs
// "CheckPad error" and counts as neither pressed nor held.
inline bool ButtonPressed(int gameButton) {
  return CheckPad(g_buttonPadMap[gameButton], g_padHold) == 1;
}
// The counter is above 0: held (pressed this frame or earlier).
inline bool ButtonHeld(int gameButton) {
  return CheckPad(g_buttonPadMap[gameButton], g_padHold) > 0;
}
