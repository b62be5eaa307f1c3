// The chapters of the story (stretches of consecutive maps) and whether the
// story has got past a chapter's point.
#pragma once

// The story has chapters 0..21; the phone starts each of them (screens/).
inline constexpr int kChapterCount = 22;

// The chapter 0..21 of a map, or -1 for a map in none.
int ChapterOfMap(int map);

// Whether g_storyProgress has reached the chapter's point. Chapters with no
// such point answer false; chapter 0 and numbers outside 1..21 answer true.
bool StoryReached(int chapter);
