// Stand-in until the field gimmicks land: the state they share, cleared at
// every scene entry.
#pragma once

extern int g_gimmickSwitches[8];
extern int g_gimmickTimer;

// Run at every field scene entry.
void ResetGimmickSceneState();
