// What the advice bot has seen of each map (see bot_advice_sights.h).
#include "tools/playrun/bot_advice_sights.h"

#include <algorithm>
#include <cstdlib>

WalkerMat SeenLabel::Mat() const {
  const int middle = tileX + (cells - 1) / 2;
  return {matX >= 0 ? matX : middle, matX >= 0 ? matZ : tileZ, middle, tileZ, row};
}

void AdviceSights::See(int map, const LabelsInView& now) {
  std::vector<SeenLabel>& labels = exits_[map];
  const auto keep = [&](const FloorLabel& l, int number) {
    const SeenLabel seen{number, l.tileX, l.tileZ, l.cells, l.row, l.matX, l.matZ};
    if (std::ranges::find(labels, seen) == labels.end()) labels.push_back(seen);
  };
  for (const FloorLabel& l : now.exits)
    if (l.number >= 0) keep(l, l.number);
  // SAME MAP and SHUT: labels read at a mat, of no way on.
  for (const FloorLabel& l : now.sameMap) keep(l, -1);
  for (const FloorLabel& l : now.shut) keep(l, -1);
  for (const FigureInView& f : now.figures) figures_[map][f.number] = f.villagerType;
}

const std::vector<SeenLabel>& AdviceSights::LabelsSeen(int map) const {
  static const std::vector<SeenLabel> kNone;
  const auto it = exits_.find(map);
  return it == exits_.end() ? kNone : it->second;
}

std::vector<int> AdviceSights::ExitsSeen(int map) const {
  std::vector<int> out;
  for (const SeenLabel& l : LabelsSeen(map))
    if (l.number >= 0 && std::ranges::find(out, l.number) == out.end()) out.push_back(l.number);
  return out;
}

bool AdviceSights::ExitSeen(int map, int to) const { return std::ranges::count(ExitsSeen(map), to) != 0; }

bool AdviceSights::LabelBeside(int map, int x0, int x1, int z0, int z1, int row) const {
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

int AdviceSights::FigureShowing(int map, int number) const {
  const auto it = figures_.find(map);
  if (it == figures_.end()) return -1;
  const auto f = it->second.find(number);
  return f == it->second.end() ? -1 : f->second;
}

bool AdviceSights::FigureSeen(int map, int villagerType) const {
  const auto it = figures_.find(map);
  return it != figures_.end() &&
         std::ranges::any_of(it->second, [&](const auto& seen) { return seen.second == villagerType; });
}
