// The enemy family: the statistics rows, the worked example's action traced
// step by step, the test enemy's passes, and the sprite bodies the classes share.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/assets.h"
#include "enemies/be_santa.h"
#include "enemies/be_test.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_kinds.h"
#include "enemies/enemy_stats.h"
#include "enemy_row_check.h"
#include "enemy_trace.h"
#include "core/game_state.h"
#include "core/master_records.h"
#include "core/scene.h"
#include "core/test_play.h"
#include "platform/headless.h"

namespace {

using EnemyFamily = EnemyTraceFixture;

int Hp(int character) { return GetBattleMember(character)->GetStatus(StatHp); }

// Gives the cells 10..12 and the last cell of the enemy sheets handles of
// their own while it lives.
class MarkedCells {
 public:
  MarkedCells() {
    for (Sheet sheet : {Sheet::EnemySmall, Sheet::MobEnemy, Sheet::MobEnemy2}) {
      int* cells = Cells(sheet);
      const int n = SheetCells(sheet);
      for (int cell : {10, 11, 12, n - 1}) {
        saved_.push_back({cells, cell, cells[cell]});
        cells[cell] = 80000 + 1000 * static_cast<int>(sheet) + cell;
      }
    }
  }
  ~MarkedCells() {
    for (const Saved& s : saved_) s.cells[s.cell] = s.handle;
  }

 private:
  static int* Cells(Sheet sheet) {
    if (sheet == Sheet::EnemySmall) return g_sheetEnemySmall;
    if (sheet == Sheet::MobEnemy) return g_sheetMobEnemy;
    return g_sheetMobEnemy2;
  }
  struct Saved {
    int* cells;
    int cell, handle;
  };
  std::vector<Saved> saved_;
};

// Lets the members finish reacting to the last hit and heals them.
void SettleMembers() {
  for (int m = 0; m < 4; ++m) GetBattleMember(m)->battleState = MemberWaiting;
  UpdatePasses(200);
  for (int m = 0; m < 4; ++m) g_partyRecords[m].hp = 200;
}

TEST_F(EnemyFamily, ClassesBuiltFromTheKindTableCarryTheirRows) {
  struct Case {
    int kind;
    const char* name;
    int hp, maxHp, maxMp, attack, defence, exp, money;
    double halfX, halfY, halfZ;
    Sheet sheet;
    int cell;
  };
  const Case cases[] = {
      // The test enemy runs InitDefaults last: HP 1 whatever its row says.
      {0, "beTest", 1, 999, 999, 1, 1, 1, 1, 16, 16, 12, Sheet::EnemySmall, 1},
      {3, "beSanta", 6, 6, 0, 4, 5, 1, 10, 12, 30, 12, Sheet::EnemySmall, 381},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const EnemyKindRow* row = FindEnemyKind(c.kind);
    ASSERT_NE(row->make, nullptr);
    C_bEnemy* e = Spawn(row->make(row->variant));
    ExpectStatsRow(*e, {c.name, 1, c.hp, c.maxHp, c.maxMp, c.attack, c.defence, c.exp, c.money,
                        c.halfX, c.halfY, c.halfZ, SheetCell(c.sheet, c.cell)});
    EXPECT_EQ(e->GetStatus(StatPowerPercent), 100);
    EXPECT_EQ(e->GetStatus(StatFixedDamage), -1);
    EXPECT_EQ(e->actionsPerTurn, 1);
    // The one hit box spans the half sizes.
    EXPECT_EQ(e->hitBoxes[0][1], c.halfX);
    EXPECT_EQ(e->hitBoxes[0][3], c.halfY);
  }
}

TEST_F(EnemyFamily, EveryRowStartsAtFullHpWithItsFlags) {
  for (const EnemyStatsRow& row : EnemyStatsRows()) {
    SCOPED_TRACE(row.objectName);
    C_bEnemy* e = Spawn(new C_bEnemy());
    // HP set before the defaults would be lost; the row's HP must survive.
    e->stats.hp = 12345;
    ApplyEnemyStats(*e, row.objectName, row.variant);
    EXPECT_EQ(e->GetStatus(StatHp), row.maxHp);
    EXPECT_EQ(e->deferDefeat, row.deferDefeat);
    EXPECT_EQ(e->allowsFirstStrike, row.allowFirstStrike);
    EXPECT_GE(row.shadowKind, 1);
  }
  EXPECT_EQ(std::count_if(EnemyStatsRows().begin(), EnemyStatsRows().end(),
                          [](const EnemyStatsRow& r) {
                            return FindEnemyStats(r.objectName, r.variant) != &r;
                          }),
            0)
      << "two rows share an object name";

  // The first boss: defeated through the controller, hard to put to sleep or faint.
  C_bEnemy* oda = Spawn(new C_bEnemy());
  ApplyEnemyStats(*oda, "beOda");
  EXPECT_EQ(oda->deferDefeat, 1);
  EXPECT_EQ(oda->showsFixedHitPopup, 1);
  EXPECT_EQ(oda->allowsFirstStrike, 0);
  EXPECT_EQ(oda->rollsCertainAilments, 1);
  const int resist[4] = {60, 100, 70, 98};
  for (int a = 0; a < 4; ++a) EXPECT_EQ(oda->ailmentResistance[a], resist[a]) << a;

  // An unknown name leaves the defaults of every enemy.
  C_bEnemy* none = Spawn(new C_bEnemy());
  ApplyEnemyStats(*none, "beNobody");
  EXPECT_EQ(none->GetStatus(StatHp), 1);
  EXPECT_EQ(none->name, "bEnemy");
}

// Santa walks up to the right of its target, winds up twice, strikes once with
// a hit object from the right and walks home.
TEST_F(EnemyFamily, SantaStrikesOnceFromTheRightAsItsScriptSays) {
  struct Case {
    const char* policy;
    int guardInput;
    bool hurt;
  };
  const Case cases[] = {{"no guard", GuardInputNone, true},
                        {"guard right", GuardInputRight, false},
                        {"guard left", GuardInputLeft, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.policy);
    SettleMembers();
    C_beSanta* santa = Place(new C_beSanta(), 4);
    const double homeX = santa->x, homeZ = santa->z;
    SeedRandom(3);
    const EnemyTrace t = RunTurn(*santa, c.guardInput);
    ASSERT_TRUE(t.finished);
    EXPECT_EQ(t.StepSequence(), (std::vector<int>{10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(t.FramesIn(20), Spans(30));
    EXPECT_EQ(t.FramesIn(30), Spans(30));
    EXPECT_EQ(t.FramesIn(40), Spans(30));
    // The follow-through waits out the member's 5-frame hit freeze too.
    EXPECT_EQ(t.FramesIn(50), Spans(100) + 5);
    // Three swings of sound 24: two wind-ups and the strike.
    EXPECT_EQ(std::count(t.sounds.begin(), t.sounds.end(), 24), 3);

    const std::vector<std::string> created = t.CreatedNames();
    ASSERT_EQ(std::count(created.begin(), created.end(), "beAtari"), 1);
    const auto atari = std::find_if(t.created.begin(), t.created.end(),
                                    [](const TraceObject& o) { return o.name == "beAtari"; });
    EXPECT_EQ(atari->direction, FromRight);
    ASSERT_GE(atari->target, 0);
    ASSERT_LT(atari->target, 4);
    const C_bPlayer* member = GetBattleMember(atari->target);
    EXPECT_EQ(atari->x, member->x);
    EXPECT_EQ(atari->z, member->z);
    // The strike comes at the end of step 40.
    EXPECT_EQ(atari->frame, t.steps[4].frame);

    ASSERT_EQ(t.contacts.size(), 1u);
    const TraceContact& hit = t.contacts[0];
    EXPECT_EQ(hit.object, "beAtari");
    EXPECT_EQ(hit.member, atari->target);
    EXPECT_EQ(hit.direction, FromRight);
    EXPECT_EQ(hit.powerPercent, 100);
    EXPECT_EQ(hit.fixedDamage, -1);
    EXPECT_EQ(hit.hitKind, AttackDamage);
    EXPECT_EQ(hit.ailment, AilmentNone);
    for (int m = 0; m < 4; ++m) {
      if (m == atari->target && c.hurt)
        EXPECT_LT(Hp(m), 200) << m;
      else
        EXPECT_EQ(Hp(m), 200) << m;
    }
    EXPECT_EQ(santa->x, homeX);
    EXPECT_EQ(santa->z, homeZ);
    EXPECT_EQ(santa->depthBias, 0);
    EXPECT_EQ(CountObjectsNamed("beAtari"), 0);
    santa->lifeState = 2;
    ReapDeadObjects();
    ReapDeadObjects();
  }
}

TEST_F(EnemyFamily, SantaStandsInFrontOfTheMemberWhileStriking) {
  C_beSanta* santa = Place(new C_beSanta(), 0);
  santa->battleState = EnemyTurnStart;
  for (int m = 0; m < 4; ++m) GetBattleMember(m)->battleState = MemberEnemyPhaseStart;
  int biasAtStrike = 1;
  for (int frame = 0; frame < 2000 && santa->battleState != EnemyTurnOver; ++frame) {
    UpdatePasses(1);
    if (santa->actionStep == 50) biasAtStrike = santa->depthBias;
    if (santa->actionStep == 50) {
      const C_bPlayer* m = GetBattleMember(santa->attackTarget);
      EXPECT_EQ(santa->x, m->x + 45);
      EXPECT_EQ(santa->z, m->z);
    }
  }
  EXPECT_EQ(biasAtStrike, -24);
  EXPECT_EQ(santa->battleState, EnemyTurnOver);
}

TEST_F(EnemyFamily, TestEnemyTriesEveryGuardOnItsFirstTurnAndOnePassLater) {
  C_beTest* test = Place(new C_beTest(), 4);
  const EnemyTrace first = RunTurn(*test, GuardInputNone);
  ASSERT_TRUE(first.finished);
  std::vector<int> directions;
  for (const TraceContact& c : first.contacts) directions.push_back(c.direction);
  EXPECT_EQ(directions, (std::vector<int>{FromFront, FromLeft, FromBehind, FromRight, FromAbove}));
  EXPECT_EQ(test->passCount, 5);
  EXPECT_EQ(HeadlessDebugText(), "0\n");

  SettleMembers();
  test->battleState = EnemyIdle;
  const EnemyTrace later = RunTurn(*test, GuardInputNone);
  ASSERT_TRUE(later.finished);
  ASSERT_EQ(later.contacts.size(), 1u);
  EXPECT_EQ(later.contacts[0].direction, GuardUnblockable);
  EXPECT_EQ(test->passCount, 6);
}

TEST_F(EnemyFamily, SpriteBodiesShowTheirSheetAndBlankBeyondIt) {
  struct Case {
    const char* body;
    void (*update)(C_bEnemy&);
    Sheet sheet;
    int lastCell;
    bool hidesOnDefeat;
  };
  const Case cases[] = {
      {"small", UpdateCellSmallEnemy, Sheet::EnemySmall, 575, false},
      {"mob", UpdateCellMobEnemy, Sheet::MobEnemy, 599, false},
      {"mob list", UpdateCellMobEnemyFrameList, Sheet::MobEnemy, 599, false},
      {"mob 2", UpdateCellMobEnemy2, Sheet::MobEnemy2, 575, false},
      {"mob 2 list", UpdateCellMobEnemy2List, Sheet::MobEnemy2, 575, false},
      {"mob hide", UpdateCellMobEnemyHideOnDefeat, Sheet::MobEnemy, 599, true},
      {"mob list hide", UpdateCellMobEnemyFrameListHideOnDefeat, Sheet::MobEnemy, 599, true},
      {"mob 2 hide", UpdateCellMobEnemy2Hidden, Sheet::MobEnemy2, 575, true},
  };
  // Marker handles for the cells looked at, so the sheets tell apart.
  const MarkedCells marked;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    C_bEnemy* e = Spawn(new C_bEnemy());
    SetAnimWindow(*e, c.lastCell, c.lastCell, 20, AnimOnce);
    c.update(*e);
    EXPECT_EQ(e->image, SheetCell(c.sheet, c.lastCell));
    EXPECT_NE(e->image, g_blankImage);
    SetAnimWindow(*e, c.lastCell + 1, c.lastCell + 1, 20, AnimOnce);
    c.update(*e);
    EXPECT_EQ(e->image, g_blankImage);

    // The defeat's afterimage step: bosses hide, the animation stands still.
    SetAnimWindow(*e, 10, 12, 1, AnimLoop);
    c.update(*e);
    e->battleState = EnemyDefeat;
    e->defeatStep = 2;
    const int counter = e->animCounter;
    c.update(*e);
    if (c.hidesOnDefeat) {
      EXPECT_EQ(e->image, g_blankImage);
      EXPECT_EQ(e->animCounter, counter);
    } else {
      EXPECT_NE(e->image, g_blankImage);
    }
    e->defeatStep = 1;
    c.update(*e);
    EXPECT_NE(e->image, g_blankImage);
  }
}

TEST_F(EnemyFamily, FormationTurnTargetsOnlyMembersTheFormationExposes) {
  C_beSanta* e = Place(new C_beSanta(), 0);
  SeedRandom(9);
  for (int i = 0; i < 40; ++i) {
    BeginTurnByFormation(*e);
    const int position = g_battlePosition[e->attackTarget];
    EXPECT_TRUE(position == 3 || position == 1 || position == 0) << position;
  }
}

// Test play's forced ailment reaches every new enemy, even one that resists
// it fully, and only while both the mode and the option are on.
TEST_F(EnemyFamily, TestPlayGivesNewEnemiesTheChosenAilmentOnlyWithItsOption) {
  struct Case {
    unsigned char mode, option;
    int kind, ailment;  // -1: none
  };
  const Case cases[] = {{0, 1, 1, -1}, {1, 0, 1, -1}, {1, 1, 1, 1}, {1, 1, 3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode * 100 + c.option * 10 + c.kind);
    g_testPlayMode = c.mode;
    g_testPlayOptions[TestEnemyAilment] = c.option;
    g_testPlayValues[TestEnemyAilmentKind] = c.kind;
    C_bEnemy* oda = Spawn(new C_bEnemy());
    ApplyEnemyStats(*oda, "beOda");  // resists weakness (kind 1) fully
    EXPECT_EQ(oda->ailment, c.ailment);
  }
  g_testPlayMode = 0;
  g_testPlayOptions[TestEnemyAilment] = 0;
  g_testPlayValues[TestEnemyAilmentKind] = 0;
}

}  // namespace
