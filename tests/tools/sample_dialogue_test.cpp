// The generated sample dialogue: lines a player can follow. The pause menu's
// advice names the map of the next story goal at every progress up to the
// quiz, every line names its speaker and every face goes with its speaker's
// name row, every villager figure has a face, the keepers, quizzes and the
// grader speak with their own, questions ask, and the quiz's questions state
// sums whose values are the answers its script wants.
//
// This file is compiled for code page 932, as the master file is written:
// its texts compare byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "actors/murabito_types.h"
#include "core/game_state.h"
#include "enemies/enemy_stats.h"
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

// A line with a face opens with the name row of that face's speaker, the
// same in both languages, so the portrait window is seen with the one who
// speaks; every other line names its speaker too, an enemy by its name as the
// game gives it. A name is written in full-width characters (code page 932
// double bytes), as every text the player sees.
TEST_F(SampleDialogue, EveryLineNamesItsSpeakerAndAFaceItsOwnName) {
  const auto fullWidthName = [](const std::string& text) {
    const size_t close = text.find("】");
    if (close == std::string::npos) return false;
    for (size_t i = 0; i < close; i += 2) {
      const unsigned char lead = static_cast<unsigned char>(text[i]);
      if (lead < 0x81 || (lead > 0x9F && lead < 0xE0)) return false;
    }
    return true;
  };
  int withFace = 0;
  for (const auto& [key, r] : table_) {
    EXPECT_TRUE(r.textJa.starts_with("【") && r.textEn.starts_with("【")) << key;
    EXPECT_TRUE(fullWidthName(r.textJa) && fullWidthName(r.textEn)) << key;
    if (r.portrait < 0) continue;
    ASSERT_LT(r.portrait, 96) << key;
    const PortraitRow* face = nullptr;
    for (const PortraitRow& row : kPortraitRoster)
      if (row.cell == r.portrait) face = &row;
    ASSERT_NE(face, nullptr) << key;
    EXPECT_TRUE(r.textJa.starts_with(std::string("【") + face->name + "】")) << key;
    EXPECT_TRUE(r.textEn.starts_with(std::string("【") + face->name + "】")) << key;
    ++withFace;
  }
  EXPECT_GT(withFace, 1000);
  // The new graduate's first line in its battle.
  const std::string graduate = std::string("【") + FindEnemyStats("beSinsotu")->nameEn + "】";
  EXPECT_TRUE(Line("MEV000200").textJa.starts_with(graduate) && Line("MEV000200").textEn.starts_with(graduate));
}

// The face cell of a villager type: a party member's for the figures drawn
// from the party's sheets, else the roster row of its figure.
int FaceOfVillagerType(int type) {
  const VillagerTypeRow& row = VillagerTypeFor(type);
  const Sheet sheet = row.kind == SpriteCustom ? row.sheet : Sheet::Villager;
  const int figure = row.kind == SpriteCustom ? row.images[0] : row.base;
  for (const PartyFigure& p : kPartyFigures)
    if (p.sheet == sheet && p.figure == figure) return p.cell;
  for (const PortraitRow& p : kPortraitRoster)
    if (p.cell >= 4 && p.sheet == sheet && p.figure == figure) return p.cell;
  return -1;
}

// Lines that villagers' scripts speak from a table of their own carry the
// face of the villager who runs the script; a keeper of a counter, who
// stands on no map, has a face of its own and not the party's.
TEST_F(SampleDialogue, KeepersQuizzesAndTheGraderSpeakWithTheirOwnFaces) {
  constexpr int kKeeper = -1;
  const struct {
    const char* key;
    int villagerType;  // kKeeper: a counter's keeper
  } kCases[] = {
      {"HIT000800", kKeeper}, {"HIT000801", kKeeper}, {"HIT000804", kKeeper}, {"HIT020000", kKeeper},
      {"HIT020001", kKeeper}, {"HIT020100", kKeeper}, {"HIT000701", kKeeper}, {"CKE000002", kKeeper},
      {"HIT030100", 37},      {"HIT040100", 44},      // villagers who keep a shop, an inn
      {"HIT060002", 89},      {"HIT060003", 89},      {"HIT060004", 89},      {"HIT060005", 89},
      {"HIT002802", 123},     {"HIT002808", 123},     {"HIT002813", 123},     {"HIT002817", 123},
      {"HIT002819", 123},     {"HIT002829", 123},     // the ten-question quiz: one speaker
      {"MEV060634", 94},      {"MEV060638", 94},      {"MEV060641", 94},      {"MEV060648", 94},
      {"MEV060123", 88},      {"MEV060126", 88},      // the ferry
  };
  for (const auto& c : kCases) {
    const DialogueRecord& r = Line(c.key);
    if (c.villagerType != kKeeper) {
      EXPECT_EQ(r.portrait, FaceOfVillagerType(c.villagerType)) << c.key;
      continue;
    }
    const PortraitRow* face = nullptr;
    for (const PortraitRow& row : kPortraitRoster)
      if (row.cell == r.portrait) face = &row;
    ASSERT_NE(face, nullptr) << c.key;
    EXPECT_GE(face->cell, 4) << c.key;
    EXPECT_EQ(face->figure, -1) << c.key;
  }
}

// The text after the name row, with the window's row and page codes taken out.
std::string Spoken(const std::string& text) {
  std::string out = text.substr(text.find("】") + 2);
  for (const char* code : {"BI", "@"})
    for (size_t at; (at = out.find(code)) != std::string::npos;) out.erase(at, std::string(code).size());
  return out;
}

// A line under which the window offers choices asks its question last, in
// both languages.
TEST_F(SampleDialogue, QuestionLinesEndInAQuestion) {
  int questions = 0;
  for (const auto& [key, r] : table_) {
    if (r.choiceCount == 0) continue;
    EXPECT_TRUE(Spoken(r.textJa).ends_with("？")) << key;
    EXPECT_TRUE(Spoken(r.textEn).ends_with("？")) << key;
    ++questions;
  }
  EXPECT_GT(questions, 60);
}

// The ferry of map 205 names its ride and, on each choice, the map the
// answer takes the party to (the ride's destinations by cue); the last
// choice stays.
TEST_F(SampleDialogue, TheFerrysChoicesNameTheirMaps) {
  const struct {
    const char* key;
    int choice, map;  // map -1: the party stays
  } kCases[] = {
      {"MEV060123", 0, 6}, {"MEV060123", 2, -1}, {"MEV060124", 0, 236}, {"MEV060124", 1, 240},
      {"MEV060124", 2, -1}, {"MEV060126", 0, 6}, {"MEV060126", 1, 236}, {"MEV060126", 2, -1},
  };
  for (const auto& c : kCases) {
    const DialogueRecord& r = Line(c.key);
    ASSERT_EQ(r.choiceCount, 3) << c.key;
    EXPECT_NE(r.textJa.find("ふね"), std::string::npos) << c.key;
    const std::string& ja = r.choiceJa[c.choice];
    const std::string& en = r.choiceEn[c.choice];
    if (c.map < 0) {
      EXPECT_EQ(ja.find("マップ"), std::string::npos) << c.key << " " << c.choice;
      continue;
    }
    EXPECT_EQ(ja, MapWords(c.map)) << c.key << " " << c.choice;
    EXPECT_EQ(en.substr(0, 6), "ＭＡＰ") << c.key << " " << c.choice;
  }
  EXPECT_NE(Line("MEV060122").textJa.find(MapWords(6)), std::string::npos);
}

// Lines that must tell the player something: the score of the ten-question
// quiz, the grader's count, that the game was saved, how to attack and guard
// in the first battle, a map's ways out (not its doors to another place of
// itself), the next step where a scene ends (and none where the
// line is said away from the scene's moment, or the scene goes on after it:
// into a battle whose talk is heard last, or beside a window that stays).
// guidance_check --run holds a whole game's scenes to it.
TEST_F(SampleDialogue, LinesTellWhatThePlayerNeeds) {
  const struct {
    const char* key;
    const char* words;
    bool told;
  } kCases[] = {
      {"HIT002819", "０もん", true},          {"HIT002824", "５もん", true},
      {"HIT002828", "９もん", true},          {"HIT002829", "１０もん", true},
      {"MEV060634", "０こ", true},            {"MEV060638", "４こ", true},
      {"MEV060641", "７こ", true},            {"MEV060641", "マップ２２８", false},
      {"SAVEPOIN1", "セーブしました", true},  {"SAVEPOIN3", "セーブできません", true},
      {"MEV000119", "Ｚ", true},              {"MEV000202", "→", true},
      {"MEV000202", "ガード", true},          {"HIT021001", "つぎは", true},
      {"HIT021002", "つぎは", false},         {"MEV000100", "つぎは", false},
      {"MEV010110", "つぎは", true},          {"MEV020505", "つぎは", true},
      {"HIT051509", "つぎは", true},          {"MEV060215", "つぎは", true},
      {"MEV060224", "つぎは", true},          {"MEV060648", "つぎは", true},
      {"HIT060007", "つぎは", true},
      {"MEV020602", "つぎは", true},          {"MEV040214", "つぎは", true},
      {"HIT050707", "つぎは", true},          {"HIT051507", "つぎは", true},
      {"MEV070212", "つぎは", true},          {"MEV020812", "つぎは", false},
      {"MEV020815", "つぎは", true},          {"MEV070722", "つぎは", true},
      {"MEV070723", "つぎは", false},
      // Map 239's doors to another place of itself lead to no other map.
      {"IK0601060", "↑マップ２３９", false},  {"IK0601060", "↓マップ２３９", false},
      {"IK0601060", "↑マップ２４１", true},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(Line(c.key).textJa.find(c.words) != std::string::npos, c.told) << c.key << " " << c.words;
  // The English tells the same keys of the first battle.
  EXPECT_NE(Line("MEV000119").textEn.find("（Ｚ）"), std::string::npos);
  EXPECT_NE(Line("MEV000202").textEn.find("Ｒｉｇｈｔ"), std::string::npos);
}

// The lines of a scene carry no part number: the scripts show them in an
// order of their own, and a villager said again shows only some of them.
TEST_F(SampleDialogue, SceneLinesAreNotNumbered) {
  int scenes = 0;
  for (const auto& [key, r] : table_) {
    const size_t scene = r.textJa.find("の　ばめん。");
    if (scene == std::string::npos) continue;
    ++scenes;
    EXPECT_FALSE(r.textJa.substr(scene).starts_with("の　ばめん。　その")) << key;
    EXPECT_EQ(r.textEn.find("Ｌｉｎｅ"), std::string::npos) << key;
  }
  EXPECT_GT(scenes, 500);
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
