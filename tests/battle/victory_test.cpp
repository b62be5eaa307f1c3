// Victory: the rewards with their multipliers, the gamble and the clamps, the
// level-ups raised one level at a time with their skills, and the way back.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_globals.h"
#include "battle_fixture.h"
#include "core/event_flags.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/master_access.h"
#include "core/party_table.h"
#include "platform/headless.h"
#include "ui/seni_feedio.h"

namespace {

// Every test starts with all four characters at level 1 with 0 experience, with no money, and with
// equipment that holds no special piece.
class Victory : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    for (int c = 0; c < 4; ++c) {
      // Each slot gets 100 plus its index in the equipped array, so no slot holds 86 or 88 unless
      // a case sets it.
      for (int& id : g_partyRecords[c].equipped) id = 100 + static_cast<int>(&id - g_partyRecords[c].equipped);
      g_partyRecords[c].level = 1;
      g_partyRecords[c].exp = 0;
    }
    g_money = 0;
  }

  // From the victory to the reward window's Action, which pays.
  void WinAndPay() {
    // Resetting victoryStep makes the victory sequence run from its start.
    master->phase = PhaseVictory;
    master->victoryStep = 0;
    // ASSERT inside a void helper only returns from the helper, so after a failure here the
    // calling test goes on running.
    ASSERT_TRUE(StepUntilPhase(PhaseReward, 400));
    // Action is sent only once rewardStep reads 1 (at most 100 frames are waited). The extra Step
    // after the press is where the master is expected to reach PhaseLevelUp.
    for (int i = 0; i < 100 && master->rewardStep != 1; ++i) Step();
    ASSERT_EQ(master->rewardStep, 1);
    Step({GameButton::Action});
    Step();
    ASSERT_EQ(master->phase, PhaseLevelUp);
  }

  // Presses Action whenever the display waits for it; records the level at
  // each skill check.
  std::vector<int> RunLevelUps() {
    std::vector<int> levels;
    // Ends at levelUpState 99999, or after 20000 frames, so a display that never finishes stops
    // the loop instead of hanging it.
    for (int i = 0; i < 20000 && master->levelUpState != 99999; ++i) {
      const bool waiting = master->buttonIconShown || master->levelUpState == 900;
      // A level is recorded only on a waiting frame in state 800. The expected lists {6, 7} and
      // {99} need exactly one such frame per skill check.
      if (waiting && master->levelUpState == 800) levels.push_back(GetPartyRecord(master->levelUpMember).level);
      if (waiting) Step({GameButton::Action});
      else Step();
    }
    return levels;
  }

  // Way-back requests are counted as the live C_SeniFeedio objects.
  int Transitions() const {
    int n = 0;
    for (C_obj* o : g_liveObjectList)
      if (dynamic_cast<C_SeniFeedio*>(o) != nullptr) ++n;
    return n;
  }
};

// Experience 100 and money 50 are paid to characters 0 and 1. The factors give 200 experience or
// 100 money; a lost draw halves the money to 25 and a won one doubles it to 100. Two gamblers
// still draw once, and piece 86 on character 1 leaves only its experience at 0.
TEST_F(Victory, RewardsWithMultipliersTheGambleAndTheNoExpPiece) {
  struct Case {
    const char* what;
    int expFactor, moneyFactor;
    std::vector<int> gamblers;  // characters wearing the gamble piece
    int draw;                   // forced gamble draw, -1 none
    std::vector<int> noExp;     // characters wearing the no-experience piece
    int exp[2];                 // paid to characters 0 and 1
    int money;
    int gamble;                 // moneyGamble shown
  } cases[] = {
      {"plain", 1, 1, {}, -1, {}, {100, 100}, 50, -1},
      {"doubled experience", 2, 1, {}, -1, {}, {200, 200}, 50, -1},
      {"doubled money", 1, 2, {}, -1, {}, {100, 100}, 100, -1},
      {"gamble lost", 1, 1, {1}, 0, {}, {100, 100}, 25, 0},
      {"gamble won", 1, 1, {0}, 1, {}, {100, 100}, 100, 1},
      {"two gamblers draw once", 1, 1, {0, 1}, 1, {}, {100, 100}, 100, 1},
      {"no experience piece", 1, 1, {}, -1, {1}, {100, 0}, 50, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeBattle({0, 1}, {});
    for (int g : c.gamblers) g_partyRecords[g].equipped[SlotChest] = 88;
    for (int n : c.noExp) g_partyRecords[n].equipped[SlotPot] = 86;
    g_battleExpWon = 100;
    g_battleMoneyWon = 50;
    g_battleExpFactor = c.expFactor;
    g_battleMoneyFactor = c.moneyFactor;
    // The queue is emptied right after paying, so a leftover forced draw cannot reach the next
    // case.
    if (c.draw >= 0) ForceRandomResults({c.draw});
    WinAndPay();
    ForceRandomResults({});
    EXPECT_EQ(g_partyRecords[0].exp, c.exp[0]);
    EXPECT_EQ(g_partyRecords[1].exp, c.exp[1]);
    EXPECT_EQ(g_money, c.money);
    EXPECT_EQ(master->moneyGamble, c.gamble);
    // After paying, both factors are expected back at 1 and the won experience at 0, so nothing
    // carries into the next battle.
    EXPECT_EQ(g_battleExpFactor, 1);
    EXPECT_EQ(g_battleMoneyFactor, 1);
    EXPECT_EQ(g_battleExpWon, 0);
    ResetSceneForTest();
    // SetUp is called by hand to restore levels, experience, equipment and money between cases of
    // this one test.
    SetUp();
  }
}

// Money 99999990 + 1000 and experience 99999950 + 1000 both stop at 99999999.
TEST_F(Victory, MoneyAndExperienceStopAtTheirCaps) {
  MakeBattle({0}, {});
  g_money = 99999990;
  g_partyRecords[0].exp = 99999950;
  g_partyRecords[0].level = 99;
  g_battleExpWon = 1000;
  g_battleMoneyWon = 1000;
  WinAndPay();
  EXPECT_EQ(g_money, 99999999);
  EXPECT_EQ(g_partyRecords[0].exp, 99999999);
}

// With nothing won, one Step after paying gives levelUpState 99999 and battle result 1. Ten more
// frames must still show a single way-back request, not one per frame.
TEST_F(Victory, NothingWonGoesStraightBackToTheField) {
  MakeBattle({0}, {});
  WinAndPay();
  Step();
  EXPECT_EQ(master->levelUpState, 99999);
  EXPECT_EQ(g_battleResult, 1);
  StepFrames(10);
  EXPECT_EQ(Transitions(), 1) << "the way back is requested once";
}

// Only skills 1 and 4 are learnable, at levels 6 and 7; all others need level 50. Exactly
// ExpForLevel(7) is won, so level 5 rises to 7 in two separate steps, each learning its own skill,
// while skill 0 stays unlearned.
TEST_F(Victory, TwoLevelsAreRaisedOneAtATimeWithTheSkillOfEachLevel) {
  MakeBattle({0}, {});
  g_partyRecords[0].level = 5;
  for (auto& s : g_skillTable[0]) {
    s.learned = 0;
    s.learnLevel = 50;
  }
  g_skillTable[0][1].learnLevel = 6;
  g_skillTable[0][4].learnLevel = 7;
  g_battleExpWon = ExpForLevel(7);
  WinAndPay();
  EXPECT_EQ(RunLevelUps(), (std::vector<int>{6, 7}));
  EXPECT_EQ(g_partyRecords[0].level, 7);
  EXPECT_EQ(g_skillTable[0][1].learned, 1);
  EXPECT_EQ(g_skillTable[0][4].learned, 1);
  EXPECT_EQ(g_skillTable[0][0].learned, 0);
  EXPECT_EQ(g_battleResult, 1);
  EXPECT_EQ(Transitions(), 1);
}

// Huge experience takes character 0 from 98 only to 99, recorded once; character 2 is already at
// 99 and records nothing.
TEST_F(Victory, LevelNinetyEightStopsAtNinetyNine) {
  MakeBattle({0, 2}, {});
  g_partyRecords[0].level = 98;
  g_partyRecords[2].level = 99;
  g_battleExpWon = 99999999;
  WinAndPay();
  EXPECT_EQ(RunLevelUps(), (std::vector<int>{99}));
  EXPECT_EQ(g_partyRecords[0].level, 99);
  EXPECT_EQ(g_partyRecords[2].level, 99);
}

// Runs until levelUpState 600; there the first five shown stats are expected to equal levelRows[2]
// and the next five to be 0.
TEST_F(Victory, TheLevelUpCountsEachGainIntoTheShownStats) {
  MakeBattle({0}, {});
  g_partyRecords[0].level = 1;
  g_battleExpWon = ExpForLevel(2);
  WinAndPay();
  for (int i = 0; i < 2000 && master->levelUpState != 600; ++i) {
    if (master->buttonIconShown) Step({GameButton::Action});
    else Step();
  }
  const PartyRecord r = GetPartyRecord(0);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(master->levelUpStats[i], r.levelRows[2][i]) << i;
    EXPECT_EQ(master->levelUpStats[5 + i], 0) << i;
  }
}

// Opening the help page raises kFlagBattleHelpSeen on victory; with g_difficulty 0 and a clear
// rate of 50, g_assistUsed becomes 1.
TEST_F(Victory, AnOpenedPageRaisesTheInstructionFlagAndEasyModeMarksAssistance) {
  MakeBattle({0}, {});
  master->helpUsed = 1;
  g_eventFlags[kFlagBattleHelpSeen] = 0;
  g_difficulty = 0;
  g_slotClearRate = 50;
  g_assistUsed = 0;
  WinAndPay();
  EXPECT_EQ(g_eventFlags[kFlagBattleHelpSeen], 1);
  EXPECT_EQ(g_assistUsed, 1);
}

// Draw 0 halves and rounds down (51 gives 25), and draw 1 doubles (51 gives 102); a doubled
// 2000000000 stops at INT_MAX, 2147483647.
TEST_F(Victory, TheGambleHalvesOrDoubles) {
  EXPECT_EQ(GambledMoney(51, 0), 25);
  EXPECT_EQ(GambledMoney(51, 1), 102);
  EXPECT_EQ(GambledMoney(2000000000, 1), 2147483647);
}

}  // namespace
