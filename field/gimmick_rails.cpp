// Rail carts, rail lifts and movers.
#include "field/gimmick_families.h"

GimmickHandlers RailHandlers(int) { return {}; }
