// The two side games played through the real game by playrun's bots: the
// rhythm game of map 117 answered note by note, back on map 113 with its
// result in the state log; and a boat race won and one lost, with the money
// in the log. Needs the sample data (skipped without it).
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/sample_run_fixture.h"
#include "tools/playrun.h"

namespace {

class PlayrunMinigames : public SampleRunTest {
 protected:
  std::vector<nlohmann::json> Run(const std::string& start, const std::string& bot, int frames) {
    PlayrunOptions o;
    o.dataDir = sample_.string();
    o.start = start;
    o.frames = frames;
    o.bots = {bot};
    o.stateFile = (scratch_ / "state.jsonl").string();
    std::string message;
    EXPECT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
    std::vector<nlohmann::json> lines;
    std::ifstream in(o.stateFile);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
};

TEST_F(PlayrunMinigames, TheRhythmBotPlaysTheSongAndThePartyIsBackOnMap113WithTheResult) {
  struct Case {
    const char* start;
    const char* bot;
    int frames;
    int hits, misses, result;
  };
  // Difficulty 0 is the story's first try (event 58 at progress 330): bars
  // 0..8 and result 0 however well it goes; difficulty 1 is a paid replay.
  // Both at progresses where no scene of map 113 starts on the way back.
  for (const Case c : {Case{"rhythm:0:350", "rhythm:0", 4200, 64, 0, 0},
                       Case{"rhythm:1:360", "rhythm:-3", 7200, 128, 0, 3}}) {
    SCOPED_TRACE(c.start);
    const std::vector<nlohmann::json> lines = Run(c.start, c.bot, c.frames);
    ASSERT_FALSE(lines.empty());
    const nlohmann::json* last = nullptr;
    for (const nlohmann::json& j : lines)
      if (!j["rhythm"].is_null()) last = &j;
    ASSERT_NE(last, nullptr);
    EXPECT_EQ((*last)["rhythm"]["hits"], c.hits);
    EXPECT_EQ((*last)["rhythm"]["misses"], c.misses);
    EXPECT_EQ((*last)["rhythm"]["result"], c.result);
    const nlohmann::json& end = lines.back();
    EXPECT_EQ(end["map"], 113);
    ASSERT_FALSE(end["player"].is_null());  // the party stands on tile (6, 10, 7)
    EXPECT_EQ(end["player"]["x"], 6 * 32 - 16);
    EXPECT_EQ(end["player"]["z"], 7 * 24 - 12);
  }
}

TEST_F(PlayrunMinigames, OneBoatRaceWonAndOneLostBookTheBetAndThePayout) {
  constexpr int kOdds[5] = {3, 4, 5, 6, 16};
  // The first race with a bet of 200 on boat 0; then the same race (same seed)
  // with the bet on the boat the first one saw win, or on another.
  int winner = -1;
  for (int run = 0; run < 2; ++run) {
    const int boat = run == 0 ? 0 : winner != 0 ? winner : 1;
    SCOPED_TRACE(boat);
    const std::vector<nlohmann::json> lines = Run("boat:1000", "boat:" + std::to_string(boat) + ":200", 1800);
    const nlohmann::json* result = nullptr;
    const nlohmann::json* after = nullptr;
    for (const nlohmann::json& j : lines) {
      if (j["boat"].is_null()) continue;
      if (j["boat"]["state"] == 500 && result == nullptr) result = &j;
      if (result != nullptr && j["boat"]["state"] == 700) after = &j;
    }
    ASSERT_NE(result, nullptr);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ((*result)["boat"]["bet"], 200);
    EXPECT_EQ((*result)["boat"]["boat"], boat);
    EXPECT_EQ((*result)["boat"]["money"], 800);
    const int won = (*result)["boat"]["winner"];
    if (run == 0) winner = won;
    EXPECT_EQ(won, winner);
    const bool isWin = won == boat;
    EXPECT_EQ(isWin, run == 0 ? winner == 0 : winner != 0);
    EXPECT_EQ((*after)["boat"]["money"], isWin ? 800 + kOdds[boat] * 200 : 800);
  }
}

}  // namespace
