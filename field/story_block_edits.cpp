// Maps that change with the story: after every field scene entry, chosen cells
// of the grid are rewritten by the story progress and the event flags. The
// kept copies of maps never see these edits, so they are applied afresh on
// every entry and an edit whose condition no longer holds leaves the room
// file's cell.
#include <iterator>

#include "core/event_flags.h"
#include "core/game_state.h"
#include "field/map.h"

namespace {

enum EditOp { Set, Empty };

// One box of cells (inclusive ranges) and what happens to it when the row's
// condition holds on the row's map. Setting variant 0 block 6 also marks its
// column solid down to that row; emptying a block 6 clears the column's marker.
struct StoryEdit {
  int map;
  bool (*when)();
  EditOp op;
  int x0, x1, y0, y1, z0, z1;
  int variant, blockId;
};

constexpr StoryEdit SetBox(int map, bool (*when)(), int x0, int x1, int y0, int y1, int z0, int z1,
                           int variant, int blockId) {
  return {map, when, Set, x0, x1, y0, y1, z0, z1, variant, blockId};
}
constexpr StoryEdit EmptyBox(int map, bool (*when)(), int x0, int x1, int y0, int y1, int z0, int z1) {
  return {map, when, Empty, x0, x1, y0, y1, z0, z1, -1, -1};
}

int Progress() { return g_storyProgress; }
bool Flag(int n) { return g_eventFlags[n] != 0; }

// Map 46's gate stands until flags 1 to 4 are all set.
bool GateFlagsNotAllSet() { return !(Flag(kFlagPumpkin1) && Flag(kFlagPumpkin2) && Flag(kFlagPumpkin3) && Flag(kFlagPumpkin4)); }

template <int N>
bool FlagSet() { return Flag(N); }
template <int N>
bool FlagClear() { return !Flag(N); }
template <int A, int B>
bool BothFlags() { return Flag(A) && Flag(B); }

// The five maps with a pair of flags (a, b): a block for each flag set, and
// the cells between them when both are.
#define TWO_FLAG_ROOM(map, a, b)                                                     \
  SetBox(map, FlagSet<a>, 9, 9, 12, 12, 15, 15, 3, 783),                             \
      SetBox(map, FlagSet<b>, 13, 13, 12, 12, 15, 15, 3, 783),                       \
      SetBox(map, BothFlags<a, b>, 10, 10, 11, 11, 15, 15, 3, 196),                  \
      SetBox(map, BothFlags<a, b>, 11, 11, 11, 11, 15, 15, 3, 197),                  \
      SetBox(map, BothFlags<a, b>, 12, 12, 11, 11, 15, 15, 3, 198),                  \
      SetBox(map, BothFlags<a, b>, 10, 10, 12, 14, 15, 15, 3, 246),                  \
      SetBox(map, BothFlags<a, b>, 11, 11, 12, 14, 15, 15, 3, 247),                  \
      SetBox(map, BothFlags<a, b>, 12, 12, 12, 14, 15, 15, 3, 248),                  \
      SetBox(map, BothFlags<a, b>, 10, 10, 15, 15, 15, 15, 3, 296),                  \
      SetBox(map, BothFlags<a, b>, 11, 11, 15, 15, 15, 15, 3, 297),                  \
      SetBox(map, BothFlags<a, b>, 12, 12, 15, 15, 15, 15, 3, 298)

// Conditions by name, as the rows use them.
bool AreaReached() { return g_eventFlags[kFlagAreaReached] >= 0; }
bool NewGame() { return Progress() == 0; }
bool Below810() { return Progress() < 810; }
bool From30To809() { return Progress() >= 30 && Progress() <= 809; }
bool Below30Or810On() { return Progress() < 30 || Progress() >= 810; }
bool Below750() { return Progress() < 750; }
bool From40To739() { return Progress() >= 40 && Progress() <= 739; }
bool From40On() { return Progress() >= 40; }
bool From70To99() { return Progress() >= 70 && Progress() <= 99; }
bool Below740() { return Progress() < 740; }
bool From390On() { return Progress() >= 390; }
bool From740On() { return Progress() >= 740; }

const StoryEdit kStoryEdits[] = {
    // Map 1 "00sizukani_a", level 49.
    SetBox(1, AreaReached, 67, 67, 8, 8, 49, 49, 3, 584),
    SetBox(1, AreaReached, 67, 67, 9, 10, 49, 49, 3, 536),
    SetBox(1, AreaReached, 67, 67, 11, 11, 49, 49, 3, 534),
    SetBox(1, AreaReached, 68, 68, 8, 8, 49, 49, 3, 585),
    SetBox(1, AreaReached, 68, 68, 9, 10, 49, 49, 3, 537),
    SetBox(1, AreaReached, 68, 68, 11, 11, 49, 49, 3, 535),
    // Map 2 "00sizukani_an", before the story starts.
    SetBox(2, NewGame, 25, 25, 5, 5, 9, 9, 0, 1040),
    SetBox(2, NewGame, 26, 26, 5, 5, 9, 9, 0, 1041),
    SetBox(2, NewGame, 27, 27, 5, 5, 9, 9, 0, 1042),
    SetBox(2, NewGame, 25, 25, 5, 5, 10, 10, 0, 990),
    SetBox(2, NewGame, 26, 26, 5, 5, 10, 10, 0, 991),
    SetBox(2, NewGame, 27, 27, 5, 5, 10, 10, 0, 992),
    // Map 9 "01jounai_a".
    EmptyBox(9, Below810, 33, 38, 7, 8, 37, 38),
    EmptyBox(9, From30To809, 17, 22, 6, 10, 23, 25),
    SetBox(9, Below30Or810On, 19, 20, 3, 3, 39, 39, 0, 448),
    SetBox(9, Below30Or810On, 19, 20, 5, 5, 39, 39, 0, 448),
    SetBox(9, Below30Or810On, 19, 20, 9, 9, 39, 39, 0, 448),
    SetBox(9, Below30Or810On, 18, 21, 7, 7, 39, 39, 0, 448),
    SetBox(9, Below30Or810On, 19, 20, 4, 4, 39, 39, 0, 398),
    SetBox(9, Below30Or810On, 18, 21, 6, 6, 39, 39, 0, 398),
    SetBox(9, Below30Or810On, 18, 21, 8, 8, 39, 39, 0, 398),
    // Map 11 "01jounai_c".
    EmptyBox(11, Below750, 10, 13, 1, 4, 25, 28),
    SetBox(11, Below750, 9, 14, 5, 5, 24, 28, 0, 619),
    SetBox(11, From40To739, 0, 23, 4, 4, 12, 12, 0, 6),
    EmptyBox(11, From40On, 1, 22, 3, 4, 15, 15),
    EmptyBox(11, From40On, 2, 6, 3, 4, 18, 19),
    EmptyBox(11, From40On, 18, 19, 3, 4, 19, 22),
    EmptyBox(11, From40On, 8, 9, 4, 4, 22, 23),
    EmptyBox(11, From40On, 17, 23, 4, 4, 25, 25),
    EmptyBox(11, From40On, 3, 7, 4, 4, 26, 26),
    SetBox(11, From40On, 1, 7, 5, 5, 17, 20, 0, 619),
    SetBox(11, From40On, 17, 20, 5, 5, 18, 26, 0, 619),
    SetBox(11, From40On, 16, 16, 5, 5, 24, 26, 0, 619),
    SetBox(11, From40On, 21, 23, 5, 5, 24, 26, 0, 619),
    SetBox(11, From40On, 2, 8, 5, 5, 25, 27, 0, 619),
    // Map 19 "10ykmura_b".
    SetBox(19, From70To99, 4, 11, 8, 8, 30, 30, 0, 6),
    // Map 46 "23yurei_a", level 23.
    SetBox(46, GateFlagsNotAllSet, 10, 10, 3, 3, 23, 23, 0, 1390),
    SetBox(46, GateFlagsNotAllSet, 10, 10, 4, 7, 23, 23, 0, 1440),
    SetBox(46, GateFlagsNotAllSet, 10, 10, 8, 8, 23, 23, 0, 1490),
    SetBox(46, GateFlagsNotAllSet, 12, 12, 3, 3, 23, 23, 0, 1390),
    SetBox(46, GateFlagsNotAllSet, 12, 12, 4, 7, 23, 23, 0, 1440),
    SetBox(46, GateFlagsNotAllSet, 12, 12, 8, 8, 23, 23, 0, 1490),
    SetBox(46, GateFlagsNotAllSet, 11, 11, 3, 3, 23, 23, 0, 1392),
    SetBox(46, GateFlagsNotAllSet, 11, 11, 4, 7, 23, 23, 0, 1442),
    SetBox(46, GateFlagsNotAllSet, 11, 11, 8, 8, 23, 23, 0, 1492),
    SetBox(46, GateFlagsNotAllSet, 13, 13, 3, 3, 23, 23, 0, 1392),
    SetBox(46, GateFlagsNotAllSet, 13, 13, 4, 7, 23, 23, 0, 1442),
    SetBox(46, GateFlagsNotAllSet, 13, 13, 8, 8, 23, 23, 0, 1492),
    // Map 76 "33sabaku_e".
    EmptyBox(76, Below740, 4, 11, 12, 13, 36, 43),
    // Map 159 "50whmura_a", level 35.
    SetBox(159, From390On, 17, 17, 7, 7, 35, 35, 2, 30),
    SetBox(159, From390On, 18, 18, 7, 7, 35, 35, 2, 31),
    SetBox(159, From390On, 19, 19, 7, 7, 35, 35, 2, 32),
    SetBox(159, From390On, 17, 17, 8, 9, 35, 35, 2, 80),
    SetBox(159, From390On, 18, 18, 8, 9, 35, 35, 2, 81),
    SetBox(159, From390On, 19, 19, 8, 9, 35, 35, 2, 82),
    SetBox(159, From390On, 17, 17, 10, 10, 35, 35, 2, 130),
    SetBox(159, From390On, 18, 18, 10, 10, 35, 35, 2, 131),
    SetBox(159, From390On, 19, 19, 10, 10, 35, 35, 2, 132),
    // Map 234 "62ressya_d": one opening per set flag 24..27.
    EmptyBox(234, FlagSet<kFlagBlockWatch1>, 33, 34, 0, 0, 4, 5),
    EmptyBox(234, FlagSet<kFlagBlockWatch2>, 36, 37, 0, 0, 4, 5),
    EmptyBox(234, FlagSet<kFlagBlockWatch3>, 39, 40, 0, 0, 4, 5),
    EmptyBox(234, FlagSet<kFlagBlockWatch4>, 42, 43, 0, 0, 4, 5),
    // Map 239 "62ressya_dn": one opening per clear flag 24..27.
    EmptyBox(239, FlagClear<kFlagBlockWatch1>, 48, 49, 8, 8, 4, 5),
    EmptyBox(239, FlagClear<kFlagBlockWatch2>, 51, 52, 8, 8, 4, 5),
    EmptyBox(239, FlagClear<kFlagBlockWatch3>, 54, 55, 8, 8, 4, 5),
    EmptyBox(239, FlagClear<kFlagBlockWatch4>, 57, 58, 8, 8, 4, 5),
    // Map 283 "70kmmura_a".
    EmptyBox(283, From740On, 42, 49, 6, 7, 24, 31),
    // The maps of flags a and b.
    TWO_FLAG_ROOM(337, kFlagCastleButton1, kFlagCastleButton2),
    TWO_FLAG_ROOM(347, kFlagCastleButton3, kFlagCastleButton4),
    TWO_FLAG_ROOM(354, kFlagCastleButton5, kFlagCastleButton6),
    TWO_FLAG_ROOM(363, kFlagCastleButton7, kFlagCastleButton8),
    TWO_FLAG_ROOM(371, kFlagCastleButton9, kFlagCastleButton10),
};

void ApplyBox(const StoryEdit& e) {
  const MapExtent size = CurrentMapExtent();
  for (int z = e.z0; z <= e.z1; ++z)
    for (int y = e.y0; y <= e.y1; ++y)
      for (int x = e.x0; x <= e.x1; ++x) {
        // Only cells inside the map are part of it.
        if (x >= size.sizeX || y >= size.sizeY || z >= size.sizeZ) continue;
        if (e.op == Empty) {
          const MapCell before = g_map.CellAtIndex(x, y, z);
          g_map.StoreCell(x, y, z, {-1, -1});
          if (before.variant == 0 && before.blockId == 6) g_map.StoreMarker(x, z, {-1, -1});
        } else {
          g_map.StoreCell(x, y, z, {e.blockId, e.variant});
          if (e.variant == 0 && e.blockId == 6) g_map.StoreMarker(x, z, {y, 6});
        }
      }
}

}  // namespace

void ApplyStoryBlockEdits() {
  for (const StoryEdit& e : kStoryEdits)
    if (e.map == g_currentMap && e.when()) ApplyBox(e);
}
