// The controller's reading of the game buttons: a button counts on the frame
// it goes down.
#pragma once
#include "core/input.h"

inline bool BattlePressed(int button) {
  return CheckPad(g_buttonPadMap[button], g_padHold) == 1;
}
