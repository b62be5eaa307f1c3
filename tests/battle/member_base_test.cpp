// The member base: status through the party record, the pose priority, the
// accessories read at battle and turn start, the formation move, items, the
// escape roulette, and an enemy hit guarded and taken, plus the floor line
// and the recovery target rule every battle character shares.
#include <gtest/gtest.h>

#include <string>

#include "battle/b_guide.h"
#include "battle/b_player.h"
#include "bases_fixture.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/master_records.h"
#include "core/scene.h"
#include "platform/headless.h"
#include "ui/popups.h"
#include "ui/seni_feedio.h"

namespace {

// Adds nothing to BasesFixture; each test builds its own party through MakeMembers.
class MemberBase : public BasesFixture {};

using Vizov = RecordingMember<C_bVizov>;

// Each row sets every pose input, and the first rule that applies must win: HP 0 beats a flinch, a
// flinch beats sleep, and so on down to pinch and idle. The flinch timer and the position 0 ready
// pose are checked after the table.
TEST_F(MemberBase, PosePriority) {
  MakeMembers();
  struct Case {
    const char* what;
    int hp;
    int ailment;
    unsigned char flinching, escapePose, escapeFailed, noMeaning, defending, strike, strikeRun;
    int dazed;
    int expected;
  } cases[] = {
      {"HP 0 first, whatever else", 0, AilmentSleep, 1, 1, 0, 1, 1, 1, 1, 2, AnimDown},
      {"flinch", 100, AilmentSleep, 1, 1, 0, 1, 1, 1, 1, 2, AnimHurt},
      {"asleep", 100, AilmentSleep, 0, 1, 0, 1, 1, 1, 1, 2, AnimAsleep},
      {"fainted", 100, AilmentFaint, 0, 1, 0, 1, 1, 1, 1, 2, AnimFainted},
      {"escaping", 100, AilmentPoison, 0, 1, 0, 1, 1, 1, 1, 2, AnimEscape},
      {"after a failed escape", 100, AilmentPoison, 0, 1, 1, 1, 1, 1, 1, 2, AnimEscapeFailed},
      {"no meaning: the member's own pose", 100, AilmentPoison, 0, 0, 0, 1, 1, 1, 1, 2,
       Vizov::kNoMeaningPoseShown},
      {"defending", 100, AilmentPoison, 0, 0, 0, 0, 1, 1, 1, 2, AnimDefend},
      {"poisoned: the member's own pose", 100, AilmentPoison, 0, 0, 0, 0, 0, 1, 1, 2,
       Vizov::kPoisonPoseShown},
      {"weak", 100, AilmentWeak, 0, 0, 0, 0, 0, 1, 1, 2, AnimWeak},
      {"first strike blow", 100, AilmentNone, 0, 0, 0, 0, 0, 1, 1, 2, AnimStrike},
      {"first strike run", 100, AilmentNone, 0, 0, 0, 0, 0, 0, 1, 2, AnimStrikeRun},
      {"dazed", 20, AilmentNone, 0, 0, 0, 0, 0, 0, 0, 2, AnimDazed},
      {"pinch at exactly a tenth", 20, AilmentNone, 0, 0, 0, 0, 0, 0, 0, 0, AnimPinch},
      {"one more is no pinch", 21, AilmentNone, 0, 0, 0, 0, 0, 0, 0, 0, AnimIdle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // vizov is character 0, so its HP is written through party record 0.
    g_partyRecords[0].hp = c.hp;
    vizov->ailment = c.ailment;
    vizov->flinching = c.flinching;
    // The flinch timer is reset on every row, so a flinch cannot run out during that row's single
    // step.
    vizov->flinchTimer = 0;
    vizov->escapePose = c.escapePose;
    vizov->escapeFailed = c.escapeFailed;
    vizov->noMeaningActive = c.noMeaning;
    vizov->defending = c.defending;
    vizov->strikePose = c.strike;
    vizov->strikeRunPose = c.strikeRun;
    vizov->dazedTurns = c.dazed;
    vizov->battleState = MemberFormationDone;  // a state that does nothing itself
    vizov->StepState();
    EXPECT_EQ(vizov->lastAnimation, c.expected);
  }
  // The flinch lasts 30 frames.
  vizov->flinching = 1;
  vizov->flinchTimer = 0;
  for (int i = 0; i < 29; ++i) vizov->StepState();
  EXPECT_EQ(vizov->flinching, 1);
  vizov->StepState();
  EXPECT_EQ(vizov->flinching, 0);

  // The ready pose wins while the front member's turn is open.
  vizov->flinching = 0;
  vizov->ailment = AilmentNone;
  g_partyRecords[0].hp = 200;
  // With a round started, the waiting member at position 0 shows AnimReady. An enemy turn, or a
  // member at another position, shows AnimIdle instead.
  g_battleRoundsStarted = 1;
  vizov->battleState = MemberWaiting;
  vizov->StepState();
  EXPECT_EQ(vizov->lastAnimation, AnimReady);
  g_enemyTurnActive = 1;
  vizov->StepState();
  EXPECT_EQ(vizov->lastAnimation, AnimIdle);
  g_enemyTurnActive = 0;
  onna->battleState = MemberWaiting;  // not at position 0
  onna->StepState();
  EXPECT_EQ(onna->lastAnimation, AnimIdle);
}

// Status is read and written through the party record. Attack reads 30 with a weapon bonus of 10,
// HP is clamped to 0..200, and MP is clamped to 0..50.
TEST_F(MemberBase, StatusLivesInThePartyRecord) {
  MakeMembers();
  Equip(0, SlotWeapon, 3);
  g_equipTable[3].bonus[StatAttack] = 10;
  EXPECT_EQ(vizov->GetStatus(StatAttack), 30);
  EXPECT_EQ(vizov->GetStatus(StatLevel), 10);
  EXPECT_EQ(vizov->GetStatus(StatFixedDamage), 0);
  // 200 - 500 is clamped to 0 rather than going negative.
  vizov->AddHp(-500);
  EXPECT_EQ(g_partyRecords[0].hp, 0);
  vizov->ailment = AilmentPoison;
  vizov->AddHp(-1);  // a fainted member carries no ailment
  EXPECT_EQ(vizov->ailment, AilmentNone);
  vizov->AddHp(1000);
  EXPECT_EQ(g_partyRecords[0].hp, 200);
  vizov->AddMp(-70);
  EXPECT_EQ(g_partyRecords[0].mp, 0);
  vizov->AddMp(999);
  EXPECT_EQ(g_partyRecords[0].mp, 50);
  vizov->SetPowerPercent(150);
  EXPECT_EQ(g_partyRecords[0].powerPercent, 150);
  // Characters and levels out of range do nothing.
  C_bPlayer plain;
  EXPECT_EQ(plain.GetStatus(StatMaxHp), 0);
  plain.AddHp(50);
  plain.SetPowerPercent(3);
  EXPECT_EQ(g_partyRecords[0].powerPercent, 150);
  // A level of 100 is out of range, so onna's HP reads as 0.
  g_partyRecords[1].level = 100;
  EXPECT_EQ(onna->GetStatus(StatHp), 0);
}

TEST_F(MemberBase, AccessoriesReadAtBattleAndTurnStart) {
  // Equipped before MakeMembers, so the members' first StepState reads them.
  Equip(0, SlotChest, 87);   // HP 1 at battle start
  Equip(1, SlotBand, 82);    // two actions a turn
  g_partyRecords[0].hp = 0;  // also when fainted
  MakeMembers();
  // One step each applies the battle-start accessories: 87 lifts fainted member 0 to 1 HP, while
  // member 1 keeps 200 HP and gets two actions a turn.
  vizov->StepState();
  onna->StepState();
  EXPECT_EQ(g_partyRecords[0].hp, 1);
  EXPECT_EQ(g_partyRecords[1].hp, 200);
  EXPECT_EQ(vizov->actionsPerTurn, 1);
  EXPECT_EQ(onna->actionsPerTurn, 2);
  EXPECT_EQ(onna->battleState, MemberWaiting);
  onna->battleState = MemberTakeCommand;
  onna->nextState = MemberDefend;
  // With two actions, the first defend leaves hasActed at 0, the second sets it, and MemberNewTurn
  // clears both defending and hasActed.
  onna->StepState();
  EXPECT_EQ(onna->hasActed, 0) << "one action left";
  onna->battleState = MemberTakeCommand;
  onna->StepState();
  EXPECT_EQ(onna->hasActed, 1);
  EXPECT_EQ(onna->defending, 1);
  onna->battleState = MemberNewTurn;
  onna->StepState();
  EXPECT_EQ(onna->defending, 0);
  EXPECT_EQ(onna->hasActed, 0);
}

TEST_F(MemberBase, FormationMoveAroundTheEllipse) {
  MakeMembers();
  // Vizov from position 0 (90 degrees) to 1 (180 degrees), turning +1.
  vizov->formationTarget = 1;
  vizov->rotationDirection = 1;
  vizov->battleState = MemberFormationMove;
  int frames = 0;
  while (vizov->battleState != MemberFormationDone && frames < 100) {
    vizov->StepState();
    ++frames;
  }
  EXPECT_EQ(frames, 1 + 9 + 1);  // set-up, nine steps of 10 degrees, arrival
  EXPECT_EQ(g_battlePosition[0], 1);
  EXPECT_EQ(vizov->x, 112);       // centre x + 80 sin 180
  EXPECT_EQ(vizov->z, 108 - 48);  // centre depth + 48 cos 180
  EXPECT_EQ(vizov->lastAnimation, AnimWalk);
  // Turning -1 from 1 (180) to 0 (90) goes the short way too.
  vizov->formationTarget = 0;
  vizov->rotationDirection = -1;
  vizov->battleState = MemberFormationMove;
  frames = 0;
  while (vizov->battleState != MemberFormationDone && frames < 100) {
    vizov->StepState();
    ++frames;
  }
  EXPECT_EQ(frames, 11);
  // The game's pi (3.1415926) leaves sin 90 degrees a hair below 1: the floor
  // of 112 + 80 x sin is 191.
  EXPECT_EQ(vizov->x, 191);
  EXPECT_EQ(vizov->z, 108);
}

// The roulette step time doubles with each failed attempt: 1, 2, and so on up to 16 after four and
// 32 after five, with no further slowing. Miso 77 triples it, so one failure gives 2 × 3 = 6.
TEST_F(MemberBase, EscapeRouletteTiming) {
  MakeMembers();
  struct Case {
    const char* what;
    int attempts;
    int miso;
    int expectedStepFrames;
  } cases[] = {
      {"first try: every frame", 0, Nothing(SlotMiso), 1},
      {"after one failure", 1, Nothing(SlotMiso), 2},
      {"after four", 4, Nothing(SlotMiso), 16},
      {"after five", 5, Nothing(SlotMiso), 32},
      {"no slower after nine", 9, Nothing(SlotMiso), 32},
      {"id 77 three times slower", 1, 77, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Equip(0, SlotMiso, c.miso);
    g_escapeAttempts = c.attempts;
    vizov->actionStep = 0;
    vizov->frameTimer = 0;
    // Thirty-two calls take the roulette through steps 0, 1 and 2 and leave it at step 3.
    for (int i = 0; i < 32; ++i) vizov->EscapeRoulette();  // steps 0, 1 (30 frames), 2
    ASSERT_EQ(vizov->actionStep, 3);
    EXPECT_EQ(vizov->rouletteStepFrames, c.expectedStepFrames);
    // The slot moves on once per step time.
    const int start = vizov->rouletteSlot;
    for (int i = 0; i < c.expectedStepFrames - 1; ++i) vizov->EscapeRoulette();
    EXPECT_EQ(vizov->rouletteSlot, start);
    vizov->EscapeRoulette();
    // The slot advances exactly once per step time and wraps after six slots, from 5 back to 0.
    EXPECT_EQ(vizov->rouletteSlot, (start + 1) % 6);
  }
  // Id 78: out 30 frames after the command, with no roulette shown.
  ResetSceneForTest();
  MakeMembers();
  Equip(0, SlotMiso, 78);
  vizov->actionStep = 0;
  // With miso 78, thirty calls reach step 1, the next call jumps straight to step 4, and no guide
  // is ever created.
  for (int i = 0; i < 30; ++i) vizov->EscapeRoulette();
  EXPECT_EQ(vizov->actionStep, 1);
  vizov->EscapeRoulette();
  EXPECT_EQ(vizov->actionStep, 4);
  EXPECT_EQ(CountObjectsNamed("bGuide"), 0);
}

// Escape driven by the controller: slots 0 and 4 escape, while slots 3 and 5 fail. In test play,
// option 9 with TestEscapeOutcome fixes the result whatever the slot; outside test play the switch
// is ignored.
TEST_F(MemberBase, EscapeStopsOnEvenSlotsThroughTheControllerStandIn) {
  MakeMembers();
  MakeEnemy(4);
  struct Case {
    const char* what;
    int stopAt;  // the roulette slot showing when Action is pressed
    bool escapes;
    unsigned char testPlay = 0, fixedEscape = 0;  // test play's fixed outcome
    int outcome = 0;                               // 0 sure success, 1 sure failure
  } cases[] = {{"slot 0", 0, true},
               {"slot 3", 3, false},
               {"slot 4", 4, true},
               {"slot 5", 5, false},
               {"test play, sure success at slot 3", 3, true, 1, 1, 0},
               {"test play, sure failure at slot 0", 0, false, 1, 1, 1},
               {"the switch outside test play", 3, false, 0, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetSceneForTest();
    MakeMembers();
    MakeEnemy(4);
    g_testPlayMode = c.testPlay;
    g_testPlayOptions[9] = c.fixedEscape;
    g_testPlayValues[TestEscapeOutcome] = c.outcome;
    g_battleResult = 0;
    g_escapeAttempts = 9;  // the slowest roulette: time enough to aim
    C_testMaster* master = MakeMaster();
    // The master's chooseCommand hook gives each member the escape command.
    master->chooseCommand = [](C_bPlayer& m) { m.nextState = MemberEscape; };
    int frames = 0;
    // Waits until vizov's roulette is running at step 3, failing if that takes 200 frames.
    while (vizov->battleState != MemberEscape || vizov->actionStep != 3) {
      UpdatePasses(1);
      ASSERT_LT(++frames, 200);
    }
    EXPECT_EQ(CountObjectsNamed("bGuide"), 1);
    while (vizov->rouletteSlot != c.stopAt) UpdatePasses(1);
    HoldButton(GameButton::Action, 1);
    UpdatePasses(1);
    HoldButton(GameButton::Action, 0);
    UpdatePasses(150);
    int leaveTransitions = 0;
    // Counts live leave-battle transitions; an escape must start exactly one, and a failure none.
    for (C_obj* o : g_liveObjectList) {
      auto* t = dynamic_cast<C_SeniFeedio*>(o);
      if (t && t->mode == TransitionLeaveBattle) ++leaveTransitions;
    }
    if (c.escapes) {
      EXPECT_EQ(g_battleResult, 2);
      EXPECT_EQ(leaveTransitions, 1);
      EXPECT_EQ(g_escapeAttempts, 9);
      // An escaped member must end fully left of the camera's edge, counting its half width plus
      // 32.
      EXPECT_LT(vizov->x + vizov->halfX + 32, g_cameraX + 1);
    } else {
      EXPECT_EQ(g_battleResult, 0);
      EXPECT_EQ(leaveTransitions, 0);
      // A failed escape adds one to the attempt count (9 becomes 10), while a success leaves it at
      // 9.
      EXPECT_EQ(g_escapeAttempts, 10);
      EXPECT_EQ(vizov->escapePose, 0);
      EXPECT_EQ(onna->hasActed, 1) << "a failed escape uses up the party's turn";
      // The roulette is gone with the escape command.
      EXPECT_EQ(CountObjectsNamed("bGuide"), 0);
    }
    // Test play globals are cleared so later rows and tests start with them off.
    g_testPlayMode = 0;
    g_testPlayOptions[9] = 0;
    g_testPlayValues[TestEscapeOutcome] = 0;
  }
}

// Item 0 is used on onna at 10 HP: the count drops from 3 to 2, HP rises by the item's amount
// capped at 200, and exactly one HP recovery popup appears.
TEST_F(MemberBase, ItemUseThroughTheControllerStandIn) {
  MakeMembers();
  MakeEnemy(4);
  // Item 0 heals one member; the party's Onna is hurt.
  ASSERT_EQ(g_itemTable[0].target, TargetOneMember);
  ASSERT_EQ(g_itemTable[0].effect, ItemHealHp);
  g_itemCounts[0] = 3;
  g_partyRecords[1].hp = 10;
  C_testMaster* master = MakeMaster();
  master->chooseCommand = [](C_bPlayer& m) {
    m.nextState = MemberItem;
    m.itemId = 0;
    m.itemTarget = 1;
  };
  int frames = 0, popups = 0;
  while (frames++ < 260) {
    UpdatePasses(1);
    for (C_obj* o : g_liveObjectList) {
      auto* p = dynamic_cast<C_heelDamage*>(o);
      // A popup is counted only on the frame its counter reads 0, so one popup is not counted
      // again on later frames.
      if (p && p->popupKind == PopupHpRecovery && p->frameCounter == 0) ++popups;
    }
    if (vizov->hasActed) break;
  }
  EXPECT_EQ(vizov->battleState, MemberWaiting);
  EXPECT_EQ(g_itemCounts[0], 2);
  EXPECT_EQ(g_partyRecords[1].hp, std::min(200, 10 + g_itemTable[0].amount));
  EXPECT_EQ(popups, 1);

  // An item index beyond the consumables changes no count and still ends the action.
  master->chooseCommand = [](C_bPlayer& m) {
    m.nextState = MemberItem;
    m.itemId = 16;
  };
  // onna is set back to waiting before the loop waits up to 300 passes for her hasActed.
  onna->battleState = MemberWaiting;
  frames = 0;
  while (!onna->hasActed && frames++ < 300) UpdatePasses(1);
  EXPECT_TRUE(onna->hasActed);
  EXPECT_EQ(g_itemCounts[0], 2);
}

// ApplyItemEffect on character 2. Kind 3 adds both HP and MP, revive with extra 0 restores full HP
// and with extra 1 half (100 of 200), full recovery also clears the ailment, and kind 9 changes
// nothing.
TEST_F(MemberBase, ItemEffects) {
  MakeMembers();
  struct Case {
    const char* what;
    int kind, amount, extra;
    int hp, mp, ailment;
    int expectedHp, expectedMp, expectedAilment;
  } cases[] = {
      {"HP", ItemHealHp, 50, 0, 100, 10, AilmentPoison, 150, 10, AilmentPoison},
      {"MP", ItemHealMp, 30, 0, 100, 10, AilmentNone, 100, 40, AilmentNone},
      {"HP and MP", 3, 30, 0, 100, 10, AilmentNone, 130, 40, AilmentNone},
      {"revive: full", ItemRevive, 0, 0, 0, 10, AilmentNone, 200, 10, AilmentNone},
      {"revive: half", ItemRevive, 0, 1, 0, 10, AilmentNone, 100, 10, AilmentNone},
      {"cure", ItemCure, 0, 0, 100, 10, AilmentSleep, 100, 10, AilmentNone},
      {"full", ItemFullRecovery, 999, 0, 1, 0, AilmentWeak, 200, 50, AilmentNone},
      {"unknown kind", 9, 50, 0, 100, 10, AilmentWeak, 100, 10, AilmentWeak},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_partyRecords[2].hp = c.hp;
    g_partyRecords[2].mp = c.mp;
    mazin->ailment = c.ailment;
    ApplyItemEffect(2, c.kind, c.amount, c.extra);
    EXPECT_EQ(g_partyRecords[2].hp, c.expectedHp);
    EXPECT_EQ(g_partyRecords[2].mp, c.expectedMp);
    EXPECT_EQ(mazin->ailment, c.expectedAilment);
  }
  // A bad character acts on the fallback member, which has no status.
  const int before = g_partyRecords[0].hp;
  ApplyItemEffect(7, ItemHealHp, 50, 0);
  EXPECT_EQ(g_partyRecords[0].hp, before);
}

// Contact starts a hit freeze. The guard input set during the freeze is judged on the first pass
// after it: a right input guards and loses nothing, while a wrong input or no input loses 15 HP.
TEST_F(MemberBase, EnemyHitGuardedOrTaken) {
  struct Case {
    const char* what;
    int guardInput;
    int expectedLoss;
    int expectedResult;
    int reactionFrames;  // updates after the judging one until the member is free again
  } cases[] = {
      {"blocking input: guarded", GuardInputRight, 0, 1, 31},
      {"wrong input: hit, pose 5", GuardInputLeft, 15, 2, 90},
      {"no input: hit, pose 4", GuardInputNone, 15, 2, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetSceneForTest();
    g_partyRecords[0].hp = 200;
    g_guardInput = GuardInputNone;
    g_guardInputFrames = 0;
    MakeMembers();
    // All four members enter the enemy phase, so none of them is busy with its own action.
    for (C_bPlayer* m : {static_cast<C_bPlayer*>(vizov), static_cast<C_bPlayer*>(onna),
                         static_cast<C_bPlayer*>(mazin), static_cast<C_bPlayer*>(panya)})
      m->battleState = MemberEnemyPhaseStart;
    // Spawned exactly at vizov's position, so contact happens on the first pass.
    auto* hostile = Spawn(new C_testHostile(vizov->x, vizov->y, vizov->z, FromRight));
    UpdatePasses(1);  // contact: recorded, the hit freeze asked for
    EXPECT_EQ(hostile->attackLanded, 1);
    EXPECT_EQ(vizov->guardPending, 1);
    EXPECT_EQ(g_updateMode, ModeHitFreeze);
    hostile->hostileBoxesActive = 0;
    g_guardInput = c.guardInput;  // the controller's reading during the freeze
    // Five passes of freeze; the member's pending guard must still be unjudged afterwards.
    UpdatePasses(5);
    EXPECT_EQ(vizov->guardPending, 1) << "members stand still in the freeze";
    EXPECT_EQ(g_updateMode, ModePlay);
    UpdatePasses(1);  // judged
    EXPECT_EQ(vizov->guardResult, c.expectedResult);
    const double judgedX = vizov->x;
    EXPECT_EQ(200 - g_partyRecords[0].hp, c.expectedLoss);
    EXPECT_EQ(g_guardInputState, 3);
    UpdatePasses(1);
    if (c.expectedResult == 2) {
      EXPECT_EQ(vizov->lastAnimation, c.guardInput == GuardInputNone ? AnimHurt : AnimHurtWrongGuard);
    } else {
      EXPECT_EQ(vizov->lastAnimation, AnimGuardRight);
    }
    // reactionFrames counts the passes after judging; one has already run, so -2 leaves the member
    // one pass short. For a guard, 1 + 29 + 1 = 31 passes frees it.
    UpdatePasses(c.reactionFrames - 2);
    EXPECT_EQ(vizov->hitReacting, 1);
    UpdatePasses(1);
    EXPECT_EQ(vizov->hitReacting, 0);
    EXPECT_EQ(vizov->x, judgedX) << "the guard shake ends where it began";
  }
}

// Floor line at y 354 for vizov, plus the rule for which recovery kinds may target which member.
TEST_F(MemberBase, FloorLineAndRecoveryTargets) {
  MakeMembers();
  // Vizov stands on 384 - 30 = 354.
  struct GroundCase {
    const char* what;
    double y, speedY;
    bool onGround;
    double yAfter, speedAfter;
  } ground[] = {
      {"on the line", 354, 0, true, 354, 0},
      {"one above still stands", 353, 0, true, 354, 0},
      {"two above falls", 352, 0, false, 352, 0.5},
      {"overshooting snaps back", 350, 6, false, 354, 0},
      {"a jump lifts at once", 354, -5, true, 349, -5},
      {"rising below the line is not snapped", 360, -0.5, true, 359, -0.5},
  };
  // A member within one pixel above the line counts as standing and is put on it. Two above falls
  // with speed 0.5, a downward overshoot snaps back with speed 0, and upward speed moves it at
  // once without snapping.
  for (const GroundCase& c : ground) {
    SCOPED_TRACE(c.what);
    vizov->y = c.y;
    vizov->speedY = c.speedY;
    EXPECT_EQ(vizov->IsOnGround(), c.onGround);
    vizov->ApplyGravity();
    EXPECT_EQ(vizov->y, c.yAfter);
    EXPECT_EQ(vizov->speedY, c.speedAfter);
  }
  struct TargetCase {
    const char* what;
    int kind, hp, ailment;
    unsigned char targetable;
    bool expected;
  } targets[] = {
      {"HP on a living member", 1, 10, AilmentNone, 1, true},
      {"HP on a fainted member", 1, 0, AilmentNone, 1, false},
      {"revive on a fainted member", 4, 0, AilmentNone, 1, true},
      {"revive on a living member", 4, 10, AilmentNone, 1, false},
      {"cure without an ailment", 5, 10, AilmentNone, 1, false},
      {"cure with one", 5, 10, AilmentSleep, 1, true},
      {"full on a fainted member", 6, 0, AilmentNone, 1, true},
      {"full on an untargetable one", 6, 10, AilmentNone, 0, false},
      {"unknown kind", 7, 10, AilmentNone, 1, false},
  };
  // HP kinds need a living member, revive needs a fainted one, cure needs an ailment, full works
  // on anyone targetable, and kind 7 is never valid.
  for (const TargetCase& c : targets) {
    SCOPED_TRACE(c.what);
    g_partyRecords[1].hp = c.hp;
    onna->ailment = c.ailment;
    onna->targetable = c.targetable;
    EXPECT_EQ(IsValidSkillTarget(c.kind, onna), c.expected);
  }
}

}  // namespace
