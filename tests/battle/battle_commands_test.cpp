// The command ring and the six commands: what the controller hands the front
// member, cancelling back to the ring, the lists that refuse what cannot be
// used, the instruction pages and the ring itself.
#include <gtest/gtest.h>

#include "battle/battle_globals.h"
#include "battle_fixture.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/master_records.h"
#include "core/ui_messages.h"
#include "ui/seni_feedio.h"

namespace {


class BattleCommands : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    // Character 0 knows one skill aimed at one enemy, costing 5 MP.
    for (auto& s : g_skillTable[0]) s.learned = 0;
    g_skillTable[0][0].learned = 1;
    g_skillTable[0][0].target = TargetOneEnemy;
    g_skillTable[0][0].kind = SkillAttack;
    g_skillTable[0][0].mpCost = 5;
    g_partyRecords[0].mp = 10;  // within every level's maximum
    // Item counts are cleared, so item 2, three of them healing one member's HP, is the only item
    // held.
    for (int& n : g_itemCounts) n = 0;
    g_itemCounts[2] = 3;
    g_itemTable[2].effect = ItemHealHp;
    g_itemTable[2].target = TargetOneMember;
  }

  // Turns the ring to a command with Right presses.
  void TurnRingTo(int command) {
    // Command n takes n Right presses from index 0, and each turn of the ring must end back in
    // PhaseCommandRing within 20 frames before the next press.
    for (int i = 0; i < command; ++i) {
      Step({GameButton::Right});
      ASSERT_TRUE(StepUntilPhase(PhaseCommandRing, 20));
    }
    ASSERT_EQ(master->commandIndex, command);
  }
};

TEST_F(BattleCommands, EveryCommandHandsItsActionToTheFrontMember) {
  struct Case {
    const char* what;
    int command;
    int confirmPhase;  // where the command waits for its confirmation
    int nextState;
  } cases[] = {
      {"attack", CommandAttack, PhaseAttackTarget, ActionNormalAttack},
      {"magic", CommandMagic, PhaseSkillTarget, ActionSkill},
      {"item", CommandItem, PhaseItemTarget, ActionItem},
      {"run away", CommandRunAway, PhaseRunConfirm, ActionEscape},
      {"get stiff", CommandGetStiff, PhaseStiffConfirm, ActionDefend},
      {"no meaning", CommandNoMeaning, PhaseNoMeaningConfirm, ActionNoMeaning},
  };
  // Each case gets a fresh battle of characters 0 and 1 against enemies in slots 2 and 4, and ends
  // with ResetSceneForTest and MP back at 10, so no case sees another's state.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeBattle({0, 1}, {2, 4});
    OpenCommandRing();
    TurnRingTo(c.command);
    Step({GameButton::Action});
    // Magic and item need one more Action to take the first entry of their list before reaching
    // the target phase.
    if (c.command == CommandMagic) Step({GameButton::Action});  // the skill list
    if (c.command == CommandItem) Step({GameButton::Action});   // the item list
    ASSERT_TRUE(StepUntilPhase(c.confirmPhase, 3));
    // The member waits at 200 until the confirmation, then moves to 500 with nextState naming the
    // chosen action.
    EXPECT_EQ(member[0]->battleState, 200);
    Step({GameButton::Action});
    EXPECT_EQ(member[0]->battleState, 500);
    EXPECT_EQ(member[0]->nextState, c.nextState);
    EXPECT_EQ(master->phase, PhaseActionWait);
    EXPECT_EQ(master->ringShown, 0);
    EXPECT_EQ(member[1]->battleState, 200) << "only the front member acts";
    if (c.command == CommandAttack) {
      // With enemies in slots 2 and 4 the attack is aimed at slot 2, and only that enemy's hit
      // scan is on.
      EXPECT_EQ(member[0]->targetEnemy, 2);
      EXPECT_EQ(enemy[2]->hitScanEnabled, 1);
      EXPECT_EQ(enemy[4]->hitScanEnabled, 0);
    }
    if (c.command == CommandMagic) {
      EXPECT_EQ(member[0]->skillIndex, 0);
      // 10 MP less the 5 MP cost leaves 5.
      EXPECT_EQ(g_partyRecords[0].mp, 5) << "MP is paid at the confirmation";
    }
    if (c.command == CommandItem) {
      EXPECT_EQ(member[0]->itemId, 2);
      EXPECT_EQ(member[0]->itemTarget, 0);
    }
    ResetSceneForTest();
    g_partyRecords[0].mp = 10;
  }
}

TEST_F(BattleCommands, JumpCancelsBackToTheRing) {
  struct Case {
    const char* what;
    int command;
    int extraActions;  // presses into a list before the target choice
    int cancelledTo;
  } cases[] = {
      {"attack target", CommandAttack, 0, PhaseCommandHelp},
      {"skill list", CommandMagic, 0, PhaseCommandHelp},
      {"skill target", CommandMagic, 1, PhaseSkillDescription},
      {"item list", CommandItem, 0, PhaseCommandHelp},
      {"item target", CommandItem, 1, PhaseItemDescription},
      {"run away", CommandRunAway, 0, PhaseCommandHelp},
      {"get stiff", CommandGetStiff, 0, PhaseCommandHelp},
      {"no meaning", CommandNoMeaning, 0, PhaseCommandHelp},
  };
  // Jump from a command's first screen returns to PhaseCommandHelp; from a target screen reached
  // through a list, it returns to that list's description phase.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeBattle({0, 1}, {4});
    OpenCommandRing();
    TurnRingTo(c.command);
    Step({GameButton::Action});
    Step();
    for (int i = 0; i < c.extraActions; ++i) {
      Step({GameButton::Action});
      Step();
    }
    Step({GameButton::Jump});
    EXPECT_EQ(master->phase, c.cancelledTo);
    EXPECT_TRUE(Played(120));
    // Within 3 frames the controller settles on the list the cancel went back to, or on the ring
    // when no list was entered.
    ASSERT_TRUE(StepUntilPhase(c.extraActions ? (c.command == CommandMagic ? PhaseSkillList : PhaseItemList)
                                              : PhaseCommandRing,
                               3));
    EXPECT_EQ(member[0]->battleState, 200);
    if (!c.extraActions) {
      // Back on the ring, the description shows the cancelled command's own help text.
      EXPECT_EQ(master->descriptionText, master->GetCommandHelp(c.command));
    }
    ResetSceneForTest();
  }
}

TEST_F(BattleCommands, TheSkillListRefusesWhatCannotBeUsed) {
  struct Case {
    const char* what;
    int kind;
    int mp;
    bool someoneFainted;
    bool accepted;
  } cases[] = {
      {"enough MP", SkillAttack, 5, false, true},
      {"one MP short", SkillAttack, 4, false, false},
      {"revive with nobody down", ItemRevive, 10, false, false},
      {"revive with a member down", ItemRevive, 10, true, true},
      {"cure with nobody ailing", ItemCure, 10, false, false},
  };
  // A skill needs its full 5 MP, so 4 is refused, and revive and cure skills are refused while no
  // member needs them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_skillTable[0][0].kind = c.kind;
    g_skillTable[0][0].target = c.kind == SkillAttack ? TargetOneEnemy : TargetOneMember;
    g_partyRecords[0].mp = c.mp;
    MakeBattle({0, 1}, {4});
    if (c.someoneFainted) member[1]->stats.hp = 0;
    OpenCommandRing();
    TurnRingTo(CommandMagic);
    Step({GameButton::Action});
    ASSERT_EQ(master->phase, PhaseSkillList);
    Step({GameButton::Action});
    EXPECT_EQ(master->phase, c.accepted ? PhaseSkillTarget : PhaseSkillList);
    // A refused skill keeps the list open and plays effect 110, and an accepted one does not play
    // it.
    EXPECT_EQ(Played(110), !c.accepted);
    // MP stays untouched even when the skill is accepted, because payment waits for the target
    // confirmation.
    EXPECT_EQ(g_partyRecords[0].mp, c.mp) << "nothing is paid before the target";
    ResetSceneForTest();
  }
}

TEST_F(BattleCommands, MpSavingEquipmentLowersTheCostPercent) {
  struct Case {
    int type4Pieces, type5Pieces, percent;
  } cases[] = {{0, 0, -1}, {1, 0, 90}, {0, 1, 75}, {2, 1, 55}, {0, 4, 0}};
  // Each effect 4 piece takes 10 off a 100 percent cost and each effect 5 piece takes 25, while -1
  // means neither is worn: two of the first and one of the second give 100 - 20 - 25 = 55, and
  // four of the second give 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.type4Pieces << " + " << c.type5Pieces);
    int slot = 0;
    // Each slot first holds id 100 plus its index, so none of the borrowed ids 0..5 is worn unless
    // a case puts it there.
    for (int& id : g_partyRecords[0].equipped) id = 100 + (&id - g_partyRecords[0].equipped);
    // Borrow equipment ids 0..5 with the effects under test.
    for (int i = 0; i < 6; ++i) g_equipTable[i].effect = 0;
    // slot keeps counting across both loops, so effect 5 pieces take the slots after the effect 4
    // ones.
    for (int i = 0; i < c.type4Pieces; ++i, ++slot) {
      g_equipTable[slot].effect = 4;
      g_partyRecords[0].equipped[slot] = slot;
    }
    for (int i = 0; i < c.type5Pieces; ++i, ++slot) {
      g_equipTable[slot].effect = 5;
      g_partyRecords[0].equipped[slot] = slot;
    }
    MakeBattle({0}, {4});
    OpenCommandRing();
    TurnRingTo(CommandMagic);
    Step({GameButton::Action});
    EXPECT_EQ(master->mpCostPercent, c.percent);
    ResetSceneForTest();
  }
}

TEST_F(BattleCommands, ReviveAndCureItemsAreRefusedWhileNobodyNeedsThem) {
  struct Case {
    const char* what;
    int effect;
    bool fainted, ailing, accepted;
  } cases[] = {
      {"revive, nobody down", ItemRevive, false, false, false},
      {"revive, one down", ItemRevive, true, false, true},
      {"cure, nobody ailing", ItemCure, false, false, false},
      {"cure, one ailing", ItemCure, false, true, true},
      {"cure, only a fainted one ailing", ItemCure, true, false, false},
  };
  // A fainted member's ailment does not count: in the last case member 1 is down and poisoned, and
  // the cure is still refused.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_itemTable[2].effect = c.effect;
    MakeBattle({0, 1}, {4});
    if (c.fainted) {
      member[1]->stats.hp = 0;
      member[1]->ailment = AilmentPoison;
    }
    if (c.ailing) member[1]->ailment = AilmentSleep;
    OpenCommandRing();
    TurnRingTo(CommandItem);
    Step({GameButton::Action});
    ASSERT_EQ(master->phase, PhaseItemList);
    Step({GameButton::Action});
    EXPECT_EQ(master->phase, c.accepted ? PhaseItemTarget : PhaseItemList);
    EXPECT_EQ(Played(110), !c.accepted);
    ResetSceneForTest();
  }
}

TEST_F(BattleCommands, RunAwayIsDisabledWhenTheEncounterCannotBeEscaped) {
  g_encounterCanEscape = 0;
  MakeBattle({0}, {4});
  OpenCommandRing();
  // The command is already marked disabled when the ring opens, and choosing it plays effect 94
  // and leaves both the ring and the member where they were.
  EXPECT_EQ(master->commands[CommandRunAway].disabled, 1);
  TurnRingTo(CommandRunAway);
  Step({GameButton::Action});
  EXPECT_TRUE(Played(94));
  EXPECT_EQ(master->phase, PhaseCommandRing);
  EXPECT_EQ(member[0]->battleState, 200);
}

TEST_F(BattleCommands, RunAwayNamesMyselfOrEveryone) {
  for (int party : {1, 2}) {
    SCOPED_TRACE(party);
    if (party == 1) {
      MakeBattle({0}, {4});
    } else {
      MakeBattle({0, 3}, {4});
    }
    OpenCommandRing();
    TurnRingTo(CommandRunAway);
    Step({GameButton::Action});
    // A party of one gets UI text 53 and a party of two gets 54.
    EXPECT_EQ(master->descriptionText, UiText(party == 1 ? 53 : 54));
    ResetSceneForTest();
  }
}

TEST_F(BattleCommands, TheRingTurnsSixtyDegreesAndSnapsTheSelectionToTheTop) {
  MakeBattle({0}, {4});
  OpenCommandRing();
  Step({GameButton::Left});
  // Left from index 0 wraps round to 5.
  EXPECT_EQ(master->commandIndex, 5);
  ASSERT_TRUE(StepUntilPhase(PhaseCommandRing, 20));
  // After the turn, entry 5 sits at 180 degrees and entry 0 at 120, one 60-degree step apart.
  EXPECT_EQ(master->ringAngle[5], 180);
  EXPECT_EQ(master->ringAngle[0], 120);
  EXPECT_EQ(master->commands[5].selected, 1);
  EXPECT_EQ(master->commands[0].selected, 0);
  // Out-of-range indices still return entries: 6 has empty help and -1 reads as selected, and
  // language 2 gives empty help text.
  EXPECT_EQ(master->GetCommandEntry(6).helpJp, "");
  EXPECT_EQ(master->GetCommandEntry(-1).selected, 1);
  g_language = 2;
  EXPECT_EQ(master->GetCommandHelp(0), "");
}

TEST_F(BattleCommands, SelectOpensTheAttackPageAndOnlySelectOrJumpCloseIt) {
  MakeBattle({0, 1}, {4});
  OpenCommandRing();
  EXPECT_EQ(master->helpPage, 0);
  Step({GameButton::Select});
  EXPECT_EQ(master->helpShown, 1);
  EXPECT_EQ(master->helpUsed, 1);
  Step({GameButton::Right});
  EXPECT_EQ(master->phase, PhaseCommandRing) << "the ring stays while the page is open";
  Step({GameButton::Jump});
  EXPECT_EQ(master->helpShown, 0);
  Step({GameButton::Right});
  ASSERT_TRUE(StepUntilPhase(PhaseCommandRing, 20));
  // Turning the ring clears the page to -1, so a later Select opens nothing.
  EXPECT_EQ(master->helpPage, -1);
  Step({GameButton::Select});
  EXPECT_EQ(master->helpShown, 0);
}

TEST_F(BattleCommands, TheSkillPageFollowsTheFrontMemberAndTheSkill) {
  MakeBattle({0}, {4});
  g_skillTable[0][2].learned = 1;
  OpenCommandRing();
  TurnRingTo(CommandMagic);
  Step({GameButton::Action});
  // Character 0's first skill shows page 4, and Down skips the unlearned skill 1 to reach skill 2
  // on page 5.
  EXPECT_EQ(master->helpPage, 4);
  Step({GameButton::Down});
  EXPECT_EQ(master->skillIndex, 2);
  EXPECT_EQ(master->helpPage, 5);
}

}  // namespace
