// The enemies of kinds 58 to 62: their rows, the metronome's four tempos, the
// time-stop man's block from high above, the salad's preview and blows, the
// glasses' circles and dive, and the cloud fighter's three stances.
#include <gtest/gtest.h>

#include <set>

#include "core/game_state.h"
#include "enemies/be_kurafan.h"
#include "enemies/be_megane.h"
#include "enemies/be_metoro.h"
#include "enemies/be_sarada.h"
#include "enemies/be_tokitome.h"
#include "later_enemies_fixture.h"

namespace {

using ClockTowerEnemies = LaterEnemiesFixture;
constexpr int kBlock = 23;

TEST_F(ClockTowerEnemies, ClassesBuiltFromTheKindTableCarryTheirRows) {
  const RowCase cases[] = {
      {58, "beMetoro", "メトロノームくん", 8, 200, 90, 38, 260, 450, 18, 24, 12, 48, 24,
       Sheet::MobEnemy2, 156, 0},
      {59, "beTokitome", "時止めおじさん", 8, 190, 85, 40, 260, 430, 20, 32, 20, 20, 10,
       Sheet::MobEnemy2, 165, 0},
      {60, "beSarada", "サラダちゃん", 8, 2000, 95, 40, 2000, 3000, 14, 32, 14, 18, 9,
       Sheet::MobEnemy2, 463, 0},
      {61, "beMegane", "そらとぶメガネ", 8, 190, 85, 42, 265, 460, 24, 24, 12, 30, 15,
       Sheet::MobEnemy2, 181, 0},
      {62, "beKurafan", "クラウドファイティング", 8, 180, 100, 40, 275, 480, 16, 32, 16, 22, 11,
       Sheet::MobEnemy2, 185, 0},
  };
  for (const RowCase& c : cases) ExpectRow(c);
  C_bEnemy* salad = Spawn(MakeKind(60));
  EXPECT_EQ(salad->allowsFirstStrike, 0);
  EXPECT_EQ(salad->rollsCertainAilments, 1);
  EXPECT_EQ(salad->showsFixedHitPopup, 1);
  const int resist[4] = {60, 100, 70, 98};
  for (int a = 0; a < 4; ++a) EXPECT_EQ(salad->ailmentResistance[a], resist[a]) << a;
  EXPECT_EQ(Spawn(MakeKind(58))->shadowKind, 2);
}

// The blow falls on the eighth beat: after 80, 160, 240 or 320 frames of
// ticking, each tempo once in every four actions.
TEST_F(ClockTowerEnemies, MetronomeStrikesOnTheEighthBeatAtEachTempoOnce) {
  auto* metronome = Place(new C_beMetoro(), 4);
  std::set<int> ticking;
  for (int action = 0; action < 4; ++action) {
    const EnemyTrace t = NextTurn(*metronome, GuardInputNone);
    ASSERT_TRUE(t.finished);
    // Step 40 is entered and left in one frame.
    EXPECT_EQ(t.StepSequence(), (std::vector<int>{10, 20, 30, 50, 60}));
    ticking.insert(t.FramesIn(30) + 1);
    EXPECT_EQ(t.FramesIn(30) + 1, 8 * metronome->beatPeriod);
    EXPECT_EQ(t.SoundsAmong({33}).size(), 7u);
    ASSERT_EQ(t.contacts.size(), 1u);
    EXPECT_EQ(t.contacts[0].direction, FromRight);
    EXPECT_EQ(metronome->depthBias, 0);
  }
  EXPECT_EQ(ticking, (std::set<int>{80, 160, 240, 320}));
}

// The block falls from 270 above the member's head and is guarded with the
// action button, in both variants.
TEST_F(ClockTowerEnemies, TimeStopManDropsABlockFromHighAbove) {
  auto* uncle = Place(new C_beTokitome(), 4);
  std::set<int> variants;
  for (int action = 0; action < 4; ++action) {
    const int guard = action % 2 == 0 ? GuardInputNone : GuardInputAction;
    SCOPED_TRACE(::testing::Message() << "action " << action << " guard " << guard);
    Settle();
    OnlyTarget(1);
    uncle->battleState = EnemyIdle;
    const EnemyTrace t = RunTurn(*uncle, guard);
    ASSERT_TRUE(t.finished);
    variants.insert(uncle->actionVariant);
    const std::vector<TraceObject> blocks = CreatedOf(t, "beTama", kBlock);
    ASSERT_EQ(blocks.size(), 1u);
    const C_bPlayer* m = GetBattleMember(1);
    EXPECT_EQ(blocks[0].y, m->y - m->halfY - 270);
    EXPECT_EQ(blocks[0].x, m->x);
    EXPECT_EQ(blocks[0].direction, FromAbove);
    EXPECT_EQ(blocks[0].param, uncle->actionVariant);
    ASSERT_EQ(t.contacts.size(), 1u);
    EXPECT_EQ(t.contacts[0].member, 1);
    EXPECT_EQ(Hp(1) < 200, guard == GuardInputNone);
    EXPECT_EQ(t.StepSequence().back(), 1010);
  }
  EXPECT_EQ(variants, (std::set<int>{0, 1}));
}

// The preview's four poses face the four blows' members, in the same order;
// each blow comes from the centre toward its member's side.
TEST_F(ClockTowerEnemies, SaladPreviewsItsFourBlowsInOrder) {
  for (uint32_t seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE(seed);
    auto* salad = Place(new C_beSarada(), 4);
    std::vector<int> preview, blows;
    Settle();
    salad->battleState = EnemyIdle;
    const EnemyTrace t = RunTurn(*salad, [&](const C_bEnemy& e) {
      const auto& s = static_cast<const C_beSarada&>(e);
      // A hit freezes the scene a few frames: each strike is counted once.
      if (s.strikeStep == 10 && s.frameTimer == 1) {
        std::vector<int>& pass = s.actionStep == 30 ? preview : blows;
        if ((s.actionStep == 30 || s.actionStep == 80) &&
            static_cast<int>(pass.size()) == s.strikeIndex)
          pass.push_back(s.positionClass);
      }
      return GuardInputNone;
    });
    ASSERT_TRUE(t.finished);
    ASSERT_EQ(preview.size(), 4u);
    EXPECT_EQ(preview, blows);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(blows[i], g_battlePosition[salad->strikeTargets[i]]) << i;
    EXPECT_EQ(t.SoundsAmong({24}).size(), 4u);
    EXPECT_EQ(t.SoundsAmong({6}).size(), 8u);
    const int sides[4] = {FromLeft, FromBehind, FromRight, FromFront};
    ASSERT_FALSE(t.contacts.empty());
    for (const TraceContact& hit : t.contacts)
      EXPECT_EQ(hit.direction, sides[g_battlePosition[hit.member]]);
    Remove(salad);
  }
}

// Two circles before the stop on the target's side, three for a target at
// position 3; the dive from that side hurts once.
TEST_F(ClockTowerEnemies, GlassesCircleThenDiveFromTheTargetsSide) {
  const int directions[4] = {FromRight, FromFront, FromLeft, FromBehind};
  for (int character = 0; character < 4; ++character) {
    const int position = g_battlePosition[character];
    SCOPED_TRACE(position);
    Settle();
    OnlyTarget(character);
    auto* glasses = Place(new C_beMegane(), 4);
    const double homeX = glasses->x;
    const EnemyTrace t = RunTurn(*glasses, GuardInputNone);
    ASSERT_TRUE(t.finished);
    const int stop = 90 * (position + 1);
    EXPECT_EQ(t.FramesIn(30), Spans(position == 3 ? 135 : 90 + (stop + 7) / 8));
    ASSERT_EQ(t.contacts.size(), 1u);
    EXPECT_EQ(t.contacts[0].member, character);
    EXPECT_EQ(t.contacts[0].direction, directions[position]);
    EXPECT_LT(Hp(character), 200);
    EXPECT_EQ(t.SoundsAmong({32, 85, 6}), (std::vector<int>{32, 85, 6}));
    EXPECT_EQ(glasses->x, homeX);
    Remove(glasses);
  }
}

// Each stance once in three actions; stance 2 is drawn behind the member and
// comes from behind (Up), stance 0 from the front (Down), stance 1 from the
// right.
TEST_F(ClockTowerEnemies, CloudFighterTakesEachStanceOnceInThreeActions) {
  const int directions[3] = {FromFront, FromRight, FromBehind};
  const int biases[3] = {-24, -24, 24};
  auto* fighter = Place(new C_beKurafan(), 4);
  for (int round = 0; round < 2; ++round) {
    std::set<int> stances;
    for (int action = 0; action < 3; ++action) {
      int biasAtBlow = 0;
      Settle();
      fighter->battleState = EnemyIdle;
      const EnemyTrace t = RunTurn(*fighter, [&](const C_bEnemy& e) {
        if (e.actionStep == 30) biasAtBlow = e.depthBias;
        return GuardInputNone;
      });
      ASSERT_TRUE(t.finished);
      const int stance = fighter->actionVariant;
      stances.insert(stance);
      EXPECT_EQ(biasAtBlow, biases[stance]);
      ASSERT_EQ(t.contacts.size(), 1u);
      EXPECT_EQ(t.contacts[0].direction, directions[stance]);
      EXPECT_EQ(fighter->depthBias, 0);
    }
    EXPECT_EQ(stances, (std::set<int>{0, 1, 2})) << round;
  }
}

}  // namespace
