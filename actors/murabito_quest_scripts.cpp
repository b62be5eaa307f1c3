// The villager scripts of the side-quest villagers. Not written yet: until they are, these
// events are left to the stand-in for unscripted events.
#include "actors/murabito_scripts.h"

VillagerScripts QuestVillagerScripts(int) { return {}; }
