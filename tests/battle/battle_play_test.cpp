// Whole battles through the real frame loop, from the battle request to the
// way back: the controller with the real members and enemies.
#include <gtest/gtest.h>

#include "battle/b_enemy.h"
#include "battle/b_onna.h"
#include "battle/b_player.h"
#include "battle/batoru_master.h"
#include "battle/battle_globals.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/scene.h"
#include "platform/headless.h"
#include "support/game_fixture.h"
#include "ui/seni_feedio.h"

namespace {

C_batoruMaster* Controller() {
  for (C_obj* o : g_liveObjectList)
    if (auto* m = dynamic_cast<C_batoruMaster*>(o)) return m;
  return nullptr;
}

class BattlePlay : public GameFixture {
 protected:
  // Presses for one frame: Action on the ring, the target, the reward and the
  // level-ups; the blocking direction while an enemy's hit is on its way.
  int BotButtons() {
    C_batoruMaster* m = Controller();
    if (m == nullptr || !act_) return 0;
    if (pressedLast_) {
      pressedLast_ = false;
      return 0;
    }
    int buttons = 0;
    switch (m->phase) {
      case PhaseCommandRing:
        if (m->commandIndex == command_) buttons = 1 << GameButton::Action;
        else buttons = 1 << GameButton::Left;
        break;
      case PhaseActionWait:
        // The escape roulette stops on Action; Vizov's run is stopped so the
        // tip of his swing meets the target.
        if (command_ == CommandRunAway) buttons = 1 << GameButton::Action;
        if (command_ == CommandAttack && (SwingNow() || ThrowNow())) buttons = 1 << GameButton::Action;
        break;
      case PhaseRunConfirm:
      case PhaseAttackTarget:
      case PhaseReward:
      case PhaseLevelUp:
        buttons = 1 << GameButton::Action;
        break;
      case PhaseEnemyActs:
        if (guard_ && g_guardInputState == 0) {
          for (C_obj* o : g_liveObjectList) {
            auto* c = dynamic_cast<C_bChara*>(o);
            if (c != nullptr && o->hostileBoxesActive && c->attackDirection == FromRight)
              buttons = 1 << GameButton::Right;
          }
        }
        break;
    }
    pressedLast_ = buttons != 0;
    return buttons;
  }

  // Vizov runs 6 px a frame and the centre of his swing's box lands 38 px
  // ahead of where the press frame leaves him; the tip scores when that centre
  // lies 8 to 17 px short of the enemy's near edge.
  static bool SwingNow() {
    const C_bPlayer* v = GetBattleMember(0);
    if (v->battleState != MemberNormalAttack || v->actionStep != 3) return false;
    C_bEnemy* e = GetBattleEnemy(v->targetEnemy);
    const double gap = e->x + e->hitBoxes[0][0] - (v->x + 6 + 38);
    return gap >= 8 && gap <= 17;
  }

  // Vuvevi's aim crosses the target's depth at 90 and 270 degrees, 3 a frame.
  static bool ThrowNow() {
    const C_bOnna* o = dynamic_cast<const C_bOnna*>(GetBattleMember(1));
    if (o == nullptr || o->battleState != MemberNormalAttack || o->actionStep != 2) return false;
    return o->aimAngle + 3 == 90 || o->aimAngle + 3 == 270;
  }

  // Runs until the battle is over and the scene is back on the field or on
  // the game-over map; the frames it took, or -1.
  int PlayBattle(int limit) {
    bool started = false;
    for (int frame = 0; frame < limit; ++frame) {
      const int held = BotButtons();
      for (int b = 0; b < kGameButtonCount; ++b) HeadlessSetKey(g_buttonKeyMap[b], (held >> b) & 1);
      if (!RunFrames(1)) return -1;
      if (g_inBattle) started = true;
      if (started && !g_inBattle && g_sceneState == SceneStateRun && Controller() == nullptr)
        return frame;
    }
    return -1;
  }

  bool guard_ = true;
  bool act_ = true;
  int command_ = CommandAttack;
  bool pressedLast_ = false;
};

void EnterFieldWithParty(int level, int members = 1) {
  for (int c = 0; c < 4; ++c) {
    g_partyMembership[c] = c < members;
    g_partyRecords[c].level = level;
    g_partyRecords[c].hp = g_partyRecords[c].levelRows[level][0];
  }
  g_money = 0;
  g_currentMap = 1;
  g_sceneState = SceneStateEnter;
}

TEST_F(BattlePlay, AGuardedBattleIsWonPaidAndLeftForTheField) {
  EnterFieldWithParty(10);
  RunFrames(1);
  auto* field = Spawn(new C_chara());
  field->name = "fieldThing";
  ObjRef<C_obj> fieldRef(field);
  StartBattle(-1, -1, 1, 3, 0, 0, kBgmBattle, kBgmDemonKing);
  const int frames = PlayBattle(30000);
  ASSERT_GT(frames, 0);
  EXPECT_EQ(g_battleResult, 1);
  EXPECT_GT(g_money, 0);
  EXPECT_GT(g_partyRecords[0].exp, 0);
  EXPECT_TRUE(fieldRef);
  EXPECT_NE(std::find(g_liveObjectList.begin(), g_liveObjectList.end(), field), g_liveObjectList.end());
  std::fprintf(stderr, "won in %d frames, money %d exp %d\n", frames, g_money, g_partyRecords[0].exp);
}

TEST_F(BattlePlay, VizovAndVuveviWinWithTheirTimedAttacks) {
  EnterFieldWithParty(20, 2);
  RunFrames(1);
  StartBattle(-1, -1, 1, 3, 0, 0, kBgmBattle, kBgmDemonKing);
  const int frames = PlayBattle(30000);
  ASSERT_GT(frames, 0);
  EXPECT_EQ(g_battleResult, 1);
  EXPECT_GT(g_partyRecords[1].exp, 0);
}

TEST_F(BattlePlay, AWeakPartyThatDoesNothingLosesToTheGameOverMap) {
  EnterFieldWithParty(1);
  RunFrames(1);
  act_ = false;
  // Caught by the enemies: they open, and nobody answers them.
  StartBattle(-1, 99, 1, 140, 0, 0, kBgmBattle, kBgmDemonKing);
  bool lost = false;
  for (int frame = 0; frame < 30000 && !lost; ++frame) {
    RunFrames(1);
    lost = g_currentMap == 411;
  }
  EXPECT_TRUE(lost);
  EXPECT_EQ(g_battleResult, 0);
  EXPECT_EQ(g_inBattle, 0);
}

TEST_F(BattlePlay, AnEscapeReturnsWithResultTwo) {
  EnterFieldWithParty(10);
  RunFrames(1);
  command_ = CommandRunAway;
  StartBattle(-1, -1, 1, 140, 0, 0, kBgmBattle, kBgmDemonKing);
  const int frames = PlayBattle(30000);
  ASSERT_GT(frames, 0);
  EXPECT_EQ(g_battleResult, 2);
}

}  // namespace

namespace {

int CountTransitions(int mode) {
  int n = 0;
  for (C_obj* o : g_liveObjectList)
    if (auto* t = dynamic_cast<C_SeniFeedio*>(o); t != nullptr && t->mode == mode) ++n;
  return n;
}

TEST_F(BattlePlay, BattleStartAndEndAreTakenOnce) {
  EnterFieldWithParty(10);
  RunFrames(1);
  auto* field = Spawn(new C_chara());
  field->name = "fieldThing";
  // A symbol and a field attack touching in one frame.
  StartBattle(-1, -1, 1, 3, 0, 0, kBgmBattle, kBgmDemonKing);
  StartBattle(0, -1, 1, 140, 0, 0, kBgmBattle, kBgmDemonKing);
  EXPECT_EQ(CountTransitions(TransitionBattleStart), 1);
  EXPECT_EQ(g_encounterId, 3);
  for (int i = 0; i < 200 && !g_inBattle; ++i) RunFrames(1);
  ASSERT_EQ(g_inBattle, 1);
  RunFrames(1);
  StartBattle(-1, -1, 1, 140, 0, 0, kBgmBattle, kBgmDemonKing);  // while the battle runs
  EXPECT_EQ(g_encounterId, 3);
  EXPECT_EQ(CountTransitions(TransitionBattleStart), 1);

  LeaveBattle();
  LeaveBattle();  // an escape and a victory in one frame
  EXPECT_EQ(CountTransitions(TransitionLeaveBattle), 1);
  for (int i = 0; i < 400 && g_sceneState != SceneStateBattleEnd; ++i) RunFrames(1);
  RunFrames(1);
  ASSERT_NE(std::find(g_liveObjectList.begin(), g_liveObjectList.end(), field), g_liveObjectList.end());
  // A stray battle end after the field is back leaves the field alone.
  g_sceneState = SceneStateBattleEnd;
  RunFrames(1);
  EXPECT_NE(std::find(g_liveObjectList.begin(), g_liveObjectList.end(), field), g_liveObjectList.end());
  EXPECT_EQ(g_sceneState, SceneStateRun);
}

}  // namespace
