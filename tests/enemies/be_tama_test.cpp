// Enemy bullets: each kind's make-up, its flight, what a member's taking it
// does to it, and its end at the screen's edge.
#include <gtest/gtest.h>

#include <cmath>

#include "core/game_state.h"
#include "enemies/be_tama.h"
#include "enemy_trace.h"

namespace {

using EnemyBullets = EnemyTraceFixture;

// Builds the stats every test bullet carries; the kinds test checks that attack 9, level 4 and the
// English name reach the bullet unchanged, while the Japanese name is the bullet's own.
StatsBlock Attacker() {
  StatsBlock s;
  s.statValues[StatAttack] = 9;
  s.level = 4;
  s.powerPercent = 100;
  s.fixedDamage = -1;
  s.nameEn = "ＳＨＯＯＴＥＲ";
  return s;
}

// Builds a bullet with the given kind, direction, target and p1 at the given point, with zero in
// every other slot. It is pushed to the front of the live list so that UpdatePasses reaches it,
// and tests also call Update on it directly.
C_beTama* Shoot(int kind, int direction, int target, int p1, double x, double y, double z) {
  auto* b = new C_beTama(kind, direction, target, p1, 0, 0, 0, 0, x, y, z, Attacker(), 0, 0, 0,
                         0, 0);
  g_liveObjectList.push_front(b);
  return b;
}

TEST_F(EnemyBullets, KindsCarryTheirSizesAilmentsAndOnHitBehaviour) {
  struct Case {
    int kind, p1;
    double halfX, halfY, halfZ;
    int onHit, ailment, chance, effect, target;
  };
  const Case cases[] = {
      {2, 0, 12, 12, 12, BulletRemoved, AilmentSleep, 100, AttackScatter, 1},
      {3, 0, 10, 10, 10, BulletRemoved, AilmentSleep, 100, AttackScatter, 1},
      {3, 1, 10, 10, 10, BulletRemoved, AilmentNone, 0, AttackDamage, 1},
      {4, 0, 10, 6, 6, BulletRemoved, AilmentNone, 0, AttackDamage, 1},
      {5, 0, 15, 15, 15, BulletFliesOn, AilmentNone, 0, AttackDamage, 99},
  };
  for (const Case& c : cases) {
    // The key kind*10+p1 keeps apart the two kind-3 rows, 30 for p1 0 and 31 for p1 1.
    SCOPED_TRACE(c.kind * 10 + c.p1);
    C_beTama* b = Shoot(c.kind, FromRight, 1, c.p1, 400, 300, 100);
    EXPECT_EQ(b->name, "beTama");
    EXPECT_EQ(b->stats.nameJp, "たま");
    EXPECT_EQ(b->stats.nameEn, "ＳＨＯＯＴＥＲ");
    EXPECT_EQ(b->GetStatus(StatAttack), 9);
    EXPECT_EQ(b->GetStatus(StatLevel), 4);
    EXPECT_EQ(b->hostileBoxesActive, 1);
    EXPECT_EQ(b->halfX, c.halfX);
    EXPECT_EQ(b->halfY, c.halfY);
    EXPECT_EQ(b->halfZ, c.halfZ);
    // The first hit box's second entry must equal the half width halfX.
    EXPECT_EQ(b->hitBoxes[0][1], c.halfX);
    EXPECT_EQ(b->onHitBehaviour, c.onHit);
    EXPECT_EQ(b->attackAilment, c.ailment);
    EXPECT_EQ(b->attackAilmentChance, c.chance);
    EXPECT_EQ(b->attackEffect, c.effect);
    EXPECT_EQ(b->attackTarget, c.target);
  }
  // A kind without a flight goes on its first update.
  C_beTama* none = Shoot(1, FromRight, 1, 0, 400, 300, 100);
  none->Update();
  EXPECT_EQ(none->lifeState, 2);
}

TEST_F(EnemyBullets, BulletsFlyAtTheirTargetAndGoPastTheLeftEdge) {
  struct Case {
    int kind, direction;
  };
  const Case cases[] = {{2, FromRight}, {3, FromRight}, {4, FromRight}, {4, FromAbove}, {5, FromFront}};
  for (const Case& c : cases) {
    // The key kind*10+direction keeps apart the two kind-4 cases, from the right and from above.
    SCOPED_TRACE(c.kind * 10 + c.direction);
    C_beTama* b = Shoot(c.kind, c.direction, 0, 1, 420, 330, 120);
    const double startX = b->x;
    b->Update();
    EXPECT_LT(b->x, startX);
    // The first Update is counted here, so 2000 bounds every update; a bullet still live at the
    // cap fails the EXPECT_LT below.
    int updates = 1;
    while (b->lifeState == 1 && updates < 2000) {
      b->Update();
      ++updates;
    }
    EXPECT_EQ(b->lifeState, 2);
    EXPECT_LT(updates, 2000);
    // A bullet from above may leave by the bottom edge before it passes the left one.
    if (c.direction == FromAbove) {
      EXPECT_TRUE(b->OffLeft() || b->OffBottom());
    } else {
      EXPECT_TRUE(b->OffLeft());
    }
  }
  // The ring drifts left 3 a frame.
  C_beTama* ring = Shoot(2, FromRight, 0, 0, 300, 330, 120);
  ring->Update();
  EXPECT_EQ(ring->x, 297);
  // The straight flame heads for its member at 4 a frame.
  C_beTama* flame = Shoot(4, FromRight, 0, 0, 300, 330, 120);
  const C_bPlayer* m = GetBattleMember(0);
  // The heading is atan2 of dz over dx in the x-z plane, so one step at 4 a frame moves exactly 4
  // from (300, 120), whatever the angle.
  EXPECT_NEAR(flame->heading, std::atan2(m->z - 120, m->x - 300), 1e-12);
  flame->Update();
  EXPECT_NEAR(std::hypot(flame->x - 300, flame->z - 120), 4, 1e-9);
}

TEST_F(EnemyBullets, ATakenBulletGoesButTheDynamiteRollsOn) {
  for (int m = 0; m < kBattleMemberCount; ++m)
    GetBattleMember(m)->battleState = MemberEnemyPhaseStart;
  // Every member is put in the enemy phase start state first, and the ring starts on member 2's
  // own point, so one pass lands it.
  const C_bPlayer* target = GetBattleMember(2);
  C_beTama* ring = Shoot(2, FromRight, 2, 0, target->x, target->y, target->z);
  UpdatePasses(1);
  EXPECT_EQ(ring->attackLanded, 1);
  EXPECT_GE(ring->lifeState, 2);

  // Another member, untouched so far, meets the dynamite.
  g_guardInputFrames = 0;
  const C_bPlayer* other = GetBattleMember(1);
  C_beTama* dynamite = Shoot(5, FromFront, 1, 0, other->x + 20, other->y, other->z);
  // Past the ring's hit freeze.
  for (int pass = 0; pass < 10 && dynamite->attackLanded == 0; ++pass) UpdatePasses(1);
  EXPECT_EQ(dynamite->attackLanded, 1);
  EXPECT_EQ(dynamite->lifeState, 1);
  // After landing, the dynamite stays live with its hostile boxes on, as BulletFliesOn in the
  // kinds table has it.
  EXPECT_EQ(dynamite->hostileBoxesActive, 1);
}

}  // namespace
