// The crane game's buttons and prizes.
#include "field/gimmick_families.h"

GimmickHandlers CraneHandlers(int) { return {}; }
