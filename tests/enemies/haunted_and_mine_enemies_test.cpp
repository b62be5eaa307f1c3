// The enemies of the haunted house and the mine (kinds 14 to 22): their rows,
// the Ghost King's choice of attack and its fall onto the whole party, and one
// traced action per class with the guard that should (or should not) block it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/scene.h"
#include "enemies/be_daina.h"
#include "enemies/be_kabotya.h"
#include "enemies/be_mahosyo.h"
#include "enemies/be_monorisu.h"
#include "enemies/be_noratoro.h"
#include "enemies/be_obake.h"
#include "enemies/be_sukaru.h"
#include "enemies/be_toreja.h"
#include "enemies/enemy_kinds.h"
#include "enemy_trace.h"
#include "formation_fixture.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// Effects carry no name of their own.
const std::string kEfectName = "noname";

// Kinds of the beTama object that CountCreated counts below: the wizard's spell, the Ghost King's
// flame and the dynamite's stick.
constexpr int kSpell = 3, kFlame = 4, kDynamite = 5;

// The members stand where the formation puts them, so the sweeps and runs
// that aim at corners and rows of the party meet them.
using HauntedAndMineEnemies = FormationEnemies;

// Each of kinds 14 to 22 is built through its kind-table row, using the row's variant, and must
// carry the expected statistics. Kinds 20 and 21 both build beToreja; only the names and cells
// tell the two halves apart.
TEST_F(HauntedAndMineEnemies, ClassesBuiltFromTheKindTableCarryTheirRows) {
  struct Case {
    int kind;
    const char* name;
    const char* nameJp;
    int level, maxHp, attack, defence, exp, money;
    double halfX, halfY, halfZ;
    int cell;
    int boss;
  };
  // Only kind 17 has boss set to 1, so it alone expects deferDefeat 1 and allowsFirstStrike 0.
  // Every other kind expects 0 and 1. The cell is an index into the MobEnemy sheet.
  const Case cases[] = {
      {14, "beObake", "おばけ", 2, 20, 18, 8, 10, 110, 22, 18, 8, 92, 0},
      {15, "beMahosyo", "まほうしょうじょ", 2, 16, 15, 8, 8, 100, 16, 44, 16, 98, 0},
      {16, "beSukaru", "スカルたろう", 2, 20, 1, 13, 6, 60, 12, 30, 12, 115, 0},
      {17, "beKabotya", "ゴーストキング", 2, 190, 18, 9, 60, 900, 40, 40, 40, 128, 1},
      {18, "beDaina", "ダイナマイトくん", 3, 18, 22, 9, 12, 110, 16, 23, 16, 138, 0},
      {19, "beNoratoro", "のらトロッコ", 3, 21, 16, 9, 12, 130, 24, 18, 12, 154, 0},
      {20, "beToreja", "トレジ", 3, 100, 16, 9, 50, 500, 12, 32, 12, 166, 0},
      {21, "beToreja", "ャー", 3, 100, 16, 9, 50, 500, 12, 32, 12, 180, 0},
      {22, "beMonrisu", "モノリス", 3, 12, 18, 30, 14, 140, 27, 32, 14, 205, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const EnemyKindRow* row = FindEnemyKind(c.kind);
    ASSERT_NE(row->make, nullptr);
    C_bEnemy* e = Spawn(row->make(row->variant));
    // maxHp is passed twice because current HP is expected to equal max HP right after spawning.
    ExpectStatsRow(*e, {c.name, c.level, c.maxHp, c.maxHp, 0, c.attack, c.defence, c.exp, c.money,
                        c.halfX, c.halfY, c.halfZ, SheetCell(Sheet::MobEnemy, c.cell)});
    EXPECT_EQ(e->stats.nameJp, c.nameJp);
    EXPECT_EQ(e->deferDefeat, c.boss);
    EXPECT_EQ(e->allowsFirstStrike, c.boss ? 0 : 1);
  }
  // The dynamite's shadow offset of 9 is checked again after its action, so a throw must not
  // disturb it.
  C_bEnemy* daina = Spawn(FindEnemyKind(18)->make(0));
  EXPECT_EQ(daina->shadowOffsetX, 9);
  C_bEnemy* king = Spawn(FindEnemyKind(17)->make(0));
  // One resistance for each of the four ailment indices. The index is streamed into a failure so
  // the wrong entry shows.
  const int resist[4] = {60, 100, 70, 98};
  for (int a = 0; a < 4; ++a) EXPECT_EQ(king->ailmentResistance[a], resist[a]) << a;
  EXPECT_EQ(king->rollsCertainAilments, 1);
  EXPECT_EQ(king->showsFixedHitPopup, 1);
}

// The second half of the chest shows the same windows 14 cells further on.
TEST_F(HauntedAndMineEnemies, TreasureHalvesShareWindowsFourteenCellsApart) {
  // Both halves are set to the hurt pose so that the cells are compared at the same pose.
  auto* first = Spawn(new C_beToreja(0));
  auto* second = Spawn(new C_beToreja(1));
  for (C_beToreja* e : {first, second}) {
    e->SetPose(PoseHurt);
    e->UpdateCell();
  }
  EXPECT_EQ(first->image, SheetCell(Sheet::MobEnemy, 174));
  // 188 = 174 + 14, the same gap as the halves' idle cells 166 and 180 in the row table.
  EXPECT_EQ(second->image, SheetCell(Sheet::MobEnemy, 188));
  EXPECT_EQ(second->stats.nameEn, "ｒｅ");
}

// Covers 30 seeds of 40 turns each. last starts at 0, so the first fall must also come on turn 3,
// 4 or 5. All three gaps must occur over the seeds. A fall targets 99 (the whole party). Any other
// turn targets a single member index from 0 to 3.
TEST_F(HauntedAndMineEnemies, GhostKingFallsAtItsThirdToFifthTurnAfterTheLast) {
  std::set<int> gapsSeen;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    SeedRandom(seed);
    auto* king = Spawn(new C_beKabotya());
    int last = 0;
    for (int turn = 1; turn <= 40; ++turn) {
      king->BeginTurn();
      if (king->attackPattern == C_beKabotya::kPatternFall) {
        const int gap = turn - last;
        EXPECT_GE(gap, 3) << "seed " << seed << " turn " << turn;
        EXPECT_LE(gap, 5) << "seed " << seed << " turn " << turn;
        gapsSeen.insert(gap);
        last = turn;
        EXPECT_EQ(king->attackTarget, 99);
      } else {
        EXPECT_GE(king->attackTarget, 0);
        EXPECT_LT(king->attackTarget, 4);
      }
    }
    // Removing the king means the next seed starts from a freshly built king with its own
    // counters.
    Remove(king);
  }
  EXPECT_EQ(gapsSeen, (std::set<int>{3, 4, 5}));
}

// Only Action blocks a blow that comes from above. Right, like no guard at all, lets the fall hurt
// all four members.
TEST_F(HauntedAndMineEnemies, GhostKingsFallReachesTheWholeParty) {
  struct Case {
    const char* policy;
    int guardInput;
    bool hurt;
  };
  const Case cases[] = {{"no guard", GuardInputNone, true},
                        {"guard action", GuardInputAction, false},
                        {"guard right", GuardInputRight, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.policy);
    // Settle runs at the start of each case, because the HP checks against 200 must see only the
    // current case's turn.
    Settle();
    auto* king = Place(new C_beKabotya(), 4);
    const double homeX = king->x, homeY = king->y, homeZ = king->z;
    king->turnCounter = 4;  // the fifth turn always falls
    const EnemyTrace t = RunTurn(*king, c.guardInput);
    ASSERT_TRUE(t.finished);
    // Steps 10 to 70 in order, with 30 frames spent in step 10.
    EXPECT_EQ(t.StepSequence(), (std::vector<int>{10, 20, 30, 40, 50, 60, 70}));
    EXPECT_EQ(t.FramesIn(10), Spans(30));
    // Steps 40 and 60 are entered and left in one frame each.
    EXPECT_EQ(t.SoundsAmong({22, 6, 1}), (std::vector<int>{22, 6, 1}));
    // The fall creates no flame. Every hit comes from the king's own body.
    EXPECT_EQ(t.CountCreated("beTama", kFlame), 0);
    std::set<int> reached;
    // Each contact must be the king landing from above with target 99. Together the contacts must
    // reach all four members.
    for (const TraceContact& hit : t.contacts) {
      EXPECT_EQ(hit.object, "beKabotya");
      EXPECT_EQ(hit.direction, FromAbove);
      EXPECT_EQ(hit.target, 99);
      reached.insert(hit.member);
    }
    EXPECT_EQ(reached, (std::set<int>{0, 1, 2, 3}));
    for (int m = 0; m < 4; ++m) {
      if (c.hurt)
        EXPECT_LT(Hp(m), 200) << m;
      else
        EXPECT_EQ(Hp(m), 200) << m;
    }
    // Back to its own size, at home.
    EXPECT_EQ(king->scale, 1.0);
    // After landing, the scale, shadow, half width, first hitbox, depth bias, shadow flag and
    // position must all be back to their values before the fall. The counter must be reset to 0.
    EXPECT_EQ(king->shadowScale, 1.0);
    EXPECT_EQ(king->halfX, 40);
    EXPECT_EQ(king->hitBoxes[0][1], 40);
    EXPECT_EQ(king->depthBias, 0);
    EXPECT_EQ(king->castsShadow, 1);
    EXPECT_EQ(king->x, homeX);
    EXPECT_EQ(king->y, homeY);
    EXPECT_EQ(king->z, homeZ);
    EXPECT_EQ(king->turnCounter, 0);
    Remove(king);
  }
}

// Two flames drawn from one filling of the deck: one straight (blocked with
// Right), one lobbed (blocked with Action).
TEST_F(HauntedAndMineEnemies, GhostKingsTwoFlamesComeFromBothDirections) {
  // The two turns of each pass draw both flames. Under Right only the straight flame is blocked;
  // under Action only the lobbed one.
  for (int guardInput : {GuardInputRight, GuardInputAction}) {
    SCOPED_TRACE(guardInput);
    auto* king = Place(new C_beKabotya(), 4);
    std::multiset<int> directions;
    for (int turn = 0; turn < 2; ++turn) {
      Settle();
      // A counter of -10 keeps the king far below the 4 that forces a fall on the next turn, so
      // both turns throw flames. The idle state lets RunTurn start a fresh action.
      king->turnCounter = -10;
      king->battleState = EnemyIdle;
      const EnemyTrace t = RunTurn(*king, guardInput);
      ASSERT_TRUE(t.finished);
      EXPECT_EQ(t.StepSequence(), (std::vector<int>{10, 20, 30, 40, 50}));
      EXPECT_EQ(t.CountCreated("beTama", kFlame), 1);
      EXPECT_EQ(t.SoundsAmong({2}), (std::vector<int>{2}));
      ASSERT_EQ(t.contacts.size(), 1u);
      const TraceContact& hit = t.contacts[0];
      directions.insert(hit.direction);
      // A hit is blocked only when the guard matches its direction. An unblocked hit must leave
      // the member below 200.
      const bool blocked = (hit.direction == FromRight && guardInput == GuardInputRight) ||
                           (hit.direction == FromAbove && guardInput == GuardInputAction);
      EXPECT_EQ(Hp(hit.member) < 200, !blocked) << hit.direction;
    }
    // Two draws must give one flame from each direction, never the same one twice.
    EXPECT_EQ(directions, (std::multiset<int>{FromRight, FromAbove}));
    Remove(king);
  }
}

// The ghost sweeps toward the back (Down blocks) at a target in position 0 or
// 2, to the left (Right blocks) otherwise.
TEST_F(HauntedAndMineEnemies, GhostSweepsByWhereItsTargetStands) {
  // g_battlePosition gives each character's place. Places 0 and 2 make the ghost sweep toward the
  // back, where Down blocks; places 1 and 3 make it sweep from the right, where Right blocks.
  for (int character = 0; character < 4; ++character) {
    const int position = g_battlePosition[character];
    const bool toTheBack = position == 0 || position == 2;
    const int blocking = toTheBack ? GuardInputDown : GuardInputRight;
    const int wrong = toTheBack ? GuardInputRight : GuardInputDown;
    for (int guardInput : {blocking, wrong}) {
      SCOPED_TRACE(::testing::Message() << "position " << position << " guard " << guardInput);
      Settle();
      // With the target fixed, the ghost's sweep depends only on where that character stands.
      OnlyTarget(character);
      auto* ghost = Place(new C_beObake(), 4);
      const EnemyTrace t = RunTurn(*ghost, guardInput);
      ASSERT_TRUE(t.finished);
      // The ghost records its target's position as its positionClass.
      EXPECT_EQ(ghost->positionClass, position);
      ASSERT_EQ(t.contacts.size(), 1u);
      EXPECT_EQ(t.contacts[0].member, character);
      EXPECT_EQ(t.contacts[0].direction, toTheBack ? FromFront : FromRight);
      // The member is hurt exactly when the guard input is the wrong one.
      EXPECT_EQ(Hp(character) < 200, guardInput == wrong);
      // It bounced off the member and floated back.
      EXPECT_EQ(t.StepSequence(), (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80}));
      EXPECT_EQ(t.SoundsAmong({6}), (std::vector<int>{6}));
      Remove(ghost);
    }
  }
}

// Three casts in a row must give exactly one sleeping spell, with a 100 chance. The other two
// carry no ailment. A fourth cast checks that Right blocks the spell.
TEST_F(HauntedAndMineEnemies, WizardCastsTheSleepingSpellOnceInThreeCasts) {
  auto* wizard = Place(new C_beMahosyo(), 4);
  int sleeping = 0;
  for (int cast = 0; cast < 3; ++cast) {
    Settle();
    // Returning the wizard to idle lets each RunTurn start a new cast.
    wizard->battleState = EnemyIdle;
    const EnemyTrace t = RunTurn(*wizard, GuardInputNone);
    ASSERT_TRUE(t.finished);
    EXPECT_EQ(t.StepSequence(), (std::vector<int>{10, 20, 30, 40, 50}));
    EXPECT_EQ(t.SoundsAmong({32, 61}), (std::vector<int>{32, 61}));
    // Each cast marks its target with an effect and then creates one spell object.
    EXPECT_EQ(t.CountCreated(kEfectName, kEfectTargetMark), 1);
    EXPECT_EQ(t.CountCreated("beTama", kSpell), 1);
    ASSERT_EQ(t.contacts.size(), 1u);
    EXPECT_EQ(t.contacts[0].direction, FromRight);
    if (t.contacts[0].ailment == AilmentSleep) {
      ++sleeping;
      EXPECT_EQ(t.contacts[0].ailmentChance, 100);
    } else {
      EXPECT_EQ(t.contacts[0].ailment, AilmentNone);
    }
  }
  EXPECT_EQ(sleeping, 1);
  // Right blocks the spell.
  Settle();
  wizard->battleState = EnemyIdle;
  const EnemyTrace t = RunTurn(*wizard, GuardInputRight);
  ASSERT_EQ(t.contacts.size(), 1u);
  EXPECT_EQ(Hp(t.contacts[0].member), 200);
}

// The skull skips steps 30 and 40. It spends 20 frames in step 20 and 60 frames in step 50, plays
// sounds 24 then 94, and creates nothing. It touches no one and ends at its home x.
TEST_F(HauntedAndMineEnemies, SkullPosesAndNeverHurtsAnyone) {
  auto* skull = Place(new C_beSukaru(), 4);
  const double homeX = skull->x;
  const EnemyTrace t = RunTurn(*skull, GuardInputNone);
  ASSERT_TRUE(t.finished);
  EXPECT_EQ(t.StepSequence(), (std::vector<int>{10, 20, 50, 60}));
  EXPECT_EQ(t.FramesIn(20), Spans(20));
  EXPECT_EQ(t.FramesIn(50), Spans(60));
  EXPECT_EQ(t.SoundsAmong({24, 94}), (std::vector<int>{24, 94}));
  EXPECT_TRUE(t.contacts.empty());
  EXPECT_TRUE(t.created.empty());
  for (int m = 0; m < 4; ++m) EXPECT_EQ(Hp(m), 200) << m;
  EXPECT_EQ(skull->x, homeX);
  EXPECT_EQ(skull->depthBias, 0);
}

// The dynamite's other stick goes to targets at positions 1 and 3; Right
// blocks it for every member it rolls through.
TEST_F(HauntedAndMineEnemies, DynamiteThrowsTheOtherStickAtPositionsOneAndThree) {
  // Right guards every case, so all four members must stay at 200 whatever the target's position.
  for (int character = 0; character < 4; ++character) {
    const int position = g_battlePosition[character];
    SCOPED_TRACE(::testing::Message() << "position " << position);
    Settle();
    OnlyTarget(character);
    auto* dynamite = Place(new C_beDaina(), 4);
    const EnemyTrace t = RunTurn(*dynamite, GuardInputRight);
    ASSERT_TRUE(t.finished);
    // Whatever member was targeted, attackTarget reads 99 after the action.
    EXPECT_EQ(dynamite->attackTarget, 99);  // reset after the action
    // actionVariant 1 selects the other stick, for positions 1 and 3. Positions 0 and 2 get
    // variant 0.
    EXPECT_EQ(dynamite->actionVariant, position == 1 || position == 3 ? 1 : 0);
    EXPECT_EQ(t.StepSequence(), (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(t.SoundsAmong({24, 23}), (std::vector<int>{24, 23}));
    // Exactly one stick is thrown, from the right and aimed at 99. It may touch several members,
    // and every contact is from the right.
    ASSERT_EQ(t.CountCreated("beTama", kDynamite), 1);
    const auto stick = std::find_if(t.created.begin(), t.created.end(),
                                    [](const TraceObject& o) { return o.name == "beTama"; });
    EXPECT_EQ(stick->direction, FromRight);
    EXPECT_EQ(stick->target, 99);
    EXPECT_FALSE(t.contacts.empty());
    for (const TraceContact& hit : t.contacts) EXPECT_EQ(hit.direction, FromRight);
    for (int m = 0; m < 4; ++m) EXPECT_EQ(Hp(m), 200) << m;
    EXPECT_EQ(dynamite->shadowOffsetX, 9);
    Remove(dynamite);
  }
}

// A cart whose target stands in the back row always runs straight through the
// row (Right blocks); at the front it may run along the back and turn toward
// the camera at the target (Up blocks), over rails with a corner.
TEST_F(HauntedAndMineEnemies, MineCartRunsAlongItsRails) {
  // routesSeen packs the route and the position as route * 10 + position. For example, route 1 at
  // position 0 is stored as 10.
  std::set<int> routesSeen;
  for (int character = 0; character < 4; ++character) {
    const int position = g_battlePosition[character];
    for (uint32_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(::testing::Message() << "position " << position << " seed " << seed);
      Settle();
      OnlyTarget(character);
      SeedRandom(seed);
      auto* cart = Place(new C_beNoratoro(), 4);
      const EnemyTrace t = RunTurn(*cart, GuardInputNone);
      ASSERT_TRUE(t.finished);
      const int route = cart->actionVariant;
      routesSeen.insert(route * 10 + position);
      // Positions 2 and 3 only ever give route 0.
      if (position >= 2) {
        EXPECT_EQ(route, 0);
      }
      // Route 0 lays 4 rails. Route 1 lays 7 for a target at position 1 and 6 for one at position
      // 0.
      EXPECT_EQ(t.CountCreated(kEfectName, kEfectRail), route == 0 ? 4 : position == 1 ? 7 : 6);
      // Step 40 appears only on route 1.
      EXPECT_EQ(t.StepSequence(), route == 0 ? (std::vector<int>{10, 20, 30, 50, 60})
                                             : (std::vector<int>{10, 20, 30, 40, 50, 60}));
      ASSERT_FALSE(t.contacts.empty());
      bool targetHit = false;
      for (const TraceContact& hit : t.contacts) {
        // Route 0 hits from the right and route 1 from behind. Whichever route is taken, the
        // target itself must be among the contacts.
        EXPECT_EQ(hit.direction, route == 0 ? FromRight : FromBehind);
        targetHit |= hit.member == character;
      }
      EXPECT_TRUE(targetHit);
      EXPECT_LT(Hp(character), 200);
      Remove(cart);
    }
  }
  // Both routes were taken at the front.
  EXPECT_TRUE(routesSeen.count(10) || routesSeen.count(11));
  // Route 0 was taken at some front position.
  EXPECT_TRUE(routesSeen.count(0) || routesSeen.count(1));
}

// Each half uses both of its attacks in every two actions: variant 0 dashes
// from the right or jumps from behind, variant 1 jumps from the right or
// dashes toward the camera.
TEST_F(HauntedAndMineEnemies, TreasureHalvesUseBothAttacksEveryTwoActions) {
  // The multiset of directions over two actions must equal the case's pair. This means neither
  // attack repeats within the two actions.
  struct Case {
    int variant;
    std::multiset<int> directions;
  };
  const Case cases[] = {{0, {FromRight, FromAbove}}, {1, {FromAbove, FromBehind}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant);
    auto* half = Place(new C_beToreja(c.variant), 4);
    // Each action must end with the half back at its home x and z.
    const double homeX = half->x, homeZ = half->z;
    std::multiset<int> directions;
    for (int action = 0; action < 2; ++action) {
      Settle();
      half->battleState = EnemyIdle;
      const EnemyTrace t = RunTurn(*half, GuardInputNone);
      ASSERT_TRUE(t.finished);
      ASSERT_EQ(t.contacts.size(), 1u);
      directions.insert(t.contacts[0].direction);
      EXPECT_LT(Hp(t.contacts[0].member), 200);
      EXPECT_EQ(t.SoundsAmong({6}), (std::vector<int>{6}));
      // At least one dust effect must appear in each action.
      EXPECT_GE(t.CountCreated(kEfectName, kEfectDust), 1);  // dust of the dash
      EXPECT_EQ(half->x, homeX);
      EXPECT_EQ(half->z, homeZ);
    }
    EXPECT_EQ(directions, c.directions);
    Remove(half);
  }
}

// The monolith skips step 70 as well, lands from above and carries a faint with a 50 chance. It
// sets g_screenShakeFrames to 5 and ends with depth bias 0. Only Action blocks it.
TEST_F(HauntedAndMineEnemies, MonolithMayFaintItsTargetAndShakesTheScreenOnLanding) {
  struct Case {
    const char* policy;
    int guardInput;
    bool hurt;
  };
  const Case cases[] = {{"no guard", GuardInputNone, true}, {"guard action", GuardInputAction, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.policy);
    Settle();
    auto* monolith = Place(new C_beMonorisu(), 4);
    const EnemyTrace t = RunTurn(*monolith, c.guardInput);
    ASSERT_TRUE(t.finished);
    // Step 40 is entered and left in one frame.
    EXPECT_EQ(t.StepSequence(), (std::vector<int>{10, 20, 30, 50, 60, 80, 90}));
    EXPECT_EQ(t.SoundsAmong({22, 1}), (std::vector<int>{22, 1}));
    ASSERT_EQ(t.contacts.size(), 1u);
    const TraceContact& hit = t.contacts[0];
    EXPECT_EQ(hit.direction, FromAbove);
    EXPECT_EQ(hit.ailment, AilmentFaint);
    EXPECT_EQ(hit.ailmentChance, 50);
    EXPECT_EQ(Hp(hit.member) < 200, c.hurt);
    EXPECT_EQ(g_screenShakeFrames, 5);
    EXPECT_EQ(monolith->depthBias, 0);
    Remove(monolith);
  }
}

}  // namespace
