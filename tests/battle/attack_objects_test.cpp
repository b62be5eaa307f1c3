// The party's attack boxes and projectiles: lifetimes, and the flights whose
// ends decide a skill (the ball whose target died, the odd thrown item, the
// robot answered or not, the pill that misses, the rocket's blast).
#include <gtest/gtest.h>

#include <cmath>

#include "battle/atack.h"
#include "battle/tobidogu.h"
#include "bases_fixture.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "ui/efect.h"

namespace {

class AttackObjects : public BasesFixture {};

// updatesAlive -1 marks a kind that dies on its first update: 17 and -3 both expect exactly 1
// update.
TEST_F(AttackObjects, AttackBoxesLiveTheirKindsFrames) {
  struct Case {
    int kind;
    int updatesAlive;  // updates after which it is still alive
    double halfX;
  } cases[] = {{1, 2, 18}, {2, 2, 10}, {4, 1, 10}, {6, 11, 20}, {8, 2, 256},
               {9, 29, 16}, {14, 2, 4}, {0, 0, 10}, {17, -1, 10}, {-3, -1, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    C_atack box(c.kind, 0, 100, 200, 50);
    EXPECT_EQ(box.name, "atack");
    EXPECT_EQ(box.castsShadow, 0);
    EXPECT_EQ(box.image, g_blankImage);
    EXPECT_EQ(box.hitBoxCount, 1);
    EXPECT_EQ(box.halfX, c.halfX);
    EXPECT_EQ(box.hitBoxes[0][1], c.halfX);
    int updates = 0;
    // The cap of 100 ends the loop if a box never dies. Kind 6 (updatesAlive 11) must count 12
    // updates.
    while (box.lifeState == 1 && updates < 100) {
      box.Update();
      ++updates;
    }
    // Alive through updatesAlive updates, gone at the next; a kind outside
    // 1..16 is gone at its first.
    EXPECT_EQ(updates, c.updatesAlive < 0 ? 1 : c.updatesAlive + 1);
  }
}

TEST_F(AttackObjects, BallWhoseTargetDiedFliesOffToTheRight) {
  MakeMembers();
  C_testEnemy* enemy = MakeEnemy(0);
  // The only enemy already has 0 HP and cannot be targeted, so the returned ball has nothing to
  // aim at.
  enemy->stats.hp = 0;
  enemy->targetable = 0;
  auto* ball = Spawn(new C_tobidogu(2, 0, 0, 0, vizov->x + 20, vizov->y - 20, vizov->z, 0, 0));
  // Marks the ball as already struck by the racket instead of spawning a racket box.
  ball->actionStep = 1;  // just returned by the racket
  UpdatePasses(1);
  // atan2(0, 1) is 0, a heading straight along +x.
  EXPECT_NEAR(ball->heading, std::atan2(0.0, 1.0), 1e-9);
  EXPECT_EQ(ball->ballReturns, 1);
  int frames = 0;
  while (ball->battleState == 0 && frames++ < 300) UpdatePasses(1);
  EXPECT_EQ(ball->battleState, 1);
  EXPECT_GT(ball->x, 512);
  EXPECT_EQ(enemy->stats.hp, 0);
  // Two seconds later the skill is told to end and the ball goes.
  const ObjRef<C_obj> watched(ball);
  // After these passes the skill's actor must be at step 40 and the ball no longer live, checked
  // through the ObjRef.
  UpdatePasses(121);
  EXPECT_EQ(vizov->actionStep, 40);
  EXPECT_FALSE(watched && watched->lifeState == 1);
}

TEST_F(AttackObjects, ThrownItemsHealOrHurtButNeverKill) {
  MakeMembers();
  struct Case {
    const char* what;
    int picture;  // 1 the odd item
    int hp;
    int expectedHp;
    bool flinches;
  } cases[] = {
      {"good item heals max HP / 36", 0, 100, 105, false},
      {"odd item hurts 8 times that", 1, 100, 60, true},
      {"odd item leaves 1 HP", 1, 5, 1, true},
      {"odd item on a fainted member: nothing", 1, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // HP and flinching are reset per case, since all cases throw at slot 2.
    g_partyRecords[2].hp = c.hp;
    mazin->flinching = 0;
    auto* item = Spawn(new C_tobidogu(5, 2, c.picture, 0, mazin->x - 100, mazin->y - 32, mazin->z, 0, 0));
    int frames = 0;
    while (item->lifeState == 1 && frames++ < 200) item->Update();
    // Max HP is 200 from the fixture: the good item adds 200/36 = 5, giving 105. The odd item
    // takes 8*5 = 40, giving 60. From 5 HP it stops at 1, and a member at 0 stays at 0 but still
    // flinches.
    EXPECT_EQ(g_partyRecords[2].hp, c.expectedHp);
    EXPECT_EQ(mazin->flinching != 0, c.flinches);
  }
  // Thrown to a member slot that holds nobody: it just goes.
  auto* lost = Spawn(new C_tobidogu(5, 9, 1, 0, 100, 300, 100, 0, 0));
  // Slot 9 holds nobody, so one update is enough for the item to end itself.
  lost->Update();
  EXPECT_EQ(lost->lifeState, 2);
}

TEST_F(AttackObjects, RobotAnsweredOrLanding) {
  MakeMembers();
  MakeEnemy(4);
  struct Case {
    const char* what;
    int chosenDirection;
    bool answered;
  } cases[] = {{"matching direction", 2, true}, {"no direction", -1, false}, {"another", 6, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vizov->actionStep = 0;
    vizov->chosenDirection = c.chosenDirection;
    // The fourth argument 2 is the direction the first case's chosenDirection matches.
    auto* robot = Spawn(new C_tobidogu(8, 6, 293, 2, 300, 200, 108, 0, 0));
    ASSERT_TRUE(robot->robotOwner);
    int frames = 0;
    while (robot->actionStep == 0 && robot->battleState == 0 && frames++ < 300) robot->Update();
    if (c.answered) {
      EXPECT_EQ(robot->actionStep, 1);
      // An answered robot stops 20 above the landing height of an unanswered one, then aims at
      // slot 4, the enemy made above.
      EXPECT_EQ(robot->y, 384 - 30 - 20);
      robot->Update();
      EXPECT_EQ(robot->actionStep, 2);
      EXPECT_EQ(robot->aimSlot, 4);
    } else {
      EXPECT_EQ(robot->battleState, 1);
      EXPECT_EQ(robot->actionStep, 100);
      EXPECT_EQ(robot->y, 384 - 30);
      EXPECT_EQ(vizov->actionStep, 300) << "an unanswered robot ends the skill";
      // The unanswered robot sets chosenDirection to 2 in both the -1 and the 6 case.
      EXPECT_EQ(vizov->chosenDirection, 2);
    }
    // Kills this robot so the next case starts with a fresh one.
    robot->lifeState = 2;
  }
  // A robot whose owner is gone goes too.
  auto* orphan = new C_tobidogu(8, 6, 293, 2, 300, 200, 108, 0, 0);
  // Pushed straight onto the list; its owner is then marked dead, and dead objects are reaped
  // twice before the orphan updates.
  g_liveObjectList.push_front(orphan);
  vizov->lifeState = 2;
  ReapDeadObjects();
  ReapDeadObjects();
  orphan->Update();
  EXPECT_EQ(orphan->lifeState, 2);
}

TEST_F(AttackObjects, PillMissingEveryEnemyDoesNoDamage) {
  MakeMembers();
  // Slot 8 stands at x 444, z 48 on the fixture's grid, far from the pill's z of 168.
  C_testEnemy* enemy = MakeEnemy(8);  // far from the pill's path
  auto* pill = Spawn(new C_tobidogu(9, 0, 0, 0, 100, 300, 168, 0, 0));
  const ObjRef<C_obj> watched(pill);
  int frames = 0;
  while (pill->battleState != 3 && frames++ < 200) UpdatePasses(1);
  EXPECT_EQ(pill->battleState, 3);
  // The pill lies at y 384 - 16 and starts a 10-frame shake.
  EXPECT_EQ(pill->y, 384 - 16);
  EXPECT_EQ(g_screenShakeFrames, 10);
  // The pill stays 139 more passes and is gone on the 140th; the enemy's HP is still its maximum.
  UpdatePasses(139);
  EXPECT_TRUE(watched && watched->lifeState == 1);
  UpdatePasses(1);
  EXPECT_FALSE(watched && watched->lifeState == 1);
  EXPECT_EQ(enemy->stats.hp, enemy->stats.statValues[StatMaxHp]);
}

TEST_F(AttackObjects, RocketBlastsOnTheFloor) {
  auto* rocket = Spawn(new C_tobidogu(7, 4, 0, 0, 100, 300, 100, 0, 0));
  int frames = 0;
  while (rocket->battleState == 0 && frames++ < 300) rocket->Update();
  EXPECT_EQ(rocket->battleState, 1);
  // When the rocket blasts, its box grows to half-width 256, and the blast effect carries 4, its
  // second constructor argument.
  EXPECT_EQ(rocket->halfX, 256);
  EXPECT_EQ(rocket->hitBoxes[0][1], 256);
  EXPECT_EQ(rocket->image, g_blankImage);
  bool blast = false;
  for (C_obj* o : g_liveObjectList) {
    auto* e = dynamic_cast<C_efect*>(o);
    if (e && e->kind == kEfectRocketBlast && e->intParam1 == 4) blast = true;
  }
  EXPECT_TRUE(blast);
  // Two more updates leave it live; the third ends it.
  rocket->Update();
  rocket->Update();
  EXPECT_EQ(rocket->lifeState, 1);
  rocket->Update();
  EXPECT_EQ(rocket->lifeState, 2);
}

TEST_F(AttackObjects, ThrownWeaponTrailAndExit) {
  auto* plain = Spawn(new C_tobidogu(1, 0, 0, 0, 480, 300, 100, 0, 0));
  auto* perfect = Spawn(new C_tobidogu(1, 2, 0, 0, 480, 300, 100, 0, 0));
  EXPECT_EQ(perfect->halfX, 12);
  plain->Update();
  perfect->Update();
  // From x 480 the plain weapon moves 10 per update and the one built with 2 moves 15; only one
  // afterimage exists after both updates.
  EXPECT_EQ(plain->x, 490);
  EXPECT_EQ(perfect->x, 495);
  int trails = 0;
  for (C_obj* o : g_liveObjectList) {
    auto* e = dynamic_cast<C_efect*>(o);
    if (e && e->kind == kEfectAfterimage) ++trails;
  }
  EXPECT_EQ(trails, 1);
  for (int i = 0; i < 3; ++i) plain->Update();  // 520 - 10 is not yet beyond 512
  EXPECT_EQ(plain->lifeState, 1);
  plain->Update();
  EXPECT_EQ(plain->lifeState, 2);
  // The tennis ball waits for the racket.
  auto* ball = Spawn(new C_tobidogu(2, 0, 0, 0, 100, 300, 100, 0, 0));
  // Without an attack box the ball stays at step 0. A kind-6 box at x 110 with half-width 20
  // overlaps it at x 100 and moves it to step 1.
  ball->TouchesAttackBox();
  EXPECT_EQ(ball->actionStep, 0);
  Spawn(new C_atack(6, 0, 110, 300, 100));
  ball->TouchesAttackBox();
  EXPECT_EQ(ball->actionStep, 1);
  auto* odd = Spawn(new C_tobidogu(12, 0, 0, 0, 100, 300, 100, 0, 0));
  // Kind 12 is not a flight kind the tests use, and it ends itself on its first update.
  odd->Update();
  EXPECT_EQ(odd->lifeState, 2);
}

}  // namespace
