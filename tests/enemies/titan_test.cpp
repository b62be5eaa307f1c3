// The Titan (kind 27), boss of the pyramid: its row, its deck of one volley
// and three leaps, the half-power volley, and the dash whose guard follows
// where the target stands, with the ground shaking while it stands among the
// party.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "enemies/be_ranpu.h"
#include "formation_fixture.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

constexpr int kTitanShot = 7;

using Titan = FormationEnemies;

TEST_F(Titan, BuiltFromItsKindItCarriesTheBossRow) {
  C_bEnemy* e = ExpectKindRow({27, "beRanpu", "まじんタイタン", "Ｔｉｔａｎ", 4, 760, 32, 10, 200,
                               1800, 16, 42, 16, 28, 14, 262, 1, 1});
  ASSERT_NE(e, nullptr);
  ExpectToughSettings(*e);
  // Its poses, shared with its return later in the game.
  e->SetPose(PoseDefeated);
  EXPECT_EQ(e->animFirst, 292);
  e->SetPose(PoseNormal);
  EXPECT_EQ(e->animFirst, 262);
  EXPECT_EQ(e->animLast, 263);
  EXPECT_EQ(e->animTicks, 30);
}

TEST_F(Titan, EachFillingOfItsDeckHoldsOneVolleyAndThreeLeaps) {
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    SeedRandom(seed);
    auto* titan = Spawn(new C_beRanpu());
    for (int filling = 0; filling < 3; ++filling) {
      int volleys = 0;
      for (int draw = 0; draw < 4; ++draw) {
        titan->ResetForAction();
        titan->BeginTurn();
        if (titan->actionVariant == C_beRanpu::kVariantVolley) {
          ++volleys;
          EXPECT_EQ(titan->attackTarget, 99);
        } else {
          EXPECT_GE(titan->attackTarget, 0);
          EXPECT_LT(titan->attackTarget, 4);
        }
      }
      EXPECT_EQ(volleys, 1) << "seed " << seed << " filling " << filling;
    }
    titan->lifeState = 2;
  }
}

TEST_F(Titan, VolleyFiresThreeHalfPowerShots) {
  for (int guardInput : {GuardInputNone, GuardInputRight}) {
    SCOPED_TRACE(guardInput);
    Settle();
    auto* titan = Place(new C_beRanpu(), 4);
    const int deck[4] = {0, 1, 2, 3};
    std::copy(std::begin(deck), std::end(deck), titan->patternDeck);
    const double homeX = titan->x;
    const EnemyTrace t = RunTurn(*titan, guardInput);
    ASSERT_TRUE(t.finished);
    EXPECT_EQ(t.CountCreated("beTama", kTitanShot), 3);
    EXPECT_EQ(t.SoundsAmong({12}), (std::vector<int>{12, 12, 12}));
    EXPECT_EQ(t.contacts.size(), 3u);
    for (const TraceContact& c : t.contacts) {
      EXPECT_EQ(c.direction, FromRight);
      EXPECT_EQ(c.powerPercent, 50);
      EXPECT_EQ(Hp(c.member) < 200, guardInput == GuardInputNone);
    }
    // The half power lasts for the volley only.
    EXPECT_EQ(titan->GetStatus(StatPowerPercent), 100);
    EXPECT_EQ(titan->x, homeX);
    Remove(titan);
  }
}

// Position 0 is dashed through to the right (guard Left), 1 toward the
// camera (Up), 2 to the left (Right), 3 away from the camera (Down); the
// dash hurts once.
TEST_F(Titan, DashGuardFollowsWhereTheTargetStands) {
  const int direction[4] = {FromLeft, FromBehind, FromRight, FromFront};
  const int blocking[4] = {GuardInputLeft, GuardInputUp, GuardInputRight, GuardInputDown};
  for (int position = 0; position < 4; ++position) {
    for (bool guarded : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "position " << position << " guarded " << guarded);
      const int character = AtPosition(position);
      Settle();
      OnlyTarget(character);
      auto* titan = Place(new C_beRanpu(), 4);
      const int deck[4] = {1, 2, 3, 0};
      std::copy(std::begin(deck), std::end(deck), titan->patternDeck);
      const double homeX = titan->x, homeZ = titan->z;
      const int guardInput = guarded ? blocking[position] : GuardInputNone;
      const EnemyTrace t = RunTurn(*titan, guardInput);
      ASSERT_TRUE(t.finished);
      // Step 50 is entered and left in one frame.
      EXPECT_EQ(t.StepSequence(), (std::vector<int>{10, 20, 30, 35, 40, 60, 70}));
      EXPECT_EQ(titan->positionClass, position);
      ASSERT_EQ(t.contacts.size(), 1u);
      EXPECT_EQ(t.contacts[0].member, character);
      EXPECT_EQ(t.contacts[0].direction, direction[position]);
      EXPECT_EQ(Hp(character) < 200, !guarded);
      EXPECT_GE(t.CountCreated("noname", 77), 1);
      EXPECT_EQ(titan->x, homeX);
      EXPECT_EQ(titan->z, homeZ);
      Remove(titan);
    }
  }
}

TEST_F(Titan, GroundShakesAndRumblesWhileItStandsAmongTheParty) {
  auto* titan = Place(new C_beRanpu(), 4);
  const int deck[4] = {1, 2, 3, 0};
  std::copy(std::begin(deck), std::end(deck), titan->patternDeck);
  ASSERT_TRUE(RunUntilStep(*titan, 30, GuardInputRight));
  HeadlessClearLogs();
  int frames = 0;
  while (titan->actionStep <= 60 && frames < 2000) {
    EXPECT_GT(g_screenShakeFrames, 0) << "frame " << frames;
    g_guardInput = GuardInputRight;
    SceneUpdate();
    ReapDeadObjects();
    ++frames;
  }
  int rumbles = 0;
  for (const RecordedCall& call : HeadlessSoundLog())
    if (call.op == "StartSoundPlayback" && call.handle == g_seHandles[kSeCar]) ++rumbles;
  EXPECT_GT(frames, 140);
  EXPECT_NEAR(rumbles, frames / 5, 2);
  ASSERT_TRUE(RunToEnd(*titan, GuardInputRight));
}

}  // namespace
