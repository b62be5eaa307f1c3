// The Nanonen (kind 39), boss of the seaside: its row, one pipeline in every
// three actions, routes that pass the target's place, and the stomp that
// leaves it standing as it stood.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "battle/battle_globals.h"
#include "core/scene.h"
#include "enemies/be_haikan.h"
#include "formation_fixture.h"
#include "platform/platform.h"

namespace {

// Kinds used with CountCreated: beTama 9 for the stomp's hit, beTama 10 for the flow, and effect
// 85 for a pipe.
constexpr int kStompHit = 9, kFlow = 10, kPipe = 85;
// The direction the stomp's hit comes from, indexed by the target's position.
const int kStompDirection[4] = {FromLeft, FromBehind, FromRight, FromFront};

using Nanonen = FormationEnemies;

TEST_F(Nanonen, BuiltFromItsKindItCarriesTheBossRow) {
  C_bEnemy* e = ExpectKindRow({39, "beHaikan", "ナノネン", "Ｎａｎｏｎｅｎ", 4, 1200, 75, 15, 500,
                               3000, 32, 45, 24, 32, 16, 409, 2, 1});
  ASSERT_NE(e, nullptr);
  ExpectToughSettings(*e);
  // The saved half height equals the row's halfY of 45, which the stomp must restore.
  EXPECT_EQ(static_cast<C_beHaikan*>(e)->savedHalfHeightY, 45);
}

// Covers 12 seeds of four groups of three actions. Each group must hold exactly one pipeline. last
// carries over between groups, so a pipeline ending one group followed by one opening the next
// counts as back to back.
TEST_F(Nanonen, EachGroupOfThreeActionsHoldsOnePipeline) {
  bool backToBack = false;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SeedRandom(seed);
    auto* boss = Spawn(new C_beHaikan());
    int last = -1;
    for (int group = 0; group < 4; ++group) {
      int pipelines = 0;
      for (int action = 0; action < 3; ++action) {
        boss->ResetForAction();
        boss->BeginTurn();
        const int now = boss->attackPattern;
        pipelines += now == C_beHaikan::kPatternPipeline;
        backToBack |= now == C_beHaikan::kPatternPipeline && last == now;
        last = now;
      }
      EXPECT_EQ(pipelines, 1) << "seed " << seed << " group " << group;
    }
    boss->lifeState = 2;
  }
  // Across two groups, one pipeline may follow another.
  EXPECT_TRUE(backToBack);
}

// With the members on their places, route 0 passes positions 0 and 1, route 1
// positions 0 and 3, routes 2 and 3 positions 1, 2 and 3; the target's place
// is always on the route drawn.
TEST_F(Nanonen, PipelineFlowsThroughEveryMemberOnItsRoute) {
  // passes[route] is the set of positions each route flows through.
  const std::set<int> passes[4] = {{0, 1}, {0, 3}, {1, 2, 3}, {1, 2, 3}};
  std::set<int> routesSeen;
  for (int position = 0; position < 4; ++position) {
    for (uint32_t seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE(::testing::Message() << "position " << position << " seed " << seed);
      Settle();
      OnlyTarget(AtPosition(position));
      SeedRandom(seed);
      auto* boss = Place(new C_beHaikan(), 4);
      // A fixed deck and one action per turn make the first draw the same on every run, so only
      // the seed changes the route.
      const int deck[3] = {0, 1, 2};
      std::copy(std::begin(deck), std::end(deck), boss->patternDeck);
      boss->actionsPerTurn = 1;
      const double homeX = boss->x, homeZ = boss->z;
      const EnemyTrace t = RunTurn(*boss, GuardInputNone);
      ASSERT_TRUE(t.finished);
      const int route = boss->actionVariant;
      routesSeen.insert(route);
      EXPECT_TRUE(passes[route].count(position)) << "route " << route;
      // Routes 0 and 1 take 330 and routes 2 and 3 take 390.
      EXPECT_EQ(boss->pipeTime, route <= 1 ? 330 : 390);
      // Three pipes and one flow are created. Every contact is the flow aimed at 99.
      EXPECT_EQ(t.CountCreated("noname", kPipe), 3);
      EXPECT_EQ(t.CountCreated("beTama", kFlow), 1);
      std::set<int> hit;
      for (const TraceContact& c : t.contacts) {
        EXPECT_EQ(c.object, "beTama");
        EXPECT_EQ(c.target, 99);
        hit.insert(g_battlePosition[c.member]);
      }
      EXPECT_EQ(hit, passes[route]) << "route " << route;
      // It never leaves its place.
      EXPECT_EQ(boss->x, homeX);
      EXPECT_EQ(boss->z, homeZ);
      Remove(boss);
    }
  }
  EXPECT_EQ(routesSeen, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(Nanonen, StompFiresAtItsTargetAndLeavesItStandingAsItStood) {
  for (int position = 0; position < 4; ++position) {
    SCOPED_TRACE(position);
    const int character = AtPosition(position);
    Settle();
    OnlyTarget(character);
    auto* boss = Place(new C_beHaikan(), 4);
    const int deck[3] = {1, 2, 0};
    std::copy(std::begin(deck), std::end(deck), boss->patternDeck);
    boss->actionsPerTurn = 1;
    const double homeX = boss->x, homeY = boss->y, homeZ = boss->z;
    // The first boss is run only up to the fall, to check its shadow and half height. It is then
    // put back idle, home and at full height before it is removed, and a fresh boss runs the whole
    // turn.
    ASSERT_TRUE(RunUntilStep(*boss, 35));
    // Out of sight: no shadow until it falls over the middle of the party.
    EXPECT_EQ(boss->castsShadow, 0);
    ASSERT_TRUE(RunOnUntilStep(*boss, 40));
    EXPECT_EQ(boss->castsShadow, 1);
    EXPECT_EQ(boss->halfY, 20);
    boss->battleState = EnemyIdle;
    boss->x = homeX;
    boss->y = homeY;
    boss->z = homeZ;
    boss->halfY = 45;
    Remove(boss);
    Settle();
    OnlyTarget(character);
    boss = Place(new C_beHaikan(), 4);
    std::copy(std::begin(deck), std::end(deck), boss->patternDeck);
    boss->actionsPerTurn = 1;
    const EnemyTrace t = RunTurn(*boss, GuardInputNone);
    ASSERT_TRUE(t.finished);
    ASSERT_EQ(t.CountCreated("beTama", kStompHit), 1);
    const auto shot = std::find_if(t.created.begin(), t.created.end(),
                                   [](const TraceObject& o) { return o.name == "beTama"; });
    EXPECT_EQ(shot->target, character);
    // The hit is aimed at the target and comes from the direction given for its position.
    EXPECT_EQ(shot->direction, kStompDirection[position]);
    ASSERT_EQ(t.contacts.size(), 1u);
    EXPECT_EQ(t.contacts[0].member, character);
    EXPECT_LT(Hp(character), 200);
    // Sound 31 plays twice between 1 and 6.
    EXPECT_EQ(t.SoundsAmong({1, 31, 6}), (std::vector<int>{1, 31, 31, 6}));
    EXPECT_EQ(boss->halfY, 45);
    EXPECT_EQ(boss->x, homeX);
    EXPECT_EQ(boss->y, homeY);
    EXPECT_EQ(boss->z, homeZ);
    Remove(boss);
  }
}

}  // namespace
