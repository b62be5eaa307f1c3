// The villager scripts of the villagers who act in story events. Not written yet: until they are, these
// events are left to the stand-in for unscripted events.
#include "actors/murabito_scripts.h"

VillagerScripts EventActorVillagerScripts(int) { return {}; }
