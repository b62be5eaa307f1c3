// The advice bot's knowledge of the world between maps, as a player builds it
// up: the maps each map's exit labels read lead to (as seen so far), when each
// map was last stood on, and the exits that did not let the party through;
// and from that and the ways read off the screen, the map to head for next.
#pragma once
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "tools/playrun/bot_advice_reading.h"

class AdviceMaps {
 public:
  // Standing on `map`, whose exit mats lead to `labels`. Come out on another
  // map than the one headed for: that exit did not let the party through.
  void Stand(int map, const std::vector<int>& labels);
  // Heading from `from` for the map `to` next to it (-1: for none).
  void Head(int from, int to);
  // The story moved on: an exit shut before may be open now.
  void ForgetShut() { shut_.clear(); }

  // The next map of a way the player on `map` stands on (`own` first, the
  // others from the last), or -1.
  int NextOnWay(int map, const std::vector<AdviceWay>& ways, const AdviceWay* own) const;
  // The step of that way from `map` (the side of its exit and the map it leads to), or nullptr.
  const AdviceWayStep* StepOnWay(int map, const std::vector<AdviceWay>& ways, const AdviceWay* own) const;
  // An exit further on along that way did not let the party through.
  bool ShutOnWay(int map, const std::vector<AdviceWay>& ways, const AdviceWay* own) const;
  // The map next to `map` to head for toward `goalMap` along `ways`: the next
  // map of the way where its exits let the party through, else toward the
  // goal's map or a map of a way beyond here over the exits seen, else a map
  // not yet stood on; -1 when `map` shows no exit.
  int NextToward(int map, int goalMap, const std::vector<AdviceWay>& ways, const AdviceWay* own) const;
  // A map next to `map` not yet stood on, else the one stood on longest ago; -1: none.
  int Explore(int map) const;
  bool Leads(int from, int to) const;

 private:
  bool Shut(int from, int to) const { return shut_.count({from, to}) != 0; }
  int TowardSeen(int map, const std::set<int>& targets) const;

  std::map<int, std::vector<int>> labels_;  // the exit labels of each map stood on
  std::map<int, int> lastStood_;            // when each map was last stood on
  std::set<std::pair<int, int>> shut_;      // exits (map, the map it leads to) that let no one through
  int stands_ = 0, last_ = -1;
  std::pair<int, int> heading_{-1, -1};
};
