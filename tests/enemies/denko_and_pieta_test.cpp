// The bosses of kinds 66/80 and 74: the electric boss's two rows, its deck of
// six (three bolts, two lines of balls, one decoy game), the balls that roll
// across the field and hurt anyone, the decoy game whose four sweeps come from
// the four sides with only the boss hurting, and its bob; the clown's deck of
// three, the cup game's swaps by HP band and the blow from the side where the
// hidden ball's cup ended, the fading walk and the thrown ball.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "core/game_state.h"
#include "core/scene.h"
#include "enemies/b_kodogu_e.h"
#include "enemies/be_denko.h"
#include "enemies/be_pieta.h"
#include "later_enemies_fixture.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

using DenkoAndPieta = LaterEnemiesFixture;
constexpr int kEfectBolt = 99, kClownBall = 30;

template <class T>
std::vector<T*> LiveOf() {
  std::vector<T*> out;
  for (C_obj* o : g_liveObjectList)
    if (auto* t = dynamic_cast<T*>(o); t != nullptr && t->lifeState == 1) out.push_back(t);
  return out;
}

std::vector<C_bKodoguE*> LivePropsOf(int kind) {
  std::vector<C_bKodoguE*> out;
  for (C_bKodoguE* p : LiveOf<C_bKodoguE>())
    if (p->propKind == kind) out.push_back(p);
  return out;
}

TEST_F(DenkoAndPieta, BossesBuiltFromTheKindTableCarryTheirRows) {
  const RowCase cases[] = {
      {66, "beDenko", "サンだゆう", 9, 3500, 105, 50, 3000, 6000, 24, 50, 24, 32, 16,
       Sheet::MobEnemy2, 246, 1},
      {80, "beDenko", "サンだゆう　リベンジ", 9, 3500, 800, 50, 10000, 12000, 24, 50, 24, 32,
       16, Sheet::MobEnemy2, 246, 1},
      {74, "bePieta", "マギ一", 10, 500, 90, 75, 4000, 0, 16, 26, 16, 20, 10, Sheet::MobEnemy2,
       366, 1},
  };
  for (const RowCase& c : cases) ExpectRow(c);
  const std::pair<int, const char*> english[] = {
      {66, "Ｅｌｅｃｔｒｉｃｉｔｙ"}, {80, "Ｒｅ　Ｅｌｅｃｔｒｉｃｉｔｙ"}, {74, "Ｃｌｏｗｎ"}};
  for (const auto& [kind, name] : english) {
    C_bEnemy* boss = Spawn(MakeKind(kind));
    EXPECT_EQ(boss->stats.nameEn, name);
    EXPECT_EQ(boss->actionsPerTurn, kind == 74 ? 1 : 2);
    ExpectToughSettings(*boss);
  }
}

TEST_F(DenkoAndPieta, EverySixDenkoActionsHoldThreeBoltsTwoBallLinesAndOneDecoyGame) {
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    SeedRandom(seed);
    auto* boss = Spawn(new C_beDenko(0));
    for (int filling = 0; filling < 3; ++filling) {
      int count[3] = {};
      for (int draw = 0; draw < 6; ++draw) {
        boss->ResetForAction();
        boss->BeginTurn();
        ++count[boss->actionVariant];
        // Only the balls keep the target of anyone.
        EXPECT_EQ(boss->attackTarget == 99, boss->actionVariant == C_beDenko::kPatternBalls);
      }
      EXPECT_EQ(count[C_beDenko::kPatternThunder], 3) << "seed " << seed;
      EXPECT_EQ(count[C_beDenko::kPatternBalls], 2) << "seed " << seed;
      EXPECT_EQ(count[C_beDenko::kPatternDecoys], 1) << "seed " << seed;
    }
    Remove(boss);
  }
}

TEST_F(DenkoAndPieta, DenkosBoltFallsOnItsTargetAtOneAndAHalfTimesItsPower) {
  for (bool guarded : {false, true}) {
    SCOPED_TRACE(guarded);
    Settle();
    auto* boss = Place(new C_beDenko(0), 4);
    boss->actionsPerTurn = 1;
    SetDeck(boss->patternDeck, {3, 0, 1, 2, 4, 5});
    const double homeX = boss->x, homeY = boss->y, homeZ = boss->z;
    const EnemyTrace t = RunTurn(*boss, guarded ? GuardInputAction : GuardInputNone);
    ASSERT_TRUE(t.finished);
    // Step 60 strikes and is left in one frame.
    EXPECT_EQ(t.StepSequence(), (std::vector<int>{10, 20, 30, 40, 50, 70, 80, 90}));
    ASSERT_EQ(t.contacts.size(), 1u);
    EXPECT_EQ(t.contacts[0].object, "beAtari");
    EXPECT_EQ(t.contacts[0].direction, FromAbove);
    EXPECT_EQ(t.contacts[0].powerPercent, 150);
    EXPECT_EQ(Hp(t.contacts[0].member) < 200, !guarded);
    EXPECT_EQ(t.CountCreated(kEfectName, kEfectBolt), 1);
    EXPECT_EQ(boss->x, homeX);
    EXPECT_EQ(boss->y, homeY);
    EXPECT_EQ(boss->z, homeZ);
    Remove(boss);
  }
}

// Eight balls in a line from the front of the field to the back; they roll
// 480 to the left in the 120 frames of step 60 (less the hit freezes of their
// touches), hurt any member with the
// guard from the right, and are gone once the boss comes home.
TEST_F(DenkoAndPieta, DenkosBallsRollAcrossTheFieldAndHurtAnyMember) {
  auto* boss = Place(new C_beDenko(0), 4);
  boss->actionsPerTurn = 1;
  SetDeck(boss->patternDeck, {1, 0, 2, 3, 4, 5});
  ASSERT_TRUE(RunUntilStep(*boss, 50));
  std::vector<C_beDenBoru*> balls = LiveOf<C_beDenBoru>();
  ASSERT_EQ(balls.size(), 8u);
  std::vector<double> depths;
  for (const C_beDenBoru* b : balls) {
    EXPECT_EQ(b->x, 352);
    EXPECT_EQ(b->attackTarget, 99);
    EXPECT_EQ(b->attackDirection, FromRight);
    depths.push_back(b->z);
  }
  std::sort(depths.begin(), depths.end());
  for (int i = 0; i < 8; ++i) EXPECT_EQ(depths[i], 32 * i);
  ASSERT_TRUE(RunOnUntilStep(*boss, 70));
  EXPECT_TRUE(LiveOf<C_beDenBoru>().empty()) << "a ball outlived step 70";
  ASSERT_TRUE(RunToEnd(*boss));

  Settle();
  boss->battleState = EnemyIdle;
  SetDeck(boss->patternDeck, {1, 0, 2, 3, 4, 5});
  // Out of the balls' way: a touch would freeze them for a few frames.
  for (int m = 0; m < 4; ++m) GetBattleMember(m)->z = 1000;
  ASSERT_TRUE(RunUntilStep(*boss, 60));
  balls = LiveOf<C_beDenBoru>();
  ASSERT_EQ(balls.size(), 8u);
  const double startX = balls[0]->x;
  int frames = 0;
  while (boss->actionStep == 60 && frames < 200) {
    SceneUpdate();
    ++frames;
    if (boss->actionStep == 60) {
      EXPECT_EQ(balls[0]->x, startX - 4 * frames);
    }
  }
  EXPECT_EQ(frames, 120);
  EXPECT_EQ(balls[0]->lifeState, 2);
  ReapDeadObjects();
  ASSERT_TRUE(RunToEnd(*boss));
  Remove(boss);

  for (bool guarded : {false, true}) {
    SCOPED_TRACE(guarded);
    auto* again = Place(new C_beDenko(0), 4);
    again->actionsPerTurn = 1;
    SetDeck(again->patternDeck, {2, 1, 0, 3, 4, 5});
    const EnemyTrace t = NextTurn(*again, guarded ? GuardInputRight : GuardInputNone);
    ASSERT_TRUE(t.finished);
    std::set<int> hurt;
    for (const TraceContact& c : t.contacts) {
      EXPECT_EQ(c.object, "beDenBoru");
      EXPECT_EQ(c.direction, FromRight);
      if (Hp(c.member) < 200) hurt.insert(c.member);
    }
    EXPECT_EQ(hurt.empty(), guarded);
    if (!guarded) {
      EXPECT_GE(hurt.size(), 2u);
    }
    EXPECT_EQ(t.SoundsAmong({1}).size(), 8u);
    EXPECT_FALSE(t.SoundsAmong({46}).empty());
    Remove(again);
  }
}

// Whoever the target, the boss and its three decoys take the four directions
// once each; the decoys take the boss's picture, stand on their own corner,
// sweep and go, and only the boss's body hurts, the target alone.
TEST_F(DenkoAndPieta, DenkosDecoysComeFromTheThreeOtherSidesAndOnlyTheBossHurts) {
  for (int position = 0; position < 4; ++position) {
    for (uint32_t seed : {1u, 2u}) {
      SCOPED_TRACE(::testing::Message() << "position " << position << " seed " << seed);
      SeedRandom(seed);
      Settle();
      const int character = AtPosition(position);
      OnlyTarget(character);
      auto* boss = Place(new C_beDenko(0), 4);
      boss->actionsPerTurn = 1;
      SetDeck(boss->patternDeck, {0, 1, 2, 3, 4, 5});
      ASSERT_TRUE(RunUntilStep(*boss, 40));
      std::vector<C_bKodoguE*> decoys = LivePropsOf(5);
      ASSERT_EQ(decoys.size(), 3u);
      std::set<int> directions = {boss->attackDirection};
      for (const C_bKodoguE* d : decoys) directions.insert(d->parameter);
      EXPECT_EQ(directions, (std::set<int>{1, 2, 3, 4}));
      ASSERT_TRUE(RunOnUntilStep(*boss, 50));
      for (const C_bKodoguE* d : decoys) EXPECT_EQ(d->image, boss->image);
      ASSERT_TRUE(RunOnUntilStep(*boss, 70));
      for (const C_bKodoguE* d : decoys) {
        EXPECT_EQ(d->x, d->aimX);
        EXPECT_EQ(d->z, d->aimZ);
      }
      ASSERT_TRUE(RunOnUntilStep(*boss, 80));
      for (const C_bKodoguE* d : decoys) EXPECT_EQ(d->hostileBoxesActive, 0);
      EXPECT_EQ(boss->hostileBoxesActive, 1);
      const int guardInput = seed == 2 ? BlockingInput(boss->attackDirection) : GuardInputNone;
      ASSERT_TRUE(RunOnUntilStep(*boss, 100, guardInput));
      EXPECT_TRUE(LivePropsOf(5).empty());
      ASSERT_TRUE(RunToEnd(*boss, guardInput));
      EXPECT_EQ(Hp(character) < 200, seed == 1);
      for (int m = 0; m < 4; ++m) {
        if (m != character) {
          EXPECT_EQ(Hp(m), 200) << m;
        }
      }
      Remove(boss);
    }
  }
}

TEST_F(DenkoAndPieta, DenkoBobsWhileIdleAndComesToRestInAnyOtherPose) {
  auto* boss = Place(new C_beDenko(1), 4);
  HeadlessRecordDraws(true);
  std::set<double> heights;
  for (int frame = 0; frame < 90; ++frame) {
    boss->SetPose(PoseNormal);
    boss->PostUpdate();
    HeadlessClearLogs();
    boss->Draw();
    ASSERT_FALSE(HeadlessDrawLog().empty());
    heights.insert(HeadlessDrawLog()[0].b);
  }
  // Up to 5 above and below its place.
  EXPECT_GT(heights.size(), 20u);
  EXPECT_NEAR(*heights.rbegin() - *heights.begin(), 10, 0.01);
  boss->bobAngle = 100;
  for (int frame = 0; frame < 60; ++frame) {
    boss->SetPose(PoseHurt);
    boss->PostUpdate();
  }
  EXPECT_EQ(boss->bobAngle, 180);
  EXPECT_EQ(boss->bobPaused, 1);
  HeadlessRecordDraws(false);
}

TEST_F(DenkoAndPieta, DenkosBallGlowsWhileDroppedAndShowsSolidOnceTheBossHasLeft) {
  auto* boss = Place(new C_beDenko(0), 4);
  auto* ball = Spawn(new C_beDenBoru(boss, 352, 100, 64));
  EXPECT_EQ(ball->updatePriority, boss->updatePriority + 1);
  HeadlessRecordDraws(true);
  for (int step : {40, 50}) {
    boss->actionStep = step;
    HeadlessClearLogs();
    ball->Draw();
    std::vector<std::string> ops;
    for (const RecordedCall& c : HeadlessDrawLog()) ops.push_back(c.op);
    std::vector<std::string> expected = {"SetBlendState", "DrawImageRotatedScaled",
                                         "SetBlendState"};
    if (step == 50) expected.push_back("DrawImageRotatedScaled");
    EXPECT_EQ(ops, expected) << step;
    ASSERT_GE(HeadlessDrawLog().size(), 2u);
    EXPECT_EQ(HeadlessDrawLog()[0].a, 1);
    EXPECT_EQ(HeadlessDrawLog()[0].b, 200);
    EXPECT_EQ(HeadlessDrawLog()[1].handle, ball->glowImage);
  }
  HeadlessRecordDraws(false);
}

TEST_F(DenkoAndPieta, EveryThreeClownActionsHoldEachAttackOnce) {
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    SeedRandom(seed);
    auto* clown = Spawn(new C_bePieta());
    for (int filling = 0; filling < 3; ++filling) {
      std::set<int> seen;
      for (int draw = 0; draw < 3; ++draw) {
        clown->ResetForAction();
        clown->BeginTurn();
        seen.insert(clown->actionVariant);
        EXPECT_NE(clown->attackTarget, 99);
      }
      EXPECT_EQ(seen, (std::set<int>{0, 1, 2})) << "seed " << seed;
    }
    Remove(clown);
  }
}

// The first cup game is the easy one whatever the HP; later ones swap more
// and faster the lower the HP, the bands closed at the bottom.
TEST_F(DenkoAndPieta, CupGameSwapsMoreAndFasterTheMoreTheClownIsHurt) {
  struct Case {
    bool first;
    int hp;
    int swaps;
    double speed;
    int swapLength;
  };
  const Case cases[] = {
      {true, 100, 3, 2, 50},    {false, 500, 14, 6, 16},  {false, 376, 14, 6, 16},
      {false, 375, 16, 8, 12},  {false, 251, 16, 8, 12},  {false, 250, 20, 10, 10},
      {false, 126, 20, 10, 10}, {false, 125, 30, 12, 8},  {false, 1, 30, 12, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "hp " << c.hp << (c.first ? " first" : ""));
    Settle();
    auto* clown = Place(new C_bePieta(), 4);
    SetDeck(clown->patternDeck, {0, 1, 2});
    clown->firstGame = c.first ? 1 : 0;
    clown->stats.hp = c.hp;
    ASSERT_TRUE(RunUntilStep(*clown, 30));
    EXPECT_EQ(clown->swapsInGame, c.swaps);
    EXPECT_EQ(clown->cupSpeed, c.speed);
    EXPECT_EQ(clown->swapLength, c.swapLength);
    EXPECT_EQ(clown->firstGame, 0);
    EXPECT_EQ(LiveOf<C_bePieCop>().size(), 4u);
    Remove(clown);
  }
}

// The blow comes from the slot where cup 1 (over the ball) ended: behind 4,
// right 1, in front 2, left 3. A player who follows that cup blocks it. No
// swap starts from the slot the one before it started from, and every cup
// stands on its slot when the game is over.
TEST_F(DenkoAndPieta, CupGameBlowComesFromTheLastSlotOfTheBallsCup) {
  const int directionOfSlot[4] = {FromBehind, FromRight, FromFront, FromLeft};
  std::set<int> slotsSeen;
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    for (bool guarded : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "seed " << seed << " guarded " << guarded);
      SeedRandom(seed);
      Settle();
      auto* clown = Place(new C_bePieta(), 4);
      SetDeck(clown->patternDeck, {0, 1, 2});
      clown->firstGame = 0;
      clown->stats.hp = 100;  // the fastest game: 30 swaps at 12
      std::map<int, int> startSlots;  // swap number -> slot it started from
      bool checkedCups = false;
      const EnemyTrace t = RunTurn(*clown, [&](const C_bEnemy&) {
        if (clown->actionStep == 30 && clown->swapStep == 10)
          startSlots[clown->swapsDone] = clown->chosenSlot;
        if (clown->actionStep == 50 && !checkedCups) {
          checkedCups = true;
          for (const C_bePieCop* cup : LiveOf<C_bePieCop>()) {
            EXPECT_EQ(cup->currentSlot, clown->cupSlotOf[cup->cupIndex]);
            EXPECT_EQ(cup->x, clown->CupSlot(cup->currentSlot).x);
            EXPECT_EQ(cup->z, clown->CupSlot(cup->currentSlot).z);
          }
        }
        return guarded ? BlockingInput(directionOfSlot[clown->cupSlotOf[1]]) : GuardInputNone;
      });
      ASSERT_TRUE(t.finished);
      EXPECT_TRUE(checkedCups);
      ASSERT_EQ(startSlots.size(), 30u);
      for (int i = 1; i < 30; ++i) EXPECT_NE(startSlots[i], startSlots[i - 1]) << i;
      ASSERT_EQ(t.contacts.size(), 1u);
      slotsSeen.insert(clown->cupSlotOf[1]);
      EXPECT_EQ(t.contacts[0].direction, directionOfSlot[clown->cupSlotOf[1]]);
      EXPECT_EQ(t.contacts[0].powerPercent, 150);
      EXPECT_EQ(Hp(t.contacts[0].member) < 200, !guarded);
      EXPECT_EQ(t.SoundsAmong({32}).size(), 30u);
      EXPECT_TRUE(LiveOf<C_bePieCop>().empty());
      EXPECT_TRUE(LivePropsOf(7).empty());
      Remove(clown);
    }
  }
  EXPECT_GE(slotsSeen.size(), 3u);
}

TEST_F(DenkoAndPieta, ClownsFadingWalkAndThrownBallStrikeFromTheRight) {
  for (bool guarded : {false, true}) {
    SCOPED_TRACE(guarded);
    Settle();
    auto* clown = Place(new C_bePieta(), 4);
    SetDeck(clown->patternDeck, {1, 2, 0});
    const double homeX = clown->x;
    EnemyTrace t = RunTurn(*clown, guarded ? GuardInputRight : GuardInputNone);
    ASSERT_TRUE(t.finished);
    ASSERT_EQ(t.contacts.size(), 1u);
    EXPECT_EQ(t.contacts[0].object, "bePieta");
    EXPECT_EQ(t.contacts[0].direction, FromRight);
    EXPECT_EQ(Hp(t.contacts[0].member) < 200, !guarded);
    // Struck home or guarded, it shows itself again and hops back.
    EXPECT_EQ(FirstFrameOf(t, 60) > 0, true);
    EXPECT_EQ(clown->alpha, 255);
    EXPECT_EQ(clown->castsShadow, 1);
    EXPECT_EQ(clown->x, homeX);

    t = NextTurn(*clown, guarded ? GuardInputRight : GuardInputNone);
    ASSERT_TRUE(t.finished);
    EXPECT_EQ(t.CountCreated("beTama", kClownBall), 1);
    ASSERT_EQ(t.contacts.size(), 1u);
    EXPECT_EQ(t.contacts[0].direction, FromRight);
    EXPECT_EQ(t.contacts[0].ailment, AilmentWeak);
    EXPECT_EQ(t.contacts[0].ailmentChance, 50);
    EXPECT_EQ(Hp(t.contacts[0].member) < 200, !guarded);
    Remove(clown);
  }
}

// Nobody touched: it walks off the left edge fading out and comes back from
// the right at full opacity.
TEST_F(DenkoAndPieta, ClownMissingEveryoneComesBackFromTheRightInFullView) {
  auto* clown = Place(new C_bePieta(), 4);
  SetDeck(clown->patternDeck, {1, 2, 0});
  OnlyTarget(0);
  GetBattleMember(0)->hitBoxCount = 0;  // nothing to touch
  const EnemyTrace t = RunTurn(*clown, GuardInputNone);
  ASSERT_TRUE(t.finished);
  EXPECT_TRUE(t.contacts.empty());
  EXPECT_EQ(FirstFrameOf(t, 60), -1);
  EXPECT_GT(FirstFrameOf(t, 70), 0);
  EXPECT_EQ(clown->alpha, 255);
}

}  // namespace
