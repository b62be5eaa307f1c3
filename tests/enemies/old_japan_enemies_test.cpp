// The figures of old Japan (kinds 45 to 47): their rows, the ninja's eight
// throws from a two-card deck, the samurai's sign, leap and cut from the
// centre, and the storyteller's lines, punch line and sleeping punch.
#include <gtest/gtest.h>

#include <set>

#include "core/game_state.h"
#include "core/helpers.h"
#include "enemies/be_ninja.h"
#include "enemies/be_rakugo.h"
#include "enemies/be_samurai.h"
#include "later_enemies_fixture.h"
#include "platform/headless.h"

namespace {

using OldJapanEnemies = LaterEnemiesFixture;
constexpr int kMissile = 16, kPunch = 17;

TEST_F(OldJapanEnemies, ClassesBuiltFromTheKindTableCarryTheirRows) {
  const RowCase cases[] = {
      {45, "beNinja", "ニンジャ", 5, 135, 80, 21, 115, 370, 10, 27, 10, 12, 6, Sheet::MobEnemy,
       494, 0},
      {46, "beSamurai", "サムライ", 5, 105, 60, 20, 80, 360, 16, 28, 16, 20, 10, Sheet::MobEnemy,
       521, 0},
      {47, "beRakugo", "ラクゴカ", 5, 120, 50, 18, 105, 350, 12, 27, 12, 12, 6, Sheet::MobEnemy,
       538, 0},
  };
  for (const RowCase& c : cases) ExpectRow(c);
}

// Eight missiles, each at a member chosen anew and let go in the 19th frame of
// its wind-up; every two throws of the deck one hurts and one heals 10 HP, and
// the action button blocks them all.
TEST_F(OldJapanEnemies, NinjaThrowsEightMissilesInHurtingAndHealingPairs) {
  SeedRandom(7);
  auto* ninja = Place(new C_beNinja(), 4);
  std::set<int> targets;
  for (int action = 0; action < 2; ++action) {
    SCOPED_TRACE(action);
    const EnemyTrace t = NextTurn(*ninja, GuardInputAction);
    ASSERT_TRUE(t.finished);
    const std::vector<TraceObject> missiles = CreatedOf(t, "beTama", kMissile);
    ASSERT_EQ(missiles.size(), 8u);
    std::vector<int> windUps;
    for (const TraceStep& s : t.steps)
      if (s.step == 30) windUps.push_back(s.frame);
    ASSERT_EQ(windUps.size(), 8u);
    // The first leaves before any hit freezes the scene for 5 frames.
    EXPECT_EQ(missiles[0].frame - windUps[0], Spans(19));
    for (size_t i = 0; i < 8; ++i) {
      EXPECT_TRUE(missiles[i].frame - windUps[i] == Spans(19) ||
                  missiles[i].frame - windUps[i] == Spans(19) + 5)
          << i;
      EXPECT_EQ(missiles[i].direction, FromAbove);
      targets.insert(missiles[i].target);
    }
    ASSERT_EQ(t.contacts.size(), 8u);
    for (size_t i = 0; i < 8; i += 2) {
      std::multiset<int> pair = {t.contacts[i].hitKind, t.contacts[i + 1].hitKind};
      EXPECT_EQ(pair, (std::multiset<int>{AttackDamage, AttackHeal})) << i;
    }
    for (int m = 0; m < 4; ++m) EXPECT_EQ(Hp(m), 200) << m;
    EXPECT_EQ(t.SoundsAmong({24}).size(), 8u);
  }
  EXPECT_GT(targets.size(), 1u);
}

TEST_F(OldJapanEnemies, NinjasHealingMissileRestoresTenHp) {
  auto* ninja = Place(new C_beNinja(), 4);
  OnlyTarget(1);
  Settle();
  OnlyTarget(1);
  g_partyRecords[1].hp = 100;
  ninja->patternDeck[0] = 1;  // the first throw heals
  ninja->patternDeck[1] = 0;
  ninja->battleState = EnemyIdle;
  const EnemyTrace t = RunTurn(*ninja, GuardInputNone);
  ASSERT_TRUE(t.finished);
  ASSERT_FALSE(t.contacts.empty());
  EXPECT_EQ(t.contacts[0].member, 1);
  EXPECT_EQ(t.contacts[0].hitKind, AttackHeal);
  EXPECT_NE(Hp(1), 100);
}

// The sign shows the target at count 20; the cut comes from the centre toward
// the member's side, so the side's guard blocks it and the others do not.
TEST_F(OldJapanEnemies, SamuraiCutsFromTheCentreTowardItsTargetsSide) {
  for (int character = 0; character < 4; ++character) {
    const int position = g_battlePosition[character];
    const int side = position == 0 ? FromLeft : position == 1 ? FromBehind
                   : position == 2 ? FromRight : FromFront;
    for (bool guarded : {true, false}) {
      SCOPED_TRACE(::testing::Message() << "position " << position << " guarded " << guarded);
      Settle();
      OnlyTarget(character);
      auto* samurai = Place(new C_beSamurai(), 4);
      const double homeX = samurai->x, homeY = samurai->y;
      const EnemyTrace t = RunTurn(*samurai, guarded ? BlockingInput(side) : GuardInputNone);
      ASSERT_TRUE(t.finished);
      EXPECT_EQ(samurai->positionClass, position);
      // Step 80 is entered and left in one frame.
      EXPECT_EQ(t.StepSequence(), (std::vector<int>{10, 20, 30, 40, 50, 70, 90}));
      const std::vector<TraceObject> signs = CreatedOf(t, kEfectName, kEfectTargetSign);
      ASSERT_EQ(signs.size(), 1u);
      EXPECT_EQ(signs[0].frame - FirstFrameOf(t, 10), 19);
      EXPECT_EQ(t.FramesIn(50), Spans(90));
      // Two hops with their sound at counts 30 and 60, then the cut.
      EXPECT_EQ(t.SoundsAmong({118, 6}), (std::vector<int>{118, 118, 6}));
      ASSERT_EQ(t.contacts.size(), 1u);
      EXPECT_EQ(t.contacts[0].member, character);
      EXPECT_EQ(t.contacts[0].direction, side);
      EXPECT_EQ(Hp(character) < 200, !guarded);
      EXPECT_EQ(samurai->x, homeX);
      EXPECT_EQ(samurai->y, homeY);
      EXPECT_EQ(samurai->gravityOn, 1);
      Remove(samurai);
    }
  }
}

// Two to six lines, then the punch line; its picture 0..3 stands for Up,
// Right, Down, Left. The punch comes 40 frames after the punch line, or in the
// frame a guard press is seen, and only puts members to sleep.
TEST_F(OldJapanEnemies, StorytellerTellsTwoToSixLinesBeforeASleepingPunch) {
  const int pictureDirections[4] = {FromBehind, FromRight, FromFront, FromLeft};
  std::set<int> lineCounts, pictures;
  for (uint32_t seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE(seed);
    SeedRandom(seed);
    const bool press = seed % 2 == 0;
    auto* rakugo = Place(new C_beRakugo(), 4);
    const EnemyTrace t = NextTurn(*rakugo, press ? GuardInputUp : GuardInputNone);
    ASSERT_TRUE(t.finished);
    const int lines = t.CountCreated(kEfectName, kEfectSpeech) - 1;
    EXPECT_GE(lines, 2);
    EXPECT_LE(lines, 6);
    lineCounts.insert(lines);
    EXPECT_EQ(rakugo->lineCount, lines + 1);
    pictures.insert(rakugo->actionVariant);
    EXPECT_EQ(t.SoundsAmong({39}).size(), static_cast<size_t>(lines));
    EXPECT_EQ(t.SoundsAmong({35}).size(), 1u);
    const std::vector<TraceObject> punch = CreatedOf(t, "beTama", kPunch);
    ASSERT_EQ(punch.size(), 1u);
    EXPECT_EQ(punch[0].direction, pictureDirections[rakugo->actionVariant]);
    EXPECT_EQ(punch[0].target, 99);
    const std::vector<TraceObject> speech = CreatedOf(t, kEfectName, kEfectSpeech);
    EXPECT_EQ(punch[0].frame - speech.back().frame, press ? 0 : Spans(40));
    EXPECT_FALSE(t.contacts.empty());
    for (const TraceContact& hit : t.contacts) {
      EXPECT_EQ(hit.hitKind, AttackScatter);
      EXPECT_EQ(hit.ailment, AilmentSleep);
      EXPECT_EQ(hit.ailmentChance, 50);
    }
    for (int m = 0; m < 4; ++m) EXPECT_EQ(Hp(m), 200) << m;
    Remove(rakugo);
  }
  EXPECT_GE(lineCounts.size(), 3u);
  EXPECT_EQ(pictures, (std::set<int>{0, 1, 2, 3}));
}

}  // namespace
