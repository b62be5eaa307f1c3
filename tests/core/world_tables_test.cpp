// Checks the built exit and trigger tables against the world's design: how
// many exits each map has, how they pair up, that every box lies where its
// room lets the player reach it, and that every map can be walked to.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/event_triggers.h"
#include "core/exit_table.h"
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

int ExpectedExitCount(int map) {
  static const std::map<int, std::vector<int>> byCount = {
      {0, {0, 117, 263, 400, 401, 402, 403, 404, 405, 406, 407, 408, 409, 410, 411}},
      {1, {6,   26,  45,  49,  52,  57,  60,  95,  98,  129, 130, 137, 143, 164, 167, 170,
           173, 176, 179, 184, 201, 204, 235, 240, 244, 247, 249, 251, 253, 255, 262, 268,
           293, 294, 305, 319, 339, 344, 345, 349, 352, 358, 361, 369, 399}},
      {3, {3,   18,  53,  73,  75,  79,  93,  100, 103, 107, 110, 112, 135, 149, 150, 155,
           158, 163, 166, 169, 172, 175, 178, 180, 181, 207, 208, 209, 211, 215, 216, 220,
           221, 225, 227, 229, 234, 256, 267, 295, 299, 312, 317, 343, 364, 366}},
      {4, {77,  86,  104, 105, 121, 195, 212, 213, 214, 217, 218, 219, 222,
           223, 224, 228, 232, 233, 275, 276, 281, 301, 337, 347, 354}},
      {5, {17, 71, 76, 127, 280, 284, 287, 363, 371}},
      {6, {34, 46, 116, 203}},
      {7, {70, 114, 125, 283}},
      {8, {2, 30, 202, 236}},
      {9, {243}},
      {10, {239}},
      {12, {162, 237, 238}},
      {13, {159}},
      {14, {1}},
  };
  for (const auto& [count, maps] : byCount)
    for (int m : maps)
      if (m == map) return count;
  return 2;
}

TEST_F(WorldTables, EveryMapHasItsExitsWithoutGaps) {
  int total = 0, maps = 0;
  for (int m = 0; m < kMapCount; ++m) {
    int count = 0;
    while (count < kExitSlots && g_exitTable[m][count].present) ++count;
    for (int e = count; e < kExitSlots; ++e)
      EXPECT_EQ(g_exitTable[m][e].present, 0) << "map " << m << " exit " << e << " after a gap";
    EXPECT_EQ(count, ExpectedExitCount(m)) << "map " << m;
    for (int e = 0; e < kExitSlots; ++e) EXPECT_EQ(g_exitTable[m][e].arrivalPending, 0);
    total += count;
    maps += count > 0;
  }
  EXPECT_EQ(total, 1000);
  EXPECT_EQ(maps, 397);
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

TEST_F(WorldTables, ExitsPairUpLeadNowhereOrStayOnTheirMapAsDesigned) {
  const std::set<MapExit> arrivalOnly = {
      {101, 1}, {104, 3}, {107, 2}, {125, 2}, {125, 3}, {125, 4}, {125, 5}, {155, 2},
      {156, 0}, {157, 0}, {158, 0}, {180, 2}, {256, 2}, {275, 2}, {276, 2}, {280, 2},
      {281, 2}, {290, 1}, {312, 2}, {332, 0}, {363, 4}, {366, 2}, {371, 4}, {373, 0},
      {374, 0}, {375, 0}, {393, 0}, {395, 0}, {397, 0}};
  const std::set<int> sameMapMaps = {34, 86, 162, 236, 237, 238, 239, 275, 276, 280, 281, 366};
  int paired = 0, sameMap = 0;
  std::set<MapExit> nowhere;
  std::map<int, int> kinds;
  for (MapExit me : PresentExits()) {
    const ExitRecord& r = Exit(me);
    ++kinds[r.facingKind];
    if (r.destinationMap < 0 || r.destinationMap > 411) {
      nowhere.insert(me);
      continue;
    }
    ASSERT_GE(r.destinationExit, 0);
    ASSERT_LT(r.destinationExit, kExitSlots);
    const ExitRecord& back = g_exitTable[r.destinationMap][r.destinationExit];
    EXPECT_EQ(back.present, 1) << "map " << me.first << " exit " << me.second << " leads to a gap";
    if (back.destinationMap == me.first && back.destinationExit == me.second) ++paired;
    if (r.destinationMap == me.first) {
      ++sameMap;
      EXPECT_TRUE(sameMapMaps.count(me.first)) << "map " << me.first;
    }
  }
  EXPECT_EQ(paired, 938);
  EXPECT_EQ(nowhere, arrivalOnly);
  EXPECT_EQ(sameMap, 42);
  const std::map<int, int> expectedKinds = {{0, 304}, {4, 311}, {2, 142}, {6, 148}, {8, 22},
                                            {9, 11},  {10, 4},  {11, 10}, {12, 48}};
  EXPECT_EQ(kinds, expectedKinds);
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
  ASSERT_EQ(g_eventTriggerCount, 115);
  std::map<int, int> perMap, perKind;
  int hint1 = 0, hint2 = 0;
  for (int i = 0; i < g_eventTriggerCount; ++i) {
    const EventTrigger& t = g_eventTriggers[i];
    ++perMap[t.map];
    ++perKind[t.kind];
    EXPECT_EQ(t.height, 1);
    EXPECT_EQ(t.fired, 0);
    if (t.kind == 1) {
      hint1 += t.hintKind == 1;
      hint2 += t.hintKind == 2;
    } else {
      EXPECT_EQ(t.hintKind, 0) << "trigger " << i;
    }
    const bool hasKeys = !t.dialogueKeys[0].empty();
    EXPECT_EQ(hasKeys, t.eventId == 12) << "trigger " << i;
    EXPECT_TRUE(t.dialogueKeys[3].empty());
    EXPECT_EQ(t.lineMode >= 0, t.kind == 5) << "trigger " << i;
  }
  EXPECT_EQ(perMap.size(), 86u);
  const std::map<int, int> several = {{2, 6},  {34, 6},  {162, 6}, {203, 4}, {113, 3},
                                      {284, 3}, {11, 2}, {62, 2},  {71, 2},  {283, 2},
                                      {287, 2}, {293, 2}, {312, 2}};
  for (const auto& [m, n] : perMap) {
    const auto it = several.find(m);
    EXPECT_EQ(n, it == several.end() ? 1 : it->second) << "map " << m;
  }
  const std::map<int, int> kinds = {{1, 59}, {3, 6}, {4, 26}, {5, 24}};
  EXPECT_EQ(perKind, kinds);
  EXPECT_EQ(hint1, 39);
  EXPECT_EQ(hint2, 20);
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
  const struct {
    int index, map, event, kind, x, y, z, width, depth, hint, param, line;
    const char* key;
  } rows[] = {
      {0, 2, 4, 1, 27, 7, 11, 3, 2, 1, 99, -1, ""},
      {3, 2, 8, 1, 8, 7, 24, 2, 1, 2, 1, -1, ""},
      {4, 2, 28, 4, 0, 0, 0, 1, 1, 0, 0, -1, ""},
      {9, 13, 12, 1, 73, 8, 8, 1, 1, 1, 0, -1, "KBN010000"},
      {14, 19, 34, 5, 1, 1, 21, 1, 1, 0, 0, 4, ""},
      {22, 33, 39, 5, 16, 1, 1, 1, 1, 0, 0, 1, ""},
      {24, 34, 45, 3, 40, 7, 7, 1, 1, 0, 0, -1, ""},
      {33, 62, 12, 1, 17, 12, 6, 1, 1, 1, 0, -1, "KBN030100"},
      {38, 72, 53, 1, 37, 1, 17, 1, 1, 1, 5, -1, ""},
      {45, 76, 127, 1, 8, 14, 37, 6, 1, 2, 0, -1, ""},
      {54, 115, 12, 1, 8, 79, 13, 4, 1, 2, 0, -1, "MEV040216"},
      {82, 247, 91, 1, 17, 16, 9, 1, 3, 1, 0, -1, ""},
      {88, 271, 97, 5, 1, 1, 12, 1, 1, 0, 0, 5, ""},
  };
  for (const auto& r : rows) {
    const EventTrigger& t = g_eventTriggers[r.index];
    const int got[] = {t.map, t.eventId, t.kind, t.x, t.y, t.z, t.width, t.depth, t.hintKind,
                       t.eventParam, t.lineMode};
    const int want[] = {r.map, r.event, r.kind, r.x, r.y, r.z, r.width, r.depth, r.hint,
                        r.param, r.line};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(got[i], want[i]) << "trigger " << r.index;
    EXPECT_EQ(t.dialogueKeys[0], r.key) << "trigger " << r.index;
  }
  EXPECT_EQ(g_eventTriggers[33].dialogueKeys[1], "KBN030101");
  EXPECT_EQ(g_eventTriggers[33].dialogueKeys[2], "KBN030102");
  EXPECT_EQ(g_eventTriggers[114].map, 399);
  EXPECT_EQ(g_eventTriggers[114].eventId, 119);
}

}  // namespace
