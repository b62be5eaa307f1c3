// The animation window of a drawable object: cells first..last, ticks frames
// a cell, played as an AnimationMode. Every object that picks its own cells
// sets the window here; StepAnimation (or StepAnimationList) then restarts it
// by itself when the first cell, the last cell or the mode has changed.
#pragma once
#include "core/assets.h"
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

// One cell: a one-cell window of 20 frames, once.
inline void ShowCell(C_chara& c, int cell) { SetAnimWindow(c, cell, cell, 20, AnimOnce); }

// A window as a table row; list set steps the frame list (useList 1).
struct AnimWindow {
  int first, last, ticks, mode;
  bool list = false;
};
inline void SetAnimWindow(C_chara& c, const AnimWindow& w) {
  SetAnimWindow(c, w.first, w.last, w.ticks, w.mode, w.list ? 1 : 0);
}

// Sets the window, steps it and shows the cell of the sheet.
inline void AnimateOnSheet(C_chara& c, Sheet sheet, int first, int last, int ticks, int mode) {
  SetAnimWindow(c, first, last, ticks, mode);
  c.image = SheetCell(sheet, c.StepAnimation());
}
