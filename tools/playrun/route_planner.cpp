#include "tools/playrun/route_planner.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <queue>
#include <unordered_map>

#include "actors/kikuo.h"
#include "core/exit_table.h"
#include "field/map.h"

namespace {

constexpr int kSpringBlocks[] = {422, 605, 1078};  // the blocks the field player bounces on
constexpr int kWalkCost = 2, kClimbCost = 3;

RouteBody body;

bool Solid(int x, int row, int z) { return g_map.CellClassAtIndex(x, row, z) != -1; }

bool ColumnClear(int x, int z, int top, int bottom) {
  for (int row = top; row <= bottom; ++row)
    if (Solid(x, row, z)) return false;
  return true;
}

// Every column under the body standing on place (x, z) is clear from row top to bottom.
bool Clear(int x, int z, int top, int bottom) {
  for (int i = 0; i < body.columns; ++i)
    for (int k = 0; k < body.levels; ++k)
      if (!ColumnClear(x + i, z + k, top, bottom)) return false;
  return true;
}

// Some column under the body holds something solid on this row.
bool SolidUnder(int x, int row, int z) {
  for (int i = 0; i < body.columns; ++i)
    for (int k = 0; k < body.levels; ++k)
      if (Solid(x + i, row, z + k)) return true;
  return false;
}

bool Spring(int x, int row, int z) {
  for (int i = 0; i < body.columns; ++i) {
    for (int k = 0; k < body.levels; ++k) {
      const MapCell c = g_map.CellAtIndex(x + i, row, z + k);
      if (c.variant == 3 &&
          std::find(std::begin(kSpringBlocks), std::end(kSpringBlocks), c.blockId) != std::end(kSpringBlocks))
        return true;
    }
  }
  return false;
}

// The first row at or below `row` where the body comes to rest; -1 when it falls out.
int Landing(int x, int z, int row) {
  const MapExtent e = CurrentMapExtent();
  for (int r = std::max(row, 0); r < e.sizeY; ++r)
    if (SolidUnder(x, r, z)) return r;
  return -1;
}

bool Inside(int x, int z) {
  const MapExtent e = CurrentMapExtent();
  return x >= 0 && x + body.columns <= e.sizeX && z >= 0 && z + body.levels <= e.sizeZ;
}

// A column kept out of lies under the body standing on place (x, z).
bool Blocked(const std::vector<RouteColumn>& blocked, int x, int z) {
  for (const RouteColumn& c : blocked)
    if (c.x >= x && c.x < x + body.columns && c.z >= z && c.z < z + body.levels) return true;
  return false;
}

struct Move {
  RoutePlace to;
  int cost;
};

// The places one step from `p`: onto a higher floor of a neighbour within a
// jump, or across at the highest height the body fits through and down to
// whatever lies below.
void MovesFrom(const RoutePlace& p, std::vector<Move>* out) {
  out->clear();
  const int rise = Spring(p.x, p.row, p.z) ? kRouteSpringRows : kRouteJumpRows;
  // The head rises until the ceiling or the jump's end.
  int top = p.row - rise - body.rows;
  for (int row = p.row - 1; row >= p.row - rise - body.rows; --row) {
    if (SolidUnder(p.x, row, p.z)) {
      top = row + 1;
      break;
    }
  }
  const int apex = std::max(top + body.rows, p.row - rise);
  static constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (const auto& s : kSteps) {
    const int nx = p.x + s[0], nz = p.z + s[1];
    if (!Inside(nx, nz)) continue;
    for (int row = apex; row < p.row; ++row)
      if (RouteStandable(nx, nz, row)) out->push_back({{nx, nz, row}, kClimbCost});
    for (int feet = apex; feet <= p.row; ++feet) {
      if (!Clear(nx, nz, feet - body.rows, feet - 1)) continue;
      const int land = Landing(nx, nz, feet);
      if (land < 0) {
        out->push_back({{nx, nz, kRouteFallsOut}, kWalkCost});
      } else if (land >= p.row && RouteStandable(nx, nz, land)) {
        out->push_back({{nx, nz, land}, land == p.row ? kWalkCost : kClimbCost});
      }
      break;
    }
  }
}

int64_t Key(const RoutePlace& p) {
  return (static_cast<int64_t>(p.row) * kGridLevels + p.z) * kGridColumns + p.x;
}

}  // namespace

void UseRouteBody(double halfX, double halfY, double halfZ) {
  body.rows = std::max(1, static_cast<int>(std::ceil(halfY * 2 / 16)));
  body.columns = halfX * 2 > 32 ? 2 : 1;
  body.levels = halfZ * 2 > 24 ? 2 : 1;
}

const RouteBody& RouteBodyNow() { return body; }

double RouteCentreX(const RoutePlace& p) { return p.x * 32.0 + body.columns * 16.0; }
double RouteCentreZ(const RoutePlace& p) { return p.z * 24.0 + body.levels * 12.0; }

bool RouteStandable(int x, int z, int row) {
  const MapExtent e = CurrentMapExtent();
  return Inside(x, z) && row >= 0 && row < e.sizeY && SolidUnder(x, row, z) &&
         Clear(x, z, row - body.rows, row - 1);
}

bool RouteBodyFits(int x, int z, int row) {
  const MapExtent e = CurrentMapExtent();
  return x >= 0 && x < e.sizeX && z >= 0 && z < e.sizeZ && ColumnClear(x, z, row - body.rows, row - 1);
}

int RouteNearestWallAlongZ(const RoutePlace& p) {
  constexpr int kReach = 12;  // levels looked along
  for (int d = 1; d <= kReach; ++d) {
    for (const int side : {1, -1}) {
      // Every level between stays walkable on the row; the next one blocks the body.
      bool open = true;
      for (int k = 1; k < d && open; ++k) open = RouteStandable(p.x, p.z + side * k, p.row);
      if (open && !Clear(p.x, p.z + side * d, p.row - body.rows, p.row - 1)) return side;
    }
  }
  return 0;
}

std::vector<RoutePlace> FindRoute(const RoutePlace& from, const RouteGoal& goal,
                                  const std::vector<RouteColumn>& blocked) {
  struct Seen {
    RoutePlace before;
    int cost;
  };
  std::unordered_map<int64_t, Seen> seen;
  using Entry = std::pair<int, RoutePlace>;
  auto later = [](const Entry& a, const Entry& b) { return a.first > b.first; };
  std::priority_queue<Entry, std::vector<Entry>, decltype(later)> open(later);
  seen[Key(from)] = {from, 0};
  open.push({0, from});
  std::vector<Move> moves;
  while (!open.empty()) {
    const auto [cost, p] = open.top();
    open.pop();
    if (seen[Key(p)].cost < cost) continue;
    if (goal(p)) {
      std::vector<RoutePlace> route{p};
      for (RoutePlace at = p; !(at == from);) {
        at = seen[Key(at)].before;
        route.push_back(at);
      }
      std::reverse(route.begin(), route.end());
      return route;
    }
    if (p.row == kRouteFallsOut) continue;
    MovesFrom(p, &moves);
    for (const Move& m : moves) {
      if (Blocked(blocked, m.to.x, m.to.z) && !goal(m.to)) continue;
      const int c = cost + m.cost;
      auto it = seen.find(Key(m.to));
      if (it != seen.end() && it->second.cost <= c) continue;
      seen[Key(m.to)] = {p, c};
      open.push({c, m.to});
    }
  }
  return {};
}

std::vector<RoutePlace> ReachablePlaces(const RoutePlace& from) {
  std::vector<RoutePlace> out{from};
  std::unordered_map<int64_t, bool> seen{{Key(from), true}};
  std::vector<Move> moves;
  for (size_t i = 0; i < out.size(); ++i) {
    MovesFrom(out[i], &moves);
    for (const Move& m : moves) {
      if (m.to.row == kRouteFallsOut || !seen.emplace(Key(m.to), true).second) continue;
      out.push_back(m.to);
    }
  }
  return out;
}

bool RoutePlaceUnder(double x, double feetY, double z, RoutePlace* place) {
  // A body two cells across stands with its middle on the line between them.
  const int cx = CellIndexOf(x - (body.columns - 1) * 16.0, 32), cz = CellIndexOf(z - (body.levels - 1) * 12.0, 24);
  if (!Inside(cx, cz)) return false;
  // Feet resting on a cell's top sit on the row boundary: look a pixel below.
  const int land = Landing(cx, cz, CellIndexOf(std::max(feetY + 1, 0.0), 16));
  if (land < 0) return false;
  *place = {cx, cz, land};
  return true;
}

bool ExitOpenRevealed(int map, int exit) {
  // The story's gates read the form as it is: asked with it on for a moment.
  const unsigned char kept = g_revealMode;
  g_revealMode = 1;
  const bool open = ExitAllowedByStory(map, exit);
  g_revealMode = kept;
  return open;
}

int NextExitToward(int from, int to, const std::vector<int>& closed, bool reveal) {
  if (from < 0 || from >= kMapCount || to < 0 || to >= kMapCount || from == to) return -1;
  // Breadth first over maps; firstExit[m] is the exit of `from` the way to m starts with.
  std::vector<int> firstExit(kMapCount, -2);
  std::deque<int> todo{from};
  firstExit[from] = -1;
  while (!todo.empty()) {
    const int m = todo.front();
    todo.pop_front();
    for (int e = 0; e < kExitSlots; ++e) {
      const ExitRecord& r = g_exitTable[m][e];
      if (r.present != 1) break;
      const int d = r.destinationMap;
      if (d < 0 || d >= kMapCount || r.destinationExit < 0 || r.destinationExit >= kExitSlots) continue;
      if (firstExit[d] != -2 || !(ExitAllowedByStory(m, e) || (reveal && ExitOpenRevealed(m, e)))) continue;
      if (std::find(closed.begin(), closed.end(), m * 100 + e) != closed.end()) continue;
      firstExit[d] = m == from ? e : firstExit[m];
      if (d == to) return firstExit[d];
      todo.push_back(d);
    }
  }
  return -1;
}
