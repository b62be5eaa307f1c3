// Push blocks and letter blocks.
#include "field/gimmick_families.h"

GimmickHandlers PushBlockHandlers(int) { return {}; }
