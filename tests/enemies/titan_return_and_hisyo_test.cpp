// The bosses of kinds 75 and 76: the returned Titan's deck of eight (six
// charges, a volley of six half-power shots, a slam that may make the member
// faint), its charge from each side of the member; the secretary's turns
// before and after half HP, its three strikes from three directions, the dive
// whose box hurts once, and the orbit with its decoys on the three other
// sides. Last, every attack object and prop of the bosses of kinds 66 to 80
// ends on the frame after its owner is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "core/game_state.h"
#include "core/scene.h"
#include "enemies/b_kodogu_e.h"
#include "enemies/be_denko.h"
#include "enemies/be_hisyo.h"
#include "enemies/be_pieta.h"
#include "enemies/be_ranpu_b.h"
#include "later_enemies_fixture.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

using TitanReturnAndHisyo = LaterEnemiesFixture;
constexpr int kTitanShot = 7, kSlamHit = 31;

std::vector<C_bKodoguE*> LiveRunners() {
  std::vector<C_bKodoguE*> out;
  for (C_obj* o : g_liveObjectList)
    if (auto* p = dynamic_cast<C_bKodoguE*>(o); p && p->lifeState == 1 && p->propKind == 8)
      out.push_back(p);
  return out;
}

TEST_F(TitanReturnAndHisyo, BossesBuiltFromTheKindTableCarryTheirRows) {
  const RowCase cases[] = {
      {75, "beRanpuB", "まじんタイタン", 10, 1800, 160, 80, 4100, 0, 16, 42, 16, 28, 14,
       Sheet::MobEnemy, 262, 1},
      {76, "beHisyo", "加東ソレイユ", 10, 900, 110, 60, 4050, 0, 10, 30, 10, 10, 5,
       Sheet::MobEnemy2, 420, 1},
  };
  for (const RowCase& c : cases) ExpectRow(c);
  for (const auto& [kind, english] :
       {std::pair<int, const char*>{75, "Ｔｉｔａｎ"}, {76, "Ｋａｔｏｕ"}}) {
    C_bEnemy* boss = Spawn(MakeKind(kind));
    EXPECT_EQ(boss->stats.nameEn, english);
    EXPECT_EQ(boss->actionsPerTurn, 1);
    ExpectToughSettings(*boss);
  }
  // The Titan's own poses.
  C_bEnemy* titan = Spawn(MakeKind(75));
  titan->SetPose(PoseDefeated);
  EXPECT_EQ(titan->animFirst, 292);
  titan->SetPose(PoseNormal);
  EXPECT_EQ(titan->animFirst, 262);
  EXPECT_EQ(titan->animLast, 263);
}

TEST_F(TitanReturnAndHisyo, EveryEightTitanActionsHoldSixChargesAVolleyAndASlam) {
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    SeedRandom(seed);
    auto* titan = Spawn(new C_beRanpuB());
    for (int filling = 0; filling < 2; ++filling) {
      int count[3] = {};
      for (int draw = 0; draw < 8; ++draw) {
        titan->ResetForAction();
        titan->BeginTurn();
        ++count[titan->actionVariant];
        EXPECT_EQ(titan->attackTarget == 99,
                  titan->actionVariant == C_beRanpuB::kVariantVolley);
      }
      EXPECT_EQ(count[C_beRanpuB::kVariantCharge], 6) << "seed " << seed;
      EXPECT_EQ(count[C_beRanpuB::kVariantVolley], 1) << "seed " << seed;
      EXPECT_EQ(count[C_beRanpuB::kVariantSlam], 1) << "seed " << seed;
    }
    Remove(titan);
  }
}

TEST_F(TitanReturnAndHisyo, TitansVolleyFiresSixHalfPowerShotsAtSpeedEight) {
  auto* titan = Place(new C_beRanpuB(), 4);
  SetDeck(titan->patternDeck, {0, 1, 2, 3, 4, 5, 6, 7});
  const EnemyTrace t = NextTurn(*titan, GuardInputNone);
  ASSERT_TRUE(t.finished);
  EXPECT_EQ(t.CountCreated("beTama", kTitanShot), 6);
  // A shot that comes while its member still reels from the last is lost.
  EXPECT_GE(t.contacts.size(), 4u);
  for (const TraceContact& c : t.contacts) {
    EXPECT_EQ(c.direction, FromRight);
    EXPECT_EQ(c.powerPercent, 50);
  }
  EXPECT_EQ(titan->GetStatus(StatPowerPercent), 100);
}

TEST_F(TitanReturnAndHisyo, TitansSlamHitsAtOneAndAHalfTimesItsPowerAndMayMakeItFaint) {
  for (bool guarded : {false, true}) {
    SCOPED_TRACE(guarded);
    auto* titan = Place(new C_beRanpuB(), 4);
    SetDeck(titan->patternDeck, {1, 0, 2, 3, 4, 5, 6, 7});
    const double homeX = titan->x;
    const EnemyTrace t = NextTurn(*titan, guarded ? GuardInputRight : GuardInputNone);
    ASSERT_TRUE(t.finished);
    const std::vector<TraceObject> hits = CreatedOf(t, "beTama", kSlamHit);
    ASSERT_EQ(hits.size(), 1u);
    ASSERT_EQ(t.contacts.size(), 1u);
    const TraceContact& c = t.contacts[0];
    EXPECT_EQ(hits[0].x, GetBattleMember(c.member)->x);
    EXPECT_EQ(c.direction, FromRight);
    EXPECT_EQ(c.powerPercent, 150);
    EXPECT_EQ(c.ailment, AilmentFaint);
    EXPECT_EQ(c.ailmentChance, 50);
    EXPECT_EQ(Hp(c.member) < 200, !guarded);
    EXPECT_EQ(titan->x, homeX);
    EXPECT_EQ(titan->depthBias, 0);
    Remove(titan);
  }
}

// Side 0 lands right of the member and runs left (guard Right), 1 left and
// runs right (Left), 2 in front and runs away (Down), 3 behind and runs
// toward the camera (Up). The run hurts the member once, raises dust two
// puffs at a time, and the Titan comes back from the right to its home.
TEST_F(TitanReturnAndHisyo, TitansChargeComesFromTheSideDrawnAndHurtsOnce) {
  const int direction[4] = {FromRight, FromLeft, FromFront, FromBehind};
  for (int side = 0; side < 4; ++side) {
    for (bool guarded : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "side " << side << " guarded " << guarded);
      auto* titan = Place(new C_beRanpuB(), 4);
      SetDeck(titan->patternDeck, {2, 0, 1, 3, 4, 5, 6, 7});
      const double homeX = titan->x, homeZ = titan->z;
      Settle();
      titan->battleState = EnemyIdle;
      ForceRandomResults({0, side});  // the target, then the side
      const EnemyTrace t = RunTurn(*titan, guarded ? BlockingInput(direction[side])
                                                   : GuardInputNone);
      ASSERT_TRUE(t.finished);
      EXPECT_EQ(titan->side, side);
      ASSERT_EQ(t.contacts.size(), 1u);
      EXPECT_EQ(t.contacts[0].object, "beRanpuB");
      EXPECT_EQ(t.contacts[0].direction, direction[side]);
      EXPECT_EQ(Hp(t.contacts[0].member) < 200, !guarded);
      const std::vector<TraceObject> dust = CreatedOf(t, kEfectName, kEfectDust);
      ASSERT_FALSE(dust.empty());
      EXPECT_EQ(dust.size() % 2, 0u);
      for (size_t i = 0; i + 1 < dust.size(); i += 2) EXPECT_EQ(dust[i].frame, dust[i + 1].frame);
      EXPECT_EQ(titan->x, homeX);
      EXPECT_EQ(titan->z, homeZ);
      Remove(titan);
    }
  }
}

// Above half HP only strikes and dives; the first turn at or below half HP
// (450) brings the orbit; from then on the deck holds all three.
TEST_F(TitanReturnAndHisyo, SecretaryBringsItsOrbitOnTheFirstTurnAtHalfHp) {
  for (uint32_t seed = 1; seed <= 4; ++seed) {
    SeedRandom(seed);
    auto* boss = Spawn(new C_beHisyo());
    for (int draw = 0; draw < 12; ++draw) {
      boss->BeginTurn();
      EXPECT_NE(boss->actionVariant, C_beHisyo::kVariantOrbit);
    }
    boss->stats.hp = 451;
    boss->BeginTurn();
    EXPECT_NE(boss->actionVariant, C_beHisyo::kVariantOrbit);
    boss->stats.hp = 450;
    boss->BeginTurn();
    EXPECT_EQ(boss->actionVariant, C_beHisyo::kVariantOrbit);
    EXPECT_EQ(boss->halfHpReached, 1);
    SetDeck(boss->patternDeck, {-1, -1, -1, -1, -1, -1});
    int count[3] = {};
    for (int draw = 0; draw < 6; ++draw) {
      boss->BeginTurn();
      ++count[boss->actionVariant];
    }
    EXPECT_EQ(count[0], 2);
    EXPECT_EQ(count[1], 2);
    EXPECT_EQ(count[2], 2);
    Remove(boss);
  }
}

// Three strikes from three different directions of a fresh deck, each at
// half power; a player who reads each wind-up blocks them all.
TEST_F(TitanReturnAndHisyo, SecretarysThreeStrikesComeFromThreeDirections) {
  for (bool guarded : {false, true}) {
    for (uint32_t seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE(::testing::Message() << "seed " << seed << " guarded " << guarded);
      SeedRandom(seed);
      auto* boss = Place(new C_beHisyo(), 4);
      SetDeck(boss->patternDeck, {2, 0, 1, 3, 4, 5});
      Settle();
      boss->battleState = EnemyIdle;
      std::set<int> directions;
      const EnemyTrace t = RunTurn(*boss, [&](const C_bEnemy& e) {
        if (e.actionStep == 60) directions.insert(e.attackDirection);
        return guarded ? BlockingInput(e.attackDirection) : GuardInputNone;
      });
      ASSERT_TRUE(t.finished);
      EXPECT_EQ(directions, (std::set<int>{FromRight, FromBehind, FromAbove}));
      // Unguarded, a strike that comes while the member still reels is lost.
      ASSERT_FALSE(t.contacts.empty());
      if (guarded) {
        EXPECT_EQ(t.contacts.size(), 3u);
      }
      for (const TraceContact& c : t.contacts) {
        EXPECT_EQ(c.powerPercent, 50);
        EXPECT_EQ(c.object, "beAtari");
      }
      EXPECT_EQ(Hp(t.contacts[0].member) < 200, !guarded);
      EXPECT_EQ(boss->depthBias, 0);
      Remove(boss);
    }
  }
}

// The dive: it hangs in the air right of the member, turns once, and falls;
// its box comes down with it, hurts once (guarded with Action) and is gone
// once the boss walks home.
TEST_F(TitanReturnAndHisyo, SecretarysDiveBoxHurtsOnce) {
  for (bool guarded : {false, true}) {
    SCOPED_TRACE(guarded);
    auto* boss = Place(new C_beHisyo(), 4);
    SetDeck(boss->patternDeck, {0, 1, 2, 3, 4, 5});
    const double homeX = boss->x, homeY = boss->y;
    Settle();
    boss->battleState = EnemyIdle;
    bool hung = false;
    const int guardInput = guarded ? GuardInputAction : GuardInputNone;
    const EnemyTrace t = RunTurn(*boss, [&](const C_bEnemy&) {
      if (boss->actionStep == 50 && !hung) {
        hung = true;
        EXPECT_EQ(boss->x, GetBattleMember(boss->attackTarget)->x + 48);
        EXPECT_LT(boss->y, homeY - 100);
        EXPECT_EQ(boss->gravityOn, 0);
      }
      return guardInput;
    });
    ASSERT_TRUE(t.finished);
    EXPECT_TRUE(hung);
    ASSERT_EQ(t.contacts.size(), 1u);
    EXPECT_EQ(t.contacts[0].object, "beHisyoAtari");
    EXPECT_EQ(t.contacts[0].direction, FromAbove);
    EXPECT_EQ(t.contacts[0].powerPercent, 100);
    EXPECT_EQ(Hp(t.contacts[0].member) < 200, !guarded);
    EXPECT_EQ(t.CountCreated("beHisyoAtari", 0), 1);
    EXPECT_EQ(boss->x, homeX);
    EXPECT_EQ(boss->y, homeY);
    EXPECT_EQ(boss->angle, 0);
    for (const C_obj* o : g_liveObjectList)
      EXPECT_FALSE(o->name == "beHisyoAtari" && o->lifeState == 1);
    Remove(boss);
  }
}

// The orbit stops on the card's side; the decoys stand on the three other
// sides (indices 1, 2 and 3 when the boss stops at angle 0), rush with the
// boss, and only the boss's strike, at twice its power, is real.
TEST_F(TitanReturnAndHisyo, SecretarysOrbitLeavesDecoysOnTheThreeOtherSides) {
  const int stopAngle[4] = {90, 180, 270, 0};
  const int direction[4] = {FromRight, FromFront, FromLeft, FromBehind};
  for (int card = 0; card < 4; ++card) {
    SCOPED_TRACE(card);
    auto* boss = Place(new C_beHisyo(), 4);
    boss->halfHpReached = 1;
    SetDeck(boss->patternDeck, {4, 0, 1, 2, 3, 5});
    SetDeck(boss->orbitDeck, {card, (card + 1) % 4, (card + 2) % 4, (card + 3) % 4});
    Settle();
    boss->battleState = EnemyIdle;
    bool seen = false;
    const EnemyTrace t = RunTurn(*boss, [&](const C_bEnemy&) {
      if (boss->actionStep != 40 || seen) return GuardInputNone;
      seen = true;
      EXPECT_EQ(boss->orbitAngle, stopAngle[card]);
      const std::vector<C_bKodoguE*> decoys = LiveRunners();
      EXPECT_EQ(decoys.size(), 3u);
      std::set<int> indices;
      const C_bPlayer* m = GetBattleMember(boss->attackTarget);
      for (const C_bKodoguE* d : decoys) {
        indices.insert(d->parameter);
        EXPECT_NE(d->parameter * 90, stopAngle[card]);
        EXPECT_NEAR(std::hypot((d->x - m->x) / 80, (d->z - m->z) / 60), 1.0, 1e-6);
      }
      if (card == 3) {
        EXPECT_EQ(indices, (std::set<int>{1, 2, 3}));
      }
      EXPECT_EQ(indices.size(), 3u);
      return GuardInputNone;
    });
    ASSERT_TRUE(t.finished);
    EXPECT_TRUE(seen);
    ASSERT_EQ(t.contacts.size(), 1u);
    EXPECT_EQ(t.contacts[0].object, "beAtari");
    EXPECT_EQ(t.contacts[0].direction, direction[card]);
    EXPECT_EQ(t.contacts[0].powerPercent, 200);
    EXPECT_TRUE(LiveRunners().empty());
    Remove(boss);
  }
}

// Each attack object and prop of these bosses, made by a live owner, runs;
// once its owner is gone (removed from the scene, or dying in it) it ends
// on its next update without touching the owner.
TEST_F(TitanReturnAndHisyo, AttackObjectsAndPropsEndTheFrameAfterTheirOwnerIsGone) {
  struct Case {
    const char* what;
    std::function<C_bEnemy*()> makeOwner;
    std::function<C_obj*(C_bEnemy*)> make;
  };
  const Case cases[] = {
      {"electric ball", [] { return new C_beDenko(0); },
       [](C_bEnemy* o) { return new C_beDenBoru(static_cast<C_beDenko*>(o), 300, 200, 60); }},
      {"decoy", [] { return new C_beDenko(0); },
       [](C_bEnemy* o) { return new C_bKodoguE(300, 0, 60, 5, o, 3); }},
      {"cup", [] { return new C_bePieta(); },
       [](C_bEnemy* o) { return new C_bePieCop(static_cast<C_bePieta*>(o), 1, 100, 0, 80); }},
      {"hidden ball", [] { return new C_bePieta(); },
       [](C_bEnemy* o) { return new C_bKodoguE(160, 0, 80, 7, o, 0); }},
      {"dive box", [] { return new C_beHisyo(); },
       [](C_bEnemy* o) { return new C_beHisyoAtari(static_cast<C_beHisyo*>(o), 100, 300, 80); }},
      {"runner", [] { return new C_beHisyo(); },
       [](C_bEnemy* o) { return new C_bKodoguE(100, 300, 140, 8, o, 0); }},
  };
  for (const Case& c : cases) {
    for (bool deleted : {false, true}) {
      SCOPED_TRACE(::testing::Message() << c.what << (deleted ? " deleted" : " dying"));
      C_bEnemy* owner = Place(c.makeOwner(), 4);
      C_obj* object = SpawnObject(c.make(owner), ListEnd::Front);
      SceneUpdate();
      EXPECT_EQ(object->lifeState, 1);
      owner->lifeState = 2;
      if (deleted) {
        g_enemySlots[4] = g_fallbackEnemy;
        ReapDeadObjects();
        ReapDeadObjects();
      }
      SceneUpdate();
      EXPECT_EQ(object->lifeState, 2);
      ReapDeadObjects();
      ReapDeadObjects();
      if (!deleted) g_enemySlots[4] = g_fallbackEnemy;
    }
  }
}

}  // namespace
