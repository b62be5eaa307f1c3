// The controller's command phases: the target of Attack, the skill list and
// its target, the item list and its target, the one-button confirmations of
// Get Stiff, Run Away and No meaning, then the wait for the member's action
// and the enemies' defeat check.
#include <algorithm>
#include <cmath>

#include "battle/b_enemy.h"
#include "battle/b_player.h"
#include "battle/batoru_master.h"
#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/master_access.h"
#include "core/sound_names.h"
#include "core/ui_messages.h"
#include "ui/list_windows.h"
#include "ui/popups.h"

namespace {

// The instruction shown while a skill's timed-button game runs, by front
// member and skill; -1 none. Member 2 has two rows: enemy and member targets.
constexpr int kSkillInstructionEnemy[4][5] = {
    {4, 6, 5, 7, 45},
    {9, 10, 8, 11, 47},
    {-1, 13, -1, 48, 15},
    {16, 17, 46, 18, 19},
};
// Indexed by skill. Used instead of the table above only when member 2 is in front and the skill
// targets members.
constexpr int kSkillInstructionMember2[5] = {12, -1, 14, -1, -1};

// MP cost percent points each piece of MP-saving equipment takes off.
int MpSavingOf(int effect) {
  // Percent points taken off per piece. Any other effect takes none.
  if (effect == EquipEffectMpSaving) return 10;
  if (effect == 5) return 25;
  return 0;
}

}  // namespace

void C_batoruMaster::PhaseAttackTargetStep() {
  // A cancel goes back to PhaseCommandHelp. Only a confirmed target goes on.
  if (!StepEnemyTargeting(PhaseCommandHelp)) return;
  const int front = MemberAtPosition(0);
  SetBattleMessage(UiText(front));
  C_bPlayer* m = GetBattleMember(front);
  // The member picks up nextState on its own. With waitStep 0, the action wait first waits for the
  // member to report state 200.
  m->nextState = ActionNormalAttack;
  if (front == 0) cursorShown = 1;  // the cursor stays over the target during the attack
  waitStep = 0;
  phase = PhaseActionWait;
}

void C_batoruMaster::PhaseSkillOpenStep() {
  const int front = MemberAtPosition(0);
  skillMember = front;
  skillIndex = 0;
  skillSomeoneFainted = skillSomeoneAiling = 0;
  const PartyRecord r = GetPartyRecord(front);
  int saving = 0;
  // The reductions of all six equipment slots add up, each as a negative amount.
  for (int slot = 0; slot < 6; ++slot) saving -= MpSavingOf(GetEquipRecord(r.equipped[slot], this).effect);
  mpCostPercent = -1;
  // With no saving the cost stays at -1, meaning full cost. One 10-point and one 25-point piece
  // give 65. Five 25-point pieces give -25, clamped to 0.
  if (saving != 0) mpCostPercent = std::max(0, 100 + saving);
  if (CountLearnedSkills(front) == 0) {
    hasSkills = 0;
    SetBattleMessage(UiText(87));
    // Set after SetBattleMessage, which would otherwise pick a page from skillIndex 0.
    helpPage = -1;
  } else {
    hasSkills = 1;
    ShowSkillDescription(front, 0);
    // These flags feed the usability check made when a skill is chosen.
    CheckPartyNeeds(&skillSomeoneFainted, &skillSomeoneAiling);
  }
  phase = PhaseSkillList;
}

void C_batoruMaster::PhaseSkillListStep() {
  if (!hasSkills) {
    if (ButtonPressed(GameButton::Jump)) {
      PlaySe(kSeCancel);
      phase = PhaseCommandHelp;
    }
    return;
  }
  // While the help page is open, only Select or Jump close it. Every other button is ignored that
  // frame.
  if (helpShown) {
    if (ButtonPressed(GameButton::Select) || ButtonPressed(GameButton::Jump)) {
      helpShown = 0;
      PlaySe(kSeCancel);
    }
    return;
  }
  if (ButtonPressed(GameButton::Up) || ButtonPressed(GameButton::Down)) {
    // Up wins when both are pressed.
    const int step = ButtonPressed(GameButton::Up) ? -1 : +1;
    for (int i = 0; i < 5; ++i) {
      // The index wraps around and skips unlearned skills, for at most five steps. Down from 4
      // gives 0, up from 0 gives 4.
      skillIndex = (skillIndex + step + 5) % 5;
      if (GetSkillRecord(skillMember, skillIndex, this).learned == 1) break;
    }
    ShowSkillDescription(skillMember, skillIndex);
    PlaySe(kSeCursor);
  } else if (ButtonPressed(GameButton::Action)) {
    const SkillRecord skill = GetSkillRecord(skillMember, skillIndex, this);
    const int cost = GetSkillMpCost(skillMember, skillIndex, mpCostPercent);
    // The same cost, mpCostPercent included, is deducted later in PhaseSkillTargetStep, so this
    // check and the charge agree.
    const bool unusable = (skill.kind == ItemRevive && skillSomeoneFainted == 0) ||
                          (skill.kind == ItemCure && skillSomeoneAiling == 0) ||
                          GetPartyRecord(skillMember).mp < cost;
    if (unusable) {
      // An unusable skill plays the miss sound and the list stays open.
      PlaySe(kSeGourdMiss);
    } else {
      PlaySe(kSeDecide);
      phase = PhaseSkillTargetBegin;
    }
  } else if (ButtonPressed(GameButton::Jump)) {
    PlaySe(kSeCancel);
    phase = PhaseCommandHelp;
  } else if (ButtonPressed(GameButton::Select)) {
    // Help opens only for a valid page. helpUsed stays set afterwards.
    if (helpPage >= 0 && helpPage < kInstructionPageCount) {
      PlaySe(kSeDecide);
      helpShown = 1;
      helpUsed = 1;
    }
  }
}

void C_batoruMaster::PhaseSkillTargetBeginStep() {
  const SkillRecord skill = GetSkillRecord(skillMember, skillIndex, this);
  // Skills aimed at enemies use the enemy cursor. Every other target kind goes to member targeting
  // along with the skill's kind.
  if (skill.target == TargetOneEnemy || skill.target == TargetAllEnemies) {
    BeginEnemyTargeting();
    if (skill.target == TargetOneEnemy) {
      targetAllEnemies = 0;
    } else {
      SetBattleMessage(UiText(20));
      // Member 2's skill 3 hits all enemies with the cursor hidden, and its message replaces the
      // general one.
      if (MemberAtPosition(0) == 2 && skillIndex == 3) {
        cursorShown = 0;
        SetBattleMessage(UiText(49));
      }
      targetAllEnemies = 1;
    }
  } else {
    BeginMemberTargeting(skill.target, skill.kind);
  }
  phase = PhaseSkillTarget;
}

void C_batoruMaster::PhaseSkillTargetStep() {
  const SkillRecord skill = GetSkillRecord(skillMember, skillIndex, this);
  const bool enemyTarget = skill.target == TargetOneEnemy || skill.target == TargetAllEnemies;
  // The skill is read again each frame. A cancel in either kind of targeting goes to
  // PhaseSkillDescription.
  const bool confirmed = enemyTarget ? StepEnemyTargeting(PhaseSkillDescription)
                                     : StepMemberTargeting(PhaseSkillDescription, skill.kind);
  if (!confirmed) return;
  const int front = MemberAtPosition(0);
  int instruction = -1;
  // Example: front member 3, skill 2 shows instruction 46. Member 2 with skill 0 on a member shows
  // 12. Any -1 leaves the message unchanged.
  if (front >= 0 && front < 4 && skillIndex >= 0 && skillIndex < 5)
    instruction = (front == 2 && !enemyTarget) ? kSkillInstructionMember2[skillIndex]
                                               : kSkillInstructionEnemy[front][skillIndex];
  if (instruction >= 0) SetBattleMessage(UiText(instruction));
  C_bPlayer* m = GetBattleMember(front);
  m->nextState = ActionSkill;
  m->skillIndex = skillIndex;
  // These two skills keep the target cursor during the action, as Attack does for member 0.
  if ((front == 2 && skillIndex == 4) || (front == 3 && skillIndex == 2)) cursorShown = 1;
  // The MP is taken at confirmation, before the action plays.
  AddPartyStatus(skillMember, PartyMp, -GetSkillMpCost(skillMember, skillIndex, mpCostPercent));
  waitStep = 0;
  phase = PhaseActionWait;
}

void C_batoruMaster::PhaseItemOpenStep() {
  // The three flags are cleared because CheckPartyNeeds only sets them.
  someoneFainted = someoneAiling = targetAllMembers = 0;
  hasItems = CountOwnedItems() > 0 ? 1 : 0;
  if (hasItems) {
    // The cursor and the list top both start at the first owned item among the 16 kinds.
    for (int i = 0; i < 16; ++i) {
      if (g_itemCounts[i] > 0) {
        itemIndex = itemListTop = i;
        break;
      }
    }
    LoadItemDescription(itemIndex);
    CheckPartyNeeds(&someoneFainted, &someoneAiling);
  } else {
    // Assigned directly rather than through SetBattleMessage, so helpPage is not re-picked here.
    descriptionText = UiText(21);
  }
  phase = PhaseItemList;
}

void C_batoruMaster::PhaseItemListStep() {
  if (hasItems) {
    if (ButtonPressed(GameButton::Up) || ButtonPressed(GameButton::Down)) {
      // MoveItemCursor moves both itemIndex and the list top, using the list mode and the row
      // count.
      MoveItemCursor(ButtonPressed(GameButton::Up) ? -1 : +1, &itemListTop, itemListMode,
                     itemListRows, &itemIndex);
      LoadItemDescription(itemIndex);
      PlaySe(kSeCursor);
      return;
    }
    if (ButtonPressed(GameButton::Action)) {
      const ItemRecord item = GetItemRecord(itemIndex, this);
      // The same revive and cure checks as for skills, with no cost check.
      if ((item.effect == ItemRevive && someoneFainted == 0) ||
          (item.effect == ItemCure && someoneAiling == 0)) {
        PlaySe(kSeGourdMiss);
      } else {
        PlaySe(kSeDecide);
        phase = PhaseItemTargetBegin;
      }
      return;
    }
  }
  // Jump also works when there are no items, the only way out of an empty list.
  if (ButtonPressed(GameButton::Jump)) {
    PlaySe(kSeCancel);
    phase = PhaseCommandHelp;
  }
}

void C_batoruMaster::PhaseItemTargetBeginStep() {
  const ItemRecord item = GetItemRecord(itemIndex, this);
  // The item's effect is passed along as its kind.
  BeginMemberTargeting(item.target, item.effect);
  phase = PhaseItemTarget;
}

void C_batoruMaster::PhaseItemTargetStep() {
  const ItemRecord item = GetItemRecord(itemIndex, this);
  // A cancel goes to PhaseItemDescription, which reloads the item's text.
  if (!StepMemberTargeting(PhaseItemDescription, item.effect)) return;
  C_bPlayer* m = GetBattleMember(MemberAtPosition(0));
  m->nextState = ActionItem;
  m->itemId = itemIndex;
  waitStep = 0;
  phase = PhaseActionWait;
}

void C_batoruMaster::PhaseConfirmBeginStep() {
  C_bPlayer* m = GetBattleMember(MemberAtPosition(0));
  // Run Away shows message 53 with fewer than two party members and 54 otherwise. It does not move
  // the cursor.
  if (phase == PhaseRunBegin) {
    cursorBobAngle = 0;
    int members = 0;
    for (int c = 0; c < 4; ++c)
      if (g_partyMembership[c] == 1) ++members;
    SetBattleMessage(UiText(members < 2 ? 53 : 54));
    phase = PhaseRunConfirm;
    return;
  }
  // Get Stiff and No meaning point the cursor at the front member: x, top of sprite (y - halfY),
  // front edge (z + halfZ).
  cursorX = m->x;
  cursorY = cursorBaseY = m->y - m->halfY;
  cursorZ = m->z + m->halfZ;
  cursorBobAngle = 0;
  SetBattleMessage(UiText(53));
  phase = phase == PhaseStiffBegin ? PhaseStiffConfirm : PhaseNoMeaningConfirm;
}

void C_batoruMaster::PhaseConfirmStep() {
  cursorBobAngle += 10;
  if (cursorBobAngle >= 360) cursorBobAngle = 0;
  // The Run Away confirmation never moves cursorY.
  if (phase != PhaseRunConfirm) cursorY = cursorBaseY + 4 * std::cos(cursorBobAngle * 3.1415926 / 180);
  if (ButtonPressed(GameButton::Action)) {
    ringShown = 0;
    C_bPlayer* m = GetBattleMember(MemberAtPosition(0));
    m->battleState = 500;
    // Cleared before the action starts, so the bar shows no confirmation text during the action.
    descriptionText.clear();
    m->nextState = phase == PhaseStiffConfirm  ? ActionDefend
                   : phase == PhaseRunConfirm ? ActionEscape
                                              : ActionNoMeaning;
    PlaySe(kSeDecide);
    waitStep = 0;
    phase = PhaseActionWait;
  } else if (ButtonPressed(GameButton::Jump)) {
    PlaySe(kSeCancel);
    phase = PhaseCommandHelp;
  }
}

void C_batoruMaster::PhaseActionWaitStep() {
  if (cursorShown == 1) {
    // The target cursor disappears as soon as the targeted enemy pauses, leaves the battle, reacts
    // to a hit or is knocked up.
    C_bEnemy* target = GetBattleEnemy(targetSlot);
    if (target->paused == 1 || !InBattle(target) || target->hitReacting == 1 ||
        target->knockUpStep > 0)
      cursorShown = 0;
  }
  if (waitStep == 0) {
    // Nothing more happens until the front member's battleState reaches 200.
    if (GetBattleMember(MemberAtPosition(0))->battleState != 200) return;
    descriptionText.clear();
    cursorShown = 0;
    g_popupDrawOrder = 1000;
    // The combo and critical displays of all nine slots are reset for the next action.
    for (int s = 0; s < 9; ++s) {
      C_bEnemy* e = GetBattleEnemy(s);
      e->comboTotalShown = 0;
      e->comboDamage = 0;
      e->criticalHit = 0;
    }
    poisonWaitTimer = 0;
    waitStep = 1;
  }
  if (waitStep == 1) {
    enemiesSettled = 1;
    for (int s = 0; s < 9; ++s) {
      C_bEnemy* e = GetBattleEnemy(s);
      if (InBattle(e) && (e->hitReacting == 1 || e->knockUpStep > 0)) enemiesSettled = 0;
    }
    // After enemy poison, the defeat check is held for 90 frames even once the enemies have
    // settled.
    if (enemyPoisonRan && poisonWaitTimer < 90) {
      ++poisonWaitTimer;
      return;
    }
    if (enemiesSettled) {
      defeatCheckStep = 0;
      phase = PhaseDefeatCheck;
    }
  }
}

void C_batoruMaster::PhaseDefeatCheckStep() {
  // Step 0 sets battleState 300 on every active, unpaused enemy and returns. Step 1 waits until
  // each of them is back at 100.
  if (defeatCheckStep == 0) {
    for (int s = 0; s < 9; ++s) {
      C_bEnemy* e = GetBattleEnemy(s);
      if (InBattle(e) && e->paused == 0) e->battleState = 300;
    }
    g_enemyTurnActive = 1;
    defeatCheckStep = 1;
    return;
  }
  if (defeatCheckStep == 1) {
    for (int s = 0; s < 9; ++s) {
      C_bEnemy* e = GetBattleEnemy(s);
      if (InBattle(e) && e->paused == 0 && e->battleState != 100) return;
    }
    // No return here, so the final step runs in this same frame.
    defeatCheckStep = 99;
  }
  if (defeatCheckStep == 99) {
    g_enemyTurnActive = 0;
    C_bPlayer* front = GetBattleMember(MemberAtPosition(0));
    // The battle is flagged over only for a front member with more than one action per turn. The
    // phase returns to PhaseNextMember either way.
    if (front->actionsPerTurn > 1 && CountLivingEnemies() == 0) g_battleOver = 1;
    phase = PhaseNextMember;
  }
}
