// The bosses of kinds 48 and 57: their rows; the Yokoduna's stance and slam,
// the strong hit that breaks the stance, its charge along one row; the circus
// tank's deck of four, its run-over from the left edge, its cannon's signs and
// the drop with its props above every character.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/game_state.h"
#include "core/scene.h"
#include "enemies/be_sensya.h"
#include "enemies/be_sumou.h"
#include "later_enemies_fixture.h"
#include "platform/headless.h"

namespace {

using YokodunaAndTank = LaterEnemiesFixture;

constexpr int kShell = 21, kDropHit = 22;

TEST_F(YokodunaAndTank, BossesBuiltFromTheKindTableCarryTheirRows) {
  const RowCase cases[] = {
      {48, "beSumou", "得川ゲキ安", 5, 1600, 100, 28, 1000, 3600, 20, 38, 20, 28, 10,
       Sheet::EnemyLarge, 53, 1},
      {57, "beSensya", "サーカス戦車", 7, 1800, 120, 50, 2400, 5000, 40, 32, 30, 48, 24,
       Sheet::MobEnemy2, 133, 1},
  };
  for (const RowCase& c : cases) ExpectRow(c);
  for (int kind : {48, 57}) {
    C_bEnemy* boss = Spawn(MakeKind(kind));
    EXPECT_EQ(boss->actionsPerTurn, 2);
    EXPECT_EQ(boss->allowsFirstStrike, 0);
    EXPECT_EQ(boss->rollsCertainAilments, 1);
    EXPECT_EQ(boss->showsFixedHitPopup, 1);
    const int resist[4] = {60, 100, 70, 98};
    for (int a = 0; a < 4; ++a) EXPECT_EQ(boss->ailmentResistance[a], resist[a]) << a;
  }
  C_bEnemy* tank = Spawn(MakeKind(57));
  EXPECT_EQ(tank->shadowOffsetZ, 8.0);
  EXPECT_EQ(tank->shadowScale, 1.25);
}

// A stance ends the turn at once; the slam opens the next turn, hits every
// member once at triple power with no guard that blocks it, and ends that
// turn too.
TEST_F(YokodunaAndTank, YokodunasStanceLeadsToTheSlamOverTheWholeParty) {
  auto* champion = Place(new C_beSumou(), 4);
  SetDeck(champion->patternDeck, {0, 1, 2, 3, 4, 5});
  champion->actionsDone = 0;
  EnemyTrace t = NextTurn(*champion, GuardInputNone);
  ASSERT_TRUE(t.finished);
  // The last step ends the action in the frame it is entered.
  EXPECT_EQ(t.StepSequence(), (std::vector<int>{10}));
  EXPECT_EQ(champion->charged, 1);
  EXPECT_EQ(champion->shadowOffsetX, -28);
  EXPECT_TRUE(t.contacts.empty());
  champion->actionsDone = 0;
  t = NextTurn(*champion, GuardInputAction);
  ASSERT_TRUE(t.finished);
  EXPECT_EQ(t.StepSequence(), (std::vector<int>{10, 30}));
  std::set<int> members;
  for (const TraceContact& hit : t.contacts) {
    EXPECT_EQ(hit.direction, 99);
    EXPECT_EQ(hit.powerPercent, 300);
    EXPECT_EQ(hit.target, 99);
    members.insert(hit.member);
  }
  EXPECT_EQ(t.contacts.size(), 4u);
  EXPECT_EQ(members, (std::set<int>{0, 1, 2, 3}));
  for (int m = 0; m < 4; ++m) EXPECT_LT(Hp(m), 200) << m;
  EXPECT_EQ(champion->charged, 0);
  EXPECT_EQ(champion->shadowOffsetX, 0);
  // The slam used up a card too; the next one is drawn as usual.
  champion->BeginTurn();
  EXPECT_EQ(champion->attackPattern, C_beSumou::kPatternCharge);
}

// A best-timed normal attack while it stands charged and idle breaks the
// stance: the hurt pose shows cell 65, and no slam follows.
TEST_F(YokodunaAndTank, StrongHitBreaksTheStance) {
  auto* champion = Place(new C_beSumou(), 4);
  SetDeck(champion->patternDeck, {0, 2, 1, 3, 4, 5});
  champion->actionsDone = 0;
  ASSERT_TRUE(NextTurn(*champion, GuardInputNone).finished);
  ASSERT_EQ(champion->charged, 1);
  champion->battleState = EnemyIdle;
  UpdatePasses(6);
  EXPECT_NE(champion->x, champion->anchorX);  // trembling
  champion->criticalHit = 1;
  champion->hurtPoseLength = 30;
  champion->hurtStep = 1;
  UpdatePasses(1);
  EXPECT_EQ(champion->charged, 0);
  EXPECT_EQ(champion->chargeBroken, 1);
  champion->SetPose(PoseHurt);
  champion->UpdateCell();
  EXPECT_EQ(champion->image, SheetCell(Sheet::EnemyLarge, 65));
  champion->criticalHit = 0;
  UpdatePasses(40);
  EXPECT_EQ(champion->chargeBroken, 0);
  champion->BeginTurn();
  EXPECT_EQ(champion->attackPattern, C_beSumou::kPatternCharge);
}

TEST_F(YokodunaAndTank, DefeatClearsTheStance) {
  auto* champion = Place(new C_beSumou(), 4);
  champion->charged = 1;
  champion->shadowOffsetX = -28;
  champion->battleState = EnemyDefeat;
  champion->PostUpdate();
  EXPECT_EQ(champion->charged, 0);
  EXPECT_EQ(champion->shadowOffsetX, 0);
  champion->SetPose(PoseDefeated);
  champion->UpdateCell();
  EXPECT_EQ(champion->image, SheetCell(Sheet::EnemyLarge, 59));
}

// The charge runs along the row of the target chosen by formation: it hurts
// the members it meets there and nobody in the other row.
TEST_F(YokodunaAndTank, YokodunasChargeHurtsOnlyItsTargetsRow) {
  for (uint32_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    SeedRandom(seed);
    auto* champion = Place(new C_beSumou(), 4);
    SetDeck(champion->patternDeck, {2, 0, 1, 3, 4, 5});
    champion->actionsPerTurn = 1;
    Settle();
    champion->battleState = EnemyIdle;
    double runZ = 0;
    const EnemyTrace t = RunTurn(*champion, [&](const C_bEnemy& e) {
      if (e.actionStep == 30) runZ = e.z;
      return GuardInputNone;
    });
    ASSERT_TRUE(t.finished);
    ASSERT_FALSE(t.contacts.empty());
    for (int m = 0; m < 4; ++m) {
      const C_bPlayer* p = GetBattleMember(m);
      const bool inRow = std::abs(p->z - runZ) < p->halfZ + champion->halfZ;
      bool hit = false;
      for (const TraceContact& c : t.contacts) hit |= c.member == m;
      EXPECT_TRUE(inRow || !hit) << m;
      EXPECT_EQ(Hp(m) < 200, hit) << m;
    }
    for (const TraceContact& c : t.contacts) EXPECT_EQ(c.direction, FromRight);
    EXPECT_GT(t.CountCreated(kEfectName, kEfectDust), 0);
    Remove(champion);
  }
}

TEST_F(YokodunaAndTank, TankDealsRunOverDropAndTwoShotsInEveryFourActions) {
  auto* tank = Spawn(new C_beSensya());
  for (int group = 0; group < 4; ++group) {
    std::multiset<int> patterns;
    for (int action = 0; action < 4; ++action) {
      tank->BeginTurn();
      patterns.insert(tank->attackPattern);
    }
    EXPECT_EQ(patterns, (std::multiset<int>{C_beSensya::kPatternRunOver, C_beSensya::kPatternDrop,
                                            C_beSensya::kPatternCannon,
                                            C_beSensya::kPatternCannon}))
        << group;
  }
}

// The run-over comes in from x -128 at the target's depth with direction 3
// and target 99, the screen shaking all the while; Left blocks it.
TEST_F(YokodunaAndTank, TankRunsOverThePartyFromTheLeftEdge) {
  for (int guard : {GuardInputNone, GuardInputLeft}) {
    SCOPED_TRACE(guard);
    auto* tank = Place(new C_beSensya(), 4);
    SetDeck(tank->patternDeck, {0, 1, 2, 3});
    tank->actionsPerTurn = 1;
    Settle();
    OnlyTarget(0);
    Settle();
    OnlyTarget(0);
    tank->battleState = EnemyIdle;
    double entryX = 1e9, runZ = 0;
    bool stillShaking = true;
    const EnemyTrace t = RunTurn(*tank, [&](const C_bEnemy& e) {
      if (e.actionStep == 36 && entryX > 1e8) entryX = e.x;
      if (e.actionStep >= 35 && e.actionStep <= 40) {
        stillShaking &= g_screenShakeFrames > 0 || e.actionStep == 35;
        runZ = e.z;
      }
      return guard;
    });
    ASSERT_TRUE(t.finished);
    EXPECT_EQ(entryX, -128);
    EXPECT_EQ(runZ, GetBattleMember(0)->z);
    EXPECT_TRUE(stillShaking);
    EXPECT_EQ(t.CountCreated("bGuideE", 0), 1);
    ASSERT_FALSE(t.contacts.empty());
    for (const TraceContact& hit : t.contacts) {
      EXPECT_EQ(hit.direction, FromLeft);
      EXPECT_EQ(hit.target, 99);
      EXPECT_EQ(Hp(hit.member) < 200, guard == GuardInputNone) << hit.member;
    }
    EXPECT_EQ(tank->depthBias, 0);
    Remove(tank);
  }
}

// The sign over the member has parameter 0 with a shell from the right and 1
// with one from above.
TEST_F(YokodunaAndTank, TankCannonSignShowsTheGuard) {
  std::set<int> directions;
  for (uint32_t seed = 1; seed <= 16; ++seed) {
    SeedRandom(seed);
    auto* tank = Place(new C_beSensya(), 4);
    SetDeck(tank->patternDeck, {2, 3, 0, 1});
    tank->actionsPerTurn = 1;
    const double homeX = tank->x;
    const EnemyTrace t = NextTurn(*tank, GuardInputNone);
    ASSERT_TRUE(t.finished);
    const std::vector<TraceObject> signs = CreatedOf(t, kEfectName, kEfectGuardSign);
    const std::vector<TraceObject> shells = CreatedOf(t, "beTama", kShell);
    ASSERT_EQ(signs.size(), 1u);
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_EQ(signs[0].param, shells[0].direction == FromRight ? 0 : 1);
    directions.insert(shells[0].direction);
    ASSERT_EQ(t.contacts.size(), 1u);
    EXPECT_EQ(t.contacts[0].direction, shells[0].direction);
    EXPECT_EQ(tank->x, homeX);
    Remove(tank);
  }
  EXPECT_EQ(directions, (std::set<int>{FromRight, FromAbove}));
}

// Props fall above all four characters; only the target's bursts (effect 98)
// when the drop hits, which puts the member to sleep without damage.
TEST_F(YokodunaAndTank, TankDropsPropsAboveEveryCharacter) {
  auto* tank = Place(new C_beSensya(), 4);
  SetDeck(tank->patternDeck, {1, 0, 2, 3});
  tank->actionsPerTurn = 1;
  Settle();
  OnlyTarget(3);
  tank->battleState = EnemyIdle;
  const EnemyTrace t = RunTurn(*tank, GuardInputNone);
  ASSERT_TRUE(t.finished);
  EXPECT_EQ(t.CountCreated("bKodoguE", 0), 4);
  EXPECT_EQ(t.CountCreated(kEfectName, kEfectSideSign), 1);
  EXPECT_EQ(t.CountCreated(kEfectName, kEfectCharacterSign), 1);
  const std::vector<TraceObject> bursts = CreatedOf(t, kEfectName, kEfectPropBlast);
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_NEAR(bursts[0].x, GetBattleMember(3)->x, 32.5);
  EXPECT_NEAR(bursts[0].z, GetBattleMember(3)->z, 24.5);
  ASSERT_EQ(t.CountCreated("beTama", kDropHit), 1);
  ASSERT_EQ(t.contacts.size(), 1u);
  EXPECT_EQ(t.contacts[0].member, 3);
  EXPECT_EQ(t.contacts[0].ailment, AilmentSleep);
  EXPECT_EQ(t.contacts[0].ailmentChance, 90);
  EXPECT_EQ(t.contacts[0].hitKind, AttackScatter);
  EXPECT_EQ(Hp(3), 200);
}

}  // namespace
