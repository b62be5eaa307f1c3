// Building a battle from an encounter: which enemy kinds stand in which grid
// slots, the scenery, and the order in which the battle enters the live list.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <typeinfo>

#include "battle/b_enemy.h"
#include "battle/b_player.h"
#include "battle/batoru_master.h"
#include "battle/battle_globals.h"
#include "battle/battle_setup.h"
#include "battle/be_dummy.h"
#include "battle/encounter_table.h"
#include "core/game_state.h"
#include "enemies/enemy_kinds.h"
#include "support/game_fixture.h"
#include "ui/efect.h"
#include "ui/seni_feedio.h"

namespace {

using Grid = std::array<int, 9>;  // kind per slot, -1 for the dummy of an empty slot

// Whether a kind's maker builds an enemy like e: the same class with the same
// object name and Japanese name.
bool BuildsLike(const EnemyKindRow& row, const C_bEnemy* e) {
  if (row.make == nullptr) return false;
  std::unique_ptr<C_bEnemy> probe(row.make(row.variant));
  return typeid(*probe) == typeid(*e) && probe->name == e->name &&
         probe->stats.nameJp == e->stats.nameJp;
}

// The kind of an enemy of a written class: the kind expected there when its
// maker builds an enemy like it (the variants of one class may look alike),
// else the first kind whose maker does; -2 for none.
int KindOfEnemyClass(const C_bEnemy* e, int expected) {
  if (e == nullptr) return -2;
  if (const EnemyKindRow* row = FindEnemyKind(expected); row != nullptr && BuildsLike(*row, e))
    return expected;
  for (const EnemyKindRow& row : EnemyKindRows())
    if (BuildsLike(row, e)) return row.kind;
  return -2;
}

class EncounterBuild : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    for (int c = 0; c < 4; ++c) g_partyMembership[c] = c == 0;
    AssignBattlePositions();
  }

  // expected: the kinds the slots should hold, to tell look-alike variants apart.
  static Grid BuiltGrid(const Grid& expected) {
    Grid g;
    for (int s = 0; s < 9; ++s) {
      C_bEnemy* e = g_enemySlots[s].Get();
      if (dynamic_cast<C_beDummy*>(e) != nullptr) {
        g[s] = -1;
      } else {
        g[s] = KindOfEnemyClass(e, expected[s]);  // -2 for empty or something else
      }
    }
    return g;
  }
};

// The grid the table row itself names: what the group layouts must give.
Grid DeclaredGrid(int id) {
  Grid g;
  g.fill(-1);
  if (const EncounterRow* row = FindEncounter(id))
    for (int i = 0; i < row->count; ++i)
      g[row->enemies[i].slot] = row->enemies[i].kind;
  return g;
}

TEST_F(EncounterBuild, EveryEncounterPutsItsKindsIntoTheSlotsItNames) {
  for (int id = -1; id <= kEncounterCount; ++id) {
    SCOPED_TRACE(id);
    g_encounterId = id;
    BuildBattle();
    EXPECT_EQ(BuiltGrid(DeclaredGrid(id)), DeclaredGrid(id));
    ResetSceneForTest();
  }
}

TEST_F(EncounterBuild, TheGroupLayoutsAndTheIrregularEncounters) {
  struct Case {
    int id;
    Grid grid;
  } cases[] = {
      {0, {-1, -1, -1, -1, 1, -1, -1, -1, -1}},
      {1, {-1, -1, -1, -1, 1, -1, -1, -1, -1}},
      {12, {-1, -1, -1, -1, 14, -1, -1, -1, 14}},
      {33, {-1, -1, 28, -1, 28, -1, -1, -1, 28}},
      {39, {-1, 32, -1, 33, -1, 34, -1, 35, -1}},
      {53, {-1, -1, 40, -1, 40, 40, -1, -1, 40}},
      {77, {46, 46, 46, 46, -1, 46, 46, 46, 46}},
      {89, {51, -1, 51, -1, 53, -1, 52, -1, 52}},
      {140, {69, 70, 71, 72, 73, 72, 71, 70, 69}},
      {150, {-1, -1, -1, -1, -1, -1, -1, -1, -1}},
      {-1, {-1, -1, -1, -1, -1, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    g_encounterId = c.id;
    BuildBattle();
    EXPECT_EQ(BuiltGrid(c.grid), c.grid);
    ResetSceneForTest();
  }
}

TEST_F(EncounterBuild, TestPlaysAllyAilmentGoesToThePartysMembersOnly) {
  struct Case {
    unsigned char mode, option;
    int kind;
    int expected;  // the ailment of the members in the party
  } cases[] = {{1, 1, AilmentSleep, AilmentSleep}, {1, 1, 7, AilmentNone}, {0, 1, AilmentSleep, AilmentNone},
               {1, 0, AilmentSleep, AilmentNone}};
  const int party[4] = {1, 1, 0, 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << +c.mode << " option " << +c.option << " kind " << c.kind);
    std::copy(std::begin(party), std::end(party), std::begin(g_partyMembership));
    g_testPlayMode = c.mode;
    g_testPlayOptions[7] = c.option;
    g_testPlayValues[TestAllyAilmentKind] = c.kind;
    g_encounterId = 3;
    BuildBattle();
    for (int m = 0; m < 4; ++m)
      EXPECT_EQ(GetBattleMember(m)->ailment, party[m] == 1 ? c.expected : AilmentNone) << "member " << m;
    ResetSceneForTest();
  }
  g_testPlayMode = 0;
  g_testPlayOptions[7] = 0;
  g_testPlayValues[TestAllyAilmentKind] = 0;
}

TEST_F(EncounterBuild, FillEnemySlotsCountsUpToTheLastGivenKind) {
  for (int s = 0; s < 9; ++s) g_enemySlots[s].Set(new C_beDummy());
  FillEnemySlots(51, 51, 53, 52, 52, -1, -1, -1, -1);
  const Grid wanted = {51, -1, 51, -1, 53, -1, 52, -1, 52};
  EXPECT_EQ(BuiltGrid(wanted), wanted);
  for (auto& e : g_enemySlots) delete e.Get();
}

TEST_F(EncounterBuild, TheFactoryRefusesBadSlotsAndLeavesBadKindsEmpty) {
  for (int s = 0; s < 9; ++s) g_enemySlots[s].Set(new C_beDummy());
  C_bEnemy* before = g_enemySlots[4].Get();
  CreateBattleEnemy(5, 9);
  CreateBattleEnemy(5, -1);
  EXPECT_EQ(g_enemySlots[4].Get(), before);

  CreateBattleEnemy(81, 4);
  EXPECT_EQ(g_enemySlots[4].Get(), nullptr);
  EXPECT_EQ(GetBattleEnemy(4), g_fallbackEnemy);
  CreateBattleEnemy(-1, 3);
  EXPECT_EQ(GetBattleEnemy(3), g_fallbackEnemy);
  for (auto& e : g_enemySlots) delete e.Get();
}

TEST_F(EncounterBuild, TheBattleEntersTheListEnemiesFirstThenMembersThenTheController) {
  auto* old = new C_efect(kEfectBlast, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  g_liveObjectList.push_front(old);
  g_encounterId = 7;  // one enemy and one piece of scenery
  BuildBattle();
  std::vector<C_obj*> expected;
  for (int s = 8; s >= 0; --s) expected.push_back(g_enemySlots[s].Get());
  for (int c = 3; c >= 0; --c) expected.push_back(g_battleMembers[c].Get());
  std::vector<C_obj*> list(g_liveObjectList.begin(), g_liveObjectList.end());
  ASSERT_EQ(list.size(), 16u);
  EXPECT_EQ(std::vector<C_obj*>(list.begin(), list.begin() + 13), expected);
  EXPECT_EQ(list[13]->name, "batoruMaster");
  auto* scenery = dynamic_cast<C_efect*>(list[14]);
  ASSERT_NE(scenery, nullptr);
  EXPECT_EQ(scenery->kind, kEfectEncounter7Scenery);
  EXPECT_EQ(scenery->x, 416);
  EXPECT_EQ(list[15], old);
}

TEST_F(EncounterBuild, TheControllerPlacesEverySlotOnTheGrid) {
  g_encounterId = 140;
  BuildBattle();
  const double columnX[3] = {324, 384, 444};
  const double rowZ[3] = {168, 108, 48};
  for (int s = 0; s < 9; ++s) {
    SCOPED_TRACE(s);
    C_bEnemy* e = GetBattleEnemy(s);
    EXPECT_EQ(e->gridSlot, s);
    EXPECT_EQ(e->x, columnX[s % 3]);
    EXPECT_EQ(e->z, rowZ[s / 3]);
    EXPECT_EQ(e->y, 384 - e->halfY);
  }
}

TEST_F(EncounterBuild, EncounterSixtyFiveBringsTwoPiecesOfScenery) {
  g_encounterId = 65;
  BuildBattle();
  std::vector<EfectKind> kinds;
  for (C_obj* o : g_liveObjectList)
    if (auto* e = dynamic_cast<C_efect*>(o)) kinds.push_back(e->kind);
  EXPECT_EQ(kinds, (std::vector<EfectKind>{kEfectEncounter65Upper, kEfectEncounter65Lower}));
}

}  // namespace
