// Battle positions given at battle entry and the rotation that brings the
// controlled character to the front.
#include <gtest/gtest.h>

#include <array>

#include "battle/battle_setup.h"
#include "core/game_state.h"

namespace {

using Four = std::array<int, 4>;

// Copies the four position globals into an array, so a whole assignment can be compared in one
// expectation.
Four Positions() { return {g_battlePosition[0], g_battlePosition[1], g_battlePosition[2], g_battlePosition[3]}; }

// In "members 0 and 2, controlling 2", member 2 moves from position 1 to 0 and member 0 from 0 to
// 1. When the controlled character is absent, out of range or there is nobody, the rotation
// changes nothing.
TEST(BattlePositions, AssignedAndRotatedToTheControlledCharacter) {
  struct Case {
    const char* what;
    Four members;
    int controlled;
    int count;
    Four assigned;
    Four rotated;
  } cases[] = {
      {"one member", {1, 0, 0, 0}, 0, 1, {0, 1, 3, 2}, {0, 1, 3, 2}},
      {"members 0 and 2, controlling 2", {1, 0, 1, 0}, 2, 2, {0, 3, 1, 2}, {1, 3, 0, 2}},
      {"all four, controlling 3", {1, 1, 1, 1}, 3, 4, {0, 1, 3, 2}, {2, 3, 1, 0}},
      {"controlled character not in the party", {1, 1, 0, 0}, 2, 2, {0, 1, 3, 2}, {0, 1, 3, 2}},
      {"nobody", {0, 0, 0, 0}, 0, 0, {0, 1, 3, 2}, {0, 1, 3, 2}},
      {"bad controlled index", {1, 1, 0, 0}, 7, 2, {0, 1, 3, 2}, {0, 1, 3, 2}},
      {"three, controlling the last", {0, 1, 1, 1}, 3, 3, {2, 0, 1, 3}, {2, 1, 3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int i = 0; i < 4; ++i) g_partyMembership[i] = c.members[i];
    g_controlledMember = c.controlled;
    EXPECT_EQ(AssignBattlePositions(), c.count);
    EXPECT_EQ(Positions(), c.assigned);
    RotateBattlePositions();
    EXPECT_EQ(Positions(), c.rotated);
  }
  // Leaves the globals as a one-member party of character 0, controlling member 0.
  g_partyMembership[0] = 1;
  g_partyMembership[1] = g_partyMembership[2] = g_partyMembership[3] = 0;
  g_controlledMember = 0;
}

}  // namespace
