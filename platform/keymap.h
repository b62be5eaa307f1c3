// SDL scancodes (physical key positions) to DirectInput key codes.
#pragma once

namespace platform_detail {

// The DirectInput code of the key at SDL scancode `scancode`, or 0 for a key
// the game cannot see. `keycode` is the SDL key symbol the current layout puts
// there: on a Japanese layout the keys right of 0, right of P and right of L
// carry ^, @ and : and report the Japanese codes 144, 145 and 146.
int TranslateScancode(int scancode, int keycode);

// The game's pad bit mask from one reading of a game controller: `buttons` is
// indexed by SDL_GameControllerButton, `axes` by SDL_GameControllerAxis. Bits
// 0..3 are down, left, right, up (d-pad, or the left stick past half); pad
// button n is bit 4 + n in the order Start, north, east, south, Back, west,
// left and right shoulder, left and right trigger past half, the two stick
// clicks, Guide.
int PadMaskFromReading(const bool* buttons, int buttonCount, const short* axes, int axisCount);

}  // namespace platform_detail
