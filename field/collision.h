// Stand-in until the field collision lands: the side test the wandering uses.
#pragma once

class C_chara;

// 1 when that side of the character's box touches a solid cell or object:
// direction 1 -x, 2 +x, 3 +z, 4 -z.
int HitMapSide(C_chara* character, int direction);

// 1 when the character stands on ground, storing the ground height in it.
int FindGround(C_chara* character);
