/*
 * Checks the two-language message table g_uiMessages and its lookup UiText on the tables the
 * MasterTablesTest fixture provides. The checks cover which numbers hold text, the exact text of
 * sample rows, empty results for numbers or languages out of range, g_language being read at every
 * call, and BuildMessageTable restoring edited slots.
 */
#include "core/ui_messages.h"
#include "master_fixture.h"

namespace {

using UiMessagesTest = MasterTablesTest;

TEST_F(UiMessagesTest, EveryListedNumberHasTextInBothLanguages) {
  int filled = 0;
  for (int lang = 0; lang < 2; ++lang)
    for (int n = 0; n < 100; ++n) {
      // Numbers 0 to 97 hold text except English 38, so 2 × 98 − 1 = 195 slots are filled, which
      // matches the total checked below.
      const bool expected = n < 98 && !(lang == 1 && n == 38);
      EXPECT_EQ(!g_uiMessages[lang][n].empty(), expected) << "language " << lang << " message " << n;
      filled += !g_uiMessages[lang][n].empty();
    }
  EXPECT_EQ(filled, 195);
}

TEST_F(UiMessagesTest, ListedMessagesAreExact) {
  const struct {
    unsigned number;
    const char *jp, *en;
  } rows[] = {
      {0, "敵のめのまえでボタンを押せ！", "Ｐｒｅｓｓ　ｂｕｔｔｏｎ　ｉｎ　ｆｒｏｎｔ　ｅｎｅｍｙ"},
      {7, "ｒｕｄが光ったときにボタンを押せ！", "Ｐｒｅｓｓ　ｂｕｔｔｏｎ　ｗｈｅｎ　ｉｔ　ｌｉｇｈｔｓ　ｕｐ"},
      {17, "ボタンを連打しろ！", "ＰＰｒｅｓｓ　ｔｈｅ　ｂｕｔｔｏｎ　ｒｅｐｅａｔｅｄｌｙ"},
      {32, "雪平　ｒｕｄ", "Ｎａｂｅｏ"},
      {34, "どびんのｚｕｒｏ", "Ｚｉｎｐａｔｉ"},
      {35, "中谷　ｖｏｄｅｚ", "Ｐｉｅｒｒｅ"},
      {38, "キャラを選べ！", ""},
      {44, "何もないぞ。", "Ｎｏｔｈｉｎｇ"},
      {49, "？？？", "？？？"},
      {79, "魔王城", "ＤｅｍｏｎＣａｓｔｌｅ"},
      {92, "ぼくじょう", "Ｒａｎｃｈ"},
      {97, "なんこ売るの？", "Ｐｉｅｃｅｓ？"},
  };
  for (const auto& row : rows) {
    g_language = 0;
    EXPECT_EQ(UiText(row.number), row.jp) << row.number;
    g_language = 1;
    EXPECT_EQ(UiText(row.number), row.en) << row.number;
  }
}

TEST_F(UiMessagesTest, OutOfRangeNumbersAndLanguagesGiveEmptyText) {
  for (int lang : {0, 1})
    for (unsigned n : {98u, 99u, 100u, static_cast<unsigned>(-1)}) {
      g_language = lang;
      EXPECT_EQ(UiText(n), "") << "language " << lang << " message " << n;
    }
  // Languages 2 and -1 give empty text even for numbers that are filled in both languages.
  for (int lang : {2, -1}) {
    g_language = lang;
    EXPECT_EQ(UiText(0), "") << "language " << lang;
    EXPECT_EQ(UiText(37), "") << "language " << lang;
  }
}

TEST_F(UiMessagesTest, TheLanguageCountsAtEveryCall) {
  g_language = 1;
  EXPECT_EQ(UiText(37), "Ｔｈｅｒｅ　ａｒｅ　ｎｏ　ｖａｌｕａｂｌｅｓ");
  g_language = 0;
  std::string text = UiText(37);
  EXPECT_EQ(text, "きちょうひん無いぜ！");
  text += "！";  // the caller's copy, not the table
  EXPECT_EQ(UiText(37), "きちょうひん無いぜ！");
}

TEST_F(UiMessagesTest, RebuildingGivesTheSameTable) {
  // Adds text to a slot that should be empty and clears one that should be filled; the rebuild
  // must restore both.
  g_uiMessages[0][98] = "ごみ";
  g_uiMessages[1][5] = "";
  BuildMessageTable();
  EXPECT_EQ(g_uiMessages[0][98], "");
  EXPECT_EQ(g_uiMessages[1][5], "Ｐｒｅｓｓ　ｂｕｔｔｏｎ　ａｔ　ｔｈｅ　ｒｉｇｈｔ　ｔｉｍｅ");
}

}  // namespace
