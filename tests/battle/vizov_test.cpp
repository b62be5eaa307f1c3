// Vizov's timed attacks: the swing of his run, the mash of the head butt, the
// hold of the poison gauge, the window of the fake surrender and the robots
// of the star night.
#include <algorithm>
#include <gtest/gtest.h>

#include <vector>

#include "battle/atack.h"
#include "battle/tobidogu.h"
#include "field/haikei.h"
#include "member_fixture.h"

// Only C_atack objects whose lifeState is 1 and whose attackKind matches are counted. It is
// defined outside the anonymous namespace.
int CountAttackBoxes(int kind) {
  int count = 0;
  for (C_obj* o : g_liveObjectList)
    if (auto* a = dynamic_cast<C_atack*>(o); a && a->lifeState == 1 && a->attackKind == kind) ++count;
  return count;
}

namespace {

using VizovAttack = MemberFixture;

// Runs the normal attack up to the run, puts Vizov where the press frame's
// step of 6 brings the centre of his swing to the enemy's near edge - gap,
// and presses.
struct SwingCase {
  double gap;       // enemy's near edge minus the swing box's centre
  int power;        // what the hit scan gives
  // Whether the enemy's criticalHit is expected to read 1 after the hit.
  bool critical;
};

// According to the cases, a gap of 8 to 17 gives power 150 and a critical hit, and a gap of 7 or
// less gives 100 without one.
TEST_F(VizovAttack, TheTipOfTheSwingIsTheBestTiming) {
  const SwingCase cases[] = {
      {17, 150, true},   // only the outermost pixel reaches the enemy
      {8, 150, true},    // still within the outer 11 pixels
      {7, 100, false},   // one pixel deeper: a body hit
      {-10, 100, false}, // well inside
  };
  for (const SwingCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "gap " << c.gap);
    Restart();
    C_testEnemy* e = MakeEnemy(0, 1000);
    Command(vizov, MemberNormalAttack);
    // He is placed only once the run (step 3) has begun, because the press must come during the
    // run to bring him to step 4.
    ASSERT_TRUE(FramesUntil([&] { return vizov->actionStep == 3; }));
    const double nearEdge = e->x + e->hitBoxes[0][0];
    // After the press frame's step of 6, x + 38 lands on nearEdge - gap. For example, with
    // nearEdge 500 and gap 8, x is 448, then 454, and the swing centre is at 492.
    vizov->x = nearEdge - c.gap - 38 - 6;
    Frame({GameButton::Action});
    ASSERT_EQ(vizov->actionStep, 4);
    // Counting the press frame as the first, the box comes on the 4th.
    Frame();
    Frame();
    EXPECT_EQ(CountAttackBoxes(1), 0);
    Frame();
    // On the 4th frame the box may already have hit and gone, so lowered HP counts in its place;
    // exactly one of the two is expected.
    EXPECT_EQ(CountAttackBoxes(1) + (e->GetStatus(StatHp) < 1000 ? 1 : 0), 1);
    Frame();
    Frame();
    EXPECT_LT(e->GetStatus(StatHp), 1000) << "the swing hit";
    EXPECT_EQ(vizov->GetStatus(StatPowerPercent), c.power);
    EXPECT_EQ(e->criticalHit == 1, c.critical);
    EXPECT_TRUE(FramesUntil([&] { return vizov->battleState == MemberWaiting; }));
    // Back on homeX once he waits again.
    EXPECT_EQ(vizov->x, vizov->homeX);
  }
}

// Action is held on every frame except those where step 2's frameTimer is 29 or more, so no press
// reaches the run. Placing him at g_cameraX + 606 wraps him to g_cameraX - 100 in one frame, and
// 600 idle frames still leave him in step 3.
TEST_F(VizovAttack, TheRunIgnoresEarlyPressesAndWrapsAroundTheScreen) {
  MakeEnemy(0);
  Command(vizov, MemberNormalAttack);
  // Walking up and getting ready: presses do nothing (a press on the frame the
  // run begins would be read by the run).
  for (int i = 0; i < 300 && vizov->actionStep < 3; ++i) {
    if (vizov->actionStep == 2 && vizov->frameTimer >= 29)
      Frame();
    else
      Frame({GameButton::Action});
  }
  ASSERT_EQ(vizov->actionStep, 3);
  vizov->x = g_cameraX + 606;
  Frame();
  EXPECT_EQ(vizov->x, g_cameraX - 100) << "out on the right, back on the left";
  for (int i = 0; i < 600; ++i) Frame();
  EXPECT_EQ(vizov->actionStep, 3) << "a player who never presses keeps him running";
}

// Skills 5 and -1 both return him to MemberWaiting within one frame without moving him; x is read
// again before each command.
TEST_F(VizovAttack, ASkillIndexOutOfRangeEndsAtOnce) {
  for (int skill : {5, -1}) {
    const double x = vizov->x;
    Command(vizov, MemberSkill, skill);
    Frame();
    EXPECT_EQ(vizov->battleState, MemberWaiting);
    EXPECT_EQ(vizov->x, x);
  }
}

// --- Skill 0: presses to level ---------------------------------------------------------

TEST_F(VizovAttack, HeadButtPressesChooseTheLevel) {
  struct Row {
    int presses, level, power;
    double launchSpeedY, gravity;
  };
  const Row rows[] = {
      {0, 1, 1, -10, 0.5},   {7, 1, 1, -10, 0.5},  {8, 2, 50, -12, 0.5},
      {16, 3, 100, -14, 0.5}, {31, 4, 150, -20, 0.5}, {32, 5, 200, -60, 2.0},
      {60, 5, 200, -60, 2.0},
  };
  // Each press adds 3 to mashCount, up to 96. In these rows mashCount 21 gives level 1, 24 gives
  // level 2, 48 gives level 3, 93 gives level 4 and 96 gives level 5, and launch speed and gravity
  // follow the level.
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.presses << " presses");
    Restart();
    MakeEnemy(0);
    // On the trampoline: the bounce begins.
    StartAt(vizov, 0, 90);
    vizov->homeX = vizov->x;
    vizov->homeZ = vizov->z;
    Frame();
    ASSERT_EQ(vizov->actionStep, 100);
    EXPECT_EQ(CountObjectsNamed("bGuide"), 2);
    // No row reaches 179, so each row is mashed in full; only the count is capped, at 96.
    const int pressesThatFit = std::min(r.presses, 179);
    MashAction(pressesThatFit);
    // The mash must end and step 120 must follow within 400 frames.
    ASSERT_TRUE(FramesUntil([&] { return vizov->actionStep == 120; }, 400));
    EXPECT_EQ(vizov->chargeLevel, r.level);
    EXPECT_EQ(vizov->mashCount, std::min(r.presses * 3, 96));
    EXPECT_EQ(vizov->GetStatus(StatPowerPercent), r.power);
    EXPECT_EQ(vizov->speedY, r.launchSpeedY);
    EXPECT_EQ(vizov->gravity, r.gravity);
    EXPECT_EQ(vizov->hostileBoxesActive, 1);
  }
}

// After a full mash of 32 presses, two frames past step 140 the enemy has lost HP and
// hostileBoxesActive is 0, so the hit lands once. Afterwards he is home with gravity 0.5 and
// groundOffset 0.
TEST_F(VizovAttack, TheHeadButtLandsOnItsTargetOnceAndComesHome) {
  C_testEnemy* e = MakeEnemy(0, 1000);
  StartAt(vizov, 0, 90);
  vizov->homeX = vizov->x;
  vizov->homeZ = vizov->z;
  Frame();
  MashAction(32);
  ASSERT_TRUE(FramesUntil([&] { return vizov->actionStep >= 140; }, 800));
  Frame();
  Frame();
  EXPECT_LT(e->GetStatus(StatHp), 1000);
  EXPECT_EQ(vizov->hostileBoxesActive, 0) << "one hit";
  EXPECT_TRUE(FramesUntil([&] { return vizov->battleState == MemberWaiting; }, 800));
  EXPECT_EQ(vizov->x, vizov->homeX);
  EXPECT_EQ(vizov->gravity, 0.5);
  EXPECT_EQ(vizov->groundOffset, 0);
}

// Starts from the command itself. At step 100 one bKodogu is present and bounceAnchorX equals
// jumpTargetX. Then 24 presses (mashCount 72, between 48 and 93) give level 4, and 200 frames
// after he returns no bKodogu is left.
TEST_F(VizovAttack, TheHeadButtFetchesATrampolineAndBouncesOnIt) {
  C_testEnemy* e = MakeEnemy(0, 1000);
  Command(vizov, MemberSkill, 0);
  // Presses before the hop count for nothing.
  for (int i = 0; i < 2000 && vizov->actionStep < 100; ++i) {
    // Presses only on even frames, and only before step 80, so the button is released in between;
    // mashCount must still be 0 at step 100.
    if (i % 2 == 0 && vizov->actionStep < 80)
      Frame({GameButton::Action});
    else
      Frame();
  }
  ASSERT_EQ(vizov->actionStep, 100);
  EXPECT_EQ(vizov->mashCount, 0);
  EXPECT_EQ(CountObjectsNamed("bKodogu"), 1);
  EXPECT_EQ(vizov->bounceAnchorX, vizov->jumpTargetX);
  MashAction(24);
  ASSERT_TRUE(FramesUntil([&] { return vizov->battleState == MemberWaiting; }, 2000));
  EXPECT_EQ(vizov->chargeLevel, 4);
  EXPECT_LT(e->GetStatus(StatHp), 1000);
  EXPECT_EQ(vizov->x, vizov->homeX);
  for (int i = 0; i < 200; ++i) Frame();
  EXPECT_EQ(CountObjectsNamed("bKodogu"), 0) << "the trampoline slid away";
}

// --- Skill 1: hold frames to outcome ---------------------------------------------------

TEST_F(VizovAttack, PoisonGaugeHoldFramesChooseTheOutcome) {
  // The outcome: 80 nothing, 250 clouds to `targets` enemies (one, or half of
  // three), 300 every enemy, 400 Vizov blown up.
  struct Row {
    int held, step, targets, power;
  };
  const Row rows[] = {
      {22, 80, 0, 100},  {23, 250, 1, 100}, {43, 250, 1, 100}, {44, 250, 2, 100},
      {49, 250, 2, 100}, {50, 300, 0, 125}, {52, 300, 0, 125}, {53, 400, 0, 100},
      {70, 400, 0, 100},
  };
  // Three enemies sit in slots 0 to 2. Per the rows, 22 frames or fewer give step 80; 23 to 49
  // give step 250 with one target up to 43 and two from 44; 50 to 52 give step 300 with power 125;
  // 53 or more give step 400.
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << "held " << r.held << " frames");
    Restart();
    for (int slot : {0, 1, 2}) MakeEnemy(slot);
    StartAt(vizov, 1, 40);
    Frame();
    ASSERT_EQ(vizov->actionStep, 50);
    Frame();  // nothing moves before the press
    EXPECT_EQ(vizov->gaugeValue, 0);
    // The hold must end with the gauge in step 70, whatever its length.
    HoldAction(r.held);
    ASSERT_EQ(vizov->actionStep, 70);
    // A hold of 54 frames or more leaves the gauge at 180.
    if (r.held >= 54) {
      EXPECT_EQ(vizov->gaugeValue, 180);
    }
    // Sixty frames let the outcome reach its step before it is read.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(vizov->actionStep, r.step);
    EXPECT_EQ(vizov->poisonTargetCount, r.targets);
    EXPECT_EQ(vizov->GetStatus(StatPowerPercent), r.power);
  }
}

// With enemies in slots 0, 4 and 8 and a 46-frame hold, two distinct targets are chosen. Each gets
// a projectileKind 4 cloud, collected by aimSlot, and only the count of clouds is checked.
TEST_F(VizovAttack, HalfTheGasGoesToDistinctEnemies) {
  for (int slot : {0, 4, 8}) MakeEnemy(slot);
  StartAt(vizov, 1, 40);
  Frame();
  HoldAction(46);
  ASSERT_TRUE(FramesUntil([&] { return vizov->actionStep == 260; }, 200));
  ASSERT_EQ(vizov->poisonTargetCount, 2) << "three enemies, half rounded up";
  EXPECT_NE(vizov->poisonTargets[0], vizov->poisonTargets[1]);
  std::vector<int> clouds;
  for (C_obj* o : g_liveObjectList)
    if (auto* t = dynamic_cast<C_tobidogu*>(o); t && t->projectileKind == 4) clouds.push_back(t->aimSlot);
  EXPECT_EQ(clouds.size(), 2u);
  EXPECT_TRUE(FramesUntil([&] { return vizov->battleState == MemberWaiting; }, 600));
}

// --- Skill 3: the window after the light-up -----------------------------------------------

TEST_F(VizovAttack, FakeSurrenderStrikesInTheTwentyFramesAfterTheLightUp) {
  struct Row {
    int pressAt;  // frameTimer of step 70 when Action comes; -1 none
    bool hit;
  };
  // A press at frameTimer 1 or 14 misses, a press at 15 or 34 hits, and no press misses. A hit
  // leaves one kind-14 attack box and no TimesPlayed(94) entry; a miss leaves exactly one entry.
  const Row rows[] = {{1, false}, {14, false}, {15, true}, {34, true}, {-1, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << "press at " << r.pressAt);
    Restart();
    C_testEnemy* e = MakeEnemy(4, 1000);
    StartAt(vizov, 3, 50);
    vizov->enemyCursor = 0;
    vizov->homeX = vizov->x;
    vizov->homeZ = vizov->z;
    ASSERT_TRUE(FramesUntil([&] { return vizov->actionStep == 70; }));
    if (r.pressAt >= 0) {
      ASSERT_TRUE(FramesUntil([&] { return vizov->frameTimer == r.pressAt; }, 40));
      // Logs are cleared just before the press, so TimesPlayed counts only what follows it.
      HeadlessClearLogs();
      Frame({GameButton::Action});
    } else {
      HeadlessClearLogs();
      // With no press, frames run until step 70 ends on its own.
      ASSERT_TRUE(FramesUntil([&] { return vizov->actionStep != 70; }, 40));
    }
    EXPECT_EQ(vizov->surrenderHit == 1, r.hit);
    EXPECT_EQ(CountAttackBoxes(14), r.hit ? 1 : 0);
    EXPECT_EQ(TimesPlayed(94), r.hit ? 0 : 1);
    // Four frames give the box time to reach the enemy before HP is read.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(e->GetStatus(StatHp) < 1000, r.hit);
  }
}

// The slot-3 enemy is made untargetable, so only slots 1 and 6 are visited, giving two misses.
// g_updateMode goes to ModeTransition with one bGuide shown and then back to ModePlay.
TEST_F(VizovAttack, FakeSurrenderFreezesTheBattleForItsCutInAndVisitsEveryLivingEnemy) {
  MakeEnemy(1);
  MakeEnemy(6);
  C_testEnemy* gone = MakeEnemy(3);
  gone->targetable = 0;
  Command(vizov, MemberSkill, 3);
  ASSERT_TRUE(FramesUntil([] { return g_updateMode == ModeTransition; }, 500));
  EXPECT_EQ(CountObjectsNamed("bGuide"), 1);
  ASSERT_TRUE(FramesUntil([] { return g_updateMode == ModePlay; }, 300));
  HeadlessClearLogs();
  ASSERT_TRUE(FramesUntil([&] { return vizov->battleState == MemberWaiting; }, 2000));
  EXPECT_EQ(TimesPlayed(94), 2) << "two living enemies, two misses";
  EXPECT_EQ(vizov->x, vizov->homeX);
  EXPECT_EQ(vizov->depthBias, 0);
}

// --- Skill 4: the storm ------------------------------------------------------------------

TEST_F(VizovAttack, StarNightRobotsComeFasterAndNeverTwiceFromOneSpot) {
  MakeEnemy(4);
  StartAt(vizov, 4, 0);
  Frame();
  // g_bgFadePicture is 1 after the first frame of the storm.
  EXPECT_EQ(g_bgFadePicture, 1);
  ASSERT_TRUE(FramesUntil([&] { return vizov->actionStep == 80; }, 1000));
  // Frames between robot n and robot n + 1.
  const struct {
    int robot, gap;
  } rows[] = {{1, 60}, {6, 60}, {7, 51}, {15, 51}, {16, 45}, {27, 45}, {28, 40}, {44, 36}};
  EXPECT_EQ(vizov->robotsLaunched, 1) << "the first robot comes at once";
  // Counting starts at step 80, where robot 1 already exists. gaps[n] is filled when robot n + 1
  // appears, so gaps[1] holds the frames from here to robot 2.
  int lastLaunch = 0, frame = 0, lastSpot = vizov->spawnDirection;
  // Forty-six entries cover every index up to 44, the last one recorded before robotsLaunched
  // reaches 45.
  std::vector<int> gaps(46, 0);
  // Sets lifeState 2 on every robot (projectileKind 8); it runs again after each launch, so each
  // new robot is marked too.
  const auto dropRobots = [] {
    // Caught by nobody, landed by nobody: the storm goes on.
    for (C_obj* o : g_liveObjectList)
      if (auto* t = dynamic_cast<C_tobidogu*>(o); t && t->projectileKind == 8) t->lifeState = 2;
  };
  dropRobots();
  // Stops at 45 robots or after 5000 frames.
  while (vizov->robotsLaunched < 45 && frame < 5000) {
    const int before = vizov->robotsLaunched;
    Frame();
    ++frame;
    if (vizov->robotsLaunched != before) {
      gaps[before] = frame - lastLaunch;
      lastLaunch = frame;
      EXPECT_NE(vizov->spawnDirection, lastSpot);
      lastSpot = vizov->spawnDirection;
      dropRobots();
    }
  }
  for (const auto& r : rows) EXPECT_EQ(gaps[r.robot], r.gap) << "after robot " << r.robot;
}

// Nothing is pressed, so the step reaches 300 or more. He ends on the x and z read before StartAt,
// with g_bgFadePicture back at 0.
TEST_F(VizovAttack, AnUnansweredRobotEndsTheStormAndEveryoneWalksBack) {
  MakeEnemy(4, 1000);
  const double homeX = vizov->x, homeZ = vizov->z;
  StartAt(vizov, 4, 0);
  ASSERT_TRUE(FramesUntil([&] { return vizov->actionStep == 80; }, 1000));
  ASSERT_TRUE(FramesUntil([&] { return vizov->actionStep >= 300; }, 2000));
  ASSERT_TRUE(FramesUntil([&] { return vizov->battleState == MemberWaiting; }, 2000));
  EXPECT_EQ(g_bgFadePicture, 0);
  EXPECT_EQ(vizov->x, homeX);
  EXPECT_EQ(vizov->z, homeZ);
}

TEST_F(VizovAttack, CaughtRobotsHitAndTheLastEnemyEndsTheStorm) {
  // The enemy has only 3 HP, so the caught robots can bring it below 1 before the storm ends.
  C_testEnemy* e = MakeEnemy(4, 3);
  StartAt(vizov, 4, 0);
  ASSERT_TRUE(FramesUntil([&] { return vizov->actionStep == 80; }, 1000));
  // A perfect player: the direction of the lowest falling robot.
  static constexpr int kButtonOf[8] = {GameButton::Down, 0, GameButton::Right, 0,
                                       GameButton::Up,   0, GameButton::Left,  0};
  for (int frame = 0; frame < 4000 && vizov->actionStep == 80; ++frame) {
    const C_tobidogu* lowest = nullptr;
    // The lowest robot is the kind-8 robot with actionStep 0, battleState 0 and the largest y.
    for (C_obj* o : g_liveObjectList)
      if (auto* t = dynamic_cast<C_tobidogu*>(o);
          t && t->projectileKind == 8 && t->actionStep == 0 && t->battleState == 0 &&
          (lowest == nullptr || t->y > lowest->y))
        lowest = t;
    // A button is sent only while chosenDirection differs from that robot's answer; otherwise the
    // frame runs with nothing pressed.
    if (lowest && lowest->answerDirection != vizov->chosenDirection)
      Frame({kButtonOf[lowest->answerDirection & 7]});
    else
      Frame();
  }
  EXPECT_LT(e->GetStatus(StatHp), 1);
  ASSERT_TRUE(FramesUntil([&] { return vizov->battleState == MemberWaiting; }, 2000));
}

}  // namespace
