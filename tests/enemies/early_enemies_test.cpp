// The enemies of the first chapters (kinds 1 to 13): their rows, the alarm
// clock's ring turns, the decks of the two-attack enemies, the waits for the
// player's cue, the uncle man's harmless hits and one traced charge of each
// of the others with and without the blocking guard.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/master_records.h"
#include "enemies/be_baramu.h"
#include "enemies/be_oda.h"
#include "enemies/be_sinsotu.h"
#include "enemies/be_tokei.h"
#include "enemies/enemy_kinds.h"
#include "core/scene.h"
#include "enemy_row_check.h"
#include "enemy_trace.h"
#include "platform/headless.h"

namespace {

using EarlyEnemies = EnemyTraceFixture;

// Reads the member's HP through its status. The tests count 200 as unhurt because SettleMembers
// writes 200 into every party record before an action.
int Hp(int character) { return GetBattleMember(character)->GetStatus(StatHp); }

// Lets the members finish reacting to the last hit and heals them.
void SettleMembers() {
  // Putting every member back to MemberWaiting and running 200 passes lets any reaction left from
  // the last hit finish. Healing comes after those passes, so a late hit cannot leave a member
  // below 200.
  for (int m = 0; m < 4; ++m) GetBattleMember(m)->battleState = MemberWaiting;
  UpdatePasses(200);
  for (int m = 0; m < 4; ++m) g_partyRecords[m].hp = 200;
}

// Returns nullptr when the kind has no row or its row has no factory. Otherwise it calls the row's
// factory with the row's variant.
C_bEnemy* MakeKind(int kind) {
  const EnemyKindRow* row = FindEnemyKind(kind);
  return row != nullptr && row->make != nullptr ? row->make(row->variant) : nullptr;
}

// Searches the trace steps in order and returns the frame of the first one with this step number.
// It returns -1 when the step never ran, which the tests use to tell that a step was skipped.
int FirstFrameOf(const EnemyTrace& t, int step) {
  for (const TraceStep& s : t.steps)
    if (s.step == step) return s.frame;
  return -1;
}

// Returns the frame at which the first object with this name was created, or -1 if none was, as in
// the next turn's check for bGuideE.
int FrameCreated(const EnemyTrace& t, const std::string& name) {
  for (const TraceObject& o : t.created)
    if (o.name == name) return o.frame;
  return -1;
}

// With hurt false, every member, the target included, must still be at 200. With hurt true, only
// the target may be below 200.
void ExpectOnlyTargetHurt(int target, bool hurt) {
  for (int m = 0; m < 4; ++m) {
    if (m == target && hurt)
      EXPECT_LT(Hp(m), 200) << "member " << m;
    else
      EXPECT_EQ(Hp(m), 200) << "member " << m;
  }
}

// Each row is built through the kind table, not by naming the class, so kinds 5 and 6, and 10 and
// 11, must come out as the same class with identical rows.
TEST_F(EarlyEnemies, KindsBuildTheirClassWithItsRow) {
  struct Case {
    int kind;
    const char* name;
    int level, hp, attack, defence, exp, money;
    double halfX, halfY, halfZ;
    Sheet sheet;
    int cell;
    unsigned char boss, firstStrike;
  };
  // Only kind 8 has the boss column set (deferDefeat 1). Kinds 8, 12 and 13 do not allow a first
  // strike.
  const Case cases[] = {
      {1, "beTokei", 1, 10, 4, 4, 2, 10, 24, 20, 10, Sheet::EnemySmall, 154, 0, 1},
      {2, "beSinsotu", 1, 8, 4, 4, 1, 10, 8, 30, 8, Sheet::MobEnemy, 2, 0, 1},
      {4, "beSorry", 1, 6, 5, 5, 1, 10, 28, 18, 8, Sheet::MobEnemy, 9, 0, 1},
      {5, "beHaniwa", 1, 10, 7, 6, 2, 25, 10, 28, 10, Sheet::MobEnemy, 18, 0, 1},
      {6, "beHaniwa", 1, 10, 7, 6, 2, 25, 10, 28, 10, Sheet::MobEnemy, 18, 0, 1},
      {7, "beManmosu", 1, 11, 12, 5, 2, 35, 32, 18, 12, Sheet::MobEnemy, 34, 0, 1},
      {8, "beOda", 1, 40, 15, 5, 10, 300, 12, 34, 12, Sheet::MobEnemy, 44, 1, 0},
      {9, "beSitake", 2, 20, 12, 7, 5, 50, 16, 24, 16, Sheet::MobEnemy, 55, 0, 1},
      {10, "beTankoro", 2, 18, 18, 8, 7, 70, 18, 24, 18, Sheet::MobEnemy, 64, 0, 1},
      {11, "beTankoro", 2, 18, 18, 8, 7, 70, 18, 24, 18, Sheet::MobEnemy, 64, 0, 1},
      {12, "beBaramu", 2, 70, 20, 8, 20, 600, 20, 16, 15, Sheet::MobEnemy, 76, 0, 0},
      {13, "beMakenai", 1, 20, 1, 30, 1, 1, 18, 32, 18, Sheet::MobEnemy, 81, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    C_bEnemy* e = MakeKind(c.kind);
    ASSERT_NE(e, nullptr);
    Spawn(e);
    // The hp column fills two fields of the expected stats row, and the field between hp and
    // attack is always expected to be 0.
    ExpectStatsRow(*e, {c.name, c.level, c.hp, c.hp, 0, c.attack, c.defence, c.exp, c.money,
                        c.halfX, c.halfY, c.halfZ, SheetCell(c.sheet, c.cell)});
    EXPECT_EQ(e->deferDefeat, c.boss);
    EXPECT_EQ(e->allowsFirstStrike, c.firstStrike);
  }
}

TEST_F(EarlyEnemies, AlarmClockRingsOnItsThirdTurnAndEveryNineteenthAfter) {
  // Only BeginTurn is called, so the pattern is picked 45 times without running any action. The
  // rings fall on turn 3, then 3 + 19 = 22, then 22 + 19 = 41.
  C_beTokei* clock = Place(new C_beTokei(), 4);
  std::vector<int> ringTurns;
  for (int turn = 1; turn <= 45; ++turn) {
    clock->BeginTurn();
    if (clock->attackPattern == 2) ringTurns.push_back(turn);
  }
  EXPECT_EQ(ringTurns, (std::vector<int>{3, 22, 41}));

  // The ring itself: a shake, the bell, and a ring that flies at the member
  // from the right and sends it to sleep unless Right blocks it.
  for (int guard : {GuardInputNone, GuardInputRight}) {
    SCOPED_TRACE(guard);
    SettleMembers();
    clock->battleState = EnemyIdle;
    // A count of 18 makes the turn run here the ring turn, which the beTama contact with sleep
    // below confirms. After the action the count is expected to be back at 0.
    clock->turnCount = 18;
    const EnemyTrace t = RunTurn(*clock, guard);
    ASSERT_TRUE(t.finished);
    // The bell rings in the frame the shake ends (step 40 passes at once).
    EXPECT_EQ(t.StepSequence(), (std::vector<int>{10, 20, 30, 50, 60}));
    // The shake, step 30, lasts exactly 60 frames.
    EXPECT_EQ(t.FramesIn(30), Spans(60));
    EXPECT_EQ(std::count(t.sounds.begin(), t.sounds.end(), 12), 1);
    ASSERT_EQ(t.contacts.size(), 1u);
    EXPECT_EQ(t.contacts[0].object, "beTama");
    EXPECT_EQ(t.contacts[0].direction, FromRight);
    EXPECT_EQ(t.contacts[0].ailment, AilmentSleep);
    EXPECT_EQ(t.contacts[0].ailmentChance, 100);
    const int member = t.contacts[0].member;
    EXPECT_EQ(t.contacts[0].target, member);
    UpdatePasses(150);  // the ailment takes after the member's reaction
    EXPECT_EQ(GetBattleMember(member)->ailment, guard == GuardInputNone ? AilmentSleep : AilmentNone);
    EXPECT_EQ(clock->turnCount, 0);
    // Clears the sleep so the guarded pass starts with a member who is awake.
    GetBattleMember(member)->ailment = AilmentNone;
  }
}

// Oda and Baramu draw their two attacks from a deck: each two actions use
// both, and each attack comes from its own side.
TEST_F(EarlyEnemies, TwoAttackEnemiesUseBothInEveryTwoDraws) {
  struct Case {
    const char* name;
    int kind;
    // Indexed by actionVariant & 1, so draws 0 and 1 map to the first and second side.
    int directionOf[2];  // by attack drawn
  };
  const Case cases[] = {{"Oda", 8, {FromBehind, FromRight}},
                        {"Baramu", 12, {FromRight, FromAbove}}};
  for (const Case& c : cases) {
    for (uint32_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(::testing::Message() << c.name << " seed " << seed);
      SeedRandom(seed);
      C_bEnemy* e = Place(MakeKind(c.kind), 4);
      const double homeX = e->x, homeZ = e->z;
      std::vector<int> drawn;
      for (int action = 0; action < 6; ++action) {
        SettleMembers();
        e->battleState = EnemyIdle;
        const EnemyTrace t = RunTurn(*e, GuardInputNone);
        ASSERT_TRUE(t.finished);
        drawn.push_back(e->actionVariant);
        ASSERT_EQ(t.contacts.size(), 1u) << "action " << action;
        EXPECT_EQ(t.contacts[0].direction, c.directionOf[e->actionVariant & 1]);
        EXPECT_EQ(t.contacts[0].object, e->name);
        ExpectOnlyTargetHurt(t.contacts[0].member, true);
        EXPECT_EQ(e->x, homeX);
        EXPECT_EQ(e->z, homeZ);
        EXPECT_EQ(e->hostileBoxesActive, 0);
      }
      // The six draws are checked as pairs (0,1), (2,3) and (4,5). Each pair sorted must be {0,1},
      // so the deck holds both attacks for every two actions.
      for (size_t i = 0; i < drawn.size(); i += 2) {
        std::vector<int> pair{drawn[i], drawn[i + 1]};
        std::sort(pair.begin(), pair.end());
        EXPECT_EQ(pair, (std::vector<int>{0, 1})) << "draws " << i << " and " << i + 1;
      }
      // Marking the enemy dead and reaping twice removes it before the next seed places a new one.
      // In the attack objects test, the second pass is the one that deletes a dead owner.
      e->lifeState = 2;
      ReapDeadObjects();
      ReapDeadObjects();
    }
  }
}

// Three enemies stop before their target on their first turn and wait, with a
// blinking guide, for the input that also blocks them; after 3600 frames they
// charge anyway.
TEST_F(EarlyEnemies, CueWaitsStartOnTheBlockingInputOrAfterAMinute) {
  // cue is the input that both ends the wait and blocks the charge. Only Sinsotu's talk differs:
  // it gets two extra keys when cued.
  struct Case {
    const char* name;
    int kind;
    int cue;
    int chargeStep;
    int direction;
    std::vector<std::string> talkOnCue, talkTimedOut;
  };
  const Case cases[] = {
      {"Sinsotu", 2, GuardInputRight, 70, FromRight,
       {"MEV000200", "MEV000201", "MEV000119", "MEV000202", "MEV000203", "MEV000204"},
       {"MEV000200", "MEV000201", "MEV000119", "MEV000202"}},
      {"Haniwa", 5, GuardInputDown, 40, FromFront,
       {"MEV010304", "MEV010305", "MEV010300"},
       {"MEV010304", "MEV010305", "MEV010300"}},
      {"Tankoro", 10, GuardInputAction, 60, FromAbove,
       {"MEV020403", "MEV020404"},
       {"MEV020403", "MEV020404"}},
  };
  for (const Case& c : cases) {
    for (bool pressed : {true, false}) {
      SCOPED_TRACE(::testing::Message() << c.name << (pressed ? " cue" : " no input"));
      SettleMembers();
      C_bEnemy* e = Place(MakeKind(c.kind), 4);
      // A limit of 9000 frames leaves room for the 3600-frame timeout wait plus the charge.
      const EnemyTrace t = RunTurn(*e, pressed ? c.cue : GuardInputNone, 9000);
      ASSERT_TRUE(t.finished);
      const int guide = FrameCreated(t, "bGuideE");
      // With the cue held, the charge starts in the guide's own frame, so charge - guide + 1 = 1.
      // Timed out, the charge comes at guide + 3599, giving 3600.
      const int charge = FirstFrameOf(t, c.chargeStep);
      ASSERT_GT(guide, 0);
      ASSERT_GT(charge, 0);
      // The frame the guide appears is the first frame of the wait.
      EXPECT_EQ(charge - guide + 1, pressed ? 1 : 3600);
      EXPECT_EQ(CountObjectsNamed("bGuideE"), 0);
      ASSERT_EQ(t.contacts.size(), 1u);
      EXPECT_EQ(t.contacts[0].direction, c.direction);
      EXPECT_EQ(t.contacts[0].target, t.contacts[0].member);
      // The cue input also blocks, so the target is hurt only when nothing was pressed.
      ExpectOnlyTargetHurt(t.contacts[0].member, !pressed);
      EXPECT_EQ(t.talkKeys, pressed ? c.talkOnCue : c.talkTimedOut);

      // The next turn charges without talk or wait.
      SettleMembers();
      e->battleState = EnemyIdle;
      const EnemyTrace later = RunTurn(*e, GuardInputNone);
      ASSERT_TRUE(later.finished);
      EXPECT_EQ(FrameCreated(later, "bGuideE"), -1);
      EXPECT_TRUE(later.talkKeys.empty());
      ASSERT_EQ(later.contacts.size(), 1u);
      EXPECT_EQ(later.contacts[0].direction, c.direction);
      // Fewer than 1500 frames, far below the 3600-frame wait, shows the later turn skips the
      // wait.
      EXPECT_LT(later.frames, 1500);
      e->lifeState = 2;
      ReapDeadObjects();
      ReapDeadObjects();
    }
  }
}

TEST_F(EarlyEnemies, UncleManHitsAlwaysLandForNoDamage) {
  C_bEnemy* uncle = Place(MakeKind(13), 4);
  // Attack is raised to 999 to show that damage stays at zero however strong the blow.
  uncle->stats.statValues[StatAttack] = 999;
  for (int turn = 0; turn < 3; ++turn) {
    SCOPED_TRACE(turn);
    SettleMembers();
    uncle->battleState = EnemyIdle;
    const EnemyTrace t = RunTurn(*uncle, GuardInputNone);
    ASSERT_TRUE(t.finished);
    ASSERT_EQ(t.contacts.size(), 1u);
    EXPECT_EQ(t.contacts[0].direction, FromRight);
    EXPECT_EQ(t.contacts[0].fixedDamage, 0);
    ExpectOnlyTargetHurt(t.contacts[0].member, false);
    // During the action the contact carries a fixed damage of 0. Afterwards the status is back at
    // -1.
    EXPECT_EQ(uncle->GetStatus(StatFixedDamage), -1) << "reset after the action";
    // The two talk keys play only on the first turn.
    EXPECT_EQ(t.talkKeys, turn == 0 ? (std::vector<std::string>{"MEV020816", "MEV020817"})
                                    : std::vector<std::string>{});
  }
}

// One action of each of the other charges: one contact from its side on the
// target, blocked by the matching input, and the enemy back home afterwards.
TEST_F(EarlyEnemies, ChargesReachOnlyTheirTargetFromTheirSide) {
  struct Case {
    const char* name;
    int kind;
    int direction, block, ailment;
    // An optional hook run on the new enemy before its turn. Sinsotu's sets firstTurnDone, so it
    // skips the cue wait tested above.
    void (*prepare)(C_bEnemy*);
  };
  const Case cases[] = {
      {"Tokei", 1, FromRight, GuardInputRight, AilmentNone, nullptr},
      {"Sinsotu later", 2, FromRight, GuardInputRight, AilmentNone,
       [](C_bEnemy* e) { static_cast<C_beSinsotu*>(e)->firstTurnDone = 1; }},
      {"Sorry", 4, FromRight, GuardInputRight, AilmentNone, nullptr},
      {"Haniwa 1", 6, FromFront, GuardInputDown, AilmentNone, nullptr},
      {"Manmosu", 7, FromBehind, GuardInputUp, AilmentNone, nullptr},
      {"Sitake", 9, FromAbove, GuardInputAction, AilmentPoison, nullptr},
      {"Tankoro 1", 11, FromAbove, GuardInputAction, AilmentNone, nullptr},
  };
  for (const Case& c : cases) {
    for (bool guarded : {false, true}) {
      SCOPED_TRACE(::testing::Message() << c.name << (guarded ? " guarded" : " unguarded"));
      SettleMembers();
      // Seeding before every case makes each enemy's random choices repeat between the guarded and
      // unguarded passes.
      SeedRandom(5);
      C_bEnemy* e = Place(MakeKind(c.kind), 4);
      if (c.prepare != nullptr) c.prepare(e);
      const double homeX = e->x, homeZ = e->z;
      const EnemyTrace t = RunTurn(*e, guarded ? c.block : GuardInputNone);
      ASSERT_TRUE(t.finished);
      ASSERT_EQ(t.contacts.size(), 1u);
      EXPECT_EQ(t.contacts[0].object, e->name);
      EXPECT_EQ(t.contacts[0].direction, c.direction);
      const int member = t.contacts[0].member;
      EXPECT_EQ(t.contacts[0].target, member);
      EXPECT_EQ(t.contacts[0].ailment, c.ailment);
      // These charges carry a fixed damage of -1, unlike the uncle man's 0.
      EXPECT_EQ(t.contacts[0].fixedDamage, -1);
      ExpectOnlyTargetHurt(member, !guarded);
      EXPECT_TRUE(t.talkKeys.empty());
      EXPECT_EQ(e->x, homeX);
      EXPECT_EQ(e->z, homeZ);
      // The enemy must land back on its floor line as well as at its home x and z.
      EXPECT_EQ(e->y, e->FloorLine());
      EXPECT_EQ(e->hostileBoxesActive, 0);
      // Clears an ailment such as Sitake's poison so the next case starts clean.
      GetBattleMember(member)->ailment = AilmentNone;
      e->lifeState = 2;
      ReapDeadObjects();
      ReapDeadObjects();
    }
  }
}

}  // namespace
