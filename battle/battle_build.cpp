// Stand-in until the battle scene lands: no members, enemies or controller.
#include "battle/battle_setup.h"

double g_formationCenter[2] = {32, 108};

void BuildBattle() {}
