// Divarov's wonder roulette: where the wheel stops decides the sector, and
// the outcomes that change the party, the enemies and the battle's rewards.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "battle/b_mazin.h"
#include "bases_fixture.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/master_records.h"
#include "core/scene.h"
#include "field/haikei.h"

namespace {

// Drives mazin's roulette skill (skill 3) one update pass at a time, with Action either held or
// released on each pass.
class Roulette : public BasesFixture {
 protected:
  // The hold counter counts held frames: two held passes read 1 then 2, and one released pass
  // resets it to 0.
  static void Frame(bool actionDown) {
    int& c = g_padHold[g_buttonPadMap[GameButton::Action]];
    c = actionDown ? c + 1 : 0;
    UpdatePasses(1);
  }
  // Runs frames with Action released until mazin reaches the step or the limit runs out, and
  // reports whether the step was reached.
  bool RunUntilStep(int step, int limit = 2000) {
    for (int i = 0; i < limit && mazin->actionStep != step; ++i) Frame(false);
    return mazin->actionStep == step;
  }
  bool RunUntilDone(int limit = 4000) {
    for (int i = 0; i < limit && mazin->battleState != MemberWaiting; ++i) Frame(false);
    return mazin->battleState == MemberWaiting;
  }
  // Spins the wheel up and stops it with Action just past boundary k, creeping.
  void StopNearBoundary(int k) {
    // Enters skill 3 through MemberTakeCommand, waits for step 80, slows the wheel to 0.125 and
    // sets it half a degree past boundary k (k 4 gives 90.5) before one Action press.
    mazin->skillIndex = 3;
    mazin->nextState = MemberSkill;
    mazin->battleState = MemberTakeCommand;
    ASSERT_TRUE(RunUntilStep(80));
    mazin->spinSpeed = 0.125;
    mazin->wheelAngle = k * 22.5 + 0.5;
    Frame(true);
    // The press at step 80 must move straight to step 90, and step 100 must follow within 50
    // frames.
    ASSERT_EQ(mazin->actionStep, 90);
    ASSERT_TRUE(RunUntilStep(100, 50));
  }
  // The roulette played to the sector's outcome and on to its end.
  void PlaySector(int sector) {
    // Boundary (16 - sector) % 16 gives the wanted sector; for example, sector 3 uses boundary 13,
    // and sector 0 uses boundary 0.
    StopNearBoundary((16 - sector) % 16);
    ASSERT_EQ(RouletteSectorAt(mazin->wheelAngle, mazin->sectorAngle), sector);
    ASSERT_TRUE(RunUntilDone());
  }
};

// For all sixteen boundaries, the wheel must snap exactly onto k × 22.5, and the outcome step must
// fall within the thousand-step range that starts at that sector's entry.
TEST_F(Roulette, AWheelStoppedOnBoundaryKGivesSectorSixteenMinusK) {
  // First outcome step for each sector, indexed by sector; sectors 8 and 9 both start at 8000.
  static constexpr int kOutcomeStep[16] = {1000, 2000, 3000, 4000, 5000,  6000,  7000,  8000,
                                           9000, 8000, 11000, 12000, 13000, 14000, 15000, 16000};
  for (int k = 0; k < 16; ++k) {
    SCOPED_TRACE(k);
    MakeMembers();
    StopNearBoundary(k);
    EXPECT_EQ(mazin->wheelAngle, k * 22.5) << "snapped onto the boundary";
    // Step 120 reads the sector and enters its outcome in the same frame.
    for (int i = 0; i < 300 && mazin->actionStep < 1000; ++i) Frame(false);
    const int sector = (16 - k) % 16;
    EXPECT_EQ(mazin->pointerSector, sector);
    EXPECT_GE(mazin->actionStep, kOutcomeStep[sector]);
    EXPECT_LT(mazin->actionStep, kOutcomeStep[sector] + 1000);
    // The scene is reset and SetUp run again, so each k starts from fresh members.
    ResetSceneForTest();
    SetUp();
  }
}

// With test play mode 1 and option 2 on, presses at step 70 move the sector the wheel stops on:
// three Rights give 3 and two Lefts give 14. In mode 0 the same presses leave boundary 5 giving
// sector 11.
TEST_F(Roulette, InTestPlayLeftAndRightPickTheSectorTheWheelStopsOn) {
  struct Case {
    unsigned char mode;
    int rights, lefts;
    int expectedSector;  // without test play the stop at boundary 5 gives sector 11
  } cases[] = {{1, 3, 0, 3}, {1, 0, 2, 14}, {0, 3, 0, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << +c.mode << " right " << c.rights << " left " << c.lefts);
    MakeMembers();
    g_testPlayMode = c.mode;
    g_testPlayOptions[2] = 1;
    mazin->skillIndex = 3;
    mazin->nextState = MemberSkill;
    mazin->battleState = MemberTakeCommand;
    ASSERT_TRUE(RunUntilStep(70));
    for (int button : {GameButton::Right, GameButton::Left}) {
      const int presses = button == GameButton::Right ? c.rights : c.lefts;
      for (int i = 0; i < presses; ++i) {
        // Each press is one held pass followed by one released pass, so every press starts a new
        // hold.
        g_padHold[g_buttonPadMap[button]] = 1;
        UpdatePasses(1);
        g_padHold[g_buttonPadMap[button]] = 0;
        UpdatePasses(1);
      }
    }
    ASSERT_TRUE(RunUntilStep(80));
    mazin->spinSpeed = 0.125;
    mazin->wheelAngle = 5 * 22.5 + 0.5;
    Frame(true);
    ASSERT_TRUE(RunUntilStep(110, 50));
    EXPECT_EQ(RouletteSectorAt(mazin->wheelAngle, mazin->sectorAngle), c.expectedSector);
    g_testPlayMode = 0;
    g_testPlayOptions[2] = 0;
    ResetSceneForTest();
    SetUp();
  }
}

// Presses on alternating frames before the wait must not stop the wheel. At step 80 the spin speed
// is 16, and one press then brings the wheel to rest exactly on a multiple of 22.5.
TEST_F(Roulette, AFreeStopLandsOnABoundaryAndOnlyActionAtTheWaitStopsIt) {
  MakeMembers();
  mazin->skillIndex = 3;
  mazin->nextState = MemberSkill;
  mazin->battleState = MemberTakeCommand;
  ASSERT_TRUE(RunUntilStep(60));
  for (int i = 0; i < 20; ++i) Frame(i % 2 == 0);
  EXPECT_TRUE(mazin->actionStep == 60 || mazin->actionStep == 70) << "no stop before the wait";
  ASSERT_TRUE(RunUntilStep(80));
  EXPECT_EQ(mazin->spinSpeed, 16);
  Frame(true);
  ASSERT_TRUE(RunUntilStep(100, 2000));
  const double k = mazin->wheelAngle / 22.5;
  // A whole k means the wheel rests on a boundary, not between two.
  EXPECT_EQ(k, std::floor(k));
  EXPECT_EQ(RouletteSectorAt(mazin->wheelAngle, 22.5), (16 - static_cast<int>(k)) % 16);
}

TEST_F(Roulette, SectorThreeLeavesEveryMemberAtOneHp) {
  MakeMembers();
  // Member 0 starts fainted and member 1 at 150, so both a raise and a lowering to 1 are checked.
  g_partyRecords[0].hp = 0;  // a fainted member is raised to 1 too
  g_partyRecords[1].hp = 150;
  PlaySector(3);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(g_partyRecords[c].hp, 1) << c;
}

TEST_F(Roulette, SectorElevenPutsEveryoneToSleepButTheImmune) {
  MakeMembers();
  // Band 72 on member 0 and piece 76 on member 1 must keep them awake; member 3 at 0 HP must be
  // left untouched.
  Equip(0, SlotBand, 72);
  Equip(1, SlotMiso, 76);
  g_partyRecords[3].hp = 0;
  C_testEnemy* sleeper = MakeEnemy(0);
  C_testEnemy* immune = MakeEnemy(4);
  // This enemy is given full resistance to sleep, so it is the one enemy expected to stay awake.
  immune->rollsCertainAilments = 1;
  immune->ailmentResistance[AilmentSleep] = 100;
  PlaySector(11);
  EXPECT_EQ(vizov->ailment, AilmentNone) << "band 72";
  EXPECT_EQ(onna->ailment, AilmentNone) << "piece 76";
  EXPECT_EQ(mazin->ailment, AilmentSleep) << "Divarov sleeps too";
  EXPECT_EQ(mazin->ailmentTurns, 0);
  EXPECT_EQ(panya->ailment, AilmentNone) << "a member at 0 HP is not touched";
  EXPECT_EQ(sleeper->ailment, AilmentSleep);
  EXPECT_EQ(immune->ailment, AilmentNone);
}

TEST_F(Roulette, SectorFifteenDarkensThisTurnAndTheNext) {
  MakeMembers();
  PlaySector(15);
  // The controller lowers it by one at each turn's end.
  EXPECT_EQ(g_powerOutageRounds, 2);
}

// Sectors 2 and 10 each set their own factor to 2. A second spin leaves it at 2, and the product
// of the two factors shows the other stayed at 1.
TEST_F(Roulette, SectorsTwoAndTenDoubleThisBattlesExpAndMoneyOnce) {
  struct Case {
    int sector;
    int* factor;
  } cases[] = {{2, &g_battleExpFactor}, {10, &g_battleMoneyFactor}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sector);
    g_battleExpFactor = g_battleMoneyFactor = 1;
    MakeMembers();
    PlaySector(c.sector);
    EXPECT_EQ(*c.factor, 2);
    PlaySector(c.sector);
    EXPECT_EQ(*c.factor, 2) << "a second doubling is still a factor of 2";
    EXPECT_EQ(g_battleExpFactor * g_battleMoneyFactor, 2) << "only the one factor";
    ResetSceneForTest();
    SetUp();
  }
  // Both factors are global and outlive ResetSceneForTest, so they are put back to 1 for later
  // tests.
  g_battleExpFactor = g_battleMoneyFactor = 1;
}

// Both enemies start at 300 HP. Sector 1 must take 1 from each (leaving 299) and sector 6 must
// take 255 (leaving 45), and the background overlay must be back at 0 afterwards.
TEST_F(Roulette, TheMeteorAndThePrincipalHitEveryEnemy) {
  struct Case {
    int sector;
    int damage;
  } cases[] = {{1, 1}, {6, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sector);
    MakeMembers();
    C_testEnemy* a = MakeEnemy(0, 300);
    C_testEnemy* b = MakeEnemy(8, 300);
    PlaySector(c.sector);
    // Ten more frames are run after the member is done before HP is read.
    for (int i = 0; i < 10; ++i) Frame(false);
    EXPECT_EQ(a->GetStatus(StatHp), 300 - c.damage);
    EXPECT_EQ(b->GetStatus(StatHp), 300 - c.damage);
    EXPECT_EQ(g_bgColourOverlay, 0) << "the overlay is off again";
    ResetSceneForTest();
    SetUp();
  }
}

// Sector 0 adds one item drawn from the listed prize slots. Item 0 starts at 999, so the total
// over those slots stays 999 when item 0 is the prize and becomes 1000 otherwise.
TEST_F(Roulette, TheItemOutcomeAddsOnePrize) {
  static constexpr int kPrizes[] = {0, 1, 2, 3, 4, 5, 12, 13};
  MakeMembers();
  // Every count is cleared first, so the sum over the prize slots holds only the preset 999 and
  // the prize.
  for (int& n : g_itemCounts) n = 0;
  g_itemCounts[0] = 999;  // a full stack stays at 999
  PlaySector(0);
  int total = 0;
  for (int item : kPrizes) total += g_itemCounts[item];
  const bool fullStack = mazin->prizeItem == 0;
  EXPECT_EQ(total, fullStack ? 999 : 1000);
  EXPECT_EQ(g_itemCounts[mazin->prizeItem], fullStack ? 999 : 1);
}

}  // namespace
