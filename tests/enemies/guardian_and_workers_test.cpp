// The enemies of kinds 63 to 65, 67 and 68 and the five workers (69 to 73):
// their rows, the decks that mix their attacks, and one traced action per
// class with the members it reaches and the guard that blocks it.
#include <gtest/gtest.h>

#include <set>

#include "battle/battle_globals.h"
#include "battle/battle_setup.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "enemies/b_kodogu_e.h"
#include "enemies/be_gadian.h"
#include "enemies/be_gekikara.h"
#include "enemies/be_keb.h"
#include "enemies/be_porisu.h"
#include "enemies/be_sukopu.h"
#include "enemies/be_supana.h"
#include "enemies/be_tama.h"
#include "enemies/be_tekkotu.h"
#include "enemies/be_tetumo.h"
#include "enemies/be_tobi.h"
#include "enemies/be_turuhasi.h"
#include "later_enemies_fixture.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

class GuardianAndWorkers : public LaterEnemiesFixture {
 protected:
  // The enemy's next turn with only this character to choose.
  EnemyTrace TurnAgainst(C_bEnemy& e, int character, const GuardPolicy& guardInput) {
    Settle();
    OnlyTarget(character);
    e.battleState = EnemyIdle;
    return RunTurn(e, guardInput);
  }
  EnemyTrace TurnAgainst(C_bEnemy& e, int character, int guardInput = GuardInputNone) {
    return TurnAgainst(e, character, [guardInput](const C_bEnemy&) { return guardInput; });
  }
};
constexpr int kPoliceShot = 24, kCurryDrop = 25, kSecondBody = 26, kSpanner = 27;
constexpr int kPickaxeBlow = 28, kStrongBlow = 29;

TEST_F(GuardianAndWorkers, ClassesBuiltFromTheKindTableCarryTheirRows) {
  const RowCase cases[] = {
      {63, "beGadian", "ガーディアン", 8, 150, 86, 48, 270, 500, 16, 38, 16, 16, 8,
       Sheet::MobEnemy2, 201, 0},
      {64, "beKeb", "ハイテクけいびロボ", 8, 145, 100, 42, 285, 510, 12, 28, 12, 30, 15,
       Sheet::MobEnemy2, 216, 0},
      {65, "bePorisu", "セクシーポリス", 8, 140, 85, 40, 270, 490, 16, 35, 16, 20, 10,
       Sheet::MobEnemy2, 228, 0},
      {67, "beGekikara", "げきからカレー", 9, 160, 102, 50, 350, 530, 16, 16, 16, 16, 8,
       Sheet::MobEnemy2, 259, 0},
      {68, "beTetumo", "鉄モアイ", 9, 155, 95, 100, 350, 510, 15, 23, 10, 44, 32,
       Sheet::MobEnemy2, 262, 0},
      {69, "beSukopu", "スコップ社員", 10, 150, 120, 80, 380, 540, 12, 30, 12, 12, 6,
       Sheet::MobEnemy2, 273, 0},
      {70, "beSupana", "スパナ社員", 10, 170, 100, 90, 360, 530, 12, 30, 12, 12, 6,
       Sheet::MobEnemy2, 292, 0},
      {71, "beTuruhasi", "つるはし社員", 10, 135, 115, 75, 370, 550, 12, 30, 12, 14, 7,
       Sheet::MobEnemy2, 316, 0},
      {72, "beTobi", "とびしょく社員", 10, 145, 130, 76, 390, 560, 12, 31, 12, 12, 6,
       Sheet::MobEnemy2, 340, 0},
      {73, "beTekkotu", "てっこつ社員", 10, 140, 150, 78, 400, 570, 16, 32, 12, 18, 9,
       Sheet::MobEnemy2, 353, 0},
  };
  for (const RowCase& c : cases) ExpectRow(c);
  // The robot and the moai cast a box for a shadow; all may be struck first.
  for (int kind : {63, 64, 65, 67, 68, 69, 70, 71, 72, 73}) {
    C_bEnemy* e = Spawn(MakeKind(kind));
    EXPECT_EQ(e->shadowKind, kind == 64 || kind == 68 ? 2 : 1) << kind;
    EXPECT_EQ(e->allowsFirstStrike, 1) << kind;
    EXPECT_EQ(e->actionsPerTurn, 1) << kind;
    Remove(e);
  }
}

// Each pair of actions from a fresh deck holds both attacks. The press drops
// from above (Action blocks it) and bounces off the member at once; the leap
// over strikes from behind the member's left (Left blocks it).
TEST_F(GuardianAndWorkers, GuardianUsesBothAttacksInEveryTwoActions) {
  auto* gadian = Place(new C_beGadian(), 4);
  for (int pair = 0; pair < 2; ++pair) {
    std::set<int> patterns;
    for (int action = 0; action < 2; ++action) {
      bool bounceSeen = false, pressWasUp = false;
      double bounceSpeed = 0;
      const EnemyTrace t = NextTurn(*gadian, [&](const C_bEnemy& e) {
        if (e.actionStep == 70 && !bounceSeen) {
          bounceSeen = true;
          bounceSpeed = e.speedY;
          pressWasUp = !e.IsOnGround();
        }
        return GuardInputNone;
      });
      ASSERT_TRUE(t.finished);
      patterns.insert(gadian->actionVariant);
      ASSERT_EQ(t.contacts.size(), 1u);
      const int target = t.contacts[0].member;
      EXPECT_LT(Hp(target), 200);
      if (gadian->actionVariant == C_beGadian::kPatternPress) {
        EXPECT_EQ(t.StepSequence(),
                  (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 1010}));
        EXPECT_EQ(t.contacts[0].object, "beGadian");
        EXPECT_EQ(t.contacts[0].direction, FromAbove);
        EXPECT_EQ(t.SoundsAmong({6, 118, 24}), (std::vector<int>{6, 118, 24}));
        // The press that lands bounces up from the member's head, in the air.
        EXPECT_TRUE(bounceSeen);
        EXPECT_EQ(bounceSpeed, -5);
        EXPECT_TRUE(pressWasUp);
        EXPECT_EQ(t.FramesIn(50), Spans(15));
      } else {
        EXPECT_EQ(t.StepSequence(), (std::vector<int>{10, 20, 30, 40, 100, 120, 1010}));
        EXPECT_EQ(t.contacts[0].object, "beAtari");
        EXPECT_EQ(t.contacts[0].direction, FromLeft);
        EXPECT_EQ(t.SoundsAmong({118, 85, 6}), (std::vector<int>{6, 118, 85, 6}));
      }
      EXPECT_EQ(gadian->x, gadian->homeX);
      EXPECT_EQ(gadian->z, gadian->homeZ);
    }
    EXPECT_EQ(patterns, (std::set<int>{0, 1})) << pair;
  }
}

// A press that misses falls to the floor and bounces from there.
TEST_F(GuardianAndWorkers, GuardiansMissedPressBouncesFromTheFloor) {
  auto* gadian = Place(new C_beGadian(), 4);
  gadian->patternDeck[0] = C_beGadian::kPatternPress;
  gadian->patternDeck[1] = C_beGadian::kPatternOver;
  bool onFloor = false, stepped = false, bounced = false;
  const EnemyTrace t = NextTurn(*gadian, [&](const C_bEnemy& e) {
    // The member steps out from under it while it hangs in the air.
    if (e.actionStep == 50 && !stepped) {
      stepped = true;
      GetBattleMember(e.attackTarget)->z += 100;
    }
    if (e.actionStep == 70 && !bounced) {
      bounced = true;
      onFloor = e.IsOnGround();
    }
    return GuardInputNone;
  });
  ASSERT_TRUE(t.finished);
  EXPECT_TRUE(onFloor);
  for (int m = 0; m < 4; ++m) EXPECT_EQ(Hp(m), 200) << m;
}

// Two to six dashes; only the last is hostile, at the target's depth, and it
// runs through both members on that line (Right blocks it).
TEST_F(GuardianAndWorkers, SecurityRobotsLastDashAloneHurtsEveryoneOnItsLine) {
  const int target = AtPosition(0), alongside = AtPosition(2);
  std::set<int> dashCounts;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    SeedRandom(seed);
    auto* keb = Place(new C_beKeb(), 4);
    std::vector<int> hostileDepths;
    std::set<int> hostileDashes;
    const EnemyTrace t = TurnAgainst(*keb, target, [&](const C_bEnemy& e) {
      const auto& k = static_cast<const C_beKeb&>(e);
      if (e.actionStep == 40 && e.hostileBoxesActive) {
        hostileDashes.insert(k.dashesDone);
        hostileDepths.push_back(static_cast<int>(e.z));
      }
      return GuardInputNone;
    });
    ASSERT_TRUE(t.finished);
    dashCounts.insert(keb->dashesInAction);
    EXPECT_GE(keb->dashesInAction, 2);
    EXPECT_LE(keb->dashesInAction, 6);
    EXPECT_EQ(keb->dashesDone, keb->dashesInAction);
    EXPECT_EQ(hostileDashes, (std::set<int>{keb->dashesInAction - 1}));
    for (int z : hostileDepths) EXPECT_EQ(z, static_cast<int>(GetBattleMember(target)->z));
    std::set<int> hit;
    for (const TraceContact& c : t.contacts) {
      EXPECT_EQ(c.object, "beKeb");
      EXPECT_EQ(c.direction, FromRight);
      EXPECT_EQ(c.target, 99);
      hit.insert(c.member);
    }
    EXPECT_EQ(hit, (std::set<int>{target, alongside}));
    EXPECT_EQ(keb->x, keb->homeX);
    Remove(keb);
  }
  EXPECT_GE(dashCounts.size(), 3u);
}

TEST_F(GuardianAndWorkers, PoliceNeverShootsCharacterOneYetTakesTheFullTurn) {
  std::vector<int> framesInSteps[2];
  for (int character : {0, 1}) {
    SCOPED_TRACE(character);
    auto* police = Place(new C_bePorisu(), 4);
    const EnemyTrace t = TurnAgainst(*police, character);
    ASSERT_TRUE(t.finished);
    EXPECT_EQ(t.StepSequence(), (std::vector<int>{10, 20, 30, 50, 60}));
    EXPECT_EQ(t.SoundsAmong({24, 6}), (std::vector<int>{24, 24, 6}));
    // The shot's hit holds the scene for the freeze of a hit taken.
    framesInSteps[character] = {t.FramesIn(20), t.FramesIn(30),
                                t.FramesIn(50) - (character == 1 ? 0 : 5)};
    if (character == 1) {
      EXPECT_EQ(t.CountCreated("beTama", kPoliceShot), 0);
      EXPECT_TRUE(t.contacts.empty());
      EXPECT_EQ(Hp(1), 200);
    } else {
      ASSERT_EQ(t.CountCreated("beTama", kPoliceShot), 1);
      ASSERT_EQ(t.contacts.size(), 1u);
      EXPECT_EQ(t.contacts[0].direction, FromLeft);
      EXPECT_EQ(t.contacts[0].ailment, AilmentFaint);
      EXPECT_EQ(t.contacts[0].ailmentChance, 75);
      EXPECT_LT(Hp(0), 200);
    }
    Remove(police);
  }
  EXPECT_EQ(framesInSteps[0], framesInSteps[1]);
  EXPECT_EQ(framesInSteps[0], (std::vector<int>{Spans(30), Spans(60), Spans(120)}));
}

// The drop leaves 32 toward the side of the target's battle position; it
// hangs for 60 frames, then falls onto the member (Action blocks it).
TEST_F(GuardianAndWorkers, CurrysDropWaitsASecondThenFallsOnTheMember) {
  struct Case {
    int position;
    double dx, dz;
  };
  const Case cases[] = {{0, 32, 0}, {1, 0, -32}, {2, -32, 0}, {3, 0, 32}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    const int character = AtPosition(c.position);
    auto* curry = Place(new C_beGekikara(), 4);
    int waited = 0;
    bool flying = false;
    const EnemyTrace t = TurnAgainst(*curry, character, [&](const C_bEnemy&) {
      for (const C_obj* o : g_liveObjectList) {
        const auto* b = dynamic_cast<const C_beTama*>(o);
        if (b == nullptr || b->kind != kCurryDrop || b->lifeState != 1) continue;
        if (b->battleState == 0) ++waited;
        if (b->battleState == 1 && !flying) {
          flying = true;
          EXPECT_EQ(g_screenShakeFrames, 5);
        }
      }
      return GuardInputNone;
    });
    ASSERT_TRUE(t.finished);
    const std::vector<TraceObject> drops = CreatedOf(t, "beTama", kCurryDrop);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].x, 352 + c.dx);
    EXPECT_EQ(drops[0].z, g_formationCenter[1] + c.dz);
    EXPECT_EQ(drops[0].direction, FromAbove);
    EXPECT_EQ(waited, 60);
    EXPECT_TRUE(flying);
    EXPECT_EQ(t.SoundsAmong({24, 2}), (std::vector<int>{24, 2}));
    ASSERT_EQ(t.contacts.size(), 1u);
    EXPECT_EQ(t.contacts[0].member, character);
    EXPECT_EQ(t.contacts[0].direction, FromAbove);
    EXPECT_EQ(curry->image, SheetCell(Sheet::MobEnemy2, 259));
    Remove(curry);
  }
}

// Against positions 0 and 2 the moai charges along the formation's depth;
// against 1 and 3 it splits at the formation x + 112, its own body harmless
// until it stands on the front edge, the second body charging on the back.
TEST_F(GuardianAndWorkers, IronMoaiSplitsAgainstTheFrontAndBackMembers) {
  for (int position = 0; position < 4; ++position) {
    SCOPED_TRACE(position);
    auto* moai = Place(new C_beTetumo(), 4);
    const double fx = g_formationCenter[0], fz = g_formationCenter[1];
    bool harmfulOffEdge = false;
    std::set<int> hostileDepths;
    double secondBodyZ = 0;
    const EnemyTrace t = TurnAgainst(*moai, AtPosition(position), [&](const C_bEnemy& e) {
      if (e.actionStep == 50 && e.hostileBoxesActive) {
        hostileDepths.insert(static_cast<int>(e.z));
        if (position % 2 == 1 && e.z != fz - 48) harmfulOffEdge = true;
      }
      for (const C_obj* o : g_liveObjectList)
        if (const auto* b = dynamic_cast<const C_beTama*>(o);
            b && b->kind == kSecondBody && b->hostileBoxesActive)
          secondBodyZ = b->z;
      return GuardInputNone;
    });
    ASSERT_TRUE(t.finished);
    EXPECT_FALSE(harmfulOffEdge);
    const std::vector<TraceObject> bodies = CreatedOf(t, "beTama", kSecondBody);
    if (position % 2 == 0) {
      EXPECT_TRUE(bodies.empty());
      EXPECT_EQ(hostileDepths, (std::set<int>{static_cast<int>(fz)}));
    } else {
      ASSERT_EQ(bodies.size(), 1u);
      EXPECT_EQ(bodies[0].x, fx + 112);
      EXPECT_EQ(bodies[0].target, 99);
      EXPECT_EQ(secondBodyZ, fz + 48);
      EXPECT_EQ(hostileDepths, (std::set<int>{static_cast<int>(fz - 48)}));
    }
    for (const TraceContact& c : t.contacts) {
      EXPECT_EQ(c.direction, FromRight);
      EXPECT_EQ(c.ailment, AilmentWeak);
      EXPECT_EQ(c.ailmentChance, 50);
    }
    EXPECT_GE(t.CountCreated(kEfectName, kEfectDust), 4);
    EXPECT_EQ(moai->x, moai->homeX);
    EXPECT_EQ(moai->z, moai->homeZ);
    Remove(moai);
  }
}

// One to three feints, each a wind-up of the other blow, then the blow; in
// three actions from a fresh deck each count once.
TEST_F(GuardianAndWorkers, ShovelWorkerFeintsOneToThreeTimesBeforeItStrikes) {
  auto* shovel = Place(new C_beSukopu(), 4);
  std::multiset<int> feintCounts;
  for (int action = 0; action < 3; ++action) {
    SCOPED_TRACE(action);
    std::vector<int> windUps;
    double yOnHead = 0;
    const EnemyTrace t = NextTurn(*shovel, [&](const C_bEnemy& e) {
      if (e.actionStep == 30 && e.frameTimer == 1) windUps.push_back(e.animFirst);
      if (e.actionStep == 50) yOnHead = e.y;
      return GuardInputNone;
    });
    ASSERT_TRUE(t.finished);
    int feints = 0;
    for (int s : t.StepSequence()) feints += s == 60 ? 1 : 0;
    EXPECT_EQ(feints, shovel->feintsInAction);
    feintCounts.insert(feints);
    const bool fromAbove = shovel->actionVariant == C_beSukopu::kPatternFromAbove;
    const int blow = fromAbove ? 283 : 281, feint = fromAbove ? 281 : 283;
    std::vector<int> expected(feints, feint);
    expected.push_back(blow);
    EXPECT_EQ(windUps, expected);
    ASSERT_EQ(t.contacts.size(), 1u);
    EXPECT_EQ(t.contacts[0].direction, fromAbove ? FromAbove : FromRight);
    const C_bPlayer* m = GetBattleMember(t.contacts[0].member);
    if (fromAbove) {
      EXPECT_EQ(yOnHead, m->y - m->halfY);
    }
    EXPECT_EQ(shovel->depthBias, 0);
  }
  EXPECT_EQ(feintCounts, (std::multiset<int>{1, 2, 3}));
}

// Two throws an action, the second's cells four above the first's; the
// wind-up cell tells the throw's direction.
TEST_F(GuardianAndWorkers, SpannerWorkerThrowsExactlyTwice) {
  auto* spanner = Place(new C_beSupana(), 4);
  std::multiset<int> directions;
  for (int action = 0; action < 3; ++action) {
    SCOPED_TRACE(action);
    std::vector<int> windUpCells;
    const EnemyTrace t = NextTurn(*spanner, [&](const C_bEnemy& e) {
      if (e.actionStep == 50 && e.frameTimer == 1) windUpCells.push_back(e.animFirst);
      return GuardInputNone;
    });
    ASSERT_TRUE(t.finished);
    const std::vector<TraceObject> throws = CreatedOf(t, "beTama", kSpanner);
    ASSERT_EQ(throws.size(), 2u);
    ASSERT_EQ(windUpCells.size(), 2u);
    for (int i = 0; i < 2; ++i) {
      const int d = throws[i].direction;
      directions.insert(d);
      const int offset = d == FromRight ? 2 : d == FromAbove ? 0 : 1;
      EXPECT_EQ(windUpCells[i], 300 + 4 * i + offset);
    }
    EXPECT_EQ(t.SoundsAmong({24, 22}), (std::vector<int>{24, 22, 24, 22}));
  }
  EXPECT_EQ(directions, (std::multiset<int>{FromRight, FromRight, FromAbove, FromAbove, FromLeft,
                                            FromLeft}));
}

// Each of the spanner's three flights reaches the member, and the guard
// that matches its direction blocks it.
TEST_F(GuardianAndWorkers, SpannersThreeFlightsReachTheMember) {
  for (int direction : {FromRight, FromAbove, FromLeft}) {
    for (bool guarded : {false, true}) {
      SCOPED_TRACE(::testing::Message() << direction << (guarded ? " guarded" : ""));
      auto* spanner = Place(new C_beSupana(), 4);
      const int card = direction == FromRight ? 0 : direction == FromAbove ? 1 : 2;
      spanner->directionDeck[0] = card;
      spanner->directionDeck[1] = card;
      spanner->directionDeck[2] = card;
      const EnemyTrace t =
          TurnAgainst(*spanner, 0, guarded ? BlockingInput(direction) : GuardInputNone);
      ASSERT_TRUE(t.finished);
      // Both throws reach a guarding member; one still reeling from the
      // first may not be touched by the second.
      if (guarded)
        EXPECT_EQ(t.contacts.size(), 2u);
      else
        EXPECT_GE(t.contacts.size(), 1u);
      for (const TraceContact& c : t.contacts)
        EXPECT_EQ(c.direction, direction) << c.frame << " " << c.object;
      EXPECT_EQ(Hp(0) < 200, !guarded);
      Remove(spanner);
    }
  }
}

// One strong swing (kind 29 from above, with three sparks) in every four
// actions; the others swing from the side of the target's battle position.
TEST_F(GuardianAndWorkers, PickaxeWorkerSwingsStrongOnceInEveryFourActions) {
  const int sides[4] = {FromLeft, FromBehind, FromRight, FromFront};
  auto* pickaxe = Place(new C_beTuruhasi(), 4);
  int strong = 0;
  for (int action = 0; action < 4; ++action) {
    SCOPED_TRACE(action);
    const int position = action;
    const EnemyTrace t = TurnAgainst(*pickaxe, AtPosition(position));
    ASSERT_TRUE(t.finished);
    EXPECT_EQ(t.StepSequence(), (std::vector<int>{10, 20, 40, 50, 70}));
    ASSERT_EQ(t.CountCreated("bKodoguE", 0), 1);
    const TraceObject prop = CreatedOf(t, "bKodoguE", 0)[0];
    EXPECT_EQ(prop.x, 352 - 42);
    const bool isStrong = pickaxe->actionVariant == C_beTuruhasi::kSwingStrong;
    strong += isStrong ? 1 : 0;
    EXPECT_EQ(t.CountCreated("beTama", kStrongBlow), isStrong ? 1 : 0);
    EXPECT_EQ(t.CountCreated("beTama", kPickaxeBlow), isStrong ? 0 : 1);
    EXPECT_EQ(t.CountCreated(kEfectName, kEfectSwingSpark), isStrong ? 3 : 0);
    EXPECT_EQ(t.SoundsAmong({5, 28}).front(), isStrong ? 5 : 28);
    ASSERT_FALSE(t.contacts.empty());
    EXPECT_EQ(t.contacts[0].member, AtPosition(position));
    EXPECT_EQ(t.contacts[0].direction, isStrong ? FromAbove : sides[position]);
    EXPECT_LT(Hp(AtPosition(position)), 200);
  }
  EXPECT_EQ(strong, 1);
}

// The pickaxe goes the frame after its worker, without launching a blow.
TEST_F(GuardianAndWorkers, PickaxeGoesWithItsWorker) {
  auto* worker = Spawn(new C_beTuruhasi());
  worker->attackDirection = FromFront;
  auto* pickaxe = Spawn(new C_bKodoguE(300, 0, 100, 6, worker, 0));
  EXPECT_EQ(pickaxe->image, SheetCell(Sheet::MobEnemy2, 328));
  pickaxe->Update();
  EXPECT_EQ(pickaxe->lifeState, 1);
  worker->actionStep = 50;
  worker->lifeState = 2;
  ReapDeadObjects();
  ReapDeadObjects();
  pickaxe->Update();
  EXPECT_EQ(pickaxe->lifeState, 2);
  for (const C_obj* o : g_liveObjectList) EXPECT_EQ(dynamic_cast<const C_beTama*>(o), nullptr);
}

// The leap ends exactly on its aim point, 40 right of the member's side.
TEST_F(GuardianAndWorkers, SteeplejacksLeapEndsOnItsAimPoint) {
  for (int character = 0; character < 4; ++character) {
    SCOPED_TRACE(character);
    auto* tobi = Place(new C_beTobi(), 4 + (character % 2));
    const C_bPlayer* m = GetBattleMember(character);
    const double startY = tobi->y;
    double landedX = 0, landedZ = 0, peak = startY;
    bool seen = false;
    const EnemyTrace t = TurnAgainst(*tobi, character, [&](const C_bEnemy& e) {
      if (e.actionStep == 30 && e.y < peak) peak = e.y;
      if (e.actionStep == 40 && !seen) {
        seen = true;
        landedX = e.x;
        landedZ = e.z;
      }
      return GuardInputNone;
    });
    ASSERT_TRUE(t.finished);
    EXPECT_EQ(landedX, m->x + m->halfX + 40);
    EXPECT_EQ(landedZ, m->z);
    EXPECT_LT(peak, startY - 100);
    ASSERT_EQ(t.contacts.size(), 1u);
    EXPECT_EQ(t.contacts[0].direction, FromRight);
    EXPECT_EQ(tobi->depthBias, 0);
    EXPECT_EQ(tobi->gravity, 0.5);
    Remove(tobi);
  }
}

// From the right against positions 0 and 2 (Right blocks it); from behind
// against 1 and 3 (Up blocks it), which ends below the bottom of the view.
TEST_F(GuardianAndWorkers, SteelFrameChargesFromTheRightOrFromBehind) {
  const int directions[4] = {FromRight, FromBehind, FromRight, FromBehind};
  for (int position = 0; position < 4; ++position) {
    for (bool guarded : {false, true}) {
      SCOPED_TRACE(::testing::Message() << position << (guarded ? " guarded" : ""));
      auto* frame = Place(new C_beTekkotu(), 4);
      double lastX = 0, lastZ = 0;
      int steps = 0;
      const EnemyTrace t = TurnAgainst(
          *frame, AtPosition(position),
          [&](const C_bEnemy& e) {
            if (e.actionStep == 30) {
              lastX = e.x;
              lastZ = e.z;
              steps = e.walkSteps;
            }
            return guarded ? BlockingInput(directions[position]) : GuardInputNone;
          });
      ASSERT_TRUE(t.finished);
      ASSERT_FALSE(t.contacts.empty());
      for (const TraceContact& c : t.contacts) {
        EXPECT_EQ(c.direction, directions[position]);
        EXPECT_EQ(c.target, 99);
      }
      EXPECT_EQ(Hp(AtPosition(position)) < 200, !guarded);
      EXPECT_LT(steps, 300);
      if (directions[position] == FromBehind) {
        // Ended by the bottom edge, well inside the view from left to right.
        const double endZ = lastZ - 6;
        EXPECT_GT(frame->y - endZ - g_cameraY + g_cameraZ - 64, 384);
        EXPECT_EQ(lastX, g_formationCenter[0]);
        EXPECT_GT(lastX, g_cameraX + 100);
      } else {
        EXPECT_LT(lastX - 8 + 100, g_cameraX);
      }
      EXPECT_GE(t.CountCreated(kEfectName, kEfectDust), 3);
      EXPECT_EQ(frame->x, frame->homeX);
      EXPECT_EQ(frame->z, frame->homeZ);
      Remove(frame);
    }
  }
}

}  // namespace
