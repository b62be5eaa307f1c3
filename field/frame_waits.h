// Waits counted in frames on a counter the caller keeps, one call a frame.
// Story scripts count their own frames the same way (FramesPassed,
// events/script_steps.h).
#pragma once

// Counts this frame; true once at least frames have been counted. The count
// goes on: a later step may read it, and a second wait on the same counter
// without a reset passes at once.
inline bool FramesPassed(int& counter, int frames) { return ++counter >= frames; }

// Counts this frame; true on the frame the count reaches frames, and the
// counter starts again from 0 for the next wait.
inline bool Waited(int& counter, int frames) {
  if (++counter < frames) return false;
  counter = 0;
  return true;
}
