// The enemies of kinds 53 to 56: their rows, the eggplant's deck of charges
// and duels, the duel's three outcomes with the music it lowers and restores,
// the coffee cup's circles, the costume's two throws and the cannon man's hop.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/game_state.h"
#include "enemies/b_guide_e.h"
#include "enemies/be_kigurumi.h"
#include "enemies/be_kohi.h"
#include "enemies/be_nasuno.h"
#include "enemies/be_taihouman.h"
#include "later_enemies_fixture.h"
#include "platform/headless.h"

namespace {

using ParkEnemies = LaterEnemiesFixture;

constexpr int kSplash = 19, kCostumeThrow = 20;

TEST_F(ParkEnemies, ClassesBuiltFromTheKindTableCarryTheirRows) {
  const RowCase cases[] = {
      {53, "beNasuno", "なすの", 6, 1600, 120, 30, 1800, 2500, 16, 25, 12, 18, 9,
       Sheet::MobEnemy2, 76, 0},
      {54, "beKohi", "コーヒー（４５０円）", 7, 150, 80, 30, 235, 400, 14, 16, 14, 16, 8,
       Sheet::MobEnemy2, 88, 0},
      {55, "beKigurumi", "きぐるみちゃん", 7, 155, 90, 30, 240, 420, 16, 34, 16, 18, 9,
       Sheet::MobEnemy2, 112, 0},
      {56, "beTaihouman", "大砲マン", 7, 150, 100, 35, 245, 440, 14, 30, 14, 16, 8,
       Sheet::MobEnemy2, 123, 0},
  };
  for (const RowCase& c : cases) ExpectRow(c);
  auto* eggplant = Spawn(MakeKind(53));
  EXPECT_EQ(eggplant->actionsPerTurn, 2);
  EXPECT_EQ(eggplant->allowsFirstStrike, 0);
  EXPECT_EQ(eggplant->rollsCertainAilments, 1);
  EXPECT_EQ(eggplant->showsFixedHitPopup, 1);
  const int resist[4] = {60, 100, 70, 98};
  for (int a = 0; a < 4; ++a) EXPECT_EQ(eggplant->ailmentResistance[a], resist[a]) << a;
  EXPECT_EQ(Spawn(MakeKind(54))->shadowOffsetZ, 4.0);
}

TEST_F(ParkEnemies, EggplantDuelsOnceInEveryThreeActions) {
  auto* eggplant = Spawn(new C_beNasuno());
  for (int group = 0; group < 5; ++group) {
    int duels = 0;
    for (int action = 0; action < 3; ++action) {
      eggplant->BeginTurn();
      duels += eggplant->attackPattern == C_beNasuno::kPatternDuel ? 1 : 0;
      EXPECT_GE(eggplant->attackTarget, 0);
      EXPECT_LT(eggplant->attackTarget, 4);
    }
    EXPECT_EQ(duels, 1) << group;
  }
}

// The charge puffs, backs off and runs through its target once, from the
// target's side; it then comes back from beyond the right edge.
TEST_F(ParkEnemies, EggplantsChargeHitsItsTargetOnceFromItsSide) {
  for (int character = 0; character < 4; ++character) {
    const int position = g_battlePosition[character];
    SCOPED_TRACE(position);
    Settle();
    OnlyTarget(character);
    auto* eggplant = Place(new C_beNasuno(), 4);
    eggplant->patternDeck[0] = 1;  // a charge
    eggplant->patternDeck[1] = 2;
    eggplant->patternDeck[2] = 0;
    eggplant->actionsPerTurn = 1;
    const double homeX = eggplant->x, homeZ = eggplant->z;
    const EnemyTrace t = RunTurn(*eggplant, GuardInputNone);
    ASSERT_TRUE(t.finished);
    EXPECT_EQ(t.StepSequence(), (std::vector<int>{10, 20, 40, 50, 60, 70, 90}));
    EXPECT_GT(t.CountCreated(kEfectName, kEfectChargePuff), 10);
    ASSERT_EQ(t.contacts.size(), 1u);
    EXPECT_EQ(t.contacts[0].member, character);
    const int sides[4] = {FromLeft, FromBehind, FromRight, FromFront};
    EXPECT_EQ(t.contacts[0].direction, sides[position]);
    EXPECT_LT(Hp(character), 200);
    EXPECT_EQ(eggplant->x, homeX);
    EXPECT_EQ(eggplant->z, homeZ);
    Remove(eggplant);
  }
}

// The duel three ways: no press, a press before the signal, and a right press
// after it. The music waits at a fifth of its volume until the shot and is
// back at full volume before the action ends.
TEST_F(ParkEnemies, EggplantsDuelRewardsWaitingForTheSignal) {
  struct Case {
    const char* policy;
    bool pressEarly, pressAfterSignal;
    bool flash, unguardable, hurt;
  };
  const Case cases[] = {
      {"no press", false, false, true, false, true},
      {"early press", true, false, false, true, true},
      {"press after the signal", false, true, true, false, false},
  };
  g_currentBgm = kBgmNikko;
  g_bgmVolume = 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.policy);
    Settle();
    OnlyTarget(2);
    auto* eggplant = Place(new C_beNasuno(), 4);
    eggplant->patternDeck[0] = 0;  // a duel
    eggplant->patternDeck[1] = 1;
    eggplant->patternDeck[2] = 2;
    eggplant->actionsPerTurn = 1;
    int signalSeen = 0;
    const EnemyTrace t = RunTurn(*eggplant, [&](const C_bEnemy& e) {
      const auto& duel = static_cast<const C_beNasuno&>(e);
      for (const C_obj* o : g_liveObjectList)
        if (auto* g = dynamic_cast<const C_bGuideE*>(o); g && g->guideType == 5) signalSeen = 1;
      if (c.pressEarly && e.actionStep == 40) return GuardInputRight;
      if (c.pressAfterSignal && e.actionStep == 40 && duel.frameTimer >= duel.signalFrame)
        return GuardInputRight;
      if (c.pressAfterSignal && e.actionStep >= 50 && e.actionStep <= 70) return GuardInputRight;
      return GuardInputNone;
    });
    ASSERT_TRUE(t.finished);
    EXPECT_GE(eggplant->signalFrame, 120);
    EXPECT_LE(eggplant->signalFrame, 300);
    EXPECT_EQ(t.CountCreated("frashEfect", 0), c.flash ? 1 : 0);
    EXPECT_EQ(t.CountCreated(kEfectName, kEfectUnguardable), c.unguardable ? 1 : 0);
    EXPECT_EQ(signalSeen, c.pressEarly ? 0 : 1);
    EXPECT_EQ(t.SoundsAmong({94}).size(), c.pressEarly ? 1u : 0u);
    EXPECT_EQ(t.SoundsAmong({101, 108, 4}), c.pressEarly ? (std::vector<int>{101})
                                                          : (std::vector<int>{101, 108, 4}));
    ASSERT_EQ(t.contacts.size(), 1u);
    EXPECT_EQ(t.contacts[0].direction, c.unguardable ? 99 : FromRight);
    EXPECT_EQ(Hp(2) < 200, c.hurt);
    // The track's volume: a fifth at the start of the wait, full at the shot
    // and again at the end.
    std::vector<int> volumes;
    for (const RecordedCall& call : HeadlessSoundLog())
      if (call.op == "SetSoundVolume" && call.handle == g_bgmHandles[27])
        volumes.push_back(static_cast<int>(call.a));
    EXPECT_EQ(volumes, (std::vector<int>{40, 200, 200}));
    Remove(eggplant);
  }
  g_currentBgm = kBgmNone;
}

// Without a track playing the duel leaves the music's volumes alone.
TEST_F(ParkEnemies, EggplantsDuelWithoutMusicChangesNoVolume) {
  g_currentBgm = kBgmNone;
  Settle();
  auto* eggplant = Place(new C_beNasuno(), 4);
  eggplant->patternDeck[0] = 0;
  eggplant->patternDeck[1] = 1;
  eggplant->patternDeck[2] = 2;
  eggplant->actionsPerTurn = 1;
  const EnemyTrace t = RunTurn(*eggplant, GuardInputNone);
  ASSERT_TRUE(t.finished);
  for (const RecordedCall& call : HeadlessSoundLog()) {
    if (call.op != "SetSoundVolume") continue;
    EXPECT_EQ(std::count(std::begin(g_bgmHandles), std::end(g_bgmHandles), call.handle), 0);
  }
}

// At least three circles (135 frames) before it stops on the drawn side, four
// with side 3; the splash comes from that side and may poison.
TEST_F(ParkEnemies, CoffeeCupCirclesThenSplashesFromTheSideDrawn) {
  auto* cup = Place(new C_beKohi(), 4);
  const int directions[4] = {FromRight, FromFront, FromLeft, FromBehind};
  std::set<int> sides;
  for (int action = 0; action < 4; ++action) {
    SCOPED_TRACE(action);
    const EnemyTrace t = NextTurn(*cup, GuardInputNone);
    ASSERT_TRUE(t.finished);
    const int side = cup->stopAngle / 90 - 1;
    ASSERT_GE(side, 0);
    ASSERT_LE(side, 3);
    sides.insert(side);
    const int stopFrames = (cup->stopAngle + 7) / 8;
    EXPECT_EQ(t.FramesIn(30), Spans(135 + stopFrames));
    ASSERT_EQ(t.CountCreated("beTama", kSplash), 1);
    ASSERT_EQ(t.contacts.size(), 1u);
    EXPECT_EQ(t.contacts[0].direction, directions[side]);
    EXPECT_EQ(t.contacts[0].ailment, AilmentPoison);
    EXPECT_EQ(t.contacts[0].ailmentChance, 90);
    EXPECT_EQ(t.SoundsAmong({32, 85, 14}), (std::vector<int>{32, 85, 14}));
    EXPECT_EQ(t.CountCreated("bGuideE", 0), 1);
  }
  EXPECT_EQ(sides, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(ParkEnemies, CostumeThrowsFromBothDirectionsInEveryPairOfActions) {
  auto* costume = Place(new C_beKigurumi(), 4);
  for (int pair = 0; pair < 3; ++pair) {
    std::multiset<int> directions;
    for (int action = 0; action < 2; ++action) {
      const EnemyTrace t = NextTurn(*costume, GuardInputNone);
      ASSERT_TRUE(t.finished);
      ASSERT_EQ(t.CountCreated("beTama", kCostumeThrow), 1);
      ASSERT_EQ(t.contacts.size(), 1u);
      directions.insert(t.contacts[0].direction);
      EXPECT_LT(Hp(t.contacts[0].member), 200);
      EXPECT_EQ(t.SoundsAmong({24, 22}), (std::vector<int>{24, 24, 22}));
    }
    EXPECT_EQ(directions, (std::multiset<int>{FromRight, FromAbove})) << pair;
  }
}

// It hops on its way to a target at position 2 or 3, and fires toward the
// target's side, blocked by that side's guard.
TEST_F(ParkEnemies, CannonManHopsOnTheWayToATargetAtTheBack) {
  for (int character = 0; character < 4; ++character) {
    const int position = g_battlePosition[character];
    SCOPED_TRACE(position);
    Settle();
    OnlyTarget(character);
    auto* cannon = Place(new C_beTaihouman(), 4);
    const double floor = cannon->y;
    double highest = floor;
    const int sides[4] = {FromLeft, FromBehind, FromRight, FromFront};
    const EnemyTrace t = RunTurn(*cannon, [&](const C_bEnemy& e) {
      highest = std::min(highest, e.y);
      return BlockingInput(sides[position]);
    });
    ASSERT_TRUE(t.finished);
    EXPECT_EQ(highest < floor, position == 2 || position == 3);
    const std::vector<TraceObject> blasts = CreatedOf(t, kEfectName, kEfectCannonShot);
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0].param, position);
    ASSERT_EQ(t.contacts.size(), 1u);
    EXPECT_EQ(t.contacts[0].direction, sides[position]);
    EXPECT_EQ(Hp(character), 200);
    EXPECT_EQ(t.SoundsAmong({2}).size(), 1u);
    Remove(cannon);
  }
}

}  // namespace
