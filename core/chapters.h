// The chapters of the story (stretches of consecutive maps), whether the story
// has got past a chapter's point, and the copy of a map's record.
#pragma once
#include "core/map_info_record.h"

// The chapter 0..21 of a map, or -1 for a map in none.
int ChapterOfMap(int map);

// Whether g_storyProgress has reached the chapter's point. Chapters with no
// such point answer false; chapter 0 and numbers outside 1..21 answer true.
bool StoryReached(int chapter);

// A copy of the map's record; g_mapInfoFallback for a map outside 0..411
// (tested unsigned).
MapInfoRecord GetMapInfo(int map);
