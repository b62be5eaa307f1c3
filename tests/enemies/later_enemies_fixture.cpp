/*
 * Extends the formation fixture with what the tests of later enemy kinds share. Settle also
 * returns every battle member to its formation place. MakeKind and ExpectRow build a kind's class
 * from the kind table and check its statistics row. Both NextTurn overloads settle and force the
 * enemy idle before RunTurn, so every call starts a fresh action. The free helpers map hit
 * directions to guard inputs and query traces.
 */
#include "later_enemies_fixture.h"

#include "core/scene.h"

void LaterEnemiesFixture::Settle() {
  FormationEnemies::Settle();
  for (int m = 0; m < 4; ++m) GetBattleMember(m)->PlaceAtFormation();
}

C_bEnemy* LaterEnemiesFixture::MakeKind(int kind) {
  const EnemyKindRow* row = FindEnemyKind(kind);
  // Returns null when the kind has no row or the row has no maker, so ExpectRow fails cleanly.
  return row != nullptr && row->make != nullptr ? row->make(row->variant) : nullptr;
}

void LaterEnemiesFixture::ExpectRow(const RowCase& c) {
  SCOPED_TRACE(c.kind);
  C_bEnemy* made = MakeKind(c.kind);
  ASSERT_NE(made, nullptr);
  C_bEnemy* e = Spawn(made);
  ExpectStatsRow(*e, {c.name, c.level, c.maxHp, c.maxHp, 0, c.attack, c.defence, c.exp, c.money,
                      c.halfX, c.halfY, c.halfZ, SheetCell(c.sheet, c.cell)});
  EXPECT_EQ(e->stats.nameJp, c.nameJp);
  EXPECT_EQ(e->shadowSize, c.shadowX);
  EXPECT_EQ(e->shadowDepth, c.shadowZ);
  EXPECT_EQ(e->deferDefeat, c.boss);
  // The checked enemy is removed so later spawns in the same test start without it.
  Remove(e);
}

// Settling before the state reset puts the party back in formation before the action begins.
EnemyTrace LaterEnemiesFixture::NextTurn(C_bEnemy& e, int guardInput, int frameCap) {
  Settle();
  e.battleState = EnemyIdle;
  return RunTurn(e, guardInput, frameCap);
}

EnemyTrace LaterEnemiesFixture::NextTurn(C_bEnemy& e, const GuardPolicy& guardInput,
                                         int frameCap) {
  Settle();
  e.battleState = EnemyIdle;
  return RunTurn(e, guardInput, frameCap);
}

// Right maps to Right, front to Down, left to Left, behind to Up and above to Action.
int BlockingInput(int direction) {
  switch (direction) {
    case FromRight: return GuardInputRight;
    case FromFront: return GuardInputDown;
    case FromLeft: return GuardInputLeft;
    case FromBehind: return GuardInputUp;
    case FromAbove: return GuardInputAction;
    default: return GuardInputNone;
  }
}

// Scans the steps in trace order, so the first match is the earliest entry.
int FirstFrameOf(const EnemyTrace& t, int step) {
  for (const TraceStep& s : t.steps)
    if (s.step == step) return s.frame;
  return -1;
}

std::vector<TraceObject> CreatedOf(const EnemyTrace& t, const std::string& name, int kind) {
  std::vector<TraceObject> out;
  for (const TraceObject& o : t.created)
    if (o.name == name && o.kind == kind) out.push_back(o);
  return out;
}
