/*
 * Gives the four characters their battle positions and turns the party's positions so the
 * controlled character stands at position 0. Assigning walks the order 0, 1, 3, 2: party members
 * take its first entries in character order, and the others take the rest. Rotating moves only
 * party members, each to the next higher position the members hold, and commits a turn only when
 * the controlled character lands at 0.
 */
#include <set>

#include "battle/battle_setup.h"
#include "core/game_state.h"

namespace {

// Members first, then the others, take the positions in this order.
constexpr int kPositionOrder[4] = {0, 1, 3, 2};

}  // namespace

int AssignBattlePositions() {
  for (int& p : g_battlePosition) p = -1;
  int next = 0;
  int members = 0;
  for (int c = 0; c < 4; ++c) {
    if (g_partyMembership[c] == 1) {
      // Membership 1, 0, 1, 1 gives characters 0, 2 and 3 positions 0, 1 and 3, and then character
      // 1 gets position 2.
      g_battlePosition[c] = kPositionOrder[next++];
      ++members;
    }
  }
  for (int c = 0; c < 4; ++c) {
    if (g_partyMembership[c] != 1) g_battlePosition[c] = kPositionOrder[next++];
  }
  return members;
}

void RotateBattlePositions() {
  const int controlled = g_controlledMember;
  // An out-of-range controlled index, or one already at the front, leaves every position as it is.
  if (controlled < 0 || controlled > 3 || g_battlePosition[controlled] == 0) return;

  // The positions the members hold form the ring they rotate on.
  std::set<int> ring;
  for (int c = 0; c < 4; ++c)
    if (g_partyMembership[c] == 1 && g_battlePosition[c] >= 0 && g_battlePosition[c] <= 3)
      ring.insert(g_battlePosition[c]);
  if (ring.empty()) return;

  int trial[4];
  for (int c = 0; c < 4; ++c) trial[c] = g_battlePosition[c];
  // At most four turns are tried; if none brings the controlled character to 0, g_battlePosition
  // stays unchanged.
  for (int attempt = 0; attempt < 4; ++attempt) {
    for (int c = 0; c < 4; ++c) {
      if (g_partyMembership[c] != 1 || !ring.count(trial[c])) continue;
      auto it = ring.upper_bound(trial[c]);
      // A member on the highest held position wraps to the lowest one.
      trial[c] = it == ring.end() ? *ring.begin() : *it;
    }
    if (trial[controlled] == 0) {
      for (int c = 0; c < 4; ++c) g_battlePosition[c] = trial[c];
      return;
    }
  }
}
