// Hazards, breakables and small pick-ups.
#include "field/gimmick_families.h"

GimmickHandlers HazardHandlers(int) { return {}; }
