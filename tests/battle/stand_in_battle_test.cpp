// Battles of the stand-ins, one after another for 10,000 frames of the real
// frame loop with random buttons, random commands, random enemies and party
// attack objects of every kind thrown in at random: nothing may fault (the test
// build runs under AddressSanitizer and UBSan).
#include <gtest/gtest.h>

#include <cmath>

#include "battle/atack.h"
#include "battle/battle_setup.h"
#include "battle/tobidogu.h"
#include "bases_fixture.h"
#include "core/game_state.h"
#include "core/master_records.h"
#include "core/scene.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

class StandInBattle : public BasesFixture {
 protected:
  C_testMaster* BuildRandomBattle() {
    ResetSceneForTest();
    g_inBattle = 1;
    SetUpParty();
    for (int c = 1; c < 4; ++c) g_partyMembership[c] = RandomUpTo(1);
    AssignBattlePositions();
    for (int c = 0; c < 4; ++c) {
      for (int slot = SlotBand; slot <= SlotChest; ++slot) {
        static constexpr int kPieces[] = {52, 56, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77,
                                          78, 79, 80, 82, 86, 87, 88, 89, 94, 96};
        const int pick = RandomUpTo(static_cast<int>(std::size(kPieces)) * 2);
        Equip(c, slot, pick < static_cast<int>(std::size(kPieces)) ? kPieces[pick] : Nothing(slot));
      }
      SetLevelStat(c, StatGuts, RandomUpTo(200));
    }
    for (int& count : g_itemCounts) count = RandomUpTo(3);
    g_difficulty = RandomUpTo(1);
    g_battleRoundsStarted = g_battleOver = g_enemyTurnActive = 0;
    g_battleResult = 0;
    g_guardInput = g_guardInputState = g_guardInputFrames = 0;
    MakeMembers();
    const int enemies = 1 + RandomUpTo(3);
    for (int i = 0; i < enemies; ++i) {
      C_testEnemy* e = MakeEnemy(RandomUpTo(8), 40 + RandomUpTo(160), RandomUpTo(20),
                                 10 + RandomUpTo(40), 1 + RandomUpTo(9));
      e->deferDefeat = RandomUpTo(3) == 0;
      e->actionsPerTurn = 1 + RandomUpTo(1);
      e->rollsCertainAilments = RandomUpTo(1);
      for (int& r : e->ailmentResistance) r = RandomUpTo(120);
      static constexpr int kDirections[] = {0, 1, 2, 3, 4, 5, 6, 99};
      e->attackDirectionToUse = kDirections[RandomUpTo(7)];
      e->attackEffectToUse = RandomUpTo(2);
      e->attackAilmentToUse = RandomUpTo(5) - 1;
      e->ailmentChanceToUse = RandomUpTo(150);
    }
    C_testMaster* master = MakeMaster();
    master->chooseCommand = [](C_bPlayer& m) {
      static constexpr int kCommands[] = {MemberNormalAttack, MemberNormalAttack, MemberItem,
                                          MemberDefend, MemberNoMeaning, MemberEscape};
      const int pick = RandomUpTo(static_cast<int>(std::size(kCommands)) - 1);
      m.nextState = kCommands[pick];
      m.itemId = RandomUpTo(17);      // 16 and 17 are no consumables
      m.itemTarget = RandomUpTo(5) - 1;
    };
    g_sceneState = SceneStateRun;
    return master;
  }

  // Party attack objects of many kinds, valid or not, somewhere on the field.
  void ThrowSomethingIn() {
    const double x = 250 + RandomUpTo(250), y = 300 + RandomUpTo(80), z = 30 + RandomUpTo(150);
    if (RandomUpTo(1) == 0) {
      g_liveObjectList.push_front(new C_atack(RandomUpTo(18) - 1, RandomUpTo(60), x, y, z));
    } else {
      // Not the ball or the robots: they drive Vizov's skill steps, which only
      // his skills may run.
      static constexpr int kKinds[] = {0, 1, 3, 4, 5, 6, 7, 9, 10};
      auto* t = new C_tobidogu(kKinds[RandomUpTo(8)], RandomUpTo(9), RandomUpTo(1), RandomUpTo(6), x, y, z,
                               (RandomUpTo(628) - 314) / 100.0, (RandomUpTo(200) - 100) / 100.0);
      t->actionStep = RandomUpTo(3);
      t->aimSlot = RandomUpTo(10) - 1;
      g_liveObjectList.push_front(t);
    }
  }
};

TEST_F(StandInBattle, TenThousandFramesOfRandomButtons) {
  SeedRandom(2024);
  ObjRef<C_testMaster> master(BuildRandomBattle());
  int battles = 1, framesInBattle = 0, enemyActionFrames = 0;
  for (int frame = 0; frame < 10000; ++frame) {
    // A battle ends by victory, escape or defeat; one the stand-in controller
    // cannot finish (stray objects keep an enemy reeling) is replaced too.
    const bool over = !master || (master->phase == 999 && master->defeats > 0);
    if (over || ++framesInBattle > 2500) {
      master = BuildRandomBattle();
      ++battles;
      framesInBattle = 0;
    }
    if (RandomUpTo(99) == 0) ThrowSomethingIn();
    if (RandomUpTo(199) == 0) GetBattleMember(RandomUpTo(3))->ailment = RandomUpTo(4) - 1;
    HeadlessSetPad(RandomUpTo(0xFFF));
    ASSERT_TRUE(RunOneFrame()) << "frame " << frame;
    if (master && master->phase == 320) ++enemyActionFrames;
  }
  HeadlessSetPad(0);
  EXPECT_GT(battles, 1) << "battles end and new ones begin";
  EXPECT_GT(enemyActionFrames, 500) << "the enemies get their turns";
}

}  // namespace
