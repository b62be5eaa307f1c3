// The state the field gimmicks share: the eight gimmick switches and the
// shutter countdown are cleared at every field scene entry.
#pragma once

constexpr int kGimmickSwitchCount = 8;
extern int g_gimmickSwitches[kGimmickSwitchCount];
// A switch outside 0..7 reads as off and is never written.
inline int SwitchAt(int i) { return i >= 0 && i < kGimmickSwitchCount ? g_gimmickSwitches[i] : 0; }
inline void SetSwitch(int i, int value) {
  if (i >= 0 && i < kGimmickSwitchCount) g_gimmickSwitches[i] = value;
}

// Frames left before an open timed shutter may close (one countdown a map).
extern int g_shutterTimer;
// 1 asks the push blocks to take their start layout when they are made (a
// chapter warp sets it); the first push block's first update clears it.
extern int g_pushBlockReset;

// Run at every field scene entry.
void ResetGimmickSceneState();
