// SDL scancodes (physical key positions) to DirectInput key codes.
#pragma once

namespace platform_detail {

// The DirectInput code of the key at SDL scancode `scancode`, or 0 for a key
// the game cannot see. `keycode` is the SDL key symbol the current layout puts
// there: on a Japanese layout the keys right of 0, right of P and right of L
// carry ^, @ and : and report the Japanese codes 144, 145 and 146.
int TranslateScancode(int scancode, int keycode);

}  // namespace platform_detail
