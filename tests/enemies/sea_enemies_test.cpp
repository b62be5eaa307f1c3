// The enemies of the seaside (kinds 28 to 38): their rows, and traced actions
// for what each must do: runs that hurt once and take the guard of the
// target's place, the urchin's roll through a whole row, the poacher's throw,
// the swimwear man's white screen, the turtles' fixed characters, the
// mermaid's fish and poison, the kelp's heavy blow and the submarine's dive.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/scene.h"
#include "enemies/b_guide_e.h"
#include "enemies/be_guppy.h"
#include "enemies/be_mameido.h"
#include "enemies/be_mosan.h"
#include "enemies/be_sazae.h"
#include "enemies/be_sensui.h"
#include "enemies/be_uni.h"
#include "enemies/be_wakame.h"
#include "enemies/be_zutoruta.h"
#include "formation_fixture.h"

namespace {

// These kind numbers go to CountCreated and CreatedOf together with "beTama", so a count picks out
// only the poacher's thrown catch or the submarine's torpedo and ignores any other beTama objects.
constexpr int kCatch = 35, kTorpedo = 8;
// Both tables are indexed by battle position 0..3. kRunDirection gives the side a run or throw
// toward that position comes from, and kBlocking at the same index is the guard that blocks it.
// For example, position 2 pairs FromRight with GuardInputRight, and position 1 pairs FromBehind
// with GuardInputUp.
const int kRunDirection[4] = {FromLeft, FromBehind, FromRight, FromFront};
const int kBlocking[4] = {GuardInputLeft, GuardInputUp, GuardInputRight, GuardInputDown};

using SeaEnemies = FormationEnemies;

// Kinds 32 to 35 all build beZutoruta and differ only in their names and last column. Each row
// goes through ExpectKindRow, and then every seaside kind is also held to shadow kind 1 and to
// allowing a first strike.
TEST_F(SeaEnemies, ClassesBuiltFromTheKindTableCarryTheirRows) {
  const KindRowCase cases[] = {
      {28, "beGuppy", "ひとくいグッピー", "Ｇｕｐｐｙ", 4, 50, 28, 10, 28, 220, 12, 16, 10, 16, 8, 299},
      {29, "beUni", "ＵＮＩ", "ＵＮＩ", 4, 48, 25, 12, 28, 200, 16, 16, 16, 12, 6, 308},
      {30, "beSazae", "サザエを密漁している人", "Ｐｏａｃｈｉｎｇ", 4, 80, 28, 10, 30, 280, 12, 30, 12, 12, 6, -1},
      {31, "beMosan", "みずぎのおっさん", "ＳｅｘｙＵｎｃｌｅ", 4, 100, 1, 10, 26, 200, 12, 28, 12, 12, 8, 327},
      {32, "beZutoruta", "カメーズ　みどり", "Ｋａｍｅ’ｓＧ", 4, 50, 25, 30, 45, 300, 16, 16, 12, 20, 10, 341},
      {33, "beZutoruta", "カメーズ　あお", "Ｋａｍｅ’ｓＢ", 4, 50, 25, 30, 45, 300, 16, 16, 12, 20, 10, 352},
      {34, "beZutoruta", "カメーズ　あか", "Ｋａｍｅ’ｓＲ", 4, 50, 25, 30, 45, 300, 16, 16, 12, 20, 10, 363},
      {35, "beZutoruta", "カメーズ　おうどいろ", "Ｋａｍｅ’ｓＴ", 4, 50, 25, 30, 45, 300, 16, 16, 12, 20, 10, 374},
      {36, "beMameido", "マーメイド", "Ｍｅｒｍａｉｄｏ", 4, 100, 40, 10, 45, 260, 16, 28, 16, 20, 10, 389},
      {37, "beWakame", "わかめ", "Ｋｅｌｐ", 198, 110, 999, 10, 30, 270, 10, 25, 10, 12, 6, 397},
      {38, "beSensui", "ミニせんすいかん", "Ｓｕｂｍａｒｉｎｅ", 4, 105, 50, 10, 45, 280, 22, 16, 8, 22, 11, 401},
  };
  for (const KindRowCase& c : cases) {
    SCOPED_TRACE(c.kind);
    C_bEnemy* e = ExpectKindRow(c);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->shadowKind, 1);
    EXPECT_EQ(e->allowsFirstStrike, 1);
  }
  // The poacher's first picture is a cell of the second sheet.
  auto* poacher = Spawn(new C_beSazae());
  // UpdateCell runs after SetPose so that the compared image comes from the chosen pose.
  poacher->SetPose(PoseNormal);
  poacher->UpdateCell();
  EXPECT_EQ(poacher->image, SheetCell(Sheet::MobEnemy2, 437));
  // The turtles show variant 0's windows, 11 cells on for each colour.
  auto* red = Spawn(new C_beZutoruta(2));
  red->SetPose(PoseHurt);
  red->UpdateCell();
  // The red turtle is variant 2, so its hurt cell is 2 × 11 = 22 cells past variant 0's cell 349,
  // which gives 371.
  EXPECT_EQ(red->image, SheetCell(Sheet::MobEnemy, 349 + 22));
}

// The guppy and the turtles run off the view in the direction their target's
// place calls for, and the submarine dives toward the camera: each hurts at
// most one member once, and the matching guard blocks it.
TEST_F(SeaEnemies, RunsHurtOnceWithTheGuardOfTheTargetsPlace) {
  // The make function builds a fresh enemy for every position and guard pair, because each run
  // ends by removing the enemy it placed.
  struct Case {
    const char* name;
    std::function<C_bEnemy*()> make;
    bool byPosition;  // else the dive, guarded Up
  };
  const Case cases[] = {
      {"beGuppy", [] { return new C_beGuppy(); }, true},
      {"beZutoruta", [] { return new C_beZutoruta(0); }, true},
      {"beSensui", [] { return new C_beSensui(); }, false},
  };
  for (const Case& c : cases) {
    for (int position = 0; position < 4; ++position) {
      for (bool guarded : {false, true}) {
        SCOPED_TRACE(::testing::Message() << c.name << " position " << position << " guarded "
                                          << guarded);
        // The turtle of variant 0 always takes character 0.
        const int character = c.name == std::string("beZutoruta") ? 0 : AtPosition(position);
        // Variant 0 always goes for character 0, so only the position where character 0 stands is
        // run for the turtle; every other position is skipped.
        if (c.name == std::string("beZutoruta") && position != g_battlePosition[0]) continue;
        Settle();
        OnlyTarget(character);
        C_bEnemy* e = Place(c.make(), 4);
        const double homeX = e->x, homeZ = e->z;
        // The dive comes FromBehind and is blocked with Up whatever the target's place is. The
        // runs take both their side and their guard from the position tables.
        const int direction = c.byPosition ? kRunDirection[position] : FromBehind;
        const int guard = c.byPosition ? kBlocking[position] : GuardInputUp;
        const EnemyTrace t = RunTurn(*e, guarded ? guard : GuardInputNone);
        ASSERT_TRUE(t.finished);
        int bodyHits = 0;
        for (const TraceContact& hit : t.contacts) {
          // Contacts made by any other object, such as the submarine's torpedo, are skipped, so
          // only hits by the enemy's own body are counted.
          if (hit.object != c.name) continue;
          ++bodyHits;
          EXPECT_EQ(hit.direction, direction);
          if (c.byPosition) {
            EXPECT_EQ(hit.member, character);
          }
        }
        // The dive may pass without hitting anyone and does not fix which member it meets. A run
        // must land exactly once on its target, and it hurts only when unguarded.
        EXPECT_LE(bodyHits, 1);
        if (c.byPosition) {
          EXPECT_EQ(bodyHits, 1);
          EXPECT_EQ(Hp(character) < 200, !guarded);
        }
        // Whatever path the action took, the enemy must end back at its home x and z with gravity
        // switched on again.
        EXPECT_EQ(e->x, homeX);
        EXPECT_EQ(e->z, homeZ);
        EXPECT_EQ(e->gravityOn, 1);
        Remove(e);
      }
    }
  }
}

// The submarine's dive line crosses position 1 for a target at position 2,
// and position 0 for a target at position 3; the torpedo runs along the row.
TEST_F(SeaEnemies, SubmarineDivesThroughThePartyAlongItsLine) {
  struct Case {
    int targetPosition;
    int divedThrough;
  };
  // Each case pairs a target position with the position the dive line crosses: target 2 crosses
  // position 1, and target 3 crosses position 0.
  for (const Case& c : {Case{2, 1}, Case{3, 0}}) {
    SCOPED_TRACE(c.targetPosition);
    Settle();
    OnlyTarget(AtPosition(c.targetPosition));
    auto* sub = Place(new C_beSensui(), 4);
    const EnemyTrace t = RunTurn(*sub, GuardInputNone);
    ASSERT_TRUE(t.finished);
    EXPECT_EQ(t.CountCreated("beTama", kTorpedo), 1);
    EXPECT_EQ(t.SoundsAmong({15, 32}), (std::vector<int>{15, 32}));
    bool dove = false;
    for (const TraceContact& hit : t.contacts)
      if (hit.object == "beSensui") {
        // Dive contacts carry 99 as their target, the same value the row-wide snake and urchin
        // hits carry, rather than a member index.
        EXPECT_EQ(hit.target, 99);
        dove |= hit.member == AtPosition(c.divedThrough);
      }
    EXPECT_TRUE(dove);
    Remove(sub);
  }
}

TEST_F(SeaEnemies, UrchinsRollHurtsEveryoneInTheRow) {
  Settle();
  // Placing the target at position 0 makes the roll run along the middle row.
  OnlyTarget(AtPosition(0));
  auto* urchin = Place(new C_beUni(), 4);
  const EnemyTrace t = RunTurn(*urchin, GuardInputNone);
  ASSERT_TRUE(t.finished);
  std::set<int> hit;
  for (const TraceContact& c : t.contacts) {
    EXPECT_EQ(c.object, "beUni");
    EXPECT_EQ(c.target, 99);
    EXPECT_EQ(c.direction, FromRight);
    hit.insert(c.member);
  }
  // Positions 0 and 2 share the middle row.
  EXPECT_EQ(hit, (std::set<int>{AtPosition(0), AtPosition(2)}));
  // Two contacts for a set of two members means neither member is hit twice.
  EXPECT_EQ(t.contacts.size(), 2u);
  EXPECT_GE(t.CountCreated("noname", 77), 1);
}

TEST_F(SeaEnemies, PoacherThrowsOnTheNinetyNinthFrameAlongTheTargetsDirection) {
  for (int position = 0; position < 4; ++position) {
    SCOPED_TRACE(position);
    Settle();
    OnlyTarget(AtPosition(position));
    auto* poacher = Place(new C_beSazae(), 4);
    // Every frame holds the guard that matches the target's position, so the throw is blocked and
    // every HP stays at 200.
    const EnemyTrace t = RunTurn(*poacher, kBlocking[position]);
    ASSERT_TRUE(t.finished);
    ASSERT_EQ(t.CountCreated("beTama", kCatch), 1);
    const auto thrown = std::find_if(t.created.begin(), t.created.end(),
                                     [](const TraceObject& o) { return o.name == "beTama"; });
    // An offset of 98 frames from the first frame of step 30 puts the throw on the 99th frame of
    // that step, counting the entry frame as the first.
    EXPECT_EQ(thrown->frame - EntryFrame(t, 30), 98);
    EXPECT_EQ(thrown->direction, kRunDirection[position]);
    EXPECT_EQ(thrown->target, AtPosition(position));
    EXPECT_EQ(t.SoundsAmong({24, 22}), (std::vector<int>{24, 22}));
    // Blocked with the guard of its direction.
    for (int m = 0; m < 4; ++m) EXPECT_EQ(Hp(m), 200) << m;
    Remove(poacher);
  }
}

TEST_F(SeaEnemies, SwimwearManPosesOnAWhiteScreenAndHurtsNobody) {
  auto* uncle = Place(new C_beMosan(), 4);
  const double homeX = uncle->x;
  // The lambda reads the live object list each time it is called. It counts only guides of type 4
  // whose lifeState is 1.
  auto whiteScreens = [] {
    int n = 0;
    for (const C_obj* o : g_liveObjectList)
      if (const auto* g = dynamic_cast<const C_bGuideE*>(o); g && g->guideType == 4 && g->lifeState == 1)
        ++n;
    return n;
  };
  ASSERT_TRUE(RunUntilStep(*uncle, 30));
  EXPECT_EQ(whiteScreens(), 1);
  // The man and the guides get neighbouring depth keys, 1101 and 1102, while step 30 runs.
  EXPECT_EQ(uncle->depthKey, 1101);
  EXPECT_EQ(uncle->keepDepthKeys, 1);
  EXPECT_EQ(uncle->castsShadow, 0);
  for (const C_obj* o : g_liveObjectList)
    if (const auto* g = dynamic_cast<const C_bGuideE*>(o)) {
      EXPECT_EQ(g->depthKey, 1102);
    }
  // The flags still hold on the first frame of step 40. One more SceneUpdate clears them, and
  // ReapDeadObjects then takes the finished screen off the live list before it is counted.
  ASSERT_TRUE(RunOnUntilStep(*uncle, 40));
  EXPECT_EQ(uncle->keepDepthKeys, 1);  // the first frame of step 40
  SceneUpdate();
  ReapDeadObjects();
  EXPECT_EQ(whiteScreens(), 0);
  EXPECT_EQ(uncle->keepDepthKeys, 0);
  EXPECT_EQ(uncle->castsShadow, 1);
  ASSERT_TRUE(RunToEnd(*uncle));
  EXPECT_EQ(uncle->x, homeX);
  for (int turn = 0; turn < 3; ++turn) {
    // Setting battleState back to EnemyIdle lets RunTurn start a new action on the same object.
    // Each of the three turns must play sound 91 once and touch nobody.
    uncle->battleState = EnemyIdle;
    const EnemyTrace t = RunTurn(*uncle, GuardInputNone);
    ASSERT_TRUE(t.finished);
    EXPECT_EQ(t.SoundsAmong({91}), (std::vector<int>{91}));
    EXPECT_TRUE(t.contacts.empty());
  }
  for (int m = 0; m < 4; ++m) EXPECT_EQ(Hp(m), 200) << m;
}

// Variants 0, 1 and 2 take characters 0, 1 and 2; the ochre one shoots off
// into the sky and comes down again at home.
TEST_F(SeaEnemies, TurtlesAimAtTheirOwnCharacters) {
  const int character[4] = {0, 1, 2, -1};
  for (int variant = 0; variant < 4; ++variant) {
    SCOPED_TRACE(variant);
    Settle();
    auto* turtle = Place(new C_beZutoruta(variant), 4);
    const double homeY = turtle->y;
    const EnemyTrace t = RunTurn(*turtle, GuardInputNone);
    ASSERT_TRUE(t.finished);
    EXPECT_EQ(t.SoundsAmong({6, 32}), (std::vector<int>{6, 32}));
    if (character[variant] < 0) {
      EXPECT_TRUE(t.contacts.empty());
      EXPECT_EQ(t.StepSequence(), (std::vector<int>{10, 20, 30, 100, 1050, 1070}));
    } else {
      ASSERT_EQ(t.contacts.size(), 1u);
      EXPECT_EQ(t.contacts[0].member, character[variant]);
      EXPECT_EQ(t.contacts[0].direction, kRunDirection[g_battlePosition[character[variant]]]);
    }
    for (int m = 0; m < 4; ++m) EXPECT_EQ(Hp(m) < 200, m == character[variant]) << m;
    // The ochre turtle flies off upward, yet every variant must land back at its home height.
    EXPECT_EQ(turtle->y, homeY);
    Remove(turtle);
  }
}

TEST_F(SeaEnemies, MermaidCallsOneSchoolOfFishAndPoisonsOnTouch) {
  // Each of the two passes settles the party and places a new mermaid, so both actions start from
  // the same state.
  for (int action = 0; action < 2; ++action) {
    Settle();
    auto* mermaid = Place(new C_beMameido(), 4);
    const double homeX = mermaid->x;
    const EnemyTrace t = RunTurn(*mermaid, GuardInputNone);
    ASSERT_TRUE(t.finished);
    EXPECT_EQ(t.CountCreated("gyogun", 0), 1);
    EXPECT_EQ(t.SoundsAmong({86}), (std::vector<int>{86}));
    ASSERT_EQ(t.contacts.size(), 1u);
    EXPECT_EQ(t.contacts[0].direction, FromRight);
    EXPECT_EQ(t.contacts[0].ailment, AilmentPoison);
    EXPECT_EQ(t.contacts[0].ailmentChance, 75);
    // She hopped back off the member and waited there.
    EXPECT_EQ(t.StepSequence(), (std::vector<int>{5, 10, 20, 60, 70, 75, 80, 90}));
    EXPECT_EQ(mermaid->x, homeX);
    Remove(mermaid);
  }
}

TEST_F(SeaEnemies, KelpStrikesWithTheWeightOfLevel198AndAttack999) {
  // The array is indexed by the guarded flag: slot 0 holds the unguarded damage and slot 1 the
  // guarded damage.
  int damage[2] = {};
  for (bool guarded : {false, true}) {
    SCOPED_TRACE(guarded);
    Settle();
    OnlyTarget(1);
    auto* kelp = Place(new C_beWakame(), 4);
    ASSERT_TRUE(RunUntilStep(*kelp, 70));
    const int guard = guarded ? GuardInputRight : GuardInputNone;
    int frames = 0;
    // The loop advances one frame at a time, setting the guard before each SceneUpdate, until
    // member 1 has a pending hit. The 600-frame cap ends the loop even if no hit comes, and the
    // assert below then fails the run.
    while (!GetBattleMember(1)->guardPending && frames++ < 600) {
      g_guardInput = guard;
      SceneUpdate();
    }
    ASSERT_TRUE(GetBattleMember(1)->guardPending);
    EXPECT_EQ(GetBattleMember(1)->incomingLevel, 198);
    EXPECT_EQ(GetBattleMember(1)->incomingAttack, 999);
    ASSERT_TRUE(RunToEnd(*kelp, guard));
    // Damage is measured from the 200 HP every member holds after Settle in these tests.
    damage[guarded] = 200 - Hp(1);
    Remove(kelp);
  }
  // An unguarded blow must take at least 150 of the 200 HP, and guarding must leave strictly less
  // damage than that.
  EXPECT_GE(damage[0], 150);
  EXPECT_LT(damage[1], damage[0]);
}

}  // namespace
