// Story props, pick-ups and followers.
#include "field/gimmick_families.h"

GimmickHandlers StoryPropHandlers(int) { return {}; }
