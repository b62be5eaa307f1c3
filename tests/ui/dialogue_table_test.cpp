// Reading the dialogue master file and looking lines up.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "text_fixture.h"

namespace fs = std::filesystem;

namespace {

class DialogueFileTest : public TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    dir_ = fs::temp_directory_path() /
           ("dialogue_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    TextTest::TearDown();
  }

  // Writes the bytes as the master file and reads it into a fresh table.
  DialogueTable Load(const std::string& bytes) {
    const fs::path file = dir_ / "master.csv";
    std::ofstream(file, std::ios::binary) << bytes;
    DialogueTable table;
    EXPECT_TRUE(LoadDialogueFile(file.string().c_str(), table));
    return table;
  }

  fs::path dir_;
};

const std::string kHeader = "key,portrait,kind,text,...\n";

// One record: the given fields, then empty ones up to 24, the last one ended
// by the line end given.
std::string Record(std::vector<std::string> fields, const std::string& end = "\n") {
  fields.resize(24);
  std::string out;
  for (int i = 0; i < 24; ++i) out += fields[i] + (i < 23 ? "," : end);
  return out;
}

TEST_F(DialogueFileTest, HeaderOnlyGivesAnEmptyTable) {
  EXPECT_TRUE(Load(kHeader).empty());
  EXPECT_TRUE(Load("").empty());
  EXPECT_TRUE(Load("no line end, not even one").empty());
}

TEST_F(DialogueFileTest, ColumnsFillTheirFields) {
  std::vector<std::string> f(24);
  f[0] = "MEV000100";
  f[1] = "12";
  f[2] = "1";
  f[3] = "こんにちは";
  f[4] = "3";
  f[5] = "4";
  f[6] = "0";
  f[7] = "150";
  f[8] = "1";
  f[9] = "1";
  f[10] = "2";
  f[11] = "2";
  f[12] = "5";
  f[13] = "3";
  f[14] = "はい";
  f[15] = "いいえ";
  f[16] = "たぶん";
  f[17] = "ぜんぜん";
  f[18] = "ＨＥＬＬＯ";
  f[19] = "ＹＥＳ";
  f[20] = "ＮＯ";
  f[21] = "ＭＡＹＢＥ";
  f[22] = "ＮＥＶＥＲ";
  f[23] = "ignored";
  const DialogueTable t = Load(kHeader + Record(f));
  ASSERT_EQ(t.count("MEV000100"), 1u);
  const DialogueRecord& r = t.at("MEV000100");
  EXPECT_EQ(r.portrait, 12);
  EXPECT_EQ(r.portraitKind, 1);
  EXPECT_EQ(r.textJa, "こんにちは");
  EXPECT_EQ(r.voiceBlip, 3);
  EXPECT_EQ(r.emotionMark, 4);
  EXPECT_EQ(r.charDelay, 0);
  EXPECT_EQ(r.sizePercent, 150);
  EXPECT_EQ(r.noSkip, 1);
  EXPECT_EQ(r.autoClose, 1);
  EXPECT_EQ(r.voiceMode, 2);
  EXPECT_EQ(r.highlightStart, 2);
  EXPECT_EQ(r.highlightEnd, 5);
  EXPECT_EQ(r.choiceCount, 3);
  EXPECT_EQ(r.choiceJa[0], "はい");
  EXPECT_EQ(r.choiceJa[3], "ぜんぜん");
  EXPECT_EQ(r.textEn, "ＨＥＬＬＯ");
  EXPECT_EQ(r.choiceEn[1], "ＮＯ");
  EXPECT_EQ(r.choiceEn[3], "ＮＥＶＥＲ");
}

TEST_F(DialogueFileTest, EmptyNumericFieldsTakeTheirDefaults) {
  const DialogueTable t = Load(kHeader + Record({"K1"}));
  ASSERT_EQ(t.count("K1"), 1u);
  const DialogueRecord& r = t.at("K1");
  EXPECT_EQ(r.portrait, -1);
  EXPECT_EQ(r.sizePercent, 100);
  EXPECT_EQ(r.charDelay, 5);
  EXPECT_EQ(r.highlightStart, -1);
  EXPECT_EQ(r.highlightEnd, -1);
  for (int v : {r.portraitKind, r.voiceBlip, r.emotionMark, r.noSkip, r.autoClose, r.voiceMode,
                r.choiceCount})
    EXPECT_EQ(v, 0);
  EXPECT_TRUE(r.textJa.empty());
  EXPECT_TRUE(r.textEn.empty());
}

TEST_F(DialogueFileTest, NumbersAreReadLikeAtoi) {
  struct Case {
    const char* field;
    int value;
  };
  const Case cases[] = {
      {" 12abc", 12}, {"abc", 0},  {"-7", -7},        {"+8x", 8},         {"\t 3", 3},
      {"1 2", 1},     {"- 4", 0},  {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
  };
  for (const Case& c : cases) {
    const DialogueTable t = Load(kHeader + Record({"K", c.field}));
    ASSERT_EQ(t.count("K"), 1u) << c.field;
    EXPECT_EQ(t.at("K").portrait, c.value) << c.field;
    EXPECT_EQ(ParseLeadingInt(c.field), c.value) << c.field;
  }
}

TEST_F(DialogueFileTest, LaterDuplicateWinsAndNothingCarriesOver) {
  const DialogueTable t = Load(kHeader + Record({"K", "5", "", "あ"}) + Record({"L", "", "", "い"}) +
                               Record({"K", "", "", "う"}));
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t.at("K").textJa, "う");
  EXPECT_EQ(t.at("K").portrait, -1);
  EXPECT_EQ(t.at("L").textJa, "い");
}

TEST_F(DialogueFileTest, CommentLinesAreSkippedBetweenAndInsideRecords) {
  // Inside a record: the field being read is dropped and starts again on the
  // next line, so the record goes on there.
  const std::string split = "K2,,,か/ a note that ends this line\nき" + std::string(20, ',') + "\n";
  const DialogueTable t =
      Load(kHeader + "/ the first block\n" + Record({"K1", "", "", "あ"}) + "/ between\n" + split);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t.at("K1").textJa, "あ");
  EXPECT_EQ(t.at("K2").textJa, "き");
}

TEST_F(DialogueFileTest, FieldsStopAt1279Bytes) {
  const std::string fits(1279, 'a');
  DialogueTable t = Load(kHeader + Record({"K", "", "", fits}));
  ASSERT_EQ(t.count("K"), 1u);
  EXPECT_EQ(t.at("K").textJa, fits);

  // The 1280th byte ends the field as empty and is lost; the next byte begins
  // the following field, so the record's later columns shift by one.
  g_debugMode = 1;
  t = Load(kHeader + "K,,," + std::string(1279, 'b') + "XY,4" + std::string(18, ',') + "\n" +
           Record({"L", "", "", "あ"}));
  ASSERT_EQ(t.count("K"), 1u);
  EXPECT_TRUE(t.at("K").textJa.empty());
  EXPECT_EQ(t.at("K").voiceBlip, 0);    // "Y"
  EXPECT_EQ(t.at("K").emotionMark, 4);  // shifted by one
  EXPECT_NE(HeadlessDebugText().find("文字数上限を超えてます。"), std::string::npos);
  EXPECT_EQ(t.at("L").textJa, "あ");
}

TEST_F(DialogueFileTest, EndOfFileKeepsOnlyCompleteRecords) {
  struct Case {
    const char* name;
    std::string tail;
    bool stored;
  };
  const Case cases[] = {
      {"final line feed", Record({"LAST"}), true},
      // The last field (read and ignored) runs into the end of the file.
      {"no final line feed", Record({"LAST"}, ""), true},
      {"no final line feed, text in the last field", Record({"LAST"}, "x"), true},
      {"cut inside the record", Record({"LAST"}).substr(0, 20), false},
      {"cut inside a comment", "LAST" + std::string(23, ',') + "/ note", true},
      {"cut before the last field", "LAST" + std::string(22, ','), false},
  };
  for (const Case& c : cases) {
    const DialogueTable t = Load(kHeader + Record({"FIRST"}) + c.tail);
    EXPECT_EQ(t.count("FIRST"), 1u) << c.name;
    EXPECT_EQ(t.count("LAST"), c.stored ? 1u : 0u) << c.name;
  }
}

TEST_F(DialogueFileTest, ByteFFEndsTheReading) {
  const DialogueTable t =
      Load(kHeader + Record({"K1"}) + Record({"K2"}, "\xFF\n") + Record({"K3"}));
  EXPECT_EQ(t.count("K1"), 1u);
  EXPECT_EQ(t.count("K2"), 0u);
  EXPECT_EQ(t.count("K3"), 0u);
}

TEST_F(DialogueFileTest, CrLfLineEndsAreIgnoredWithTheLastField) {
  const DialogueTable t =
      Load("header\r\n" + Record({"K1", "3", "", "あ"}, "\r\n") + Record({"K2", "", "", "い"}, "\r\n"));
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t.at("K1").portrait, 3);
  EXPECT_EQ(t.at("K2").textJa, "い");
}

TEST_F(DialogueFileTest, AtMostTenThousandRecordsAreRead) {
  std::string bytes = kHeader;
  for (int i = 0; i <= 10000; ++i) bytes += Record({"K" + std::to_string(i)});
  const DialogueTable t = Load(bytes);
  EXPECT_EQ(t.size(), 10000u);
  EXPECT_EQ(t.count("K9999"), 1u);
  EXPECT_EQ(t.count("K10000"), 0u);
}

TEST_F(DialogueFileTest, UnopenableFileReportsAndLeavesTheTableEmpty) {
  DialogueTable table;
  EXPECT_FALSE(LoadDialogueFile((dir_ / "missing.csv").string().c_str(), table));
  EXPECT_TRUE(table.empty());
  EXPECT_EQ(HeadlessDebugText(), "read error\n");
}

TEST_F(DialogueFileTest, LookupCopiesOrGivesThePlaceholder) {
  g_dialogueTable = Load(kHeader + Record({"MEV000100", "7", "", "あ"}));
  DialogueRecord r = LookupDialogue("MEV000100");
  EXPECT_EQ(r.textJa, "あ");
  r.textJa = "changed";
  EXPECT_EQ(LookupDialogue("MEV000100").textJa, "あ");

  for (const char* key : {"", "MEV999999"}) {
    const DialogueRecord p = LookupDialogue(key);
    EXPECT_EQ(p.textJa, "・・・。") << key;
    EXPECT_EQ(p.textEn, "・・・。") << key;
    EXPECT_EQ(p.portrait, -1) << key;
    EXPECT_EQ(p.choiceCount, 0) << key;
    EXPECT_EQ(p.charDelay, 5) << key;
    EXPECT_EQ(p.sizePercent, 100) << key;
  }
  EXPECT_EQ(g_dialogueTable.size(), 1u);  // a lookup never inserts
  g_dialogueTable.clear();
}

}  // namespace

namespace {

// Every character of the texts must have a glyph in both fonts, since the same
// texts may be drawn by either drawer.
bool DrawableInBothFonts(const std::string& text) {
  if (text.size() % 2 != 0) return false;
  for (size_t i = 0; i < text.size(); i += 2) {
    const std::string c = text.substr(i, 2);
    if (c == "　") continue;
    if (!g_bitmapFont.largeGlyphs.count(c) || !g_bitmapFont.miniGlyphs.count(c)) return false;
  }
  return true;
}

// The rows of a text as the window shows them: pages part at a decide wait
// followed by a clear ("BI"), rows at "@"; each row's characters, two bytes
// each.
std::vector<std::vector<int>> PagesOfRows(const std::string& text) {
  std::vector<std::vector<int>> pages(1, std::vector<int>(1, 0));
  for (size_t i = 0; i < text.size();) {
    if (text.compare(i, 2, "BI") == 0) {
      pages.push_back(std::vector<int>(1, 0));
      i += 2;
    } else if (text[i] == '@') {
      pages.back().push_back(0);
      ++i;
    } else {
      ++pages.back().back();
      i += 2;
    }
  }
  return pages;
}

TEST_F(DialogueFileTest, SampleMasterLinesFitTheWindowInBothLanguages) {
  const char* dir = std::getenv("SAMPLE_DATA_DIR");
  const fs::path file = dir ? fs::path(dir) / "csv" / u8"セリフマスタ.csv" : fs::path();
  if (dir == nullptr || !fs::exists(file)) GTEST_SKIP() << "no sample data";
  DialogueTable t;
  // The game's file operations take code page 932 paths.
  ASSERT_TRUE(LoadDialogueFile((std::string(dir) + "/csv/セリフマスタ.csv").c_str(), t));
  ASSERT_FALSE(t.empty());
  for (const auto& [key, r] : t) {
    // Without the control codes every character is drawn by both fonts.
    for (const std::string* text : {&r.textJa, &r.textEn}) {
      std::string plain;
      for (size_t i = 0; i < text->size();) {
        if (text->compare(i, 2, "BI") == 0) i += 2;
        else if ((*text)[i] == '@') ++i;
        else plain += text->substr(i, 2), i += 2;
      }
      EXPECT_TRUE(DrawableInBothFonts(plain)) << key;
      // No row is wrapped by the window and no page scrolls: 19 characters
      // beside a face, 21 without, four rows at the size of 100.
      const int width = r.portrait >= 0 ? 19 : 21;
      for (const std::vector<int>& page : PagesOfRows(*text)) {
        EXPECT_LE(page.size(), 4u) << key;
        for (int row : page) EXPECT_LE(row, width) << key;
      }
    }
    EXPECT_EQ(r.sizePercent, 100) << key;
    for (int i = 0; i < r.choiceCount; ++i) {
      EXPECT_TRUE(DrawableInBothFonts(r.choiceJa[i])) << key;
      EXPECT_TRUE(DrawableInBothFonts(r.choiceEn[i])) << key;
    }
  }
  ASSERT_EQ(t.count("SAVEPOIN0"), 1u);
  const DialogueRecord& save = t.at("SAVEPOIN0");
  EXPECT_EQ(save.choiceCount, 2);
  EXPECT_EQ(save.choiceJa[0], "はい");
  EXPECT_EQ(save.choiceEn[1], "ＮＯ");
}

}  // namespace
