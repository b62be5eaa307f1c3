#include "later_enemies_fixture.h"

#include "core/scene.h"

void LaterEnemiesFixture::Settle() {
  FormationEnemies::Settle();
  for (int m = 0; m < 4; ++m) GetBattleMember(m)->PlaceAtFormation();
}

C_bEnemy* LaterEnemiesFixture::MakeKind(int kind) {
  const EnemyKindRow* row = FindEnemyKind(kind);
  return row != nullptr && row->make != nullptr ? row->make(row->variant) : nullptr;
}

void LaterEnemiesFixture::ExpectRow(const RowCase& c) {
  SCOPED_TRACE(c.kind);
  C_bEnemy* made = MakeKind(c.kind);
  ASSERT_NE(made, nullptr);
  C_bEnemy* e = Spawn(made);
  EXPECT_EQ(e->name, c.name);
  EXPECT_EQ(e->stats.nameJp, c.nameJp);
  EXPECT_EQ(e->GetStatus(StatLevel), c.level);
  EXPECT_EQ(e->GetStatus(StatHp), c.maxHp);
  EXPECT_EQ(e->GetStatus(StatMaxHp), c.maxHp);
  EXPECT_EQ(e->GetStatus(StatMaxMp), 0);
  EXPECT_EQ(e->GetStatus(StatAttack), c.attack);
  EXPECT_EQ(e->GetStatus(StatDefence), c.defence);
  EXPECT_EQ(e->GetStatus(StatExpReward), c.exp);
  EXPECT_EQ(e->GetStatus(StatMoneyReward), c.money);
  EXPECT_EQ(e->halfX, c.halfX);
  EXPECT_EQ(e->halfY, c.halfY);
  EXPECT_EQ(e->halfZ, c.halfZ);
  EXPECT_EQ(e->shadowSize, c.shadowX);
  EXPECT_EQ(e->shadowDepth, c.shadowZ);
  EXPECT_EQ(e->hitBoxCount, 1);
  EXPECT_EQ(e->image, SheetCell(c.sheet, c.cell));
  EXPECT_EQ(e->deferDefeat, c.boss);
  Remove(e);
}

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
