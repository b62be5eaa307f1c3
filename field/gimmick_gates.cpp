// Switch gates and their opening scenes.
#include "field/gimmick_families.h"

GimmickHandlers GateHandlers(int) { return {}; }
