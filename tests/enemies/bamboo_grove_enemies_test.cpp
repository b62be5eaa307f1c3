// The enemies of the bamboo grove (kinds 40 to 44): their rows, the tengu's
// five feathers, the ogre's two attacks, the dancer and its partner on cue,
// the moon princess's shot, and the bamboo's trap and volley.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "battle/battle_globals.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "enemies/b_kodogu_e.h"
#include "enemies/be_kaguya.h"
#include "enemies/be_syuten.h"
#include "enemies/be_takenoko.h"
#include "enemies/be_taketyan.h"
#include "enemies/be_tama.h"
#include "enemies/be_tengu.h"
#include "formation_fixture.h"

namespace {

constexpr int kFeather = 11, kMissile = 12, kPartner = 13, kMoonShot = 14, kWeakening = 15;

using BambooGrove = FormationEnemies;

const C_beTama* FindBullet(int kind) {
  for (const C_obj* o : g_liveObjectList)
    if (const auto* b = dynamic_cast<const C_beTama*>(o); b && b->kind == kind && b->lifeState == 1)
      return b;
  return nullptr;
}

TEST_F(BambooGrove, ClassesBuiltFromTheKindTableCarryTheirRows) {
  const KindRowCase cases[] = {
      {40, "beTengu", "てんぐ", "Ｔｅｎｇｕ", 5, 120, 50, 18, 60, 280, 16, 24, 16, 14, 7, 430},
      {41, "beSyuten", "酒呑童子", "Ｏｇｒｅ", 5, 125, 60, 15, 70, 320, 16, 32, 16, 16, 8, 446},
      {42, "beTakenoko", "たけのこぞく", "Ｄａｎｃｅｒ", 5, 130, 55, 18, 72, 320, 16, 30, 8, 16, 8, 460},
      {43, "beKaguya", "かぐやひめ", "ＭｏｏｎＰｒｉｎｃｅｓｓ", 5, 125, 65, 20, 78, 340, 16, 36, 16, 16, 8, 470},
      {44, "beTaketyan",
       "ちくりんちくりんハチクのいきおいウメにウグイス竹にトラめでたいものはショウチクバイ",
       "Ｂａｍｂｏｏ", 5, 1500, 66, 22, 700, 1800, 28, 32, 20, 30, 15, 483, 3, 0},
  };
  for (const KindRowCase& c : cases) {
    SCOPED_TRACE(c.kind);
    C_bEnemy* e = ExpectKindRow(c);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->shadowKind, 1);
    if (c.kind == 44) {
      ExpectToughSettings(*e);
      EXPECT_EQ(e->castsShadow, 0);
      EXPECT_EQ(e->depthBias, -24);
    } else {
      EXPECT_EQ(e->allowsFirstStrike, 1);
    }
  }
}

// Five feathers numbered 0..4, each at half power, each blocked with Right.
TEST_F(BambooGrove, TenguFiresFiveHalfPowerFeathers) {
  for (int guardInput : {GuardInputNone, GuardInputRight}) {
    SCOPED_TRACE(guardInput);
    Settle();
    OnlyTarget(2);
    auto* tengu = Place(new C_beTengu(), 4);
    std::map<std::uint64_t, int> feathers;  // serial -> p1
    ASSERT_TRUE(RunUntilStep(*tengu, 10, guardInput));
    int frames = 0;
    while (tengu->battleState != EnemyTurnOver && frames++ < 4000) {
      g_guardInput = guardInput;
      SceneUpdate();
      for (const C_obj* o : g_liveObjectList)
        if (const auto* b = dynamic_cast<const C_beTama*>(o); b && b->kind == kFeather) {
          feathers.emplace(b->Serial(), b->p1);
          EXPECT_EQ(b->attackTarget, 2);
          EXPECT_EQ(b->stats.powerPercent, 50);
        }
      ReapDeadObjects();
    }
    ASSERT_EQ(tengu->battleState, EnemyTurnOver);
    std::multiset<int> numbers;
    for (const auto& [id, p1] : feathers) numbers.insert(p1);
    EXPECT_EQ(numbers, (std::multiset<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Hp(2) < 200, guardInput == GuardInputNone);
    EXPECT_EQ(tengu->GetStatus(StatPowerPercent), 100);
    Remove(tengu);
  }
}

// Each feather leaves in the 40th frame of its aim, and the next aim begins in
// the frame that ends the 40 after the shot: the feathers leave 78 of the
// tengu's own frames apart (a hit's freeze holds it, and is not counted).
TEST_F(BambooGrove, TenguFiresAFeatherEverySeventyEightFramesAsItsStepsCount) {
  for (int guardInput : {GuardInputNone, GuardInputRight}) {
    SCOPED_TRACE(guardInput);
    Settle();
    OnlyTarget(2);
    auto* tengu = Place(new C_beTengu(), 4);
    ASSERT_TRUE(RunUntilStep(*tengu, 30, guardInput));
    int ownFrames = 0;
    std::vector<int> shots;          // the tengu's frame in which each feather left
    std::set<std::uint64_t> feathers;
    for (int pass = 0; pass < 4000 && tengu->battleState != EnemyTurnOver; ++pass) {
      const bool acts = tengu->modeEnabled[g_updateMode] != 0;
      g_guardInput = guardInput;
      SceneUpdate();
      if (acts) ++ownFrames;
      for (const C_obj* o : g_liveObjectList)
        if (const auto* b = dynamic_cast<const C_beTama*>(o);
            b && b->kind == kFeather && feathers.insert(b->Serial()).second)
          shots.push_back(ownFrames);
      ReapDeadObjects();
    }
    ASSERT_EQ(tengu->battleState, EnemyTurnOver);
    ASSERT_EQ(shots.size(), 5u);
    EXPECT_EQ(shots[0], 40 - 1);  // the first frame of the aim was spent reaching it
    for (size_t i = 1; i < shots.size(); ++i) EXPECT_EQ(shots[i] - shots[i - 1], 78) << i;
    Remove(tengu);
  }
}

// Over every two actions the ogre strikes once close up (from the right, at
// its target) and throws once (from the left, at anyone in the missile's way).
TEST_F(BambooGrove, OgreUsesBothAttacksInEveryTwoDraws) {
  for (uint32_t seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE(seed);
    SeedRandom(seed);
    auto* ogre = Place(new C_beSyuten(), 4);
    for (int pair = 0; pair < 2; ++pair) {
      std::set<int> variants;
      for (int action = 0; action < 2; ++action) {
        Settle();
        OnlyTarget(1);
        ogre->battleState = EnemyIdle;
        const EnemyTrace t = RunTurn(*ogre, GuardInputNone);
        ASSERT_TRUE(t.finished);
        const int variant = ogre->actionVariant;
        variants.insert(variant);
        ASSERT_FALSE(t.contacts.empty());
        for (const TraceContact& c : t.contacts) {
          if (variant == C_beSyuten::kVariantBlow) {
            EXPECT_EQ(c.object, "beAtari");
            EXPECT_EQ(c.direction, FromRight);
            EXPECT_EQ(c.member, 1);
          } else {
            EXPECT_EQ(c.object, "beTama");
            EXPECT_EQ(c.direction, FromLeft);
            EXPECT_EQ(c.target, 99);
          }
        }
        EXPECT_EQ(t.CountCreated("beTama", kMissile), variant == C_beSyuten::kVariantMissile);
        EXPECT_EQ(ogre->depthBias, 0);
      }
      EXPECT_EQ(variants, (std::set<int>{0, 1}));
    }
    Remove(ogre);
  }
}

// The partner waits at its place until the dancer's cue 2, then dances and
// charges; the cue is 0 again once the dancer is home. Together they sweep
// the two rows (Right blocks) or the two columns (Up blocks) of the party.
TEST_F(BambooGrove, DancerCuesItsPartnerAndChargesAlongTwoLines) {
  struct Case {
    int targetPosition;
    int direction, guard;
    std::set<int> positionsHit;
  };
  const Case cases[] = {{1, FromRight, GuardInputRight, {1, 3}},
                        {3, FromRight, GuardInputRight, {1, 3}},
                        {0, FromBehind, GuardInputUp, {0, 2}},
                        {2, FromBehind, GuardInputUp, {0, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.targetPosition);
    Settle();
    OnlyTarget(AtPosition(c.targetPosition));
    g_scriptSignal = 5;
    auto* dancer = Place(new C_beTakenoko(), 4);
    ASSERT_TRUE(RunUntilStep(*dancer, 10));
    EXPECT_EQ(g_scriptSignal, 0);
    const C_beTama* partner = FindBullet(kPartner);
    ASSERT_NE(partner, nullptr);
    ASSERT_TRUE(RunOnUntilStep(*dancer, 20));
    // It reaches its place before the cue, and there it stays.
    for (int f = 0; f < 60 && partner->battleState == 0; ++f) SceneUpdate();
    EXPECT_EQ(dancer->actionStep, 20);
    EXPECT_EQ(partner->battleState, 1);
    const double waitX = partner->x, waitZ = partner->z;
    ASSERT_TRUE(RunOnUntilStep(*dancer, 30));
    EXPECT_EQ(g_scriptSignal, 2);
    EXPECT_EQ(partner->x, waitX);
    EXPECT_EQ(partner->z, waitZ);
    ASSERT_TRUE(RunToEnd(*dancer));
    EXPECT_EQ(g_scriptSignal, 0);
    Remove(dancer);
  }
  for (const Case& c : cases) {
    for (bool guarded : {false, true}) {
      SCOPED_TRACE(::testing::Message() << c.targetPosition << " guarded " << guarded);
      Settle();
      OnlyTarget(AtPosition(c.targetPosition));
      auto* dancer = Place(new C_beTakenoko(), 4);
      const EnemyTrace t = RunTurn(*dancer, guarded ? c.guard : GuardInputNone);
      ASSERT_TRUE(t.finished);
      EXPECT_EQ(t.CountCreated("beTama", kPartner), 1);
      std::set<int> hit;
      for (const TraceContact& hitBy : t.contacts) {
        EXPECT_EQ(hitBy.direction, c.direction);
        EXPECT_EQ(hitBy.target, 99);
        hit.insert(g_battlePosition[hitBy.member]);
      }
      EXPECT_EQ(hit, c.positionsHit);
      for (int p : c.positionsHit) EXPECT_EQ(Hp(AtPosition(p)) < 200, !guarded) << p;
      Remove(dancer);
    }
  }
}

TEST_F(BambooGrove, PartnerWithoutItsCueNeverMoves) {
  OnlyTarget(AtPosition(1));
  auto* dancer = Place(new C_beTakenoko(), 4);
  ASSERT_TRUE(RunUntilStep(*dancer, 20));
  const C_beTama* partner = FindBullet(kPartner);
  ASSERT_NE(partner, nullptr);
  for (int f = 0; f < 60 && partner->battleState == 0; ++f) SceneUpdate();
  ASSERT_EQ(partner->battleState, 1);
  const int id = partner->objectId;
  const double waitX = partner->x, waitZ = partner->z;
  Remove(dancer);
  UpdatePasses(2000);
  partner = FindBullet(kPartner);
  ASSERT_NE(partner, nullptr);
  EXPECT_EQ(partner->objectId, id);
  EXPECT_EQ(partner->x, waitX);
  EXPECT_EQ(partner->z, waitZ);
}

TEST_F(BambooGrove, MoonPrincessSendsOneShotAtHerTarget) {
  for (int guardInput : {GuardInputNone, GuardInputRight}) {
    Settle();
    OnlyTarget(3);
    auto* princess = Place(new C_beKaguya(), 4);
    const EnemyTrace t = RunTurn(*princess, guardInput);
    ASSERT_TRUE(t.finished);
    EXPECT_EQ(t.CountCreated("beTama", kMoonShot), 1);
    EXPECT_EQ(t.SoundsAmong({13, 36}), (std::vector<int>{13, 36}));
    ASSERT_EQ(t.contacts.size(), 1u);
    EXPECT_EQ(t.contacts[0].member, 3);
    EXPECT_EQ(t.contacts[0].direction, FromRight);
    EXPECT_EQ(Hp(3) < 200, guardInput == GuardInputNone);
    Remove(princess);
  }
}

TEST_F(BambooGrove, BambooVolleysOnceInEverySixActions) {
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    SeedRandom(seed);
    auto* bamboo = Spawn(new C_beTaketyan());
    for (int group = 0; group < 3; ++group) {
      int volleys = 0;
      for (int action = 0; action < 6; ++action) {
        bamboo->ResetForAction();
        bamboo->BeginTurn();
        if (bamboo->attackPattern == C_beTaketyan::kPatternVolley) {
          ++volleys;
          EXPECT_EQ(bamboo->attackTarget, 99);
        }
      }
      EXPECT_EQ(volleys, 1) << "seed " << seed << " group " << group;
    }
    bamboo->lifeState = 2;
  }
}

// One weakening shot for each living member, aimed at it alone and blocked
// only by that member's Action guard.
TEST_F(BambooGrove, BambooVolleyShootsEachLivingMemberOnce) {
  for (int guardInput : {GuardInputNone, GuardInputAction}) {
    SCOPED_TRACE(guardInput);
    Settle();
    g_partyRecords[2].hp = 0;  // down: no shot for it
    auto* bamboo = Place(new C_beTaketyan(), 4);
    bamboo->actionsPerTurn = 1;
    const int deck[6] = {0, 1, 2, 3, 4, 5};
    std::copy(std::begin(deck), std::end(deck), bamboo->patternDeck);
    const double homeX = bamboo->x;
    const EnemyTrace t = RunTurn(*bamboo, guardInput);
    ASSERT_TRUE(t.finished);
    EXPECT_EQ(t.CountCreated("beTama", kWeakening), 3);
    EXPECT_EQ(t.SoundsAmong({39}), (std::vector<int>{39}));
    std::multiset<int> hit;
    for (const TraceContact& c : t.contacts) {
      EXPECT_EQ(c.direction, FromAbove);
      EXPECT_EQ(c.target, c.member);
      EXPECT_EQ(c.ailment, AilmentWeak);
      EXPECT_EQ(c.ailmentChance, 50);
      EXPECT_EQ(c.hitKind, AttackScatter);
      hit.insert(c.member);
    }
    EXPECT_EQ(hit, (std::multiset<int>{0, 1, 3}));
    EXPECT_EQ(bamboo->x, homeX);
    Remove(bamboo);
  }
}

// The trap strikes 150 frames after it is raised, with the guard of the
// target's place; the action lasts 320 frames.
TEST_F(BambooGrove, BambooTrapStrikesItsTarget150FramesAfterItRises) {
  const int direction[4] = {FromLeft, FromBehind, FromRight, FromFront};
  for (int position = 0; position < 4; ++position) {
    SCOPED_TRACE(position);
    const int character = AtPosition(position);
    Settle();
    OnlyTarget(character);
    auto* bamboo = Place(new C_beTaketyan(), 4);
    bamboo->actionsPerTurn = 1;
    const int deck[6] = {1, 2, 3, 4, 5, 0};
    std::copy(std::begin(deck), std::end(deck), bamboo->patternDeck);
    ASSERT_TRUE(RunUntilStep(*bamboo, 10));
    int frames = 1, raised = -1, struck = -1, longest = 0;
    while (bamboo->battleState == EnemyActing && frames < 1000) {
      SceneUpdate();
      ++frames;
      longest = std::max(longest, bamboo->frameTimer);
      for (const C_obj* o : g_liveObjectList) {
        if (raised < 0 && dynamic_cast<const C_bKodoguE*>(o)) raised = frames;
        if (struck < 0 && o->name == "beAtari") {
          struck = frames;
          EXPECT_EQ(static_cast<const C_bChara*>(o)->attackTarget, character);
          EXPECT_EQ(static_cast<const C_bChara*>(o)->attackDirection, direction[position]);
        }
      }
      ReapDeadObjects();
    }
    EXPECT_EQ(raised, 30);
    EXPECT_EQ(struck - raised, 150);
    // Its own count reached 319 in the last frame seen acting: the 320th ends it.
    EXPECT_EQ(longest, 319);
    EXPECT_LT(Hp(character), 200);
    ASSERT_TRUE(RunToEnd(*bamboo));
    Remove(bamboo);
  }
}

// Not a boss: the killing blow takes it out of the battle at once, and its
// trap goes with it before it strikes.
TEST_F(BambooGrove, BambooGoesAtTheKillingBlowAndTakesItsTrapAlong) {
  OnlyTarget(0);
  auto* bamboo = Place(new C_beTaketyan(), 4);
  const int deck[6] = {1, 2, 3, 4, 5, 0};
  std::copy(std::begin(deck), std::end(deck), bamboo->patternDeck);
  ASSERT_TRUE(RunUntilStep(*bamboo, 20));
  auto trapStands = [] {
    for (const C_obj* o : g_liveObjectList)
      if (dynamic_cast<const C_bKodoguE*>(o) != nullptr && o->lifeState == 1) return true;
    return false;
  };
  ASSERT_TRUE(trapStands());
  ApplyEnemyDamage(EnemyHitRecord{}, -1, 5000, bamboo);
  EXPECT_EQ(bamboo->targetable, 0);
  EXPECT_EQ(bamboo->paused, 1);
  SceneUpdate();
  ReapDeadObjects();
  EXPECT_FALSE(trapStands());
  for (int f = 0; f < 300; ++f) {
    SceneUpdate();
    for (const C_obj* o : g_liveObjectList) EXPECT_NE(o->name, "beAtari") << f;
    ReapDeadObjects();
  }
  EXPECT_EQ(Hp(0), 200);
}

}  // namespace
