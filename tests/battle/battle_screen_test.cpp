// The battle screen: where the status panels stand, and the two languages of
// the ring, the windows and the instruction pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_globals.h"
#include "battle/instruction_pages.h"
#include "battle_fixture.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/master_access.h"
#include "platform/headless.h"
#include "ui/bitmap_font.h"

namespace {

// Each sheet's cells get distinct handles from their own base, so one entry in the draw log names
// exactly one sheet and one cell. DrawOnce records the calls of a single master->Draw() and
// nothing else.
class BattleScreen : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    // Distinct handles per sheet and cell, so the draw log tells them apart.
    Number(g_sheetEnemySmall, 100000);
    Number(g_sheetObjectSmall, 200000);
    Number(g_sheetEnemyHuge, 300000);
    Number(g_sheetWide, 400000);
    Number(g_sheetExtraLarge, 500000);
  }
  // Fills every cell of a sheet with base plus its index. For example, cell 3 of the small enemy
  // sheet becomes 100003. The bases are 100000 apart, so two sheets can only share a handle if one
  // of them has 100000 cells or more.
  template <size_t N>
  static void Number(int (&sheet)[N], int base) {
    for (size_t i = 0; i < N; ++i) sheet[i] = base + static_cast<int>(i);
  }
  // The defaulted == compares both coordinates exactly, so EXPECT_EQ can compare whole vectors of
  // draw positions with no tolerance.
  struct Point {
    double x, y;
    bool operator==(const Point&) const = default;
  };
  // Where the handle was drawn, in drawing order.
  static std::vector<Point> DrawnAt(int handle) {
    std::vector<Point> points;
    // Only DrawImageRotatedScaled calls count, and the recorded a and b are read as x and y. An
    // empty result means the handle was not drawn by that operation.
    for (const RecordedCall& call : HeadlessDrawLog())
      if (call.op == "DrawImageRotatedScaled" && call.handle == handle) points.push_back({call.a, call.b});
    return points;
  }
  // Clearing the logs first keeps only this call's draws. Draw runs without a frame step, so a
  // phase or flag set by hand is drawn exactly as set.
  void DrawOnce() {
    HeadlessClearLogs();
    HeadlessRecordDraws(true);
    master->Draw();
    HeadlessRecordDraws(false);
  }
};

// Panels are packed from x 48 in steps of 88, in character order, and absent characters leave no
// gap. With party {1, 3}, character 1 is at 48 and character 3 at 48 + 88 = 136. Character ch uses
// small-enemy cell 3 + ch at y 28. Its small-object cell 4 + 2·ch is drawn 25 to the left, at y
// 23.
TEST_F(BattleScreen, StatusPanelsStandSideBySideWithoutGaps) {
  struct Case {
    std::initializer_list<int> party;
    std::vector<double> x;  // panel x of characters 0..3, -1 not shown
  } cases[] = {
      {{0}, {48, -1, -1, -1}},
      {{0, 2}, {48, -1, 136, -1}},
      {{0, 1, 2, 3}, {48, 136, 224, 312}},
      {{1, 3}, {-1, 48, -1, 136}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x[0]);
    // Every case is a battle against one enemy, id 4.
    MakeBattle(c.party, {4});
    DrawOnce();
    for (int ch = 0; ch < 4; ++ch) {
      const auto frames = DrawnAt(g_sheetEnemySmall[3 + ch]);
      if (c.x[ch] < 0) {
        EXPECT_TRUE(frames.empty()) << ch;
      } else {
        ASSERT_EQ(frames.size(), 1u) << ch;
        EXPECT_EQ(frames[0], (Point{c.x[ch], 28})) << ch;
        EXPECT_EQ(DrawnAt(g_sheetObjectSmall[4 + 2 * ch]), (std::vector<Point>{{c.x[ch] - 25, 23}}));
      }
    }
    // Each case builds its own battle, so the scene is reset before the next MakeBattle.
    ResetSceneForTest();
  }
}

// In the item-list phase the tall panels are drawn instead: cells 222 and 223 at y 46, in the same
// 88 px steps from 48. The short panel cell 3 is not drawn.
TEST_F(BattleScreen, TargetModeShowsTheTallPanelsWithMaximums) {
  MakeBattle({0, 1}, {4});
  master->phase = PhaseItemList;
  DrawOnce();
  EXPECT_EQ(DrawnAt(g_sheetEnemySmall[222]), (std::vector<Point>{{48, 46}}));
  EXPECT_EQ(DrawnAt(g_sheetEnemySmall[223]), (std::vector<Point>{{136, 46}}));
  EXPECT_TRUE(DrawnAt(g_sheetEnemySmall[3]).empty());
  EXPECT_EQ(DrawnAt(g_sheetEnemyHuge[3]), (std::vector<Point>{{380, 192}}));
}

// The ring is opened first, and the phase is then set to reward. One Draw therefore shows both the
// ring entries and the reward window in the chosen language.
TEST_F(BattleScreen, TheLanguageSwitchesTheRingTheWindowsAndThePages) {
  MakeBattle({0}, {4});
  OpenCommandRing();
  master->phase = PhaseReward;
  struct Case {
    int language;
    int ringSelected, ringOther, reward;
  } cases[] = {{0, 24, 33, 17}, {1, 48, 57, 18}};  // entry 0 selected, entry 1 plain
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    g_language = c.language;
    DrawOnce();
    EXPECT_EQ(DrawnAt(g_sheetEnemySmall[c.ringSelected]).size(), 1u);
    EXPECT_EQ(DrawnAt(g_sheetEnemySmall[c.ringOther]).size(), 1u);
    EXPECT_EQ(DrawnAt(g_sheetEnemyHuge[c.reward]).size(), 1u);
    // The help text is compared byte for byte, full-width characters included.
    EXPECT_EQ(master->GetCommandHelp(CommandAttack),
              c.language == 0 ? "敵に攻撃するぞ！" : "Ａｔｔａｃｋ　Ｔｈａ　Ｅｎｅｍｙ");
  }
}

TEST_F(BattleScreen, InstructionPagesInBothLanguages) {
  struct Case {
    int page;
    size_t jpLines, enLines;
    const char* firstJp;
    const char* firstEn;
  } cases[] = {
      {0, 4, 5, "（１）敵のめのまえで", "（１）Ｐｒｅｓｓ　Ｂｕｔｔｏｎ"},
      {2, 6, 8, "（１）アクションボタンを押しっぱなし", "（１）Ｋｅｅｐ　ｐｒｅｓｓ"},
      {4, 2, 1, "アクションボタンを", "ｍａｓｈ　ａ　ｂｕｔｔｏｎ！"},
      {11, 9, 12, "（１）アクションボタンを押せ！", "（１）Ｐｒｅｓｓ　Ｂｕｔｔｏｎ！"},
      {23, 4, 3, "左からピエールがはしってくるぞ！", "Ｐｉｅｒｒｅ　ｗｉｌｌ　ｒｕｎ　ｆｒｏｍ　ｌｅｆｔ、"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    // InstructionPageLines takes the language as an argument. InstructionPageTitle and
    // InstructionPageTarget read g_language, which is why that global is set before those checks.
    const auto jp = InstructionPageLines(c.page, 0);
    const auto en = InstructionPageLines(c.page, 1);
    // The line counts differ by language (page 2 has 6 and 8). The ASSERT also guarantees that [0]
    // exists before it is read.
    ASSERT_EQ(jp.size(), c.jpLines);
    ASSERT_EQ(en.size(), c.enLines);
    EXPECT_EQ(jp[0].text, c.firstJp);
    EXPECT_EQ(en[0].text, c.firstEn);
  }
  for (int page = 0; page < kInstructionPages; ++page) {
    SCOPED_TRACE(page);
    EXPECT_FALSE(InstructionPageLines(page, 0).empty());
    EXPECT_FALSE(InstructionPageLines(page, 1).empty());
    EXPECT_GT(InstructionPagePictureCount(page), 0);
  }
  g_language = 0;
  EXPECT_EQ(InstructionPageTitle(2), "【ｚｕｒｏ　つうじょう攻撃】");
  EXPECT_EQ(InstructionPageTarget(2), "");
  // Page 9's title is skill record (1, 2)'s name in brackets, so it follows that record in both
  // languages.
  const SkillRecord skill = GetSkillRecord(1, 2, nullptr);
  EXPECT_EQ(InstructionPageTitle(9), "【" + skill.nameJp + "】");
  EXPECT_EQ(InstructionPageTarget(9), "・対象　敵一匹");
  g_language = 1;
  EXPECT_EQ(InstructionPageTitle(9), "【" + skill.nameEn + "】");
  EXPECT_EQ(InstructionPageTarget(14), "・Ｔａｒｇｅｔ　ＦｒｉｅｎｄＳｉｎｇｌｅ");
  EXPECT_EQ(InstructionPageTitle(24), "");
}

// The mini-font drawer walks a text two bytes at a time, so a half-width
// letter shifts every character after it onto the wrong pair of bytes: each
// page's heading lines and text, in both languages, are full-width characters
// the mini font has a glyph for (or the full-width blank).
TEST_F(BattleScreen, EveryInstructionPageIsDrawnWholeInBothLanguages) {
  // Every title, target line and page line is checked in both languages. It must have an even byte
  // count, and each two-byte pair must be the full-width blank or a key of miniGlyphs.
  for (int language = 0; language < 2; ++language) {
    g_language = language;
    for (int page = 0; page < kInstructionPages; ++page) {
      std::vector<std::string> texts = {InstructionPageTitle(page), InstructionPageTarget(page)};
      for (const InstructionLine& line : InstructionPageLines(page, language)) texts.push_back(line.text);
      for (const std::string& text : texts) {
        SCOPED_TRACE(testing::Message() << "page " << page << ", language " << language);
        // ASSERT ends the whole test on the first odd-length text, so the later texts and pages
        // are not checked.
        ASSERT_EQ(text.size() % 2, 0u);
        for (size_t i = 0; i < text.size(); i += 2) {
          const std::string c = text.substr(i, 2);
          EXPECT_TRUE(c == "　" || g_bitmapFont.miniGlyphs.count(c) == 1) << "no glyph at byte " << i;
        }
      }
    }
    EXPECT_FALSE(InstructionPageTitle(0).empty());
  }
  // The loop leaves the language at 1, so it is set back to 0 here.
  g_language = 0;
}

// Opening a page (helpShown) stops wide cell 1 from being drawn and starts extra-large cell 1.
// Panel cell 3 is drawn in both states.
TEST_F(BattleScreen, AnOpenPageHidesTheMessageBarButNotThePanels) {
  MakeBattle({0}, {4});
  OpenCommandRing();
  DrawOnce();
  EXPECT_EQ(DrawnAt(g_sheetWide[1]).size(), 1u);
  master->helpShown = 1;
  DrawOnce();
  EXPECT_TRUE(DrawnAt(g_sheetWide[1]).empty());
  EXPECT_EQ(DrawnAt(g_sheetExtraLarge[1]).size(), 1u);
  EXPECT_EQ(DrawnAt(g_sheetEnemySmall[3]).size(), 1u);
}

}  // namespace
