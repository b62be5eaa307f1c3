/*
 * Turns SDL input into what the game reads. A fixed table maps each SDL scancode to a DirectInput
 * key code by physical position, and three layout-dependent cases are checked before it. A
 * controller reading is folded into the game's pad bit mask. Neither function keeps state: each
 * reads only its arguments and constant tables, so they can be called in any order.
 */
#include "platform/keymap.h"

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>
#include <SDL_scancode.h>

namespace platform_detail {
namespace {
// One table row: an SDL scancode and the DirectInput code reported for it.
struct KeyPair {
  SDL_Scancode scancode;
  int dik;
};

// By physical position, as DirectInput numbers a US-style keyboard.
const KeyPair kKeys[] = {
    {SDL_SCANCODE_ESCAPE, 1},
    {SDL_SCANCODE_1, 2}, {SDL_SCANCODE_2, 3}, {SDL_SCANCODE_3, 4}, {SDL_SCANCODE_4, 5},
    {SDL_SCANCODE_5, 6}, {SDL_SCANCODE_6, 7}, {SDL_SCANCODE_7, 8}, {SDL_SCANCODE_8, 9},
    {SDL_SCANCODE_9, 10}, {SDL_SCANCODE_0, 11},
    {SDL_SCANCODE_MINUS, 12}, {SDL_SCANCODE_EQUALS, 13}, {SDL_SCANCODE_BACKSPACE, 14},
    {SDL_SCANCODE_TAB, 15},
    {SDL_SCANCODE_Q, 16}, {SDL_SCANCODE_W, 17}, {SDL_SCANCODE_E, 18}, {SDL_SCANCODE_R, 19},
    {SDL_SCANCODE_T, 20}, {SDL_SCANCODE_Y, 21}, {SDL_SCANCODE_U, 22}, {SDL_SCANCODE_I, 23},
    {SDL_SCANCODE_O, 24}, {SDL_SCANCODE_P, 25},
    {SDL_SCANCODE_LEFTBRACKET, 26}, {SDL_SCANCODE_RIGHTBRACKET, 27},
    {SDL_SCANCODE_RETURN, 28}, {SDL_SCANCODE_LCTRL, 29},
    {SDL_SCANCODE_A, 30}, {SDL_SCANCODE_S, 31}, {SDL_SCANCODE_D, 32}, {SDL_SCANCODE_F, 33},
    {SDL_SCANCODE_G, 34}, {SDL_SCANCODE_H, 35}, {SDL_SCANCODE_J, 36}, {SDL_SCANCODE_K, 37},
    {SDL_SCANCODE_L, 38},
    {SDL_SCANCODE_SEMICOLON, 39}, {SDL_SCANCODE_APOSTROPHE, 40}, {SDL_SCANCODE_GRAVE, 41},
    {SDL_SCANCODE_LSHIFT, 42}, {SDL_SCANCODE_BACKSLASH, 43},
    // The Japanese key right of ] sits where ISO keyboards have their extra key.
    {SDL_SCANCODE_NONUSHASH, 43},
    {SDL_SCANCODE_Z, 44}, {SDL_SCANCODE_X, 45}, {SDL_SCANCODE_C, 46}, {SDL_SCANCODE_V, 47},
    {SDL_SCANCODE_B, 48}, {SDL_SCANCODE_N, 49}, {SDL_SCANCODE_M, 50},
    {SDL_SCANCODE_COMMA, 51}, {SDL_SCANCODE_PERIOD, 52}, {SDL_SCANCODE_SLASH, 53},
    {SDL_SCANCODE_RSHIFT, 54}, {SDL_SCANCODE_KP_MULTIPLY, 55}, {SDL_SCANCODE_LALT, 56},
    {SDL_SCANCODE_SPACE, 57}, {SDL_SCANCODE_CAPSLOCK, 58},
    {SDL_SCANCODE_F1, 59}, {SDL_SCANCODE_F2, 60}, {SDL_SCANCODE_F3, 61}, {SDL_SCANCODE_F4, 62},
    {SDL_SCANCODE_F5, 63}, {SDL_SCANCODE_F6, 64}, {SDL_SCANCODE_F7, 65}, {SDL_SCANCODE_F8, 66},
    {SDL_SCANCODE_F9, 67}, {SDL_SCANCODE_F10, 68},
    {SDL_SCANCODE_NUMLOCKCLEAR, 69}, {SDL_SCANCODE_SCROLLLOCK, 70},
    {SDL_SCANCODE_KP_7, 71}, {SDL_SCANCODE_KP_8, 72}, {SDL_SCANCODE_KP_9, 73},
    {SDL_SCANCODE_KP_MINUS, 74}, {SDL_SCANCODE_KP_4, 75}, {SDL_SCANCODE_KP_5, 76},
    {SDL_SCANCODE_KP_6, 77}, {SDL_SCANCODE_KP_PLUS, 78}, {SDL_SCANCODE_KP_1, 79},
    {SDL_SCANCODE_KP_2, 80}, {SDL_SCANCODE_KP_3, 81}, {SDL_SCANCODE_KP_0, 82},
    {SDL_SCANCODE_KP_PERIOD, 83},
    {SDL_SCANCODE_F11, 87}, {SDL_SCANCODE_F12, 88},
    {SDL_SCANCODE_INTERNATIONAL2, 112},  // katakana/hiragana
    {SDL_SCANCODE_INTERNATIONAL1, 115},  // the \ _ key left of right Shift
    {SDL_SCANCODE_INTERNATIONAL4, 121},  // henkan
    {SDL_SCANCODE_INTERNATIONAL5, 123},  // muhenkan
    {SDL_SCANCODE_INTERNATIONAL3, 125},  // yen
    {SDL_SCANCODE_KP_ENTER, 156}, {SDL_SCANCODE_RCTRL, 157}, {SDL_SCANCODE_KP_DIVIDE, 181},
    {SDL_SCANCODE_RALT, 184},
    {SDL_SCANCODE_HOME, 199}, {SDL_SCANCODE_UP, 200}, {SDL_SCANCODE_PAGEUP, 201},
    {SDL_SCANCODE_LEFT, 203}, {SDL_SCANCODE_RIGHT, 205}, {SDL_SCANCODE_END, 207},
    {SDL_SCANCODE_DOWN, 208}, {SDL_SCANCODE_PAGEDOWN, 209}, {SDL_SCANCODE_INSERT, 210},
    {SDL_SCANCODE_DELETE, 211},
};
}  // namespace

// The special cases come before the table because the table alone would give the plain US codes.
// For example, SDL_SCANCODE_EQUALS with SDLK_CARET returns 144, while the same scancode with
// SDLK_EQUALS falls through to the table and returns 13.
int TranslateScancode(int scancode, int keycode) {
  // Japanese layout: the key codes DirectInput gives there.
  if (scancode == SDL_SCANCODE_EQUALS && keycode == SDLK_CARET) return 144;
  if (scancode == SDL_SCANCODE_LEFTBRACKET && keycode == SDLK_AT) return 145;
  if (scancode == SDL_SCANCODE_APOSTROPHE && keycode == SDLK_COLON) return 146;
  // This is a linear scan where the first match wins. Two rows can share a code: BACKSLASH and
  // NONUSHASH both give 43.
  for (const KeyPair& k : kKeys)
    if (k.scancode == scancode) return k.dik;
  // Any scancode not in the table, such as F13 or the Windows keys, reads as no key.
  return 0;
}

// The two lambdas bounds-check every index, so a shorter buttons or axes array reads as released
// buttons and centred axes.
int PadMaskFromReading(const bool* buttons, int buttonCount, const short* axes, int axisCount) {
  auto button = [&](int b) { return b >= 0 && b < buttonCount && buttons[b]; };
  auto axis = [&](int a) { return a >= 0 && a < axisCount ? static_cast<int>(axes[a]) : 0; };
  // The threshold is half of SDL's axis range, which tops out at 32767. A left stick Y of 20000
  // sets bit 0 (down), while exactly 16384 sets nothing because the test is strictly greater.
  const int half = 16384;
  int mask = 0;
  // The d-pad and the stick are ORed together. SDL's Y axis grows downwards, so a positive LEFTY
  // means down.
  if (button(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || axis(SDL_CONTROLLER_AXIS_LEFTY) > half) mask |= 1;
  if (button(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || axis(SDL_CONTROLLER_AXIS_LEFTX) < -half) mask |= 2;
  if (button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || axis(SDL_CONTROLLER_AXIS_LEFTX) > half) mask |= 4;
  if (button(SDL_CONTROLLER_BUTTON_DPAD_UP) || axis(SDL_CONTROLLER_AXIS_LEFTY) < -half) mask |= 8;
  // Laid out so the default button map feels natural: Action on the south
  // button, Jump on the east one, the pause menu on Start.
  const int kButtons[] = {
      SDL_CONTROLLER_BUTTON_START,        SDL_CONTROLLER_BUTTON_Y,  // 0 Start, 1 north
      SDL_CONTROLLER_BUTTON_B,            SDL_CONTROLLER_BUTTON_A,  // 2 east, 3 south
      SDL_CONTROLLER_BUTTON_BACK,         SDL_CONTROLLER_BUTTON_X,  // 4 Back, 5 west
      SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
  };
  // Entry n sets bit 4 + n. For example, the south button (SDL A) is entry 3, so it sets bit 7,
  // value 128.
  for (int n = 0; n < 8; ++n)
    if (button(kButtons[n])) mask |= 1 << (4 + n);
  // The triggers continue the numbering after the eight table buttons, at bits 12 and 13. Their
  // axes only run from 0 upwards, so only the greater-than test is needed.
  if (axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT) > half) mask |= 1 << (4 + 8);
  if (axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > half) mask |= 1 << (4 + 9);
  if (button(SDL_CONTROLLER_BUTTON_LEFTSTICK)) mask |= 1 << (4 + 10);
  if (button(SDL_CONTROLLER_BUTTON_RIGHTSTICK)) mask |= 1 << (4 + 11);
  // Guide is the highest bit, bit 16, so every mask fits below 1 << 17.
  if (button(SDL_CONTROLLER_BUTTON_GUIDE)) mask |= 1 << (4 + 12);
  return mask;
}

}  // namespace platform_detail
