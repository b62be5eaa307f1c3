// Stand-in until the field gimmicks land.
#include "field/gimmick_state.h"

int g_gimmickSwitches[8] = {};
int g_gimmickTimer = 0;
