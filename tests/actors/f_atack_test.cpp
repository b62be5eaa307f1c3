// Field attacks: how long each kind lives, the battle a touched symbol
// starts with the party striking first, the shot that bursts into a blast
// and the blast's stun, and the shot that leaves the view.
#include <gtest/gtest.h>

#include "actors/f_atack.h"
#include "actors/field_contacts.h"
#include "player_room.h"
#include "ui/seni_feedio.h"

namespace {

class FieldAttacks : public PlayerRoom {
 protected:
  // A symbol of the commonest box, 12 x 30 x 12, centred on the point.
  C_obj* Symbol(double x, double y, double z, int seen = 1) {
    auto* s = Spawn(new C_eSinboru(7, x, y, z));
    s->x = x;
    s->y = y;
    s->z = z;
    s->halfX = s->halfZ = 12;
    s->halfY = 30;
    s->ResetHitBox();
    s->seenOnScreen = static_cast<unsigned char>(seen);
    return s;
  }
  // Updates the object n times; the number of updates after which it was dying.
  template <class T>
  static int Lifetime(T* o, int limit = 700) {
    for (int n = 1; n <= limit; ++n) {
      o->Update();
      if (o->lifeState != 1) return n;
    }
    return -1;
  }
};

TEST_F(FieldAttacks, EachKindLivesItsFramesOrAsLongAsItsAction) {
  C_kikuo* p = Player(144, 108);
  const struct {
    int kind, spin, floatState, frames;
  } cases[] = {
      {1, 0, 0, 4},   {2, 0, 0, 4},   {3, 0, 0, 4}, {4, 0, 0, 4},
      {5, 2, 0, 32},  // the spin ring, while the spin lasts
      {5, 0, 0, 1},   // the spin is over
      {10, 0, 0, 1},  // the float is over
      {99, 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    p->spinState = c.spin;
    p->floatState = c.floatState;
    auto* a = Spawn(new C_fAtack(p, c.kind, p->x, p->y, p->z));
    EXPECT_EQ(Lifetime(a), c.frames);
  }
  // The float's field never ages while the float lasts.
  p->floatState = 2;
  auto* field = Spawn(new C_fAtack(p, 10, p->x, p->y, p->z));
  for (int i = 0; i < 700; ++i) field->Update();
  EXPECT_EQ(field->lifeState, 1);
  EXPECT_EQ(field->halfX, 32);
  p->floatState = 0;
  field->Update();
  EXPECT_EQ(field->lifeState, 2);
}

TEST_F(FieldAttacks, FollowTheirOwnerAtTheOffsetTheyWereMadeAt) {
  C_kikuo* p = Player(144, 108);
  auto* a = Spawn(new C_fAtack(p, 1, 144 + 45, p->y, 108));
  p->x = 200;
  a->Update();
  EXPECT_DOUBLE_EQ(a->x, 245);
}

TEST_F(FieldAttacks, ATouchedSymbolOnScreenStartsTheBattleWithThePartyFirst) {
  g_controlledMember = 2;
  C_kikuo* p = Player(144, 108);
  C_obj* hidden = Symbol(150, p->y, 108, 0);
  auto* a = Spawn(new C_fAtack(p, 3, 150, p->y, 108));
  a->Update();
  EXPECT_EQ(a->lifeState, 1);  // off screen: no battle
  SymbolFacts facts;
  ASSERT_TRUE(ReadSymbol(hidden, facts));
  EXPECT_EQ(facts.symbolState, SymbolRoaming);

  C_obj* seen = Symbol(150, p->y, 108);
  a->Update();
  EXPECT_EQ(a->lifeState, 2);
  ASSERT_TRUE(ReadSymbol(seen, facts));
  EXPECT_EQ(facts.symbolState, SymbolInBattle);
  EXPECT_EQ(p->battleBlinkState, 1);
  EXPECT_EQ(g_firstStrikeMember, 2);
  EXPECT_EQ(g_enemyInitiative, -1);
  EXPECT_EQ(LiveObjectNames().back(), "SeniFeedio");

  // Until the blink after the battle is over, the owner's attacks ignore symbols.
  C_obj* next = Symbol(150, p->y, 108);
  auto* b = Spawn(new C_fAtack(p, 1, 150, p->y, 108));
  b->Update();
  EXPECT_EQ(b->lifeState, 1);
  ASSERT_TRUE(ReadSymbol(next, facts));
  EXPECT_EQ(facts.symbolState, SymbolRoaming);
}

TEST_F(FieldAttacks, AShotBurstsOnASymbolAndItsBlastStunsIt) {
  C_kikuo* p = Player(144, 108);
  g_cameraX = 0;
  g_cameraY = -200;
  g_cameraZ = 0;
  C_obj* symbol = Symbol(144 + 16, p->y, 108);
  auto* shot = Spawn(new C_ftobiDogu(kFacingRight, ProjectileShot, 144, p->y, 108));
  shot->Update();
  EXPECT_EQ(shot->lifeState, 2);
  auto* blast = dynamic_cast<C_ftobiDogu*>(g_liveObjectList.front());
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(blast->projectileKind, ProjectileBlast);
  blast->Update();
  EXPECT_EQ(SymbolShakePhase(symbol), 1);
  EXPECT_GT(Lifetime(blast), 10);
}

TEST_F(FieldAttacks, AShotLeavingTheViewVanishesWithoutABlast) {
  C_kikuo* p = Player(144, 108);
  g_cameraX = 300;
  auto* shot = Spawn(new C_ftobiDogu(kFacingLeft, ProjectileShot, 310, p->y - 40, 108));  // thrown left
  const size_t before = g_liveObjectList.size();
  shot->Update();
  shot->Update();
  EXPECT_EQ(shot->lifeState, 2);
  EXPECT_EQ(g_liveObjectList.size(), before);
}

TEST_F(FieldAttacks, TheTwoBoxesActInFourFrames) {
  for (int kind : {ProjectileWideBox, ProjectileSmallBox}) {
    auto* box = Spawn(new C_ftobiDogu(kFacingDown, kind, 144, 100, 108));
    EXPECT_EQ(Lifetime(box), 4) << kind;
  }
}

}  // namespace
