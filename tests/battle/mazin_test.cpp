// Divarov in battle: the charged punch's release frames, the press's landing
// distance, the stopwatch grades and the tackle's presses, each played through
// the member's own routine frame by frame.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "battle/atack.h"
#include "battle/b_mazin.h"
#include "bases_fixture.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/scene.h"

namespace {

class Divarov : public BasesFixture {
 protected:
  // The real Divarov (the fixture's members record a stand-in punch).
  C_bMazin* MakeDivarov() {
    auto* m = Spawn(new C_bMazin());
    g_battleMembers[2] = m;
    return m;
  }
  static void Start(C_bPlayer* m, int state, int skill = 0) {
    m->skillIndex = skill;
    m->nextState = state;
    m->battleState = MemberTakeCommand;
  }
  // One update pass with Action down (its counter rising) or up.
  static void Frame(bool actionDown) {
    int& c = g_padHold[g_buttonPadMap[GameButton::Action]];
    c = actionDown ? c + 1 : 0;
    UpdatePasses(1);
  }
  // Passes without buttons until the step is reached; false after the limit.
  static bool RunUntilStep(const C_bPlayer* m, int step, int limit = 2000) {
    for (int i = 0; i < limit && m->actionStep != step; ++i) Frame(false);
    return m->actionStep == step;
  }
  static bool RunUntilDone(const C_bPlayer* m, int limit = 4000) {
    for (int i = 0; i < limit && m->battleState != MemberWaiting; ++i) Frame(false);
    return m->battleState == MemberWaiting;
  }
  static int Power(int character) { return g_partyRecords[character].powerPercent; }
};

TEST_F(Divarov, ThePunchScoresByTheFrameActionIsLetGo) {
  // Level 10, attack 20 against defence 10: 10 at power 50, 20 at 100, 30 at 150.
  struct Case {
    const char* what;
    int releaseFrame;  // charge frame (the press is frame 1) on which Action reads up; 0 never
    int meter;
    int notOvercharged;
    int power;
    int damage;
  } cases[] = {
      {"meter 47: a weak punch", 47, 47, 1, 50, 10},
      {"meter 48: an ordinary one", 48, 48, 1, 100, 20},
      {"meter 95", 95, 95, 1, 100, 20},
      {"the frame the meter fills", 96, 96, 1, 150, 30},
      {"first frame of the rest at full", 97, 96, 1, 150, 30},
      {"second frame of the rest at full", 98, 96, 1, 150, 30},
      {"one frame late: overcharged", 99, 96, 0, 100, 20},
      {"never let go: it goes off by itself", 0, 96, 0, 100, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    C_bMazin* m = MakeDivarov();
    C_testEnemy* e = MakeEnemy(0);
    m->targetEnemy = 0;
    Start(m, MemberNormalAttack);
    // A press during the walk does nothing.
    Frame(true);
    ASSERT_TRUE(RunUntilStep(m, 2));
    EXPECT_EQ(m->charging, 0);
    int frames = 0;
    while (m->actionStep == 2 && frames < 200) {
      ++frames;
      Frame(c.releaseFrame == 0 || frames < c.releaseFrame);
    }
    EXPECT_EQ(frames, c.releaseFrame == 0 ? 99 : c.releaseFrame);
    EXPECT_EQ(m->chargeMeter, c.meter);
    EXPECT_EQ(m->notOvercharged, c.notOvercharged);
    g_screenShakeFrames = 0;
    Frame(false);  // the punch
    EXPECT_EQ(m->actionStep, 4);
    EXPECT_EQ(m->x, m->chargeOriginX);
    EXPECT_EQ(Power(2), c.power);
    EXPECT_EQ(CountObjectsNamed("atack"), 1);
    Frame(false);
    EXPECT_EQ(g_screenShakeFrames > 0, c.power == 150) << "the best punch shakes the screen";
    ASSERT_TRUE(RunUntilDone(m));
    EXPECT_EQ(e->GetStatus(StatHp), 100 - c.damage);
    EXPECT_EQ(m->x, m->homeX);
    ResetSceneForTest();
    SetUp();
  }
}

TEST_F(Divarov, TheChargeShakesHarderAsTheMeterFills) {
  C_bMazin* m = MakeDivarov();
  MakeEnemy(0);
  Start(m, MemberNormalAttack);
  ASSERT_TRUE(RunUntilStep(m, 2));
  double largest[3] = {0, 0, 0};  // meter below 32, below 64, above
  for (int i = 1; i <= 90; ++i) {
    Frame(true);
    const double offset = std::fabs(m->x - m->chargeOriginX);
    double& l = largest[m->chargeMeter < 33 ? 0 : m->chargeMeter < 66 ? 1 : 2];
    if (offset > l) l = offset;
  }
  EXPECT_EQ(largest[0], 1);
  EXPECT_EQ(largest[1], 2);
  EXPECT_EQ(largest[2], 3);
}

TEST_F(Divarov, ThePressHitsByTheDistanceFromTheLandingPoint) {
  struct Case {
    double distance;
    int damage;  // 30 at power 150, 20 at 100
  } cases[] = {{0, 30}, {24, 30}, {25, 20}, {128, 20}, {129, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    MakeMembers();
    C_testEnemy* e = MakeEnemy(0);
    // Without steering the cursor stays where Divarov jumped off.
    e->x = mazin->x + c.distance;
    e->z = mazin->z;
    Start(mazin, MemberSkill, 1);
    ASSERT_TRUE(RunUntilStep(mazin, 60));
    EXPECT_EQ(mazin->landingX, mazin->homeX);
    ASSERT_TRUE(RunUntilDone(mazin));
    EXPECT_EQ(e->GetStatus(StatHp), 100 - c.damage);
    EXPECT_EQ(mazin->x, mazin->homeX);
    EXPECT_EQ(mazin->z, mazin->homeZ);
    ResetSceneForTest();
    SetUp();
  }
}

TEST_F(Divarov, TheLandingCursorGlidesToRestAndStaysOnTheField) {
  MakeMembers();
  Start(mazin, MemberSkill, 1);
  ASSERT_TRUE(RunUntilStep(mazin, 50));
  // Right and Up held through the whole steering time.
  int frames = 0;
  while (mazin->actionStep == 50 && frames < 500) {
    ++frames;
    g_padHold[g_buttonPadMap[GameButton::Right]] = frames <= 180 ? frames : 0;
    g_padHold[g_buttonPadMap[GameButton::Up]] = frames <= 180 ? frames : 0;
    UpdatePasses(1);
    if (frames == 100) {
      EXPECT_NEAR(mazin->landingSpeedX, 5, 0.125) << "the top speed";
    }
  }
  EXPECT_GT(frames, 180) << "the cursor glides on after the steering time";
  EXPECT_LE(frames, 380);
  EXPECT_EQ(mazin->landingX, g_cameraX + 608);
  EXPECT_EQ(mazin->landingZ, 240);
}

TEST_F(Divarov, TheStopwatchGradeFollowsTheStoppedTime) {
  struct Case {
    int millis, grade;
  } cases[] = {
      {8999, 2},  {9000, 4},  {9949, 4},  {9950, 5},  {9986, 5},  {9999, 5},  {10000, 6},
      {10001, 5}, {10017, 5}, {10059, 5}, {10060, 4}, {10999, 4}, {11000, 3}, {15999, 3},
      {16000, 1}, {INT_MAX, 1}, {0, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(StopwatchGrade(c.millis), c.grade) << c.millis;
}

TEST_F(Divarov, TheOnigiriHealsTheLivingByTheStopwatchFrame) {
  // 17 ms a frame, a second every 59 frames: frame 590 shows exactly 10.00.
  struct Case {
    int pressFrame;
    int shownMillis;
    int hp, mp;  // of a living member that had 10 HP and 5 MP
  } cases[] = {
      {589, 9986, 310, 5}, {590, 10000, 1009, 50}, {591, 10017, 310, 5},
      {531, 9000, 90, 5},  {944, 16000, 11, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pressFrame);
    MakeMembers();
    for (int ch = 0; ch < 4; ++ch) {
      SetLevelStat(ch, StatMaxHp, 2000);
      g_partyRecords[ch].hp = 10;
      g_partyRecords[ch].mp = 5;
    }
    g_partyRecords[1].hp = 0;  // fainted: not healed
    Start(mazin, MemberSkill, 2);
    ASSERT_TRUE(RunUntilStep(mazin, 30));
    for (int f = 1; f <= c.pressFrame; ++f) {
      Frame(f == c.pressFrame);
      // The seconds read 4 after frame 236; the next frame the digits go dark.
      if (f == 236 || f == 237) {
        EXPECT_EQ(mazin->timerVisible, f == 236 ? 1 : 0) << f;
      }
    }
    EXPECT_EQ(mazin->actionStep, 40);
    EXPECT_EQ(mazin->timerSeconds * 1000 + mazin->timerMillis, c.shownMillis);
    EXPECT_EQ(mazin->timerVisible, 1) << "shown again when stopped";
    ASSERT_TRUE(RunUntilDone(mazin));
    for (int ch : {0, 2, 3}) {
      EXPECT_EQ(g_partyRecords[ch].hp, c.hp) << ch;
      EXPECT_EQ(g_partyRecords[ch].mp, c.mp) << ch;
    }
    EXPECT_EQ(g_partyRecords[1].hp, 0);
    EXPECT_EQ(mazin->x, mazin->homeX);
    ResetSceneForTest();
    SetUp();
  }
}

TEST_F(Divarov, TheTackleCountsThePressesIntoPowerAndKnockUp) {
  // Power 1, 200 and 400 against defence 10: 1, 40 and 80 (the last on landing).
  struct Case {
    int presses;
    int power, dashTicks;
    double dashSpeed;
    bool knockUp;
    int damage;
  } cases[] = {
      {14, 1, 9, 4, false, 1},
      {74, 200, 3, 16, false, 40},
      {75, 400, 2, 20, true, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.presses);
    MakeMembers();
    C_testEnemy* e = MakeEnemy(0);
    mazin->targetEnemy = 0;
    Start(mazin, MemberSkill, 4);
    ASSERT_TRUE(RunUntilStep(mazin, 40));
    for (int i = 0; i < 2 * c.presses; ++i) Frame(i % 2 == 0);
    ASSERT_TRUE(RunUntilStep(mazin, 50));
    EXPECT_EQ(mazin->pressCount, c.presses);
    EXPECT_EQ(Power(2), c.power);
    EXPECT_EQ(mazin->dashTicks, c.dashTicks);
    EXPECT_EQ(mazin->dashSpeed, c.dashSpeed);
    bool knockedUp = false;
    for (int i = 0; i < 4000 && mazin->battleState != MemberWaiting; ++i) {
      Frame(false);
      knockedUp = knockedUp || e->knockUpStep > 0;
    }
    EXPECT_EQ(knockedUp, c.knockUp);
    for (int i = 0; i < 200 && e->knockUpStep != 0; ++i) Frame(false);
    EXPECT_EQ(e->GetStatus(StatHp), 100 - c.damage);
    EXPECT_EQ(mazin->x, mazin->homeX);
    ResetSceneForTest();
    SetUp();
  }
}

TEST_F(Divarov, ASkillOutsideTheFiveEndsAtOnce) {
  for (int skill : {5, -1}) {
    C_bMazin* m = MakeDivarov();
    const double x = m->x;
    Start(m, MemberSkill, skill);
    Frame(false);
    EXPECT_EQ(m->battleState, MemberWaiting) << skill;
    EXPECT_EQ(m->x, x);
  }
}

TEST_F(Divarov, TheVictoryPoseHoldsAfterTwoSeconds) {
  C_bMazin* m = MakeDivarov();
  m->battleState = MemberVictoryStart;
  for (int i = 0; i < 119; ++i) Frame(false);
  EXPECT_EQ(m->battleState, MemberVictory);
  Frame(false);
  EXPECT_EQ(m->battleState, MemberVictoryHold);
  Frame(false);
  EXPECT_EQ(m->animFirst, 292);
}

}  // namespace

namespace {

TEST_F(Divarov, TheLettuceFeastFeedsTheTargetAndHandsBackToDivarov) {
  MakeMembers();
  g_partyRecords[0].hp = 30;  // max HP 200: a lettuce heals 5, the odd item hurts 40
  mazin->itemTarget = 0;
  const double x = mazin->x;
  Start(mazin, MemberSkill, 0);
  ASSERT_TRUE(RunUntilStep(mazin, 10));
  EXPECT_EQ(mazin->castsShadow, 0) << "feeding another member";
  // The dish takes a few frames to settle; then one item is thrown.
  for (int i = 0; i < 60; ++i) Frame(false);
  Frame(true);
  for (int i = 0; i < 120; ++i) Frame(false);
  EXPECT_TRUE(g_partyRecords[0].hp == 35 || g_partyRecords[0].hp == 1) << g_partyRecords[0].hp;
  ASSERT_TRUE(RunUntilDone(mazin, 3000));
  EXPECT_EQ(mazin->castsShadow, 1);
  EXPECT_EQ(mazin->x, x) << "Divarov never moves";
  EXPECT_EQ(CountObjectsNamed("bKodogu"), 0) << "the dish is gone";
}

}  // namespace
