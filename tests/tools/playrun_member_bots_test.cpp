// playrun's member bots against the real members: the attack bot wins with
// the whole party and plays every normal attack for its best timing; the
// skills bot uses every skill of every member in one battle without a fault.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/b_enemy.h"
#include "battle/b_onna.h"
#include "battle/b_player.h"
#include "battle/batoru_master.h"
#include "battle/battle_globals.h"
#include "core/game_state.h"
#include "core/master_records.h"
#include "core/scene.h"
#include "tools/playrun.h"

namespace fs = std::filesystem;

namespace {

class PlayrunMemberBots : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("SAMPLE_DATA_DIR");
    if (dir == nullptr || !fs::is_directory(fs::path(dir) / "gazo")) GTEST_SKIP() << "no sample data";
    sample_ = dir;
  }

  PlayrunOptions Options(const std::string& start, const std::string& party,
                         std::vector<std::string> bots, int frames) {
    PlayrunOptions o;
    o.dataDir = sample_.string();
    o.start = start;
    o.party = party;
    o.bots = std::move(bots);
    o.frames = frames;
    return o;
  }

  fs::path sample_;
  std::string message_;
};

TEST_F(PlayrunMemberBots, AttackBotWinsWithTheWholeParty) {
  PlayrunOptions o = Options("battle:3", "0:20,1:20,2:20,3:20", {"attack"}, 3000);
  bool won = false;
  o.afterFrame = [&](int) {
    if (g_battleResult == 1) won = true;
  };
  ASSERT_EQ(RunPlayrun(o, &message_), PlayrunFramesRan) << message_;
  EXPECT_TRUE(won);
  EXPECT_FALSE(g_inBattle);
}

// Against enemies that cannot fall, every member attacks in every turn; each
// attack must land with the best timing its game has.
TEST_F(PlayrunMemberBots, AttackBotPlaysEveryNormalAttackForItsBestTiming) {
  PlayrunOptions o = Options("battle:140", "0:40,1:40,2:40,3:40", {"attack", "guard"}, 9000);
  int attacks[4] = {}, best[4] = {};
  int lastState[4] = {};
  int bestSeen[4] = {};
  o.afterFrame = [&](int) {
    if (!g_inBattle) return;
    for (int s = 0; s < kEnemySlotCount; ++s) {
      C_bEnemy* e = GetBattleEnemy(s);
      if (e->targetable == 1) e->stats.hp = e->stats.statValues[StatMaxHp] = 100000;
    }
    for (int c = 0; c < 4; ++c) {
      if (g_partyRecords[c].hp < 1) g_partyRecords[c].hp = 1;  // nobody drops out
      const C_bPlayer* m = GetBattleMember(c);
      const bool acting = m->battleState == MemberNormalAttack;
      if (acting) {
        // Vuvevi's best is the perfect throw; the others' the power of 150.
        const auto* onna = dynamic_cast<const C_bOnna*>(m);
        if ((onna != nullptr && onna->throwResult == 2) ||
            (onna == nullptr && g_partyRecords[c].powerPercent == 150))
          bestSeen[c] = 1;
      }
      if (lastState[c] == MemberNormalAttack && !acting) {
        ++attacks[c];
        best[c] += bestSeen[c];
        bestSeen[c] = 0;
      }
      lastState[c] = m->battleState;
    }
  };
  ASSERT_EQ(RunPlayrun(o, &message_), PlayrunFramesRan) << message_;
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(c);
    EXPECT_GE(attacks[c], 2);
    EXPECT_EQ(best[c], attacks[c]);
  }
}

TEST_F(PlayrunMemberBots, SkillsBotUsesEverySkillOfEveryMember) {
  // The twenty skills take some 17,500 frames with the enemy turns between.
  PlayrunOptions o = Options("battle:3", "0:45,1:45,2:45,3:45", {"skills", "guard"}, 21000);
  std::set<std::pair<int, int>> used;
  int finished = 0;
  int lastState[4] = {};
  o.afterFrame = [&](int) {
    if (!g_inBattle) return;
    // The enemy outlasts the twenty skills (level 45 pays for each member's
    // five once), and nobody drops out.
    for (int s = 0; s < kEnemySlotCount; ++s) {
      C_bEnemy* e = GetBattleEnemy(s);
      if (e->targetable == 1) e->stats.hp = e->stats.statValues[StatMaxHp] = 1000000;
    }
    for (int c = 0; c < 4; ++c) {
      const C_bPlayer* m = GetBattleMember(c);
      if (m->battleState == MemberSkill) used.insert({c, m->skillIndex});
      if (lastState[c] == MemberSkill && m->battleState != MemberSkill) ++finished;
      lastState[c] = m->battleState;
      if (g_partyRecords[c].hp < 1) g_partyRecords[c].hp = 1;  // nobody drops out
    }
  };
  ASSERT_EQ(RunPlayrun(o, &message_), PlayrunFramesRan) << message_;
  for (int c = 0; c < 4; ++c)
    for (int s = 0; s < 5; ++s) EXPECT_TRUE(used.count({c, s})) << "character " << c << " skill " << s;
  EXPECT_GE(finished, 20) << "every skill ran to its end";
}

}  // namespace
