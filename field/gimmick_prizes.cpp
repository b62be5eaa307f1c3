// Prizes, floor buttons and the race goal.
#include "field/gimmick_families.h"

GimmickHandlers PrizeHandlers(int) { return {}; }
