// The animation window of a drawable object: cells first..last, ticks frames
// a cell, played as an AnimationMode. Every object that picks its own cells
// sets the window here; StepAnimation (or StepAnimationList) then restarts it
// by itself when the first cell, the last cell or the mode has changed.
#pragma once
#include "core/obj.h"

// useList 1 steps through the entries first..last of animFrames instead of
// cells (StepAnimationList); 0 is the plain window.
inline void SetAnimWindow(C_chara& c, int first, int last, int ticks, int mode, int useList = 0) {
  c.animFirst = first;
  c.animLast = last;
  c.animTicks = ticks;
  c.animMode = mode;
  c.animUseList = useList;
}
