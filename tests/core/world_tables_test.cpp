// Checks the built exit and trigger tables against the world's data and
// design: every generated row stands in them, the exits pair up facing each
// other, every box lies where its room lets the player reach it, and every map
// can be walked to.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/event_ids.h"
#include "core/event_triggers.h"
#include "core/exit_table.h"
#include "core/map_ids.h"
#include "core/tile_box.h"
#include "field/map_info.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

using MapExit = std::pair<int, int>;

class WorldTables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    HeadlessEnable(true);
    InitLibrary();
    BuildMapInfoTable();
    BuildExitTable();
    BuildEventTriggerTable();
  }

  static std::vector<MapExit> PresentExits() {
    std::vector<MapExit> exits;
    for (int m = 0; m < kMapCount; ++m)
      for (int e = 0; e < kExitSlots && g_exitTable[m][e].present; ++e) exits.push_back({m, e});
    return exits;
  }
  static const ExitRecord& Exit(MapExit me) { return g_exitTable[me.first][me.second]; }
};

// The maps built as screens (the title, the rhythm game, the boat race, the
// cut scenes, the ending, the game over): no exit leads in or out.
bool IsScreenMap(int map) {
  return map == 0 || map == kMapRhythmGame || map == kMapBoatGame || (map >= 400 && map <= kMapGameOver);
}

TEST_F(WorldTables, EveryMapHasItsExitsWithoutGaps) {
  // Every row of the world's exit data stands at its map and slot.
  std::set<MapExit> rows;
  for (int i = 0; i < kWorldExitRowCount; ++i) {
    const ExitRow& row = kWorldExitRows[i];
    SCOPED_TRACE(testing::Message() << "map " << row.map << " exit " << row.exit);
    ASSERT_GE(row.map, 0);
    ASSERT_LT(row.map, kMapCount);
    ASSERT_GE(row.exit, 0);
    ASSERT_LT(row.exit, kExitSlots);
    EXPECT_TRUE(rows.insert({row.map, row.exit}).second) << "laid twice";
    const ExitRecord& r = g_exitTable[row.map][row.exit];
    const int got[] = {r.destinationMap, r.destinationExit, r.x, r.y, r.z, r.width, r.height,
                       r.depth, r.facingKind, r.present};
    const int want[] = {row.destinationMap, row.destinationExit, row.x, row.y, row.z, row.width,
                        row.height, row.depth, row.facingKind, 1};
    for (size_t f = 0; f < std::size(got); ++f) EXPECT_EQ(got[f], want[f]) << "field " << f;
  }
  // No other record is in use, a map's exits fill its first slots, and only
  // the screens have none.
  for (int m = 0; m < kMapCount; ++m) {
    int count = 0;
    while (count < kExitSlots && g_exitTable[m][count].present) ++count;
    for (int e = 0; e < kExitSlots; ++e) {
      EXPECT_EQ(g_exitTable[m][e].present != 0, rows.count({m, e}) == 1) << "map " << m << " exit " << e;
      if (e >= count) {
        EXPECT_EQ(g_exitTable[m][e].present, 0) << "map " << m << " exit " << e << " after a gap";
      }
      EXPECT_EQ(g_exitTable[m][e].arrivalPending, 0);
    }
    EXPECT_EQ(count == 0, IsScreenMap(m)) << "map " << m << " has " << count << " exits";
  }
}

TEST_F(WorldTables, TheLaidOutRowsStandAsDesigned) {
  const int rows[][11] = {
      {1, 0, 7, 0, 0, 12, 45, 1, 8, 8, 2},        {1, 1, 5, 0, 77, 12, 45, 1, 8, 8, 6},
      {1, 2, 3, 0, 38, 12, 61, 8, 8, 1, 0},       {1, 3, 6, 0, 38, 16, 0, 8, 8, 1, 4},
      {1, 4, 2, 4, 8, 16, 11, 2, 4, 1, 0},        {1, 5, 2, 5, 19, 16, 11, 3, 4, 1, 0},
      {1, 6, 2, 0, 10, 12, 50, 2, 4, 1, 0},       {1, 7, 2, 1, 22, 12, 50, 2, 4, 1, 0},
      {1, 8, 2, 6, 31, 16, 11, 2, 4, 1, 0},       {1, 9, 2, 3, 68, 12, 50, 2, 4, 1, 0},
      {1, 10, 2, 7, 60, 16, 11, 2, 4, 1, 0},      {1, 11, 2, 2, 56, 12, 50, 2, 4, 1, 0},
      {1, 12, 12, 0, 72, 16, 6, 1, 6, 4, 6},      {1, 13, 8, 0, 2, 16, 5, 1, 2, 1, 2},
      {2, 0, 1, 6, 8, 7, 19, 2, 7, 1, 4},         {2, 1, 1, 7, 24, 7, 19, 2, 7, 1, 4},
      {5, 0, 1, 1, 0, 4, 7, 1, 8, 8, 2},          {5, 1, 27, 0, 33, 4, 4, 1, 8, 2, 6},
      {11, 1, 324, 0, 12, 2, 28, 2, 1, 2, 8},     {324, 0, 11, 1, 12, -13, 6, 5, 1, 5, 12},
      {34, 1, 34, 2, 16, 7, 12, 2, 5, 1, 0},      {34, 2, 34, 1, 40, 7, 3, 2, 8, 1, 4},
      {93, 1, 94, 0, 5, 10, 27, 6, 1, 5, 10},     {94, 0, 93, 1, 8, 1, 18, 3, 1, 5, 12},
      {155, 1, 156, 0, 12, 62, 5, 24, 2, 9, 11},  {155, 2, -1, -1, 22, 1, 8, 1, 1, 1, 10},
      {156, 0, -1, -1, 12, -16, 3, 3, 1, 2, 12},  {156, 1, 157, 0, 12, 100, 2, 24, 2, 3, 11},
      {275, 2, -1, -1, 4, -16, 15, 3, 1, 3, 12},  {275, 3, 275, 2, 76, -16, 17, 3, 1, 3, 12},
  };
  for (const auto& row : rows) {
    const ExitRecord& r = g_exitTable[row[0]][row[1]];
    const int got[11] = {row[0], row[1], r.destinationMap, r.destinationExit, r.x, r.y, r.z,
                         r.width, r.height, r.depth, r.facingKind};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(got[i], row[i]) << "map " << row[0] << " exit " << row[1];
    EXPECT_EQ(r.present, 1);
  }
  // Map 157's fall lands map 158's player at row 16.
  EXPECT_EQ(g_exitTable[157][1].destinationMap, 158);
  EXPECT_EQ(g_exitTable[158][g_exitTable[157][1].destinationExit].y, 16);
}

// Two exits that lead to each other face each other: a doorway on the far
// side (0) opens on the near side (4), the west (2) on the east (6), a hole
// (8..11) on an opening above (12). The world's totals of each kind are the
// generator's to hold (tools/world/generate.py, KIND_TOTALS).
bool FaceEachOther(int a, int b) {
  const auto hole = [](int k) { return k >= 8 && k <= 11; };
  return (a == 0 && b == 4) || (a == 4 && b == 0) || (a == 2 && b == 6) || (a == 6 && b == 2) ||
         (hole(a) && b == 12) || (a == 12 && hole(b));
}

TEST_F(WorldTables, ExitsPairUpLeadNowhereOrStayOnTheirMapAsDesigned) {
  const std::set<MapExit> arrivalOnly = {
      {101, 1}, {104, 3}, {107, 2}, {125, 2}, {125, 3}, {125, 4}, {125, 5}, {155, 2},
      {156, 0}, {157, 0}, {158, 0}, {180, 2}, {256, 2}, {275, 2}, {276, 2}, {280, 2},
      {281, 2}, {290, 1}, {312, 2}, {332, 0}, {363, 4}, {366, 2}, {371, 4}, {373, 0},
      {374, 0}, {375, 0}, {393, 0}, {395, 0}, {397, 0}};
  const std::set<int> sameMapMaps = {34, 86, 162, 236, 237, 238, 239, 275, 276, 280, 281, 366};
  std::set<MapExit> nowhere;
  std::set<int> withSameMapExits;
  for (MapExit me : PresentExits()) {
    const ExitRecord& r = Exit(me);
    SCOPED_TRACE(testing::Message() << "map " << me.first << " exit " << me.second);
    if (r.destinationMap < 0 || r.destinationMap >= kMapCount) {
      nowhere.insert(me);
      continue;
    }
    ASSERT_GE(r.destinationExit, 0);
    ASSERT_LT(r.destinationExit, kExitSlots);
    const ExitRecord& back = g_exitTable[r.destinationMap][r.destinationExit];
    EXPECT_EQ(back.present, 1) << "leads to a gap";
    // Either the way back leads here, or this is a one-way exit (a fall, a
    // current, a stair well) onto a point that is only arrived at.
    const bool paired = back.destinationMap == me.first && back.destinationExit == me.second;
    const bool oneWay = back.destinationMap < 0 || back.destinationMap >= kMapCount;
    EXPECT_TRUE(paired || oneWay) << "leads to map " << r.destinationMap << " exit "
                                  << r.destinationExit << ", which leads elsewhere";
    if (paired) {
      EXPECT_TRUE(FaceEachOther(r.facingKind, back.facingKind))
          << "kinds " << r.facingKind << " and " << back.facingKind;
    }
    if (r.destinationMap == me.first) withSameMapExits.insert(me.first);
  }
  EXPECT_EQ(nowhere, arrivalOnly);
  EXPECT_EQ(withSameMapExits, sameMapMaps);
}

// Where the field player stands after arriving at an exit (half sizes 12, 30, 12).
WorldPoint ArrivalPoint(const ExitRecord& r) {
  WorldPoint p = TileCentre(r.x, r.y, r.z);
  if (r.width % 2 == 0) p.x += 16;
  if (r.depth % 2 == 0) p.z -= 12;
  switch (r.facingKind) {
    case 0: p.z -= r.depth * 12 + 12 + 8; break;
    case 4: p.z += r.depth * 12 + 12 + 8; break;
    case 2: p.x += r.width * 16 + 12 + 8; break;
    case 6: p.x -= r.width * 16 + 12 + 8; break;
    case 8: case 9: case 10: case 11: p.y -= r.height * 16 - 8 + 30; break;
    case 12: p.y += 30 + 8; break;
    default: break;
  }
  return p;
}

TEST_F(WorldTables, EveryArrivalLiesInsideItsMap) {
  // Arrivals high above the top edge, laid out by hand for falls from the sky.
  const std::set<MapExit> fromAbove = {{156, 0}, {275, 2}, {324, 0}, {157, 0}, {276, 2},
                                       {280, 2}, {281, 2}};
  std::set<MapExit> arrivals;
  for (MapExit me : PresentExits())
    if (Exit(me).destinationMap >= 0 && Exit(me).destinationMap <= 411)
      arrivals.insert({Exit(me).destinationMap, Exit(me).destinationExit});
  for (MapExit a : arrivals) {
    const MapInfoRecord& info = g_mapInfoTable[a.first];
    const WorldPoint p = ArrivalPoint(Exit(a));
    SCOPED_TRACE(testing::Message() << "arrival at map " << a.first << " exit " << a.second);
    EXPECT_GE(p.x, 0);
    EXPECT_LE(p.x, info.sizeX * 32);
    EXPECT_GE(p.z, 0);
    EXPECT_LE(p.z, info.sizeZ * 24);
    // A player who leaps out of a hole or drops in from above may start with
    // its head above the map's top row, but its feet inside the map.
    const double feet = p.y + 30;
    EXPECT_LE(p.y, info.sizeY * 16);
    if (!fromAbove.count(a)) {
      EXPECT_GE(feet, 0);
    }
  }
}

TEST_F(WorldTables, EveryExitBoxLiesWhereItsKindIsReached) {
  for (MapExit me : PresentExits()) {
    const ExitRecord& r = Exit(me);
    const MapInfoRecord& info = g_mapInfoTable[me.first];
    const TileBox box = TileBoxOf(r.x, r.y, r.z, r.width, r.height, r.depth);
    const double width = info.sizeX * 32, depth = info.sizeZ * 24, height = info.sizeY * 16;
    const double centreX = (box.left + box.right) / 2, centreZ = (box.nearZ + box.farZ) / 2;
    SCOPED_TRACE(testing::Message() << "map " << me.first << " exit " << me.second << " kind "
                                    << r.facingKind);
    EXPECT_GT(r.width, 0);
    EXPECT_GT(r.height, 0);
    EXPECT_GT(r.depth, 0);
    // Inside the map or just beyond one of its sides.
    EXPECT_GE(box.right, 0);
    EXPECT_LE(box.left, width);
    EXPECT_GE(box.farZ, 0);
    EXPECT_LE(box.nearZ, depth);
    switch (r.facingKind) {
      case 2: EXPECT_LT(centreX, width / 2); break;  // on the west side
      case 6: EXPECT_GT(centreX, width / 2); break;  // on the east side
      case 0: case 4:
        EXPECT_GT(box.bottom, 0);
        EXPECT_LE(box.bottom, height);
        break;
      case 8: case 9: case 10: case 11:
        // A hole in the floor: inside the map's span, from the top row down.
        EXPECT_GT(centreX, 0);
        EXPECT_LT(centreX, width);
        EXPECT_GT(centreZ, 0);
        EXPECT_LT(centreZ, depth);
        EXPECT_GE(box.top, 0);
        break;
      case 12:
        // An opening above: over the map's span, never below its bottom.
        EXPECT_GT(centreX, 0);
        EXPECT_LT(centreX, width);
        EXPECT_GT(centreZ, 0);
        EXPECT_LT(centreZ, depth);
        EXPECT_LE(box.bottom, height);
        break;
      default: ADD_FAILURE() << "kind never taken";
    }
    if (info.sizeZ == 1) {
      EXPECT_TRUE(r.facingKind == 2 || r.facingKind == 6 || r.facingKind >= 8);
    }
  }
}

TEST_F(WorldTables, EveryMapWithExitsCanBeWalkedToFromTheFirstVillage) {
  std::set<int> reached = {1};
  std::vector<int> todo = {1};
  while (!todo.empty()) {
    const int m = todo.back();
    todo.pop_back();
    for (int e = 0; e < kExitSlots && g_exitTable[m][e].present; ++e) {
      const int to = g_exitTable[m][e].destinationMap;
      if (to >= 0 && to <= 411 && reached.insert(to).second) todo.push_back(to);
    }
  }
  for (int m = 0; m < kMapCount; ++m)
    if (g_exitTable[m][0].present) {
      EXPECT_TRUE(reached.count(m)) << "map " << m;
    }
}

TEST_F(WorldTables, TriggersAreSpreadOverTheirMapsAsDesigned) {
  ASSERT_EQ(g_eventTriggerCount, kWorldTriggerRowCount);
  std::map<int, std::vector<int>> byMap;
  for (int i = 0; i < g_eventTriggerCount; ++i) {
    const EventTrigger& t = g_eventTriggers[i];
    SCOPED_TRACE(testing::Message() << "trigger " << i << ": map " << t.map << " event " << EventNumber(t.eventId));
    byMap[t.map].push_back(i);
    EXPECT_GE(t.map, 0);
    EXPECT_LT(t.map, kMapCount);
    EXPECT_GT(EventNumber(t.eventId), 0);
    EXPECT_LT(EventNumber(t.eventId), kEventIdLimit);
    // The kinds the world lays: examined, on screen, on entry, on a line.
    EXPECT_TRUE(t.kind == 1 || t.kind == 3 || t.kind == 4 || t.kind == 5) << "kind " << t.kind;
    EXPECT_EQ(t.height, 1);
    EXPECT_EQ(t.fired, 0);
    // An examined trigger shows one of the two prompts; the others none.
    if (t.kind == 1) {
      EXPECT_TRUE(t.hintKind == 1 || t.hintKind == 2) << "hint " << t.hintKind;
    } else {
      EXPECT_EQ(t.hintKind, 0);
    }
    // Only signboards carry their lines.
    const bool hasKeys = !t.dialogueKeys[0].empty();
    EXPECT_EQ(hasKeys, t.eventId == EventOf(12));
    EXPECT_TRUE(t.dialogueKeys[3].empty());
    EXPECT_EQ(t.lineMode >= 0, t.kind == 5);
  }
  // Examined triggers that share a map stand apart, so the player examines one
  // at a time (scenes may share a place: the story's gates pick one of them).
  for (const auto& [map, triggers] : byMap)
    for (size_t a = 0; a < triggers.size(); ++a)
      for (size_t b = a + 1; b < triggers.size(); ++b) {
        const EventTrigger& s = g_eventTriggers[triggers[a]];
        const EventTrigger& t = g_eventTriggers[triggers[b]];
        if (s.kind != 1 || t.kind != 1) continue;
        EXPECT_FALSE(BoxesTouch(TileBoxOf(s.x, s.y, s.z, s.width, s.height, s.depth),
                                TileBoxOf(t.x, t.y, t.z, t.width, t.height, t.depth)))
            << "map " << map << ": triggers " << triggers[a] << " and " << triggers[b];
      }
}

TEST_F(WorldTables, TriggerBoxesLieOnTheirMaps) {
  std::map<int, int> entriesSoFar;
  for (int i = 0; i < g_eventTriggerCount; ++i) {
    const EventTrigger& t = g_eventTriggers[i];
    const MapInfoRecord& info = g_mapInfoTable[t.map];
    SCOPED_TRACE(testing::Message() << "trigger " << i << " on map " << t.map);
    switch (t.kind) {
      case 4:
        // Not read; numbered in order of the map's entry triggers.
        EXPECT_EQ(t.x, entriesSoFar[t.map]++);
        EXPECT_EQ(t.y, 0);
        EXPECT_EQ(t.z, 0);
        break;
      case 5: {
        const WorldPoint line = TileCentre(t.x, t.y, t.z);
        // The two coordinates off the line's axis (mode / 2: x, y, z) hold 1.
        const int axis = t.lineMode / 2;
        if (axis != 0) {
          EXPECT_EQ(t.x, 1);
        }
        if (axis != 1) {
          EXPECT_EQ(t.y, 1);
        }
        if (axis != 2) {
          EXPECT_EQ(t.z, 1);
        }
        EXPECT_GT(line.x, 0);
        EXPECT_LT(line.x, info.sizeX * 32);
        EXPECT_GT(line.z, 0);
        EXPECT_LT(line.z, info.sizeZ * 24);
        break;
      }
      case 3: {
        const WorldPoint p = TriggerScreenPoint(t.x, t.y, t.z, t.width, t.height, t.depth);
        EXPECT_GT(p.x, 0);
        EXPECT_LT(p.x, info.sizeX * 32);
        EXPECT_GT(p.z, 0);
        EXPECT_LT(p.z, info.sizeZ * 24);
        EXPECT_GT(p.y, 0);
        EXPECT_LT(p.y, info.sizeY * 16);
        break;
      }
      default: {
        const TileBox box = TileBoxOf(t.x, t.y, t.z, t.width, t.height, t.depth);
        EXPECT_GE(box.left, 0);
        EXPECT_LE(box.right, info.sizeX * 32);
        EXPECT_GE(box.nearZ, 0);
        EXPECT_LE(box.farZ, info.sizeZ * 24);
        EXPECT_GE(box.top, 0);
        EXPECT_LE(box.bottom, info.sizeY * 16);
        // A signboard or counter never stands in a doorway.
        for (int e = 0; e < kExitSlots && g_exitTable[t.map][e].present; ++e) {
          const ExitRecord& r = g_exitTable[t.map][e];
          EXPECT_FALSE(BoxesTouch(box, TileBoxOf(r.x, r.y, r.z, r.width, r.height, r.depth)))
              << "exit " << e;
        }
      }
    }
  }
}

TEST_F(WorldTables, LineTriggersAreCrossedWalkingInNotOnArrival) {
  for (int i = 0; i < g_eventTriggerCount; ++i) {
    const EventTrigger& t = g_eventTriggers[i];
    if (t.kind != 5) continue;
    // The way in: the exit from the latest map before this one.
    int wayIn = 0, from = -1;
    for (int e = 0; e < kExitSlots && g_exitTable[t.map][e].present; ++e) {
      const int to = g_exitTable[t.map][e].destinationMap;
      if (to >= 0 && to < t.map && to > from) {
        from = to;
        wayIn = e;
      }
    }
    const WorldPoint p = ArrivalPoint(g_exitTable[t.map][wayIn]);
    EXPECT_FALSE(LineCrossed(t.lineMode, t.x, t.y, t.z, p.x, p.y, p.z))
        << "trigger " << i << " fires on arrival at map " << t.map << " exit " << wayIn;
  }
}

TEST_F(WorldTables, TheFullyGivenTriggersStandAsDesigned) {
  // Each row is found by what it is: its map and event (and, where a map has
  // several of one event, the rest of the row); exactly one trigger matches.
  const struct {
    int map, event, kind, x, y, z, width, depth, hint, param, line;
    const char* keys[3];
  } rows[] = {
      {2, 4, 1, 27, 7, 11, 3, 2, 1, 99, -1, {"", "", ""}},
      {2, 8, 1, 8, 7, 24, 2, 1, 2, 1, -1, {"", "", ""}},
      {2, 28, 4, 0, 0, 0, 1, 1, 0, 0, -1, {"", "", ""}},
      {13, 12, 1, 73, 8, 8, 1, 1, 1, 0, -1, {"KBN010000", "", ""}},
      {19, 34, 5, 1, 1, 21, 1, 1, 0, 0, 4, {"", "", ""}},
      {33, 39, 5, 16, 1, 1, 1, 1, 0, 0, 1, {"", "", ""}},
      {34, 45, 3, 40, 7, 7, 1, 1, 0, 0, -1, {"", "", ""}},
      {62, 12, 1, 17, 12, 6, 1, 1, 1, 0, -1, {"KBN030100", "KBN030101", "KBN030102"}},
      {72, 53, 1, 37, 1, 17, 1, 1, 1, 5, -1, {"", "", ""}},
      {76, 127, 1, 8, 14, 37, 6, 1, 2, 0, -1, {"", "", ""}},
      {115, 12, 1, 8, 79, 13, 4, 1, 2, 0, -1, {"MEV040216", "", ""}},
      {247, 91, 1, 17, 16, 9, 1, 3, 1, 0, -1, {"", "", ""}},
      {271, 97, 5, 1, 1, 12, 1, 1, 0, 0, 5, {"", "", ""}},
      {399, 119, 5, 1, 1, 10, 1, 1, 0, 0, 4, {"", "", ""}},
  };
  for (const auto& r : rows) {
    const int want[] = {r.map, r.event, r.kind, r.x, r.y, r.z, r.width, r.depth, r.hint, r.param, r.line};
    int matches = 0, ofMapAndEvent = 0;
    for (int i = 0; i < g_eventTriggerCount; ++i) {
      const EventTrigger& t = g_eventTriggers[i];
      if (t.map != r.map || t.eventId != EventOf(r.event)) continue;
      ++ofMapAndEvent;
      const int got[] = {t.map, EventNumber(t.eventId), t.kind, t.x, t.y, t.z, t.width, t.depth, t.hintKind,
                         t.eventParam, t.lineMode};
      bool same = std::equal(std::begin(got), std::end(got), std::begin(want));
      for (int k = 0; k < 3; ++k) same = same && t.dialogueKeys[k] == r.keys[k];
      matches += same;
    }
    EXPECT_EQ(matches, 1) << "map " << r.map << " event " << r.event << " (" << ofMapAndEvent
                          << " triggers of that map and event)";
  }
}

}  // namespace
