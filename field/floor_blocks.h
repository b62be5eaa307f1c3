// Blocks that act on what stands on them (conveyors, turntables, moving ramps)
// and blocks that break when the right attack hits them.
#pragma once

class C_chara;

// Moves a character standing on a floor block; once in each of its updates.
void ApplyFloorBlockEffects(C_chara* character);

// Breaks the breakable block at (x, y, z) when `attackKind` can break it:
// clears its cells, throws fragments, plays its sound. The attacker's
// broken-block counter counts the blocks of one kind.
void BreakMapBlock(C_chara* attacker, int attackKind, double x, double y, double z);
