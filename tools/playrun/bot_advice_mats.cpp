// The mats of the room and the label a way's step names (see bot_advice_mats.h).
#include "tools/playrun/bot_advice_mats.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <set>
#include <tuple>

#include "core/scene.h"
#include "field/map.h"
#include "tools/gen_field_art.h"

namespace {

bool MatCell(const MapCell& c) {
  return c.variant == 0 &&
         (c.blockId == kExitMatBlock || (c.blockId >= kExitDigitBlock && c.blockId < kExitDigitBlock + 10));
}

// Collects every mat cell of the loaded room and flood-fills them into groups, one RoomMat per
// group, with tiles counted from 1 (hence each x + 1 and z + 1).
std::vector<RoomMat> ReadMats() {
  const MapExtent e = CurrentMapExtent();
  // The set's (y, z, x) order makes group starts and so the order of the returned mats fixed for a
  // given grid; MatToLookAt keys lookedAt_ by a mat's index in this list.
  std::set<std::tuple<int, int, int>> cells;  // (y, z, x), counted from 0
  for (int z = 0; z < e.sizeZ; ++z)
    for (int y = 0; y < e.sizeY; ++y)
      for (int x = 0; x < e.sizeX; ++x)
        if (MatCell(g_map.grid[GridIndex(x, y, z)])) cells.insert({y, z, x});
  std::vector<RoomMat> mats;
  std::set<std::tuple<int, int, int>> taken;
  for (const auto& first : cells) {
    if (taken.count(first)) continue;
    std::vector<std::tuple<int, int, int>> run;
    std::deque<std::tuple<int, int, int>> todo{first};
    taken.insert(first);
    while (!todo.empty()) {
      const auto [y, z, x] = todo.front();
      todo.pop_front();
      run.push_back({y, z, x});
      // Only neighbours on the same row y join, but diagonal ones do, so cells meeting at a corner
      // form one mat.
      for (const auto& [dx, dz] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
        const std::tuple<int, int, int> next{y, z + dz, x + dx};
        if (cells.count(next) && !taken.count(next)) {
          taken.insert(next);
          todo.push_back(next);
        }
      }
    }
    RoomMat m;
    m.row = std::get<0>(first);
    // Bounds start past any real tile so the first cell of the run sets them.
    m.x0 = m.z0 = 1 << 20;
    m.x1 = m.z1 = -1;
    double sx = 0, sz = 0;
    for (const auto& [y, z, x] : run) {
      m.x0 = std::min(m.x0, x + 1), m.x1 = std::max(m.x1, x + 1);
      m.z0 = std::min(m.z0, z + 1), m.z1 = std::max(m.z1, z + 1);
      sx += x + 1, sz += z + 1;
    }
    // The chosen cell is the run cell nearest the mean, not the mean itself, so it is always a mat
    // cell even where the middle is a hole; cells x = 1, 2, 3 on one z give mean 2 and m.x = 2,
    // and on a tie the cell met first wins.
    sx /= static_cast<double>(run.size()), sz /= static_cast<double>(run.size());
    double best = 1e18;
    for (const auto& [y, z, x] : run) {
      const double d = std::hypot(x + 1 - sx, z + 1 - sz);
      if (d < best) best = d, m.x = x + 1, m.z = z + 1;
    }
    mats.push_back(m);
  }
  return mats;
}

}  // namespace

// Rebuilt whenever the map or the scene entry count changes; the returned reference stays the same
// object, but its contents are replaced then.
const std::vector<RoomMat>& RoomMats() {
  static int map = -1, entry = -1;
  static std::vector<RoomMat> mats;
  if (map != g_currentMap || entry != g_sceneEntryCount) {
    map = g_currentMap;
    entry = g_sceneEntryCount;
    mats = ReadMats();
  }
  return mats;
}

namespace {

bool SameMat(const SeenLabel& a, const SeenLabel& b) {
  return a.Mat().matX == b.Mat().matX && a.Mat().matZ == b.Mat().matZ;
}

// Tiles (the larger of the two axes) from a label's mat to tile (x, z).
int TilesOff(const SeenLabel& l, int x, int z) { return std::max(std::abs(l.Mat().matX - x), std::abs(l.Mat().matZ - z)); }

// Of `named`, the one a count from where the party came in names, or none.
std::optional<SeenLabel> CountedFromArrival(const std::vector<SeenLabel>& read, const std::vector<SeenLabel>& named,
                                            const AdviceWayStep& step, const StandingAt& at) {
  constexpr int kArrivalReach = 3;  // tiles from where the party came in to the mat of its doorway
  // Without a known arrival tile there is nothing to count from, and LabelForStep falls back to
  // the nearest label.
  if (at.arrivalX < 0) return std::nullopt;
  const bool levels = step.from == AdviceCount::Up || step.from == AdviceCount::Down;
  const bool onward = step.from == AdviceCount::Right || step.from == AdviceCount::Up;
  const int from = levels ? at.arrivalZ : at.arrivalX;
  // A label's place across is its middle column: tileX 4 with 3 cells gives 5.
  const auto place = [&](const SeenLabel& l) { return levels ? l.tileZ : l.tileX + (l.cells - 1) / 2; };
  const auto toward = [&](const SeenLabel& l) { return onward ? place(l) >= from : place(l) < from; };
  // The labels counted: one a mat, toward the side, not of the map itself nor the doorway come in by.
  const SeenLabel* cameIn = nullptr;
  // The doorway come in by is the label nearest the arrival tile within kArrivalReach; on a tie
  // the first read is kept.
  for (const SeenLabel& l : read)
    if (TilesOff(l, at.arrivalX, at.arrivalZ) <= kArrivalReach &&
        (cameIn == nullptr || TilesOff(l, at.arrivalX, at.arrivalZ) < TilesOff(*cameIn, at.arrivalX, at.arrivalZ)))
      cameIn = &l;
  std::vector<SeenLabel> counted;
  for (const SeenLabel& l : read)
    if (l.number >= 0 && l.number != at.map && toward(l) && (cameIn == nullptr || !SameMat(l, *cameIn)) &&
        std::ranges::none_of(counted, [&](const SeenLabel& c) { return SameMat(c, l); }))
      counted.push_back(l);
  std::optional<SeenLabel> best;
  int bestOff = 1 << 20;
  // Each named label is scored by how many counted labels lie no farther from the arrival than it
  // does, itself included; with the arrival at 5 counting right, counted places 6, 8 and 10, and
  // rank 2, the label at 8 counts 6 and 8, giving 2 and an exact match.
  for (const SeenLabel& n : named) {
    if (!toward(n)) continue;
    const int reach = std::abs(place(n) - from);
    const int count = static_cast<int>(std::ranges::count_if(counted, [&](const SeenLabel& c) {
      return std::abs(place(c) - from) <= reach;
    }));
    if (const int off = std::abs(count - step.rank); off < bestOff) bestOff = off, best = n;
  }
  return best;
}

}  // namespace

std::optional<SeenLabel> LabelForStep(const std::vector<SeenLabel>& read, int map, const AdviceWayStep* step,
                                      const StandingAt& at, const std::function<bool(const SeenLabel&)>& passOver) {
  std::vector<SeenLabel> named;
  for (const SeenLabel& l : read) {
    // One label a mat: the same mat read again (a sign and a floor label) counts once.
    if (l.number == map && !passOver(l) && std::ranges::none_of(named, [&](const SeenLabel& n) { return SameMat(n, l); }))
      named.push_back(l);
  }
  if (named.empty()) return std::nullopt;
  // Counting applies only with a rank and more than one candidate; if it finds none toward the
  // side, the nearest label is used instead.
  if (step != nullptr && step->rank > 0 && named.size() > 1)
    if (const std::optional<SeenLabel> counted = CountedFromArrival(read, named, *step, at)) return counted;
  return *std::ranges::min_element(named, [&](const SeenLabel& a, const SeenLabel& b) {
    // Across is weighted 32 and deep 24, as in PlaceToLookAt; min_element keeps the first label on
    // a tie.
    const auto d = [&](const SeenLabel& l) { return std::hypot((l.Mat().matX - at.x) * 32.0, (l.Mat().matZ - at.z) * 24.0); };
    return d(a) < d(b);
  });
}
