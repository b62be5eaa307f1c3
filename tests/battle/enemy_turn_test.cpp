// The enemies' turn and the turn end: the guard input window, poison on both
// sides, the ailment recovery rolls and the guts rolls.
#include <gtest/gtest.h>

#include "battle/battle_globals.h"
#include "battle_fixture.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/scene.h"
#include "platform/headless.h"

namespace {

class EnemyTurn : public BattleFixture {
 protected:
  // The controller in the guard window of enemy slot 4's action.
  void OpenGuardWindow() {
    // Party of characters 0 and 1 against one enemy in slot 4.
    MakeBattle({0, 1}, {4});
    master->actingEnemy = 4;
    master->phase = PhaseEnemyPause;
    // With the pause timer at 59, a single step moves the controller into the acting phase, as the
    // two assertions check.
    master->phaseTimer = 59;
    Step();
    ASSERT_EQ(master->phase, PhaseEnemyActs);
    ASSERT_EQ(enemy[4]->battleState, EnemyTurnStart);
  }
};

// For each button, the guard lasts its window (10 frames for left, right and action, 20 for up and
// down); after that, presses are ignored until 60 frames after the press.
TEST_F(EnemyTurn, AGuardPressHoldsItsWindowAndLocksOutFurtherPresses) {
  struct Case {
    int button;
    int input;
    int window;
  } cases[] = {{GameButton::Left, GuardInputLeft, 10},
               {GameButton::Up, GuardInputUp, 20},
               {GameButton::Right, GuardInputRight, 10},
               {GameButton::Down, GuardInputDown, 20},
               {GameButton::Action, GuardInputAction, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    OpenGuardWindow();
    Step({c.button});
    EXPECT_EQ(g_guardInput, c.input);
    // Window - 1 more frames keep the guard; the next frame clears it.
    StepFrames(c.window - 1);
    EXPECT_EQ(g_guardInput, c.input) << "still guarding";
    Step();
    EXPECT_EQ(g_guardInput, 0) << "expired";
    Step({GameButton::Left});
    EXPECT_EQ(g_guardInput, 0) << "locked out";
    StepFrames(60 - c.window - 2);
    Step({GameButton::Left});
    EXPECT_EQ(g_guardInput, 0) << "still locked out on the 59th frame";
    Step();
    EXPECT_EQ(g_guardInputState, 0);
    Step({GameButton::Right});
    EXPECT_EQ(g_guardInput, GuardInputRight) << "a new press after 60 frames";
    ResetSceneForTest();
  }
}

TEST_F(EnemyTurn, TheHitFreezeStopsTheGuardClocks) {
  OpenGuardWindow();
  Step({GameButton::Right});
  StepFrames(5);
  // While the update mode is the hit freeze, 20 frames pass without the guard timer moving past 5.
  g_updateMode = ModeHitFreeze;
  StepFrames(20);
  EXPECT_EQ(master->guardTimer, 5);
  EXPECT_EQ(g_guardInput, GuardInputRight);
  g_updateMode = ModePlay;
  // Back in play, 5 more frames reach the 10-frame window of the right press and clear it.
  StepFrames(5);
  EXPECT_EQ(g_guardInput, 0);
}

TEST_F(EnemyTurn, AJudgedHitCoolsDownFourFramesThenClearsTheFreeze) {
  OpenGuardWindow();
  // State 3 moves to 4 on the next step, then the cooldown holds the freeze frames for four frames
  // before clearing both.
  g_guardInputState = 3;
  g_guardInputFrames = 1;
  Step();
  EXPECT_EQ(g_guardInputState, 4);
  StepFrames(3);
  EXPECT_EQ(g_guardInputFrames, 1);
  Step();
  EXPECT_EQ(g_guardInputFrames, 0);
  EXPECT_EQ(g_guardInputState, 0);
}

// With enemy 4 done and no other enemy, the controller goes to the next enemy and from there to
// the turn end.
TEST_F(EnemyTurn, TheTurnOverMovesOnToTheNextEnemy) {
  OpenGuardWindow();
  enemy[4]->battleState = EnemyTurnOver;
  enemy[4]->hasActed = 1;
  Step();
  EXPECT_EQ(master->phase, PhaseNextEnemy);
  Step();
  EXPECT_EQ(master->phase, PhaseTurnEnd);
}

// The member column matches max HP / 20 rounded down, so 19 gives 0 and 0 gives 0; the enemy
// column is at least 1 in every case shown.
TEST_F(EnemyTurn, PoisonDamage) {
  struct Case {
    int maxHp, enemy, member;
  } cases[] = {{300, 9, 15}, {600, 6, 30}, {20, 1, 1}, {19, 1, 0}, {1000, 10, 50}, {0, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxHp);
    EXPECT_EQ(EnemyPoisonDamage(c.maxHp), c.enemy);
    EXPECT_EQ(MemberPoisonDamage(c.maxHp), c.member);
  }
}

// Each case sets the member's ailment and turn count and queues the draw the roll should use; -1
// means the turn count alone decides.
TEST_F(EnemyTurn, AilmentRecoveryThresholds) {
  struct Case {
    const char* what;
    int ailment;
    int turns;
    bool lastMember;
    int forced;     // the RandomUpTo(99) result, -1 when no roll is expected
    bool recovers;
  } cases[] = {
      {"poison before the 33 % column", AilmentPoison, 7, false, -1, false},
      {"poison at 33 %, lucky", AilmentPoison, 8, false, 32, true},
      {"poison at 33 %, unlucky", AilmentPoison, 8, false, 33, false},
      {"poison at 50 %", AilmentPoison, 9, false, 49, true},
      {"poison at 50 %, unlucky", AilmentPoison, 9, false, 50, false},
      {"poison certain", AilmentPoison, 10, false, -1, true},
      {"weakness certain", AilmentWeak, 5, false, -1, true},
      {"weakness 33 %", AilmentWeak, 3, false, 0, true},
      {"sleep not yet", AilmentSleep, 2, false, -1, false},
      {"sleep 50 %", AilmentSleep, 5, false, 10, true},
      {"faint 33 %", AilmentFaint, 2, false, 40, false},
      {"faint certain", AilmentFaint, 5, false, -1, true},
      {"lone sleeper: 50 % at once", AilmentSleep, 1, true, 49, true},
      {"lone sleeper: certain after two", AilmentSleep, 2, true, -1, true},
      {"lone fainted member before any turn", AilmentFaint, 0, true, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.lastMember) MakeBattle({0}, {4});
    else MakeBattle({0, 1}, {4});
    member[0]->ailment = c.ailment;
    member[0]->ailmentTurns = c.turns;
    if (c.forced >= 0) ForceRandomResults({c.forced});
    master->RollAilmentRecovery(member[0], nullptr);
    EXPECT_EQ(member[0]->ailment, c.recovers ? AilmentNone : c.ailment);
    // A failed roll adds one turn; a recovery clears the ailment and sets the turns back to 0.
    EXPECT_EQ(member[0]->ailmentTurns, c.recovers ? 0 : c.turns + 1);
    // Clears the queue so that a draw left unused does not reach the next case.
    ForceRandomResults({});
    ResetSceneForTest();
  }
}

// A lone enemy asleep for two turns stays asleep, where a lone member is certain to wake after
// two.
TEST_F(EnemyTurn, EnemiesUseTheOrdinaryThresholdsEvenWhenAlone) {
  MakeBattle({0}, {4});
  enemy[4]->ailment = AilmentSleep;
  enemy[4]->ailmentTurns = 2;
  master->RollAilmentRecovery(nullptr, enemy[4]);
  EXPECT_EQ(enemy[4]->ailment, AilmentSleep);
  EXPECT_EQ(enemy[4]->ailmentTurns, 3);
}

TEST_F(EnemyTurn, GutsRolls) {
  struct Case {
    int guts, counter, forced;
    bool saved;
  } cases[] = {
      {30, 4, -1, true},    // 150 / 30 = 5 and 4 + 1 = 5: certain
      {30, 3, 29, true},    // below the guts
      {30, 3, 30, false},
      {0, 200, -1, false},  // no guts, no roll
      {200, 0, -1, true},   // 150 / 200 = 0: always
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.guts << "/" << c.counter);
    // The forced value is the draw compared with the guts; below the guts it saves.
    if (c.forced >= 0) ForceRandomResults({c.forced});
    EXPECT_EQ(GutsRollSucceeds(c.guts, c.counter), c.saved);
    ForceRandomResults({});
  }
}

// At the turn end, a downed lone member either returns with 1 HP by guts, going on to the command
// ring, or the battle is lost and the game-over feed appears.
TEST_F(EnemyTurn, TheTurnEndRevivesByGutsOrLosesTheBattle) {
  struct Case {
    const char* what;
    int guts;
    int counter;
    bool revived;
  } cases[] = {{"sure guts", 30, 4, true}, {"no guts", 0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeBattle({0}, {4});
    member[0]->stats.hp = 0;
    member[0]->stats.statValues[StatGuts] = c.guts;
    g_gutsRollCounters[0] = c.counter;
    master->phase = PhaseTurnEnd;
    master->turnEndStep = 0;
    StepFrames(63);  // 1 + a 60-frame wait + the poison step + the guts step
    EXPECT_EQ(member[0]->stats.hp, c.revived ? 1 : 0);
    if (c.revived) {
      EXPECT_EQ(master->gutsSaved[0], 1);
      // A successful guts roll sets the counter back to 0.
      EXPECT_EQ(g_gutsRollCounters[0], 0);
      EXPECT_TRUE(Played(45));
      ASSERT_TRUE(StepUntilPhase(PhaseCommandRing, 200));
    } else {
      EXPECT_EQ(member[0]->gutsTried, 1);
      ASSERT_TRUE(StepUntilPhase(PhaseDefeat, 5));
      // 61 frames after the defeat phase, a SeniFeedio object is in the live list and the result
      // stays 0.
      StepFrames(61);
      bool gameOver = false;
      for (C_obj* o : g_liveObjectList)
        if (o->name == "SeniFeedio") gameOver = true;
      EXPECT_TRUE(gameOver);
      EXPECT_EQ(g_battleResult, 0);
    }
    ResetSceneForTest();
  }
}

TEST_F(EnemyTurn, PoisonedMembersGetAFixedHitAtTheTurnEnd) {
  MakeBattle({0, 1}, {4});
  member[0]->ailment = AilmentPoison;
  member[0]->stats.statValues[StatMaxHp] = 300;
  master->phase = PhaseTurnEnd;
  master->turnEndStep = 0;
  StepFrames(62);
  // Max HP 300 gives a fixed hit of 15, that is 300 / 20, and only the poisoned member goes into
  // hit stun.
  EXPECT_EQ(member[0]->incomingFixedDamage, 15);
  EXPECT_EQ(member[0]->hitReacting, 1);
  EXPECT_EQ(member[1]->hitReacting, 0);
  EXPECT_EQ(master->turnEndStep, 3) << "the 120-frame wait after poison";
}

// Enemy poison runs on the way from the members' turn to the enemies', once per turn, and hurts
// only the poisoned enemy.
TEST_F(EnemyTurn, PoisonedEnemiesLoseHpOncePerTurn) {
  MakeBattle({0}, {4, 8});
  enemy[4]->stats.statValues[StatMaxHp] = 300;
  enemy[4]->stats.hp = 300;
  enemy[4]->ailment = AilmentPoison;
  member[0]->hasActed = 1;
  master->phase = PhaseNextMember;
  Step();
  EXPECT_EQ(master->phase, PhaseEnemyPoison);
  EXPECT_EQ(master->enemyPoisonRan, 1);
  StepFrames(61);
  // 300 - 9 = 291, the enemy poison figure for 300 max HP; enemy 8 keeps its 100.
  EXPECT_EQ(enemy[4]->stats.hp, 291);
  EXPECT_EQ(enemy[8]->stats.hp, 100);
  // The enemies' own updates would end the hit stun and answer the defeat check.
  enemy[4]->hitReacting = 0;
  ASSERT_TRUE(StepUntilPhase(PhaseDefeatCheck, 100));
  // The controller waits at least 90 frames after the poison before the defeat check.
  EXPECT_GE(master->poisonWaitTimer, 90);
  Step();
  for (int s : {4, 8}) enemy[s]->battleState = EnemyIdle;
  ASSERT_TRUE(StepUntilPhase(PhaseEnemyPause, 10));
  // Reaching the enemy pause again does not run the poison a second time, so the HP stays at 291.
  EXPECT_EQ(enemy[4]->stats.hp, 291);
}

}  // namespace
