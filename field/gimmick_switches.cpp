// Switches.
#include "field/gimmick_families.h"

GimmickHandlers SwitchHandlers(int) { return {}; }
