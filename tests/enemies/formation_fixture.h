// The traced enemy battle with the members standing where the formation puts
// them, so the runs and sweeps that aim at rows, columns and corners of the
// party meet them; and the chores between two traced actions.
#pragma once
#include <vector>

#include "battle/b_player.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "enemies/enemy_kinds.h"
#include "battle/battle_globals.h"
#include "core/scene.h"
#include "enemy_row_check.h"
#include "enemy_trace.h"
#include "platform/headless.h"

// An enemy kind's statistics row as the Parts give it.
struct KindRowCase {
  int kind;
  const char* name;
  const char* nameJp;
  const char* nameEn;
  int level, maxHp, attack, defence, exp, money;
  double halfX, halfY, halfZ, shadowX, shadowZ;
  int cell;  // of ザコ敵; -1 for the blank image
  int actionsPerTurn = 1;
  int boss = 0;
};

class FormationEnemies : public EnemyTraceFixture {
 protected:
  void SetUp() override {
    EnemyTraceFixture::SetUp();
    for (int c = 0; c < 4; ++c) GetBattleMember(c)->PlaceAtFormation();
  }

  // Builds the kind through the kind table and checks it carries its row.
  C_bEnemy* ExpectKindRow(const KindRowCase& c) {
    const EnemyKindRow* row = FindEnemyKind(c.kind);
    EXPECT_NE(row->make, nullptr);
    if (row->make == nullptr) return nullptr;
    C_bEnemy* e = Spawn(row->make(row->variant));
    ExpectStatsRow(*e, {c.name, c.level, c.maxHp, c.maxHp, 0, c.attack, c.defence, c.exp, c.money,
                        c.halfX, c.halfY, c.halfZ,
                        c.cell < 0 ? g_blankImage : SheetCell(Sheet::MobEnemy, c.cell)});
    EXPECT_EQ(e->stats.nameJp, c.nameJp);
    EXPECT_EQ(e->stats.nameEn, c.nameEn);
    EXPECT_EQ(e->shadowSize, c.shadowX);
    EXPECT_EQ(e->shadowDepth, c.shadowZ);
    EXPECT_EQ(e->actionsPerTurn, c.actionsPerTurn);
    EXPECT_EQ(e->deferDefeat, c.boss);
    return e;
  }

  // The settings of the bosses and the strongest enemies: hard to give an
  // ailment to, certain chances rolled, fixed hits shown, no first strike.
  static void ExpectToughSettings(const C_bEnemy& e) {
    const int resist[4] = {60, 100, 70, 98};
    for (int a = 0; a < 4; ++a) EXPECT_EQ(e.ailmentResistance[a], resist[a]) << a;
    EXPECT_EQ(e.rollsCertainAilments, 1);
    EXPECT_EQ(e.showsFixedHitPopup, 1);
    EXPECT_EQ(e.allowsFirstStrike, 0);
  }

  static int Hp(int character) { return GetBattleMember(character)->GetStatus(StatHp); }

  // Lets the members finish reacting to the last hit, heals them, clears
  // their ailments and makes them all targetable again.
  void Settle() {
    for (int m = 0; m < 4; ++m) GetBattleMember(m)->battleState = MemberWaiting;
    UpdatePasses(200);
    for (int m = 0; m < 4; ++m) {
      g_partyRecords[m].hp = 200;
      C_bPlayer* p = GetBattleMember(m);
      p->ailment = AilmentNone;
      p->targetable = 1;
      p->battleState = MemberWaiting;
    }
    g_screenShakeFrames = 0;
  }

  // Only this character can be chosen as the target.
  static void OnlyTarget(int character) {
    for (int m = 0; m < 4; ++m) GetBattleMember(m)->targetable = m == character ? 1 : 0;
  }

  // The character standing at a battle position.
  static int AtPosition(int position) {
    for (int c = 0; c < 4; ++c)
      if (g_battlePosition[c] == position) return c;
    return -1;
  }

  static void Remove(C_bEnemy* e) {
    e->lifeState = 2;
    ReapDeadObjects();
    ReapDeadObjects();
  }

  // The update pass in which the action entered a step; -1 if it never did.
  static int EntryFrame(const EnemyTrace& t, int step) {
    for (const TraceStep& s : t.steps)
      if (s.step == step) return s.frame;
    return -1;
  }

  // Starts the enemy's turn by hand and runs until its action reaches the
  // step (false when it does not within the cap), for a look in mid-action.
  static bool RunUntilStep(C_bEnemy& e, int step, int guardInput = GuardInputNone,
                           int cap = 3000) {
    for (int c = 0; c < 4; ++c) GetBattleMember(c)->battleState = MemberEnemyPhaseStart;
    g_guardInputState = 0;
    g_guardInputFrames = 0;
    e.battleState = EnemyTurnStart;
    return RunOnUntilStep(e, step, guardInput, cap);
  }
  static bool RunOnUntilStep(C_bEnemy& e, int step, int guardInput = GuardInputNone,
                             int cap = 3000) {
    for (int frame = 0; frame < cap; ++frame) {
      g_guardInput = guardInput;
      SceneUpdate();
      ReapDeadObjects();
      if (e.battleState == EnemyActing && e.actionStep >= step) return true;
    }
    return false;
  }
  // Runs the action (begun by RunUntilStep) to its end.
  static bool RunToEnd(C_bEnemy& e, int guardInput = GuardInputNone, int cap = 6000) {
    for (int frame = 0; frame < cap; ++frame) {
      g_guardInput = guardInput;
      SceneUpdate();
      ReapDeadObjects();
      if (e.battleState == EnemyTurnOver) return true;
    }
    return false;
  }

  static std::vector<int> MembersHit(const EnemyTrace& t) {
    std::vector<int> out;
    for (const TraceContact& c : t.contacts) out.push_back(c.member);
    return out;
  }
};
