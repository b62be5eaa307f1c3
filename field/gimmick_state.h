// The state the field gimmicks share: the eight gimmick switches and the
// shutter countdown are cleared at every field scene entry.
#pragma once

extern int g_gimmickSwitches[8];
// Frames left before an open timed shutter may close (one countdown a map).
extern int g_shutterTimer;
// 1 asks the push blocks to take their start layout when they are made (a
// chapter warp sets it); the first push block's first update clears it.
extern int g_pushBlockReset;

// Run at every field scene entry.
void ResetGimmickSceneState();
