// What the advice bot has seen of each map (see bot_advice_sights.h).
#include "tools/playrun/bot_advice_sights.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// The middle plate is tileX + (cells - 1) / 2, rounding down on an even run, so tileX 5 with 4
// cells gives 6. With no mat read (matX < 0), that plate and tileZ serve as the mat as well.
WalkerMat SeenLabel::Mat() const {
  const int middle = tileX + (cells - 1) / 2;
  return {matX >= 0 ? matX : middle, matX >= 0 ? matZ : tileZ, middle, tileZ, row};
}

void AdviceSights::See(int map, const LabelsInView& now) {
  std::vector<SeenLabel>& labels = exits_[map];
  const auto keep = [&](const FloorLabel& l, int number) {
    const SeenLabel seen{number, l.tileX, l.tileZ, l.cells, l.row, l.matX, l.matZ};
    // A reading is added only when no stored one equals it in every field, so entries keep the
    // order first seen. The same label read with other plates or another mat becomes a second
    // entry.
    if (std::ranges::find(labels, seen) == labels.end()) labels.push_back(seen);
  };
  // Exits whose number was not read (below 0) are left out.
  for (const FloorLabel& l : now.exits)
    if (l.number >= 0) keep(l, l.number);
  // SAME MAP and SHUT: labels read at a mat, of no way on.
  for (const FloorLabel& l : now.sameMap) keep(l, -1);
  for (const FloorLabel& l : now.shut) keep(l, -1);
  // Each figure's tile is overwritten, so the latest sighting wins.
  for (const FigureInView& f : now.figures) figures_[map][f.number] = {f.tileX, f.tileZ};
}

void AdviceSights::Led(int map, const WalkerMat& mat, int to) {
  std::vector<SeenLabel>& labels = exits_[map];
  // Recorded as a one-plate label at the mat's label tile, and compared as in See.
  const SeenLabel led{to, mat.labelX, mat.labelZ, 1, mat.row, mat.matX, mat.matZ};
  if (std::ranges::find(labels, led) == labels.end()) labels.push_back(led);
}

const std::vector<SeenLabel>& AdviceSights::LabelsSeen(int map) const {
  static const std::vector<SeenLabel> kNone;
  const auto it = exits_.find(map);
  return it == exits_.end() ? kNone : it->second;
}

std::vector<int> AdviceSights::ExitsSeen(int map) const {
  std::vector<int> out;
  // Drops the -1 labels and the repeats: numbers 4, -1, 4, 3 give 4, 3.
  for (const SeenLabel& l : LabelsSeen(map))
    if (l.number >= 0 && std::ranges::find(out, l.number) == out.end()) out.push_back(l.number);
  return out;
}

bool AdviceSights::ExitSeen(int map, int to) const { return std::ranges::count(ExitsSeen(map), to) != 0; }

bool AdviceSights::LabelBeside(int map, int x0, int x1, int z0, int z1, int row) const {
  // The box is widened by kBeside on each side, so x0..x1 of 10..12 accepts 9..13.
  const auto near = [&](int x, int z) {
    return x >= x0 - kBeside && x <= x1 + kBeside && z >= z0 - kBeside && z <= z1 + kBeside;
  };
  return std::ranges::any_of(LabelsSeen(map), [&](const SeenLabel& l) {
    if (std::abs(l.row - row) > kBesideRows) return false;
    if (l.matX >= 0 && near(l.matX, l.matZ)) return true;
    for (int x = l.tileX; x < l.tileX + l.cells; ++x)
      if (near(x, l.tileZ)) return true;
    return false;
  });
}

std::optional<std::pair<int, int>> AdviceSights::FigureSeenAt(int map, int number) const {
  const auto it = figures_.find(map);
  if (it == figures_.end()) return std::nullopt;
  const auto f = it->second.find(number);
  return f == it->second.end() ? std::nullopt : std::optional(f->second);
}

void AdviceSights::FigureGone(int map, int number) {
  if (const auto it = figures_.find(map); it != figures_.end()) it->second.erase(number);
}

namespace {

// A thing seen again within this many tiles of where it was is the same thing
// (the ranch's walkers walk).
constexpr int kSameThingTiles = 1;

bool SameThing(const ThingSeen& a, const ThingSeen& b) {
  return std::max(std::abs(a.tileX - b.tileX), std::abs(a.tileZ - b.tileZ)) <= kSameThingTiles;
}

}  // namespace

void ThingsSeen::Clear() {
  seen_.clear();
  taken_ = false;
}

void ThingsSeen::See(const std::vector<ThingSeen>& now, const std::function<bool(const PictureArea&)>& shows,
                     int playerX, int playerZ) {
  std::vector<ThingSeen> kept;
  for (const ThingSeen& t : seen_) {
    // When something shown now lies within one tile of it either way, the old entry is dropped,
    // because the new one is appended below.
    if (std::ranges::any_of(now, [&](const ThingSeen& n) { return SameThing(n, t); })) continue;  // seen again below
    if (shows(t.at)) {  // its place shows, and it is not there: taken where the player walked into it
      // It counts as taken only within one tile of the player; either way it is forgotten, and
      // taken_ stays true until Clear.
      taken_ = taken_ || SameThing(t, ThingSeen{playerX, playerZ, {}});
      continue;
    }
    kept.push_back(t);
  }
  kept.insert(kept.end(), now.begin(), now.end());
  seen_ = std::move(kept);
}

const ThingSeen* ThingsSeen::Nearest(int x, int z) const {
  const ThingSeen* best = nullptr;
  double nearest = 1e18;
  // Tile offsets are weighted 32 across and 24 deep before the distance is taken; on a tie the
  // first one seen is kept.
  for (const ThingSeen& t : seen_)
    if (const double d = std::hypot((t.tileX - x) * 32.0, (t.tileZ - z) * 24.0); d < nearest) nearest = d, best = &t;
  return best;
}
