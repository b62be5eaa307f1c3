// Whole battles through playrun's battle start and bots: a guarded win that
// pays and goes back to the field, a loss to the game-over map, an escape, the
// final boss's wave guarded wherever it reaches a member, and the same state
// log for the same seed and bots.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/b_player.h"
#include "battle/batoru_master.h"
#include "battle/battle_globals.h"
#include "core/game_state.h"
#include "core/obj.h"
#include "core/scene.h"
#include "enemies/be_hadou.h"
#include "enemies/be_mao.h"
#include "tools/playrun.h"
#include "tools/playrun/battle.h"

namespace fs = std::filesystem;

namespace {

class PlayrunBattle : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("SAMPLE_DATA_DIR");
    if (dir == nullptr || !fs::is_directory(fs::path(dir) / "gazo")) GTEST_SKIP() << "no sample data";
    sample_ = dir;
    scratch_ = fs::temp_directory_path() /
               ("playrun_battle_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(scratch_);
  }
  void TearDown() override {
    if (!scratch_.empty()) fs::remove_all(scratch_);
  }

  PlayrunOptions Options(const std::string& start, const std::string& party,
                         std::vector<std::string> bots, int frames) {
    PlayrunOptions o;
    o.dataDir = sample_.string();
    o.start = start;
    o.party = party;
    o.bots = std::move(bots);
    o.frames = frames;
    o.stateFile = (scratch_ / "state.jsonl").string();
    return o;
  }

  std::vector<nlohmann::json> StateLog() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(scratch_ / "state.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

  fs::path sample_, scratch_;
  std::string message_;
};

TEST_F(PlayrunBattle, AGuardedWinPaysAndGoesBackToTheField) {
  // Vizov's own run-and-swing takes about 710 frames to win it.
  PlayrunOptions o = Options("battle:3", "0:10", {"attack", "guard"}, 900);
  // The field's own objects just before the battle starts, and after it, by
  // serial: a field made anew could take the old one's memory.
  std::vector<std::uint64_t> fieldBefore, fieldAfter;
  bool battleSeen = false;
  o.afterFrame = [&](int) {
    if (g_inBattle) battleSeen = true;
    std::vector<std::uint64_t> objects;
    for (const C_obj* obj : g_liveObjectList)
      if (obj->name != "SeniFeedio" && obj->name != "SeniFeedin" && obj->name != "battleRequest")
        objects.push_back(obj->Serial());
    std::sort(objects.begin(), objects.end());
    if (!battleSeen) fieldBefore = objects;
    else if (!g_inBattle && !FieldSetAside()) fieldAfter = objects;
  };
  ASSERT_EQ(RunPlayrun(o, &message_), PlayrunFramesRan) << message_;
  EXPECT_TRUE(battleSeen);
  EXPECT_EQ(g_battleResult, 1);
  EXPECT_GT(g_money, 0);
  EXPECT_GT(g_partyRecords[0].exp, 0);
  EXPECT_FALSE(fieldBefore.empty());
  EXPECT_EQ(fieldAfter, fieldBefore) << "the field comes back as it was, and only the field";

  const auto log = StateLog();
  ASSERT_EQ(log.size(), 900u);
  bool paid = false;
  for (const auto& line : log)
    if (!line["battle"].is_null() && line["battle"]["phase"] == PhaseLevelUp) paid = true;
  EXPECT_TRUE(paid);
  EXPECT_EQ(log.back()["scene"], SceneStateRun);
  EXPECT_EQ(log.back()["map"], 1);
  EXPECT_TRUE(log.back()["battle"].is_null());
  EXPECT_GT(log.back()["money"].get<int>(), 0);
}

TEST_F(PlayrunBattle, AWeakPartyThatDoesNothingLosesToTheGameOverMap) {
  ASSERT_EQ(RunPlayrun(Options("battle:140:99", "0:1", {"none"}, 1500), &message_), PlayrunFramesRan)
      << message_;
  const auto log = StateLog();
  EXPECT_EQ(log.back()["map"], 411);
  EXPECT_EQ(g_battleResult, 0);
}

TEST_F(PlayrunBattle, AnEscapeComesBackWithResultTwo) {
  ASSERT_EQ(RunPlayrun(Options("battle:140", "0:10", {"escape"}, 500), &message_), PlayrunFramesRan)
      << message_;
  const auto log = StateLog();
  EXPECT_EQ(g_battleResult, 2);
  EXPECT_EQ(log.back()["map"], 1);
  EXPECT_TRUE(log.back()["battle"].is_null());
}

TEST_F(PlayrunBattle, TheGuardBotGuardsEveryFlightOfTheFinalBossWaveThatReachesAMember) {
  // The first form's real fight spends its fifth turn on its wave at 400 %
  // power. Two members pass it back and forth, every flight higher and faster,
  // and on the fifth flight it comes back and fells the boss: nobody loses HP.
  // A lone member guards the first flight, but the second comes down on the
  // empty back place of the formation, out of its reach, and bursts over it:
  // a hit no guard blocks, the only one it takes.
  struct Case {
    const char* party;
    int frames;  // until just after the wave has ended
    int passes;  // flights guarded
    bool fellsTheBoss;
  };
  const Case cases[] = {{"0:24,1:24", 7200, C_beHadou::kGuardsBeforeReturn, true},
                        {"0:24", 5300, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.party);
    PlayrunOptions o = Options("battle:147", c.party, {"attack", "guard"}, c.frames);
    int passes = 0, guardableHitsTaken = 0, unguardableHitsTaken = 0;
    bool fainted = false;
    long long hpLost = 0;
    int lastHp[4] = {-1, -1, -1, -1};
    unsigned char wasPending[4] = {};
    o.afterFrame = [&](int) {
      for (const C_obj* obj : g_liveObjectList) {
        if (obj->lifeState != 1) continue;
        if (const auto* wave = dynamic_cast<const C_beHadou*>(obj))
          passes = std::max(passes, wave->bounceCount);
        if (const auto* boss = dynamic_cast<const C_beMao*>(obj))
          fainted |= boss->waveState == C_beMao::kWaveStruckBoss && boss->ailment == AilmentFaint;
      }
      for (int m = 0; m < 4; ++m) {
        if (lastHp[m] > g_partyRecords[m].hp) hpLost += lastHp[m] - g_partyRecords[m].hp;
        lastHp[m] = g_partyRecords[m].hp;
        const C_bPlayer* member = GetBattleMember(m);
        if (member == g_fallbackPlayer) continue;
        // The frame a pending hit is judged taken.
        if (wasPending[m] && !member->guardPending && member->guardResult == 2)
          ++(GuardButtonFor(member->incomingDirection) >= 0 ? guardableHitsTaken
                                                            : unguardableHitsTaken);
        wasPending[m] = member->guardPending;
      }
    };
    ASSERT_EQ(RunPlayrun(o, &message_), PlayrunFramesRan) << message_;
    EXPECT_EQ(passes, c.passes);
    EXPECT_EQ(fainted, c.fellsTheBoss);
    EXPECT_EQ(guardableHitsTaken, 0);
    EXPECT_EQ(unguardableHitsTaken, c.fellsTheBoss ? 0 : 1);
    EXPECT_EQ(hpLost > 0, !c.fellsTheBoss);
  }
}

TEST_F(PlayrunBattle, TheSameSeedAndBotsGiveTheSameStateLog) {
  std::string first;
  for (int run = 0; run < 2; ++run) {
    PlayrunOptions o = Options("battle:33", "0:8,1:8", {"attack", "guard"}, 900);
    o.seed = 5;
    ASSERT_EQ(RunPlayrun(o, &message_), PlayrunFramesRan) << message_;
    std::ifstream in(o.stateFile, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (run == 0) {
      first = text;
    } else {
      EXPECT_EQ(text, first);
    }
  }
}

TEST_F(PlayrunBattle, TheBattleStartRefusesBadArguments) {
  for (const char* start : {"battle", "battle:150", "battle:-1", "battle:3:x", "battle:3:1000"}) {
    SCOPED_TRACE(start);
    EXPECT_EQ(RunPlayrun(Options(start, "", {}, 10), &message_), PlayrunBadArguments);
  }
}

}  // namespace
