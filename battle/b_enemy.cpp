// Stand-in until the battle characters land.
#include "battle/b_enemy.h"

C_bEnemy::C_bEnemy() { name = "bEnemy"; }
