// Stand-in until the room loader reads room files: the title map (0) and the
// game-over map (411) get the objects their room files name, "title" and
// "gameover", made through the room-object name table at scene entry.
#pragma once

enum { kTitleMap = 0, kGameoverMap = 411 };

void CreateScreenObjectsStandIn(int map);
