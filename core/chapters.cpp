/*
 * Keeps one table of chapters, each a stretch of maps with the story progress that counts as
 * reaching it. ChapterOfMap scans the rows in order and returns the first stretch holding the map,
 * and StoryReached compares g_storyProgress with the chapter's threshold, using two values that
 * always or never count as reached.
 */
#include "core/chapters.h"

#include <climits>
#include <iterator>

#include "core/game_state.h"

namespace {

// Any progress is at least this; it is only in chapter 0's row, which StoryReached answers true
// for before reading the threshold.
constexpr int kAlwaysReached = INT_MIN;
constexpr int kNeverReached = -1;

struct ChapterRow {
  int firstMap;
  int lastMap;
  int threshold;  // story progress that counts as reached
};

// By chapter number; maps between the stretches belong to no chapter.
const ChapterRow kChapters[] = {
    {14, 16, kAlwaysReached},  // 0
    {20, 26, 120},             // 1
    {27, 29, kNeverReached},   // 2
    {35, 45, 190},             // 3
    {46, 60, 240},             // 4
    {61, 68, kNeverReached},   // 5
    {72, 80, 290},             // 6
    {81, 98, 320},             // 7
    {99, 110, kNeverReached},  // 8
    {118, 129, kNeverReached}, // 9
    {130, 143, 380},           // 10
    {144, 158, kNeverReached}, // 11
    {163, 184, 470},           // 12
    {185, 201, 480},           // 13
    {206, 230, 570},           // 14
    {231, 239, 590},           // 15
    {242, 262, 620},           // 16
    {264, 271, kNeverReached}, // 17
    {272, 282, kNeverReached}, // 18
    {286, 323, 730},           // 19
    {324, 334, kNeverReached}, // 20
    {335, 399, kNeverReached}, // 21
};
// The row count must equal kChapterCount, or the chapter loops would read past the table.
static_assert(std::size(kChapters) == kChapterCount);

}  // namespace

int ChapterOfMap(int map) {
  for (int chapter = 0; chapter < kChapterCount; ++chapter)
    if (map >= kChapters[chapter].firstMap && map <= kChapters[chapter].lastMap) return chapter;
  return -1;
}

bool StoryReached(int chapter) {
  if (chapter < 1 || chapter >= kChapterCount) return true;
  const int threshold = kChapters[chapter].threshold;
  if (threshold == kNeverReached) return false;
  // Chapter 3's threshold is 190: progress 189 answers false, 190 answers true.
  return g_storyProgress >= threshold;
}
