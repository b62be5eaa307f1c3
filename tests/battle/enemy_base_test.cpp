// The enemy base: the hit scan's scoring rows, one hit per frame and none
// during the stun, ailments against resistances, the killing blow and the
// boss defeat with rewards counted once, the target pickers, walking off the
// screen, and a test enemy beaten through the controller stand-in.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/atack.h"
#include "battle/b_enemy.h"
#include "battle/tobidogu.h"
#include "battle/total_damage.h"
#include "bases_fixture.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "platform/headless.h"
#include "ui/efect.h"
#include "ui/popups.h"
#include "ui/seni_feedio.h"

namespace {

class EnemyBase : public BasesFixture {
 protected:
  // Counts damage popups that are still alive (lifeState 1) and of the damage kind, so popups that
  // are already dead or of another kind are not counted.
  int DamagePopups() {
    int n = 0;
    for (C_obj* o : g_liveObjectList) {
      auto* p = dynamic_cast<C_heelDamage*>(o);
      if (p && p->lifeState == 1 && p->popupKind == PopupDamage) ++n;
    }
    return n;
  }
  // Counts live combo-total objects; a case that expects one means the hit went through the combo
  // path as well as the popup.
  int ComboTotals() {
    int n = 0;
    for (C_obj* o : g_liveObjectList)
      if (dynamic_cast<C_totalDamage*>(o) && o->lifeState == 1) ++n;
    return n;
  }
  // Counts defeat afterimage effects without looking at lifeState, so the killing-blow test can
  // see one per enemy beaten so far.
  int Afterimages() {
    int n = 0;
    for (C_obj* o : g_liveObjectList) {
      auto* e = dynamic_cast<C_efect*>(o);
      if (e && e->kind == kEfectDefeatedEnemy) ++n;
    }
    return n;
  }
};

// Table-driven: each case puts one hitting object on a fresh enemy and runs a single hit scan. It
// then checks the HP lost, the popups, the combo totals, whether the object survived and the
// critical flag.
TEST_F(EnemyBase, HitScanScoresEachPartyObjectByItsRow) {
  MakeMembers();
  // Each case puts one object on the enemy (HP 1000, defence 10; members hit for
  // level 10 x attack 20 x power / 10: 20 at 100 %, 30 at 150 %).
  struct Case {
    const char* what;
    // Builds the hitter at the enemy's position and returns it, so the loop can watch it after the
    // scan.
    std::function<C_obj*(C_testEnemy&)> make;
    int expectedLoss;
    int popups, comboTotals;
    // False for the cases where the scan itself ends the object: the slash, the finishing slash,
    // the bullet and the gas aimed at this slot.
    bool objectAlive;      // the object is still alive afterwards
    int critical;
  };
  // Makes a C_atack of the given kind and value on the enemy, shifted by dx on x; the shift is how
  // the swing-tip case (-40) and the press distances (100, 130) are set.
  auto atack = [](int kind, int value, double dx = 0) {
    return [=](C_testEnemy& e) -> C_obj* {
      auto* a = new C_atack(kind, value, e.x + dx, e.y, e.z);
      g_liveObjectList.push_front(a);
      return a;
    };
  };
  // Makes a projectile on the enemy; set, when given, adjusts its state, direction or aim before
  // it joins the live list.
  auto shot = [](int kind, int variant, std::function<void(C_tobidogu&)> set) {
    return [=](C_testEnemy& e) -> C_obj* {
      auto* t = new C_tobidogu(kind, variant, 0, 0, e.x, e.y, e.z, 0, 0);
      if (set) set(*t);
      g_liveObjectList.push_front(t);
      return t;
    };
  };
  // Uses a member's own body as the hitter: moves the member onto the enemy, turns its hostile
  // boxes on, then set chooses the skill and its charge.
  auto body = [this](int character, std::function<void(C_bPlayer&)> set) {
    return [=](C_testEnemy& e) -> C_obj* {
      C_bPlayer* m = GetBattleMember(character);
      m->x = e.x;
      m->y = e.y;
      m->z = e.z;
      m->hostileBoxesActive = 1;
      set(*m);
      return m;
    };
  };
  // Expected losses follow the header's figures: 20 for a plain member hit, 30 at 150 %, 255 for
  // the missile and shockwave, 1 for the one-point hit, and the object's own value for the slash
  // (33), finishing slash (40) and bullet (12).
  const Case cases[] = {
      {"swing tip: best timing", atack(1, 0, -40), 30, 1, 0, true, 1},
      {"swing body", atack(1, 0), 20, 1, 0, true, 0},
      {"punch at 150 %", [this, atack](C_testEnemy& e) { mazin->SetPowerPercent(150); return atack(2, 0)(e); }, 30, 1, 0, true, 1},
      {"slash: its value, combo, dies", atack(4, 33), 33, 1, 1, false, 0},
      {"finishing slash", atack(5, 40), 40, 1, 1, false, 0},
      {"racket: not scored", atack(6, 0), 0, 0, 0, true, 0},
      {"missile: 255, no popup", atack(8, 0), 255, 0, 0, true, 0},
      {"missile on a large enemy: popup",
       [&](C_testEnemy& e) { e.showsFixedHitPopup = 1; return atack(8, 0)(e); }, 255, 1, 0, true, 0},
      {"dynamite: combo", atack(9, 0), 20, 1, 1, true, 0},
      {"press close: 150 %", atack(11, 0), 30, 1, 0, true, 0},
      {"press at 100 px: 100 %", atack(11, 0, 100), 20, 1, 0, true, 0},
      {"press beyond 128 px: nothing", atack(11, 0, 130), 0, 0, 0, true, 0},
      {"one-point hit", atack(15, 0), 1, 1, 0, true, 0},
      {"shockwave: 255, no popup", atack(16, 0), 255, 0, 0, true, 0},
      {"unknown kind: nothing", atack(42, 0), 0, 0, 0, true, 0},
      {"thrown weapon", shot(1, 0, nullptr), 20, 1, 0, true, 0},
      {"tennis ball flying at it",
       shot(2, 0, [this](C_tobidogu& t) {
         t.actionStep = 2;
         vizov->splitDamageBase = 5;
         vizov->splitDamageTenths = 0;
       }), 5, 1, 1, true, 0},
      {"tennis ball flying back: nothing",
       shot(2, 0, [](C_tobidogu& t) { t.actionStep = 2; t.dirX = -1; }), 0, 0, 0, true, 0},
      {"bullet: its damage, dies", shot(3, 12, nullptr), 12, 1, 1, false, 0},
      {"gas aimed at this slot", shot(4, 0, nullptr), 20, 1, 0, false, 0},
      {"gas aimed elsewhere: nothing", shot(4, 5, nullptr), 0, 0, 0, true, 0},
      {"rocket before its blast: nothing", shot(7, 1, nullptr), 0, 0, 0, true, 0},
      {"rocket blast", shot(7, 1, [](C_tobidogu& t) { t.battleState = 1; }), 20, 1, 0, true, 0},
      {"robot aimed here", shot(8, 6, [](C_tobidogu& t) { t.aimSlot = 0; }), 1, 1, 1, true, 0},
      {"robot that has hit: nothing",
       shot(8, 6, [](C_tobidogu& t) { t.robotHit = 1; }), 0, 0, 0, true, 0},
      {"pill falling", shot(9, 0, [](C_tobidogu& t) { t.battleState = 1; t.speedY = 2; }), 20, 1, 0, true, 0},
      {"pill rising: nothing", shot(9, 0, [](C_tobidogu& t) { t.battleState = 1; t.speedY = -2; }), 0, 0, 0, true, 0},
      {"thrown item: nothing", shot(5, 0, nullptr), 0, 0, 0, true, 0},
      {"head-butt level 3",
       body(0, [this](C_bPlayer& m) { m.skillIndex = 0; vizov->chargeLevel = 3; }), 20, 1, 0, true, 0},
      {"head-butt level 0: no damage",
       body(0, [this](C_bPlayer& m) { m.skillIndex = 0; vizov->chargeLevel = 0; }), 0, 0, 0, true, 0},
      {"dive at step 180", body(1, [](C_bPlayer& m) { m.skillIndex = 4; m.actionStep = 180; }), 20, 1, 0, true, 0},
      {"dive at another step", body(1, [](C_bPlayer& m) { m.skillIndex = 4; m.actionStep = 170; }), 0, 0, 0, true, 0},
      {"tackle of 74 presses", body(2, [this](C_bPlayer& m) { m.skillIndex = 4; mazin->pressCount = 74; }), 20, 1, 0, true, 0},
  };
  // Each case starts from a reset scene with every power percent back at 100, since the punch case
  // raises Mazin's to 150 and would carry over otherwise.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetSceneForTest();
    for (PartyRecord& r : g_partyRecords) r.powerPercent = 100;
    MakeMembers();
    C_testEnemy* enemy = MakeEnemy(0, 1000);
    C_obj* object = c.make(*enemy);
    // Held as a reference rather than a raw pointer; the check below reads a reference that no
    // longer resolves as a dead object.
    const ObjRef<C_obj> watched(object);
    enemy->CheckEnemyHits();
    EXPECT_EQ(1000 - enemy->stats.hp, c.expectedLoss);
    EXPECT_EQ(DamagePopups(), c.popups);
    EXPECT_EQ(ComboTotals(), c.comboTotals);
    EXPECT_EQ(watched && watched->lifeState == 1, c.objectAlive);
    EXPECT_EQ(enemy->criticalHit, c.critical);
    // Members' bodies hit once: their hostile boxes go off.
    if (dynamic_cast<C_bPlayer*>(object) && c.expectedLoss > 0) {
      EXPECT_EQ(object->hostileBoxesActive, 0);
    }
  }
}

// Checks what a scoring hit does to the hitter itself, over several scans of one enemy.
TEST_F(EnemyBase, HitScanSideEffects) {
  MakeMembers();
  C_testEnemy* enemy = MakeEnemy(0, 1000);
  // The ball that hit turns back toward Vizov.
  auto* ball = Spawn(new C_tobidogu(2, 0, 0, 0, enemy->x, enemy->y, enemy->z, 0, 0));
  ball->actionStep = 2;
  enemy->CheckEnemyHits();
  // The ball's hit moves it from step 2 to step 3, which the tennis-ball cases treat as flying
  // back and no longer scoring.
  EXPECT_EQ(ball->actionStep, 3);
  // The ball is killed and reaped so it cannot take part in the next scans.
  ball->lifeState = 2;
  ReapDeadObjects();
  ReapDeadObjects();

  // The robot bounces off, doubles its speed and counts as having hit.
  enemy->hitReacting = 0;
  auto* robot = Spawn(new C_tobidogu(8, 6, 0, 0, enemy->x, enemy->y, enemy->z, 0, 0));
  robot->speed = 3;
  enemy->CheckEnemyHits();
  EXPECT_EQ(robot->robotHit, 1);
  // The speed goes from 3 to 6 and speedY to -3, the negative of the old speed.
  EXPECT_EQ(robot->speed, 6);
  EXPECT_EQ(robot->speedY, -3);
  robot->lifeState = 2;

  // The pill bounces up; a hard tackle knocks the enemy up without damage yet.
  auto* pill = Spawn(new C_tobidogu(9, 0, 0, 0, enemy->x, enemy->y, enemy->z, 0, 0));
  pill->battleState = 1;
  pill->speedY = 3;
  enemy->CheckEnemyHits();
  // A falling pill bounces: battleState 2 and speedY -10, while the table shows a rising pill
  // scores nothing.
  EXPECT_EQ(pill->battleState, 2);
  EXPECT_EQ(pill->speedY, -10);
  pill->lifeState = 2;
  const int hpBefore = enemy->stats.hp;
  mazin->x = enemy->x, mazin->y = enemy->y, mazin->z = enemy->z;
  mazin->hostileBoxesActive = 1;
  mazin->skillIndex = 4;
  // 75 presses, one more than the table's tackle of 74 that did 20 damage at once, turn the tackle
  // into a knock-up with no damage on contact.
  mazin->pressCount = 75;
  enemy->CheckEnemyHits();
  EXPECT_EQ(enemy->knockUpStep, 1);
  // 2 is the character index that the tackle cases pass to body() for Mazin.
  EXPECT_EQ(enemy->knockUpAttacker, 2);
  EXPECT_EQ(enemy->stats.hp, hpBefore);
  EXPECT_EQ(mazin->hostileBoxesActive, 0);
  // The damage comes on landing.
  mazin->x = 0;
  enemy->battleState = EnemyIdle;
  for (int frame = 0; frame < 200 && enemy->knockUpStep != 0; ++frame) enemy->Update();
  EXPECT_EQ(enemy->knockUpStep, 0);
  // The landing deals the plain 20 of a 100 % member hit.
  EXPECT_EQ(hpBefore - enemy->stats.hp, 20);
}

// Two identical kind-14 boxes touch the enemy, but one update scores only one of them.
TEST_F(EnemyBase, OneHitPerFrameAndNoneDuringTheStun) {
  MakeMembers();
  C_testEnemy* enemy = MakeEnemy(0, 1000);
  enemy->ailment = AilmentPoison;
  Spawn(new C_atack(14, 0, enemy->x, enemy->y, enemy->z));
  Spawn(new C_atack(14, 0, enemy->x, enemy->y, enemy->z));
  enemy->battleState = EnemyIdle;
  enemy->Update();
  // 20, not 40: the second box did not score in the same frame.
  EXPECT_EQ(1000 - enemy->stats.hp, 20);
  EXPECT_EQ(enemy->hitReacting, 1);
  // The stun of 90 frames, counted from the hit's own frame: the second box
  // touching it all the while scores nothing.
  for (int frame = 0; frame < 88; ++frame) enemy->Update();
  EXPECT_EQ(enemy->hitReacting, 1);
  enemy->Update();  // the stun ends in its 90th frame
  EXPECT_EQ(1000 - enemy->stats.hp, 20);
  EXPECT_EQ(enemy->hitReacting, 0);
  enemy->Update();  // scanned again
  // The second box, still touching, scores its 20 on the first scan after the stun.
  EXPECT_EQ(1000 - enemy->stats.hp, 40);
}

TEST_F(EnemyBase, AilmentsAgainstResistance) {
  MakeEnemy(0);
  struct Case {
    const char* what;
    int ailment, chance, resistance;
    unsigned char rollsCertain;
    // When given, it is queued as the next random result; cases with -1 expect the chance or
    // resistance to decide without a roll.
    int forcedDraw;  // -1: no draw expected
    int startAilment, hp;
    int expected;
  } cases[] = {
      {"891 ignores full resistance", AilmentSleep, 891, 100, 0, -1, AilmentNone, 10, AilmentSleep},
      {"100 is sure", AilmentPoison, 100, 90, 0, -1, AilmentNone, 10, AilmentPoison},
      {"150 rolled as 100 at 50 %: 49 gives", AilmentWeak, 150, 50, 1, 49, AilmentNone, 10, AilmentWeak},
      {"150 rolled as 100 at 50 %: 50 fails", AilmentWeak, 150, 50, 1, 50, AilmentNone, 10, AilmentNone},
      {"resistance 100 blocks a roll", AilmentFaint, 50, 100, 0, -1, AilmentNone, 10, AilmentNone},
      {"chance 0 fails", AilmentPoison, 0, 0, 0, -1, AilmentNone, 10, AilmentNone},
      {"a defeated enemy gets nothing", AilmentPoison, 100, 0, 0, -1, AilmentNone, 0, AilmentNone},
      {"no such ailment", 4, 100, 0, 0, -1, AilmentNone, 10, AilmentNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    C_testEnemy* e = MakeEnemy(1);
    e->stats.hp = c.hp;
    e->ailment = c.startAilment;
    // Only ailments 0 to 3 get a resistance, so the case with ailment 4 writes none.
    if (c.ailment >= 0 && c.ailment < 4) e->ailmentResistance[c.ailment] = c.resistance;
    e->rollsCertainAilments = c.rollsCertain;
    if (c.forcedDraw >= 0) ForceRandomResults({c.forcedDraw});
    e->InflictAilment(c.ailment, c.chance);
    EXPECT_EQ(e->ailment, c.expected);
  }
  // The icon: sleep on the left, faint centred and blinking faster.
  C_testEnemy* e = MakeEnemy(2);
  e->InflictAilment(AilmentSleep, 100);
  EXPECT_EQ(e->ailmentIcon, SheetCell(Sheet::EnemySmall, 284));
  // Sleep puts its icon 20 pixels left of centre, that is -(24 - 4); faint puts it back at 0
  // below.
  EXPECT_EQ(e->iconOffsetX, -(24 - 4));
  e->ailmentTurns = 2;
  e->InflictAilment(AilmentSleep, 100);  // already asleep: keeps its turns
  EXPECT_EQ(e->ailmentTurns, 2);
  e->InflictAilment(AilmentFaint, 100);
  EXPECT_EQ(e->iconBlinkPeriod, 20);
  EXPECT_EQ(e->iconOffsetX, 0);
  // Twenty blink calls make one faint period of 20, after which the icon shows cell 283 instead of
  // 284.
  for (int i = 0; i < 20; ++i) e->BlinkAilmentIcon();
  EXPECT_EQ(e->ailmentIcon, SheetCell(Sheet::EnemySmall, 283));

  // A hit wakes a sleeper with chance 1 in 4.
  e->ailment = AilmentSleep;
  // With a draw of 1 the sleeper stays asleep; a draw of 0, one value out of four, wakes it.
  ForceRandomResults({1});
  ApplyEnemyDamage(EnemyHitRecord{}, -1, 1, e);
  EXPECT_EQ(e->ailment, AilmentSleep);
  ForceRandomResults({0});
  ApplyEnemyDamage(EnemyHitRecord{}, -1, 1, e);
  EXPECT_EQ(e->ailment, AilmentNone);
}

// A plain enemy pays its rewards on the killing blow, once; a boss with deferDefeat pays them only
// when its defeat sequence finishes.
TEST_F(EnemyBase, KillingBlowAndBossDefeatCountRewardsOnce) {
  MakeMembers();
  C_testEnemy* mob = MakeEnemy(0, 10);
  // 50 damage on 10 HP kills; the repeat in the same frame must not pay exp or money a second time
  // or add a second afterimage.
  ApplyEnemyDamage(EnemyHitRecord{}, -1, 50, mob);
  ApplyEnemyDamage(EnemyHitRecord{}, -1, 50, mob);  // a second hit in the same frame
  EXPECT_EQ(mob->paused, 1);
  EXPECT_EQ(mob->targetable, 0);
  EXPECT_EQ(g_battleExpWon, 10);
  EXPECT_EQ(g_battleMoneyWon, 20);
  EXPECT_EQ(Afterimages(), 1);

  C_testEnemy* boss = MakeEnemy(1, 10);
  // With deferDefeat set, the killing blow leaves the boss unpaused, targetable and unpaid until
  // its own defeat check runs.
  boss->deferDefeat = 1;
  ApplyEnemyDamage(EnemyHitRecord{}, -1, 50, boss);
  EXPECT_EQ(boss->paused, 0);
  EXPECT_EQ(boss->targetable, 1);
  EXPECT_EQ(g_battleExpWon, 10);
  // Drives the defeat sequence by hand from the check, capped at 400 frames, until the boss
  // pauses.
  boss->battleState = EnemyDefeatCheck;
  int frames = 0;
  while (!boss->paused && frames < 400) {
    boss->Update();
    ++frames;
    // During defeat step 3 the boss's afterimage exists alongside the mob's, making two.
    if (boss->defeatStep == 3 && frames < 100) {
      EXPECT_EQ(Afterimages(), 2);
    }
  }
  EXPECT_EQ(boss->paused, 1);
  EXPECT_EQ(boss->targetable, 0);
  EXPECT_EQ(boss->battleState, EnemyIdle);
  EXPECT_EQ(boss->lastPose, PoseDefeated);
  EXPECT_EQ(frames, 1 + 60 + 1 + 120);  // set-up, shake, burst, hold
  // Exp 20 and money 40 are the mob's 10 and 20 plus the boss's, each counted once.
  EXPECT_EQ(g_battleExpWon, 20);
  EXPECT_EQ(g_battleMoneyWon, 40);
  // A living boss goes back to idle at the check.
  C_testEnemy* alive = MakeEnemy(2, 10);
  alive->deferDefeat = 1;
  alive->battleState = EnemyDefeatCheck;
  alive->Update();
  EXPECT_EQ(alive->battleState, EnemyIdle);
}

// Checks the three pickers against party HP, the formation positions and targetability.
TEST_F(EnemyBase, TargetPickers) {
  MakeMembers();
  C_testEnemy* e = MakeEnemy(0);
  // Positions of the characters: 0 at 0, 1 at 1, 2 at 3, 3 at 2.
  for (int c = 0; c < 4; ++c) g_partyRecords[c].hp = 0;
  EXPECT_EQ(PickTargetMember(), 0);
  EXPECT_EQ(PickTargetMemberByFormation(), 0);
  EXPECT_EQ(e->PickTargetMemberShuffled(), 0);
  // With only character 2 alive, both the plain and the shuffled picker give 2.
  g_partyRecords[2].hp = 5;
  EXPECT_EQ(PickTargetMember(), 2);
  EXPECT_EQ(e->PickTargetMemberShuffled(), 2);
  for (int c = 0; c < 4; ++c) g_partyRecords[c].hp = 100;
  bool seen[4] = {};
  // Over 200 seeds, seen collects the results of both pickers; characters 0, 1 and 2 must each
  // turn up.
  for (int seed = 1; seed <= 200; ++seed) {
    SeedRandom(seed);
    const int picked = PickTargetMemberByFormation();
    ASSERT_NE(picked, 3) << "the member at position 2 while position 0 can be hit";
    seen[picked] = true;
    seen[e->PickTargetMemberShuffled()] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
  // With the front member down, position 2 stands in.
  g_partyRecords[0].hp = 0;
  bool sawStandIn = false;
  for (int seed = 1; seed <= 50; ++seed) {
    SeedRandom(seed);
    const int picked = PickTargetMemberByFormation();
    EXPECT_NE(picked, 0);
    sawStandIn = sawStandIn || picked == 3;
  }
  EXPECT_TRUE(sawStandIn);
  // The shuffled bag never gives a member that cannot be hit.
  onna->targetable = 0;
  for (int i = 0; i < 40; ++i) {
    const int picked = e->PickTargetMemberShuffled();
    // Character 0 is down and Onna cannot be hit, so only characters 2 and 3 remain.
    EXPECT_TRUE(picked == 2 || picked == 3) << picked;
  }
}

TEST_F(EnemyBase, WalksOffEachSideOfTheScreen) {
  struct Case {
    const char* what;
    int direction;
    double startX, startZ;
  } cases[] = {
      {"right", 0, 500, 100},
      {"left", 2, 30, 100},
      {"away", 3, 300, 340},
      {"toward the camera", 1, 300, -10},
      {"any other direction: toward the camera", 7, 300, -10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    C_testEnemy* e = MakeEnemy(0);
    e->x = c.startX;
    e->z = c.startZ;
    int steps = 1;
    while (!e->WalkOffScreen(c.direction, 20, 10, 10) && steps < 700) ++steps;
    // Where it ends, it is beyond the view by the margin.
    const double sy = e->y - e->z;
    // Each check uses the 512 x 384 view and the margin of 20 passed as the second argument.
    switch (c.direction) {
      case 0: EXPECT_GT(e->x - 20, 512); break;
      case 2: EXPECT_LT(e->x + 20, 0); break;
      case 3: EXPECT_LT(sy + 20, 0); break;
      default: EXPECT_GT(sy - 20, 384); break;
    }
    EXPECT_LT(steps, 700);
  }
  // Stuck (no speed): it gives up after 600 steps.
  C_testEnemy* e = MakeEnemy(0);
  e->x = 300;
  int steps = 1;
  while (!e->WalkOffScreen(0, 20, 0, 0)) ++steps;
  EXPECT_EQ(steps, 601);
}

// Runs the whole battle through UpdatePasses with only Vizov acting, from the first hit to the
// victory.
TEST_F(EnemyBase, TestEnemyBeatenThroughTheControllerStandIn) {
  MakeMembers();
  // Only Vizov stays in the party; the others are made untargetable and paused so they neither act
  // nor get picked.
  for (int c = 1; c < 4; ++c) g_partyMembership[c] = 0;
  onna->targetable = mazin->targetable = panya->targetable = 0;
  onna->paused = mazin->paused = panya->paused = 1;
  C_testEnemy* enemy = MakeEnemy(4, 40);
  C_testMaster* master = MakeMaster();
  // Every member who is asked for a command chooses the normal attack.
  master->chooseCommand = [](C_bPlayer& m) { m.nextState = MemberNormalAttack; };
  // Vizov's swing lands on the body: 20 at 100 %, a popup, no combo.
  int frames = 0;
  while (enemy->stats.hp == 40 && frames++ < 200) UpdatePasses(1);
  EXPECT_EQ(enemy->stats.hp, 20);
  EXPECT_EQ(vizov->GetStatus(StatPowerPercent), 100);
  EXPECT_EQ(DamagePopups(), 1);
  EXPECT_EQ(ComboTotals(), 0);
  // Once its stun is over, Rizori's dynamite (30 frames, with a combo total)
  // finishes it.
  while (enemy->hitReacting && frames++ < 200) UpdatePasses(1);
  Spawn(new C_atack(9, 0, enemy->x, enemy->y, enemy->z));
  while (!enemy->paused && frames++ < 400) UpdatePasses(1);
  EXPECT_EQ(enemy->paused, 1);
  // The dynamite's 20 is added to the combo, and the enemy's last 20 HP are gone.
  EXPECT_EQ(enemy->comboDamage, 20);
  EXPECT_EQ(ComboTotals(), 1);
  EXPECT_EQ(g_battleExpWon, 10);
  EXPECT_EQ(g_battleMoneyWon, 20);
  // The controller stand-in sees no enemy left and leaves the battle.
  UpdatePasses(400);
  EXPECT_EQ(master->victories, 1);
  EXPECT_EQ(g_battleResult, 1);
  // Still 10 after the victory: the controller does not pay the rewards a second time.
  EXPECT_EQ(g_battleExpWon, 10);
  // Vizov's victory pose has run its 120 frames and holds.
  EXPECT_EQ(vizov->battleState, MemberVictoryHold);
}

}  // namespace

namespace {

class EnemyTurnMachine : public BasesFixture {};

// Counts the entries into EnemyTurnStart as actions and the frames spent in the pause, up to 2000
// frames per case.
TEST_F(EnemyTurnMachine, ActionsOfATurnWithThePauseBetween) {
  MakeMembers();
  struct Case {
    const char* what;
    int actionsPerTurn;
    bool partyDown;
    int expectedActions;
  } cases[] = {
      {"one action", 1, false, 1},
      {"two actions, 60 frames apart", 2, false, 2},
      {"nobody left to hit: the turn ends after one", 3, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With every HP at 0 there is no one to hit, and the turn ends after its first action.
    for (PartyRecord& r : g_partyRecords) r.hp = c.partyDown ? 0 : 200;
    C_testEnemy* e = MakeEnemy(4);
    e->actionsPerTurn = c.actionsPerTurn;
    e->battleState = EnemyTurnStart;
    int actions = 0, frames = 0, pauseFrames = 0;
    while (e->battleState != EnemyTurnOver && frames++ < 2000) {
      if (e->battleState == EnemyTurnStart) ++actions;
      if (e->battleState == EnemyActionPause) ++pauseFrames;
      e->Update();
    }
    EXPECT_EQ(e->battleState, EnemyTurnOver);
    EXPECT_EQ(actions, c.expectedActions);
    EXPECT_EQ(e->hasActed, 1);
    // Between two actions the enemy waits 60 frames in the pause.
    EXPECT_EQ(pauseFrames, (c.expectedActions - 1) * 60);
    // Every action starts from a clean descriptor.
    EXPECT_EQ(e->hostileBoxesActive, 0);
    EXPECT_EQ(e->attackTarget, 99);
    // The enemy is marked dead before the next case makes a new one in the same slot.
    e->lifeState = 2;
  }
}

}  // namespace
