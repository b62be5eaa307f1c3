// The opening of a battle: the intro wait, the member the enemies caught, the
// first strike and who acts first, for every kind of encounter start.
#include <gtest/gtest.h>

#include "battle/battle_globals.h"
#include "battle_fixture.h"
#include "core/game_state.h"
#include "ui/seni_feedio.h"

namespace {

// Adds nothing to BattleFixture. The tests drive the controller through MakeBattle, Step,
// StepFrames and StepUntilPhase.
class BattleStart : public BattleFixture {};

// From the rows: the intro lasts 60 frames, or 100 when enemy 4 refuses first strikes. Any
// initiative other than -1 makes the enemies open, with every member marked as having acted. With
// -1, a first strike happens only when enemy 4 allows it. Initiatives 0, 2 and 3 leave that
// character dazed for two turns. After the intro, initiative always reads -1.
TEST_F(BattleStart, IntroWaitInitiativeAndOpenerForEveryStart) {
  enum Opener { Party, Enemies, FirstStrike };
  struct Case {
    int initiative;
    bool boss;
    int firstStrike;
    int wait;
    int dazed;  // the character given two dazed turns, -1 none
    Opener opener;
  } cases[] = {
      {-1, false, -1, 60, -1, Party},     {-1, true, -1, 100, -1, Party},
      {-1, false, 0, 60, -1, FirstStrike}, {-1, true, 0, 100, -1, Party},
      {0, false, -1, 60, 0, Enemies},     {0, true, -1, 100, 0, Enemies},
      {0, false, 0, 60, 0, Enemies},      {0, true, 0, 100, 0, Enemies},
      {1, false, -1, 60, -1, Enemies},    {1, true, 0, 100, -1, Enemies},
      {2, false, -1, 60, 2, Enemies},     {2, true, -1, 100, 2, Enemies},
      {3, false, 0, 60, 3, Enemies},      {3, true, -1, 100, 3, Enemies},
      {99, false, -1, 60, -1, Enemies},   {99, true, 0, 100, -1, Enemies},
      {999, false, -1, 60, -1, Enemies},  {999, true, 0, 100, -1, Enemies},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "initiative " << c.initiative << (c.boss ? " boss" : "")
                                      << " first strike " << c.firstStrike);
    g_enemyInitiative = c.initiative;
    g_firstStrikeMember = c.firstStrike;
    MakeBattle({0, 1, 2, 3}, {4, 8});
    enemy[4]->allowsFirstStrike = c.boss ? 0 : 1;

    // After wait − 1 frames, introWait already reads the full wait and the phase is still the
    // intro. The Step below is the frame that leaves it.
    StepFrames(c.wait - 1);
    EXPECT_EQ(master->introWait, c.wait);
    EXPECT_EQ(master->phase, PhaseIntroWait);
    for (int m = 0; m < 4; ++m) EXPECT_EQ(member[m]->dazedTurns, m == c.dazed ? 2 : 0) << m;
    Step();
    switch (c.opener) {
      case Party:
        EXPECT_EQ(master->phase, PhaseCommandRing);
        break;
      case Enemies:
        EXPECT_EQ(master->phase, PhaseEnemyPause);
        for (int m = 0; m < 4; ++m) EXPECT_EQ(member[m]->hasActed, 1);
        break;
      case FirstStrike:
        EXPECT_EQ(master->phase, PhaseFirstStrike);
        EXPECT_EQ(master->firstStrikeStep, 10);
        EXPECT_EQ(master->firstStrikeTarget, 4);  // the only enemy of the front column order's reach
        break;
    }
    EXPECT_EQ(g_enemyInitiative, -1);
    ResetSceneForTest();
  }
}

// Member 1 strikes first against enemies 3 and 4 and hits 3. The test checks that it is back at
// its starting x with pose 0, that the request is cleared, and that one round has started by the
// time the ring opens. The 2000-frame cap turns a stall into a failure.
TEST_F(BattleStart, AFirstStrikeRunsInHitsAndComesHome) {
  g_firstStrikeMember = 1;
  MakeBattle({0, 1}, {3, 4});
  const double homeX = member[1]->x;
  ASSERT_TRUE(StepUntilPhase(PhaseCommandRing, 2000));
  EXPECT_EQ(master->firstStrikeTarget, 3);  // the front column's middle row first
  EXPECT_EQ(member[1]->x, homeX);
  EXPECT_EQ(member[1]->strikePose, 0);
  EXPECT_EQ(g_firstStrikeMember, -1);
  EXPECT_EQ(g_battleRoundsStarted, 1);
}

// With no members, a single Step reaches level-up with result 1. Five frames later exactly one
// transition object exists.
TEST_F(BattleStart, APartyWithoutMembersWinsAtOnceAndLeavesOnce) {
  MakeBattle({}, {4});
  Step();
  EXPECT_EQ(master->phase, PhaseLevelUp);
  EXPECT_EQ(g_battleResult, 1);
  StepFrames(5);
  int transitions = 0;
  for (C_obj* o : g_liveObjectList)
    if (dynamic_cast<C_SeniFeedio*>(o) != nullptr) ++transitions;
  EXPECT_EQ(transitions, 1);
}

// With no enemies, 60 frames (the non-boss intro) end in victory.
TEST_F(BattleStart, AnEncounterWithoutEnemiesIsWonAfterTheIntro) {
  MakeBattle({0}, {});
  StepFrames(60);
  EXPECT_EQ(master->phase, PhaseVictory);
}

}  // namespace
