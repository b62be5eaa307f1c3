// Stand-in until the battle characters land.
#include "battle/b_player.h"

C_bPlayer::C_bPlayer() { name = "bPlayer"; }
