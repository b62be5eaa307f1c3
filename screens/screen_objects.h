// Stand-in until room files name their objects: the title map (0) makes the
// title and the game-over map (411) the game-over screen at scene entry, as
// their room files' "title" and "gameover" entries will.
#pragma once

enum { kTitleMap = 0, kGameoverMap = 411 };

void CreateScreenObjectsStandIn(int map);
