// The two target cursors of the battle controller: the enemy cursor over the
// three-by-three grid, which skips empty and defeated slots and remembers how
// it got where it is, and the member cursor for items and supporting skills.
#include "battle/b_enemy.h"
#include "battle/b_player.h"
#include "battle/batoru_master.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/master_access.h"
#include "core/numeric.h"
#include "core/sound_names.h"
#include "core/ui_messages.h"

namespace {

// The enemy cursor moves over nine slots numbered row * 3 + column, starting on the last confirmed
// slot if it can still be targeted, else on the first slot that can. FindCursorNeighbour wraps
// rows and columns, and when the straight step lands on an empty slot it tries the slots on either
// side of it, ordered by two remembered lean flags. It also saves the slot and flags from before
// each move, so that pressing the opposite direction retraces that move. The Begin calls must come
// before their Step calls, because they set the cursor, counts and flags that the Step calls read
// each frame. Each Step returns true on Action, after setting the front member's battleState to
// 500 and its target, and on Jump it sets phase to cancelPhase and returns false.
enum CursorMove { MoveNone = 0, MoveLeft = 1, MoveRight = 2, MoveUp = 3, MoveDown = 4 };

bool IsOpposite(int a, int b) {
  return (a == MoveLeft && b == MoveRight) || (a == MoveRight && b == MoveLeft) ||
         (a == MoveUp && b == MoveDown) || (a == MoveDown && b == MoveUp);
}

}  // namespace

void C_batoruMaster::BeginEnemyTargeting() {
  // lastTargetSlot is written only when a single target is confirmed, and the range test keeps a
  // stale or unset value from reaching IsTargetableEnemy.
  if (lastTargetSlot >= 0 && lastTargetSlot <= 8 && IsTargetableEnemy(lastTargetSlot)) {
    targetSlot = lastTargetSlot;
  } else {
    // If no slot is targetable, targetSlot keeps whatever value it had before.
    for (int s = 0; s < 9; ++s) {
      if (IsTargetableEnemy(s)) {
        targetSlot = s;
        break;
      }
    }
  }
  targetingLivingCount = CountLivingEnemies();
  lastMoveDirection = MoveNone;
  savedColumnPreference = savedRowPreference = 0;
  // A flag of 1 leans right (column) or down (row). Slot 4 (row 1, column 1) gives 1 and 1, and
  // slot 0 gives 0 and 0.
  columnPreference = targetSlot % 3 > 0 ? 1 : 0;
  rowPreference = targetSlot / 3 > 0 ? 1 : 0;
  PointCursorAtEnemy(targetSlot);
  targetChosen = 0;
  cursorMoved = 0;
  cursorShown = 1;
}

void C_batoruMaster::PointCursorAtEnemy(int slot) {
  C_bEnemy* e = GetBattleEnemy(slot);
  cursorX = e->x;
  cursorY = cursorBaseY = e->y - e->halfY;
  cursorZ = e->z + e->halfZ;
  cursorBobAngle = 0;
  SetBattleMessage(g_language == 0 ? e->stats.nameJp : e->stats.nameEn);
}

int C_batoruMaster::FindCursorNeighbour(int direction) {
  // MoveNone is opposite to nothing, so once a step back clears lastMoveDirection, a second
  // opposite press searches normally instead of bouncing back again.
  if (IsOpposite(lastMoveDirection, direction)) {
    // A step back returns to where the cursor came from.
    columnPreference = savedColumnPreference;
    rowPreference = savedRowPreference;
    lastMoveDirection = MoveNone;
    return lastMoveSlot;
  }
  // The state is saved before the search changes it, so that the next opposite press can restore
  // it exactly.
  savedColumnPreference = columnPreference;
  savedRowPreference = rowPreference;
  lastMoveSlot = targetSlot;
  lastMoveDirection = direction;

  const bool horizontal = direction == MoveLeft || direction == MoveRight;
  const int step = (direction == MoveLeft || direction == MoveUp) ? -1 : +1;
  int column = targetSlot % 3;
  int row = targetSlot / 3;
  // Up to three steps along the axis with wrap-around, so every row or column is tried, ending on
  // the cursor's own. From slot 3, Right tries slot 4 first; if 4 is empty and rowPreference is 1,
  // it tries slot 1 and then slot 7.
  for (int i = 0; i < 3; ++i) {
    if (horizontal) {
      column = WrapIndex(column + step, 3);
      columnPreference = step > 0 ? 1 : 0;
    } else {
      row = WrapIndex(row + step, 3);
      rowPreference = step > 0 ? 1 : 0;
    }
    const int straight = row * 3 + column;
    if (IsTargetableEnemy(straight)) return straight;
    int& preference = horizontal ? rowPreference : columnPreference;
    // A flag of 1 tries the lower-index neighbour first. Whichever neighbour is taken rewrites the
    // flag, so the lean follows the last sidestep.
    const int firstOffset = preference == 1 ? -1 : +1;
    for (int offset : {firstOffset, -firstOffset}) {
      const int slot =
          horizontal ? WrapIndex(row + offset, 3) * 3 + column : row * 3 + WrapIndex(column + offset, 3);
      if (IsTargetableEnemy(slot)) {
        preference = offset > 0 ? 1 : 0;
        return slot;
      }
    }
  }
  // No targetable slot was found, so the cursor stays where it is.
  return targetSlot;
}

bool C_batoruMaster::StepEnemyTargeting(int cancelPhase) {
  static constexpr struct {
    int button;
    int move;
  } kMoves[4] = {{GameButton::Left, MoveLeft},
                 {GameButton::Right, MoveRight},
                 {GameButton::Up, MoveUp},
                 {GameButton::Down, MoveDown}};
  bool handled = false;
  for (const auto& m : kMoves) {
    if (!ButtonPressed(m.button)) continue;
    handled = true;
    // When all enemies are targeted, or only one is alive, an arrow press is used up without
    // moving the cursor or playing a sound.
    if (targetAllEnemies == 0 && targetingLivingCount > 1) {
      targetSlot = FindCursorNeighbour(m.move);
      cursorMoved = 1;
    }
    break;
  }
  if (!handled) {
    if (ButtonPressed(GameButton::Select)) {
      if (targetAllEnemies == 0) {
        lastMoveDirection = MoveNone;
        // Select walks forward in index order and wraps after 8. Nine steps always bring it back
        // to the start, so if nothing else is targetable it stays put.
        if (targetSlot < 0 || targetSlot > 8) targetSlot = 0;
        for (int i = 0; i < 9; ++i) {
          targetSlot = (targetSlot + 1) % 9;
          if (IsTargetableEnemy(targetSlot)) break;
        }
        cursorMoved = 1;
        columnPreference = targetSlot % 3 > 0 ? 1 : 0;
        rowPreference = targetSlot / 3 > 0 ? 1 : 0;
      }
    } else if (ButtonPressed(GameButton::Action)) {
      ringShown = 0;
      C_bPlayer* front = GetBattleMember(MemberAtPosition(0));
      front->battleState = 500;
      front->targetEnemy = targetSlot;
      // When all enemies are targeted every enemy scans for hits; otherwise only the chosen one
      // does, and only then is the slot remembered for next time.
      for (int s = 0; s < 9; ++s) GetBattleEnemy(s)->hitScanEnabled = targetAllEnemies ? 1 : 0;
      if (!targetAllEnemies) {
        GetBattleEnemy(targetSlot)->hitScanEnabled = 1;
        lastTargetSlot = targetSlot;
      }
      targetChosen = 1;
      cursorBlink = 1;
      cursorBlinkTimer = 0;
      cursorShown = 0;
      PlaySe(kSeDecide);
      return true;
    } else if (ButtonPressed(GameButton::Jump)) {
      cursorShown = 0;
      PlaySe(kSeCancel);
      phase = cancelPhase;
      return false;
    }
  }
  if (cursorMoved) {
    // The slot is clamped before use because GetBattleEnemy is indexed by it.
    if (targetSlot < 0 || targetSlot > 8) targetSlot = 0;
    PointCursorAtEnemy(targetSlot);
    PlaySe(kSeCursor);
    cursorMoved = 0;
  }
  return false;
}

void C_batoruMaster::BeginMemberTargeting(int targetType, int kind) {
  memberCursor = 0;
  memberCursorBlink = 0;
  memberTargetActive = 1;
  // When all members are targeted the function returns before the party is counted, so partySize
  // keeps its earlier value; StepMemberTargeting ignores arrows in that case anyway.
  if (targetType == TargetAllMembers) {
    targetAllMembers = 1;
    SetBattleMessage(UiText(23));
    return;
  }
  memberCursor = 0;
  // The cursor goes to the first valid member among 0..3, and stays at 0 if none is valid.
  for (int c = 0; c < 4; ++c) {
    if (IsValidSkillTarget(kind, GetBattleMember(c))) {
      memberCursor = c;
      break;
    }
  }
  partySize = 0;
  for (int c = 0; c < 4; ++c)
    if (g_partyMembership[c] == 1) ++partySize;
  targetAllMembers = 0;
  SetBattleMessage(UiText(22));
}

bool C_batoruMaster::StepMemberTargeting(int cancelPhase, int kind) {
  if (ButtonPressed(GameButton::Left) || ButtonPressed(GameButton::Right)) {
    // Arrows move the cursor only when more than one character has g_partyMembership equal to 1.
    if (partySize > 1 && targetAllMembers == 0) {
      const int step = ButtonPressed(GameButton::Left) ? -1 : +1;
      for (int i = 0; i < 4; ++i) {
        // The + 4 keeps a left step in range: (0 - 1 + 4) % 4 = 3. After four steps with no valid
        // member, the cursor is back where it started.
        memberCursor = (memberCursor + step + 4) % 4;
        if (IsValidSkillTarget(kind, GetBattleMember(memberCursor))) break;
      }
      PlaySe(kSeCursor);
    }
  } else if (ButtonPressed(GameButton::Action)) {
    ringShown = 0;
    C_bPlayer* front = GetBattleMember(MemberAtPosition(0));
    front->battleState = 500;
    descriptionText.clear();
    front->itemTarget = memberCursor;
    PlaySe(kSeDecide);
    memberTargetActive = 0;
    return true;
  } else if (ButtonPressed(GameButton::Jump)) {
    memberTargetActive = 0;
    PlaySe(kSeCancel);
    phase = cancelPhase;
    return false;
  }
  // The timer resets on its eleventh tick, so the blink toggles every 11 frames.
  if (++memberCursorBlinkTimer > 10) {
    memberCursorBlinkTimer = 0;
    memberCursorBlink = memberCursorBlink == 0 ? 1 : 0;
  }
  return false;
}
