// The generated sample dialogue: lines a player can follow. The pause menu's
// advice names the map of the next story goal at every progress up to the
// quiz, every face goes with its speaker's name row, every villager figure
// has a face, and the quiz's questions state sums whose values are the
// answers its script wants.
//
// This file is compiled for code page 932, as the master file is written:
// its texts compare byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "actors/murabito_types.h"
#include "core/game_state.h"
#include "screens/pause_menu.h"
#include "support/story_chain.h"
#include "tools/gen_portraits_roster.h"
#include "tools/playrun/story_goals.h"
#include "ui/dialogue_table.h"

namespace fs = std::filesystem;

namespace {

class SampleDialogue : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("SAMPLE_DATA_DIR");
    const std::string file = dir ? std::string(dir) + "/csv/" + reinterpret_cast<const char*>(u8"セリフマスタ.csv") : "";
    if (dir == nullptr || !fs::exists(fs::u8path(file))) GTEST_SKIP() << "no sample data";
    // The game's file operations take code page 932 paths.
    ASSERT_TRUE(LoadDialogueFile((std::string(dir) + "/csv/セリフマスタ.csv").c_str(), table_));
  }
  const DialogueRecord& Line(const std::string& key) {
    static const DialogueRecord none;
    const auto it = table_.find(key);
    EXPECT_NE(it, table_.end()) << key;
    return it != table_.end() ? it->second : none;
  }
  DialogueTable table_;
};

// "マップ４" in the game's letters.
std::string MapWords(int map) {
  std::string out = "マップ";
  static const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  const std::string digits = std::to_string(map);
  for (char d : digits) out += kDigits[d - '0'];
  return out;
}

// Walking the story from the first goal to the quiz, a player who opens the
// advice on a map that has no lines of its own hears the map of the goal.
TEST_F(SampleDialogue, TheAdviceNamesTheMapOfTheNextGoalUpToTheQuiz) {
  const int savedMap = g_currentMap, savedProgress = g_storyProgress;
  g_currentMap = 1;  // the town of the start: no lines of its own
  for (const StoryGoal& goal : StoryGoals()) {
    if (goal.progress > 500) break;
    if (goal.progress == 0) continue;  // before the opening the party has nothing to say
    g_storyProgress = goal.progress;
    std::string spoken;
    for (const AdviceLine& line : ChooseAdvice(0, 0, 0)) spoken += Line(line.key).textJa;
    EXPECT_NE(spoken.find(MapWords(goal.map)), std::string::npos)
        << "progress " << goal.progress << ": " << spoken;
  }
  g_currentMap = savedMap;
  g_storyProgress = savedProgress;
}

// Each question of the quiz of map 202 asks for a sum; the choices read
// 1 2 3 4, and the sum picks the choice the story's players answer with (the
// answers that pass the quiz in the story runs).
TEST_F(SampleDialogue, TheQuizQuestionsStateTheirAnswers) {
  std::string answers = kStoryPlayers.front();
  ASSERT_TRUE(answers.starts_with("decide:"));
  answers = answers.substr(7) + ",";
  int questions = 0;
  for (size_t at = 0; at < answers.size();) {
    const size_t comma = answers.find(',', at);
    const std::string item = answers.substr(at, comma - at);
    at = comma + 1;
    const std::string key = item.substr(0, item.find('='));
    const int answer = std::stoi(item.substr(item.find('=') + 1));
    const DialogueRecord& q = Line(key);
    ASSERT_EQ(q.choiceCount, 4) << key;
    // "１＋２": the digits round the plus sign (two bytes each).
    const size_t plus = q.textJa.find("＋");
    ASSERT_NE(plus, std::string::npos) << key;
    ASSERT_GE(plus, 2u);
    const auto digit = [&](size_t i) { return static_cast<unsigned char>(q.textJa[i + 1]) - 0x4F; };
    const int sum = digit(plus - 2) + digit(plus + 2);
    EXPECT_EQ(q.choiceJa[answer], q.choiceJa[0].substr(0, 1) + static_cast<char>(0x4F + sum)) << key;
    EXPECT_EQ(sum - 1, answer) << key;
    ++questions;
  }
  EXPECT_EQ(questions, 4);
}

// A line with a face opens with the name row of that face's speaker, in both
// languages, so the portrait window is seen with the one who speaks.
TEST_F(SampleDialogue, AFaceComesWithItsSpeakersName) {
  int withFace = 0;
  for (const auto& [key, r] : table_) {
    if (r.portrait < 0) continue;
    ASSERT_LT(r.portrait, 96) << key;
    const PortraitRow* face = nullptr;
    for (const PortraitRow& row : kPortraitRoster)
      if (row.cell == r.portrait) face = &row;
    ASSERT_NE(face, nullptr) << key;
    EXPECT_TRUE(r.textJa.starts_with(std::string("【") + face->nameJa + "】")) << key;
    EXPECT_TRUE(r.textEn.starts_with(std::string("【") + face->nameEn + "】")) << key;
    ++withFace;
  }
  EXPECT_GT(withFace, 1000);
}

// Every villager figure that stands on a map has a face: a party member's for
// the figures drawn from the party's sheets, else a roster row of its own.
TEST(PortraitRoster, EveryVillagerFigureHasAFace) {
  for (const VillagerTypeRow& row : VillagerTypeRows()) {
    if (row.type == 0) continue;  // the save point: examined, not talked to
    const Sheet sheet = row.kind == SpriteCustom ? row.sheet : Sheet::Villager;
    const int figure = row.kind == SpriteCustom ? row.images[0] : row.base;
    int faces = 0;
    for (const PartyFigure& p : kPartyFigures) faces += p.sheet == sheet && p.figure == figure;
    for (const PortraitRow& p : kPortraitRoster) faces += p.cell >= 4 && p.sheet == sheet && p.figure == figure;
    EXPECT_EQ(faces, 1) << "villager type " << row.type;
  }
  // The party's faces carry the names of the status screens.
  for (int c = 0; c < 4; ++c) EXPECT_EQ(kPortraitRoster[c].cell, c);
  EXPECT_LE(std::size(kPortraitRoster), 96u);
}

}  // namespace
