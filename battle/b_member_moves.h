// Small steps every member's attack and skill routines share: reading a game
// button, setting an animation window, turning toward a point, and the
// objects they leave behind (put at the front of the live list, which owns them).
#pragma once
#include <cmath>

#include "core/input.h"
#include "core/obj.h"

// The game button's pad counter is 1: pressed this frame. A mapped index of 16
// or more logs "CheckPad error" and counts as not pressed.
inline bool ButtonPressed(int gameButton) {
  return CheckPad(g_buttonPadMap[gameButton], g_padHold) == 1;
}
// The counter is above 0: held.
inline bool ButtonHeld(int gameButton) {
  return CheckPad(g_buttonPadMap[gameButton], g_padHold) > 0;
}

// The animation window: cells first..last, ticks frames per cell.
inline void ShowCells(C_chara& c, int first, int last, int ticks, AnimationMode mode) {
  c.animFirst = first;
  c.animLast = last;
  c.animTicks = ticks;
  c.animMode = mode;
  c.animUseList = 0;
}
// One cell: a one-cell window of 20 frames, once.
inline void ShowCell(C_chara& c, int cell) { ShowCells(c, cell, cell, 20, AnimOnce); }

// Heading toward a point in x and depth, with the walk counter zeroed, as
// C_chara::WalkTo needs before a walk.
inline void HeadToward(C_chara& c, double tx, double tz) {
  c.heading = std::atan2(tz - c.z, tx - c.x);
  c.walkSteps = 0;
}

template <class T>
T* PushFront(T* object) {
  g_liveObjectList.push_front(object);
  return object;
}
