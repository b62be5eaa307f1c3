// What the advice bot has seen of each map (see bot_advice_sights.h).
#include "tools/playrun/bot_advice_sights.h"

#include <algorithm>
#include <cstdlib>

void AdviceSights::See(int map, const LabelsInView& now) {
  std::vector<Plate>& plates = exits_[map];
  const auto keep = [&](const FloorLabel& l, int number) {
    const Plate p{number, l.matX, l.matZ, l.row};
    if (std::ranges::find(plates, p) == plates.end()) plates.push_back(p);
  };
  for (const FloorLabel& l : now.exits)
    if (l.number >= 0) keep(l, l.number);
  // A way to another place of this map reads SAME MAP; a shut doorway's
  // label is read too, but it is no way (kShut).
  for (const FloorLabel& l : now.sameMap) keep(l, map);
  for (const FloorLabel& l : now.shut) keep(l, kShut);
  for (const FigureInView& f : now.figures) figures_[map][f.number] = f.villagerType;
}

std::vector<int> AdviceSights::ExitsSeen(int map) const {
  std::vector<int> out;
  const auto it = exits_.find(map);
  if (it == exits_.end()) return out;
  for (const Plate& p : it->second)
    if (p.number != kShut && std::ranges::find(out, p.number) == out.end()) out.push_back(p.number);
  return out;
}

bool AdviceSights::ExitSeen(int map, int to) const { return std::ranges::count(ExitsSeen(map), to) != 0; }

bool AdviceSights::LabelBeside(int map, int x0, int x1, int z0, int z1, int row) const {
  const auto it = exits_.find(map);
  if (it == exits_.end()) return false;
  return std::ranges::any_of(it->second, [&](const Plate& p) {
    return p.matX >= x0 - kBeside && p.matX <= x1 + kBeside && p.matZ >= z0 - kBeside && p.matZ <= z1 + kBeside &&
           std::abs(p.row - row) <= kBesideRows;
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
