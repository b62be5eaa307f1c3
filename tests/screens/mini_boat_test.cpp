// The boat race played frame by frame: the bet's limits, the booking of the
// bet and the payout, the statue, the way out to the park, the ranks of a
// tied finish and the dealing of the speed classes by weight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/event_flags.h"
#include "core/exit_table.h"
#include "core/game_state.h"
#include "core/input.h"
#include "platform/headless.h"
#include "screens/mini_boat.h"
#include "screens/screens_fixture.h"
#include "ui/seni_feedio.h"

namespace {

class BoatRace : public ScreensFixture {
 protected:
  C_miniBoat* Start(int money, int progress = 0) {
    g_money = money;
    g_storyProgress = progress;
    C_miniBoat* race = Spawn(new C_miniBoat());
    Frame(race, 0);  // reset, entry, and the choice of a boat
    return race;
  }

  static void Frame(C_miniBoat* race, int buttons) {
    for (int b = 0; b < kGameButtonCount; ++b) g_padHold[g_buttonPadMap[b]] = (buttons >> b) & 1;
    race->Update();
  }
  static void Press(C_miniBoat* race, int button, int times = 1) {
    for (int i = 0; i < times; ++i) {
      Frame(race, 1 << button);
      Frame(race, 0);
    }
  }

  // Picks the boat and raises the bet by ups steps of 100.
  static void Bet(C_miniBoat* race, int boat, int ups) {
    Press(race, GameButton::Down, boat);
    Press(race, GameButton::Action);
    Press(race, GameButton::Up, ups);
  }

  // Picks, bets and confirms: the race starts.
  static void BetAndConfirm(C_miniBoat* race, int boat, int ups) {
    Bet(race, boat, ups);
    Press(race, GameButton::Action);
    Frame(race, 1 << GameButton::Action);
  }

  // Runs the race with every speed class moving at the given modes: the
  // winner's class at winnerMode, every other at otherMode.
  static void RunRiggedRace(C_miniBoat* race, int winner, int winnerMode, int otherMode) {
    Frame(race, 0);  // the race is prepared
    ASSERT_EQ(race->state, BoatRacing);
    for (int i = 0; i < kBoatCount; ++i) race->boats[i].speedClass = i == winner ? 0 : i == 0 ? winner : i;
    for (int c = 0; c < kBoatCount; ++c)
      for (int& mode : race->speedTable[c]) mode = c == 0 ? winnerMode : otherMode;
    for (int i = 0; i < 3000 && race->state == BoatRacing; ++i) Frame(race, 0);
    ASSERT_EQ(race->state, BoatResult);
  }

  static const C_SeniFeedio* MapChange() {
    for (C_obj* o : g_liveObjectList)
      if (auto* f = dynamic_cast<C_SeniFeedio*>(o)) return f;
    return nullptr;
  }
};

TEST_F(BoatRace, TheBetRisesOnlyAsFarAsTheMoneyAndTheLimitAllow) {
  struct Case {
    int money;
    int bet;
  };
  for (const Case c : {Case{150, 100}, Case{100, 100}, Case{999, 900}, Case{1'000'000, 1000}}) {
    SCOPED_TRACE(c.money);
    C_miniBoat* race = Start(c.money);
    Bet(race, 0, 12);
    EXPECT_EQ(race->bet, c.bet);
    race->lifeState = 2;
  }
}

TEST_F(BoatRace, ABetOfZeroIsRefusedAndTheShownMoneyIsTheMoneyLessTheBet) {
  C_miniBoat* race = Start(5000);
  Bet(race, 2, 0);
  Press(race, GameButton::Action);
  EXPECT_EQ(race->subStep, 10);  // still choosing the bet
  EXPECT_EQ(race->lines[0], "かけきん０はでき");
  Press(race, GameButton::Up, 3);
  race->Draw();
  EXPECT_EQ(race->shownMoney, 4700);
  EXPECT_EQ(g_money, 5000);
  Press(race, GameButton::Action);
  Press(race, GameButton::Action);
  EXPECT_EQ(race->state, BoatRacing);
  EXPECT_EQ(g_money, 4700);  // booked once, on confirming
}

TEST_F(BoatRace, BoatFourWinningABetOfAThousandPaysSixteenThousandAndTheStatueOnce) {
  C_miniBoat* race = Start(2000);
  BetAndConfirm(race, 4, 10);
  EXPECT_EQ(g_money, 1000);
  RunRiggedRace(race, 4, BoatFast, BoatNormal);
  EXPECT_EQ(race->boats[4].rank, 1);
  EXPECT_EQ(race->won, 1);
  EXPECT_EQ(race->payout, 16000);
  Press(race, GameButton::Action);
  EXPECT_EQ(g_money, 17000);
  EXPECT_EQ(race->payout, 0);  // the panel shows the payout collected
  Press(race, GameButton::Action);
  EXPECT_EQ(race->state, BoatStatue);
  EXPECT_EQ(g_eventFlags[kFlagMagicStatue7], 1);
  Press(race, GameButton::Action);
  EXPECT_EQ(race->state, BoatFadeOut);
  EXPECT_EQ(g_money, 17000);
  for (int i = 0; i < 60 && race->state != BoatBetting; ++i) Frame(race, 0);
  EXPECT_EQ(race->state, BoatBetting);

  // The second win goes straight to the fade.
  BetAndConfirm(race, 4, 1);
  RunRiggedRace(race, 4, BoatFast, BoatNormal);
  Press(race, GameButton::Action, 2);
  EXPECT_EQ(race->state, BoatFadeOut);
  EXPECT_EQ(g_money, 17000 - 100 + 1600);
}

TEST_F(BoatRace, NoStatueFromStoryProgressSixHundredTen) {
  C_miniBoat* race = Start(500, 610);
  BetAndConfirm(race, 0, 1);
  RunRiggedRace(race, 0, BoatFast, BoatNormal);
  Press(race, GameButton::Action, 2);
  EXPECT_EQ(race->state, BoatFadeOut);
  EXPECT_EQ(g_eventFlags[kFlagMagicStatue7], 0);
  EXPECT_EQ(g_money, 500 - 100 + 300);
}

TEST_F(BoatRace, ALostRaceCostsTheBetOnly) {
  C_miniBoat* race = Start(500);
  BetAndConfirm(race, 1, 2);
  RunRiggedRace(race, 3, BoatFast, BoatNormal);
  EXPECT_EQ(race->won, 0);
  Press(race, GameButton::Action);
  EXPECT_EQ(race->state, BoatFadeOut);
  EXPECT_EQ(g_money, 300);
}

TEST_F(BoatRace, BoatsCrossingInTheSameFrameRankInBoatOrder) {
  C_miniBoat* race = Start(500);
  BetAndConfirm(race, 0, 1);
  RunRiggedRace(race, 2, BoatFast, BoatFast);
  for (int i = 0; i < kBoatCount; ++i) EXPECT_EQ(race->boats[i].rank, i + 1);
  EXPECT_EQ(race->won, 1);
}

TEST_F(BoatRace, LeavingGoesToThePark) {
  struct Case {
    const char* how;
    int money;
  };
  for (const Case c : {Case{"through the quit menu", 500}, Case{"too poor to bet", 99}}) {
    SCOPED_TRACE(c.how);
    C_miniBoat* race = Start(c.money);
    if (c.money >= 100) {
      Press(race, GameButton::Jump);
      EXPECT_EQ(race->state, BoatQuitMenu);
      Press(race, GameButton::Down);  // "go on", then wrap back to "leave"
      Press(race, GameButton::Down);
    }
    Press(race, GameButton::Action);
    const C_SeniFeedio* change = MapChange();
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->targetMap, 262);
    EXPECT_EQ(change->music, kBgmAmusementPark);
    EXPECT_EQ(g_arrivalExit.x, 7);
    EXPECT_EQ(g_arrivalExit.y, 13);
    EXPECT_EQ(g_arrivalExit.z, 6);
    EXPECT_EQ(g_currentBgm, kBgmNone);
    for (C_obj* o : g_liveObjectList) o->lifeState = 2;
    ASSERT_TRUE(RunFrames(1));
  }
}

TEST_F(BoatRace, TheFastestClassFallsToEachBoatAsOftenAsItsWeight) {
  // Over 10,000 seeded races each boat gets class 0 its weight in percent of
  // the time, within 1.5 points (more than three standard deviations).
  constexpr int kRaces = 10000;
  C_miniBoat race;
  int fastest[kBoatCount] = {};
  for (int seed = 1; seed <= kRaces; ++seed) {
    SeedRandom(static_cast<uint32_t>(seed));
    race.PrepareRace();
    int classes[kBoatCount];
    for (int i = 0; i < kBoatCount; ++i) {
      classes[i] = race.boats[i].speedClass;
      if (classes[i] == 0) ++fastest[i];
    }
    std::sort(classes, classes + kBoatCount);
    const int everyClass[kBoatCount] = {0, 1, 2, 3, 4};
    ASSERT_TRUE(std::equal(classes, classes + kBoatCount, everyClass));
  }
  for (int i = 0; i < kBoatCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(100.0 * fastest[i] / kRaces, race.boats[i].weight, 1.5);
  }
  // Class c has five fast segments and c + 2 slowed ones.
  for (int c = 0; c < kBoatCount; ++c) {
    int total = 0;
    for (int mode : race.speedTable[c]) total += mode;
    EXPECT_EQ(total, kBoatSegments + 5 - (c + 2));
  }
}

}  // namespace
