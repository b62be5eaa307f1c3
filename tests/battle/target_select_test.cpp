// The enemy cursor over the three-by-three grid and the member cursor.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_globals.h"
#include "battle_fixture.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/master_records.h"

namespace {

// Adds nothing to BattleFixture; each test builds its battle with MakeBattle and then drives the
// master's targeting, either by calling it directly or by stepping frames with buttons.
class TargetSelect : public BattleFixture {};

// Each case puts living enemies in grid slots, sets the remembered target, starts targeting, then
// presses one button per frame and checks the cursor after each press. For example, with living
// {3, 4, 5} and no memory the cursor starts on 3, and Right goes to 4, then 5, then wraps to 3.
TEST_F(TargetSelect, TheEnemyCursorFindsItsNeighbours) {
  struct Case {
    const char* what;
    std::initializer_list<int> living;
    int lastTarget;               // remembered target, -1 none
    std::vector<int> buttons;     // pressed one per frame
    // Must have one entry per button, because the loop reads both vectors with the same index.
    std::vector<int> slots;       // cursor after each press
  } cases[] = {
      {"straight right, wrapping", {3, 4, 5}, -1,
       {GameButton::Right, GameButton::Right, GameButton::Right}, {4, 5, 3}},
      {"straight left from the first column wraps", {3, 5}, 3, {GameButton::Left}, {5}},
      {"down beside: the column preference picks the lower side first", {2, 8}, 2,
       {GameButton::Down}, {8}},
      {"down tries the cells beside before the next row", {2, 4, 8}, 2, {GameButton::Down}, {4}},
      {"right then left returns where it came from", {0, 1, 3}, 0,
       {GameButton::Right, GameButton::Left}, {1, 0}},
      {"a step back undoes even past a closer enemy", {1, 3, 4}, 4,
       {GameButton::Up, GameButton::Down}, {1, 4}},
      {"up beside: the higher side when the column preference is 0", {3, 7, 8}, 3,
       {GameButton::Up}, {7}},
      {"a lone reachable enemy leaves the cursor", {4}, 4,
       {GameButton::Left, GameButton::Up}, {4, 4}},
      {"select cycles in slot order", {1, 5, 7}, 5,
       {GameButton::Select, GameButton::Select, GameButton::Select}, {7, 1, 5}},
      {"a defeated remembered target falls back to the first living", {2, 6}, 4, {}, {}},
  };
  // MakeBattle rebuilds the scene for each case, and ResetSceneForTest at the end of the body
  // clears it again, so no enemy or cursor state carries into the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeBattle({0}, c.living);
    // Set before BeginEnemyTargeting, because that call picks its starting slot from this memory.
    master->lastTargetSlot = c.lastTarget;
    master->BeginEnemyTargeting();
    // The remembered slot is expected only while it is still targetable; otherwise the expected
    // start is the first entry of the living list, and every list here is ascending. The last case
    // remembers 4, which is not living, so targeting starts on 2.
    if (c.lastTarget >= 0 && IsTargetableEnemy(c.lastTarget))
      EXPECT_EQ(master->targetSlot, c.lastTarget);
    else
      EXPECT_EQ(master->targetSlot, *c.living.begin());
    master->phase = PhaseAttackTarget;
    for (size_t i = 0; i < c.buttons.size(); ++i) {
      // Each press is a separate frame, and the slot is checked after it, so a wrong move is
      // reported with its press index.
      Step({c.buttons[i]});
      EXPECT_EQ(master->targetSlot, c.slots[i]) << "press " << i;
    }
    ResetSceneForTest();
  }
}

// The cursor takes enemy 4's x as it is, its y minus halfY and its z plus halfZ. The description
// shows the Japanese name until g_language is set to 1; after that, the Down move to slot 8 must
// show the English name.
TEST_F(TargetSelect, TheCursorPointsAtTheEnemyAndNamesIt) {
  MakeBattle({0}, {4, 8});
  master->BeginEnemyTargeting();
  EXPECT_EQ(master->cursorX, enemy[4]->x);
  EXPECT_EQ(master->cursorBaseY, enemy[4]->y - enemy[4]->halfY);
  EXPECT_EQ(master->cursorZ, enemy[4]->z + enemy[4]->halfZ);
  EXPECT_EQ(master->descriptionText, enemy[4]->stats.nameJp);
  g_language = 1;
  master->phase = PhaseAttackTarget;
  Step({GameButton::Down});
  EXPECT_EQ(master->targetSlot, 8);
  EXPECT_EQ(master->descriptionText, enemy[8]->stats.nameEn);
  EXPECT_TRUE(Played(121));
}

// With targetAllEnemies set, Down and Select leave the cursor on slot 2. StepEnemyTargeting
// returns false until Action is held, then returns true, enables the hit scan on all three enemies
// and leaves lastTargetSlot at -1.
TEST_F(TargetSelect, AllEnemyTargetsKeepTheCursorStill) {
  MakeBattle({0}, {2, 4, 8});
  master->BeginEnemyTargeting();
  master->targetAllEnemies = 1;
  master->phase = PhaseSkillTarget;
  Step({GameButton::Down});
  Step({GameButton::Select});
  EXPECT_EQ(master->targetSlot, 2);
  ASSERT_TRUE(master->StepEnemyTargeting(PhaseSkillDescription) == false);
  // Held buttons are read through g_buttonPadMap, so holding Action means setting its mapped
  // g_padHold entry; it is cleared afterwards so later calls see no held button.
  g_padHold[g_buttonPadMap[GameButton::Action]] = 1;
  EXPECT_TRUE(master->StepEnemyTargeting(PhaseSkillDescription));
  g_padHold[g_buttonPadMap[GameButton::Action]] = 0;
  for (int s : {2, 4, 8}) EXPECT_EQ(enemy[s]->hitScanEnabled, 1) << s;
  EXPECT_EQ(master->lastTargetSlot, -1) << "an all-enemy action leaves the memory alone";
}

// The item kind decides where the cursor may rest. With member 1 fainted, healing starts on 0 and
// Right gives 2, 3, 0; revive with 1 and 3 fainted starts on 1 and alternates 3, 1; full recovery
// walks 1, 2, 3.
TEST_F(TargetSelect, TheMemberCursorStopsOnlyWhereTheKindAllows) {
  struct Case {
    const char* what;
    int kind;
    std::vector<int> fainted;
    int first;
    std::vector<int> afterRight;
  } cases[] = {
      {"healing skips the fainted", ItemHealHp, {1}, 0, {2, 3, 0}},
      {"revive stops only on the fainted", ItemRevive, {1, 3}, 1, {3, 1}},
      {"full recovery stops everywhere", ItemFullRecovery, {2}, 0, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeBattle({0, 1, 2, 3}, {4});
    // Here a member counts as fainted by hp 0 alone.
    for (int f : c.fainted) member[f]->stats.hp = 0;
    master->BeginMemberTargeting(TargetOneMember, c.kind);
    EXPECT_EQ(master->memberCursor, c.first);
    for (int expected : c.afterRight) {
      // Right is held for exactly one StepMemberTargeting call and then released, so each call
      // sees a single press.
      g_padHold[g_buttonPadMap[GameButton::Right]] = 1;
      master->StepMemberTargeting(PhaseItemDescription, c.kind);
      g_padHold[g_buttonPadMap[GameButton::Right]] = 0;
      EXPECT_EQ(master->memberCursor, expected);
    }
    ResetSceneForTest();
  }
}

}  // namespace
