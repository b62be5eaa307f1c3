// The advice bot's knowledge of the world between maps (see bot_advice_maps.h).
#include "tools/playrun/bot_advice_maps.h"

#include <algorithm>
#include <deque>

namespace {

// The maps of a way in order, from the map it starts on.
std::vector<int> MapsOf(const AdviceWay& w) {
  std::vector<int> maps{w.from};
  for (const AdviceWayStep& s : w.steps) maps.push_back(s.map);
  return maps;
}

// The step of a way that leaves `map`, or nullptr.
const AdviceWayStep* StepOn(const AdviceWay& w, int map) {
  const std::vector<int> maps = MapsOf(w);
  const auto at = std::find(maps.begin(), maps.end(), map);
  return at == maps.end() || at + 1 == maps.end() ? nullptr : &w.steps[static_cast<size_t>(at - maps.begin())];
}

}  // namespace

void AdviceMaps::Stand(int map, const std::vector<int>& labels) {
  if (map != last_) {
    if (heading_.first == last_ && heading_.second != map && heading_.second != last_ && last_ >= 0)
      shut_.insert({last_, heading_.second});
    last_ = map;
    lastStood_[map] = ++stands_;
  }
  labels_[map] = labels;
}

void AdviceMaps::Head(int from, int to) { heading_ = {from, to}; }

bool AdviceMaps::Leads(int from, int to) const {
  const auto it = labels_.find(from);
  return it != labels_.end() && std::ranges::count(it->second, to) != 0;
}

const AdviceWayStep* AdviceMaps::StepOnWay(int map, const std::vector<AdviceWay>& ways, const AdviceWay* own) const {
  if (own != nullptr && StepOn(*own, map) != nullptr) return StepOn(*own, map);
  for (auto w = ways.rbegin(); w != ways.rend(); ++w)
    if (StepOn(*w, map) != nullptr) return StepOn(*w, map);
  return nullptr;
}

int AdviceMaps::NextOnWay(int map, const std::vector<AdviceWay>& ways, const AdviceWay* own) const {
  const AdviceWayStep* step = StepOnWay(map, ways, own);
  return step == nullptr ? -1 : step->map;
}

bool AdviceMaps::ShutOnWay(int map, const std::vector<AdviceWay>& ways, const AdviceWay* own) const {
  int at = map;
  for (int next = NextOnWay(map, ways, own), steps = 0; next >= 0 && at != next && steps < 64; ++steps) {
    if (Shut(at, next)) return true;
    at = next;
    next = NextOnWay(at, ways, own);
  }
  return false;
}

int AdviceMaps::NextToward(int map, int goalMap, const std::vector<AdviceWay>& ways, const AdviceWay* own) const {
  const int next = NextOnWay(map, ways, own);
  if (next >= 0 && Leads(map, next) && !ShutOnWay(map, ways, own)) return next;
  // Off the way, or an exit further on does not let the party through:
  // toward the goal's map or a map of a way beyond here (and beyond the exit
  // that did not), over the exits seen.
  if (Leads(map, goalMap) && !Shut(map, goalMap)) return goalMap;
  std::set<int> targets{goalMap};
  for (const AdviceWay& w : ways) {
    const std::vector<int> maps = MapsOf(w);
    auto from = std::find(maps.begin(), maps.end(), map);
    from = from == maps.end() ? maps.begin() : from + 1;
    for (auto m = from; m != maps.end() && m + 1 != maps.end(); ++m)
      if (Shut(*m, *(m + 1))) from = m + 1;
    targets.insert(from, maps.end());
  }
  const int seen = TowardSeen(map, targets);
  return seen >= 0 ? seen : Explore(map);
}

int AdviceMaps::TowardSeen(int map, const std::set<int>& targets) const {
  std::map<int, int> firstHop;  // map -> the map next to `map` it is reached through
  std::deque<int> queue{map};
  firstHop[map] = -1;
  while (!queue.empty()) {
    const int m = queue.front();
    queue.pop_front();
    if (m != map && targets.count(m)) return firstHop[m];
    const auto it = labels_.find(m);
    if (it == labels_.end()) continue;
    for (const int next : it->second) {
      if (firstHop.count(next) || Shut(m, next)) continue;
      firstHop[next] = m == map ? next : firstHop[m];
      queue.push_back(next);
    }
  }
  return -1;
}

int AdviceMaps::Explore(int map) const {
  const auto it = labels_.find(map);
  if (it == labels_.end()) return -1;
  int best = -1, oldest = 1 << 30;
  for (const int to : it->second) {
    if (Shut(map, to)) continue;
    const auto stood = lastStood_.find(to);
    const int when = stood == lastStood_.end() ? -1 : stood->second;
    if (when < oldest) {
      oldest = when;
      best = to;
    }
  }
  return best;
}
