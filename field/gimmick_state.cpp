// The gimmicks' shared state and its reset at scene entry.
#include "field/gimmick_state.h"

#include <algorithm>
#include <iterator>

int g_gimmickSwitches[kGimmickSwitchCount] = {};
int g_shutterTimer = 0;
int g_pushBlockReset = 0;

void ResetGimmickSceneState() {
  g_shutterTimer = 0;
  std::fill(std::begin(g_gimmickSwitches), std::end(g_gimmickSwitches), 0);
}
