// The water-level crystal and the floating box.
#include "field/gimmick_families.h"

GimmickHandlers WaterBoxHandlers(int) { return {}; }
