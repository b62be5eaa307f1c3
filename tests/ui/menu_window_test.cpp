// The grid menu window: layout from its texts, cursor movement with wrap-around
// over a grid with a short last column, decide and cancel, an inactive menu
// and what is drawn where.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sound_names.h"
#include "text_fixture.h"
#include "ui/menu_ui.h"

namespace {

using MenuWindowTest = TextTest;

// Presses one button for one call of the input handler.
int Press(C_menuUI& menu, int button) {
  // State 1 is a fresh press; state 2, used further down, is a held button that moves nothing.
  // Releasing afterwards keeps the next call clean.
  SetButton(button, 1);
  const int result = menu.HandleMenuInput();
  ReleaseButtons();
  return result;
}

// Five options in two columns: 0 1 2 down the first column, 3 4 down the second.
void FillFive(C_menuUI& menu) {
  menu.ResetMenu();
  const char* texts[] = {"あ", "い", "う", "え", "お"};
  for (int i = 0; i < 5; ++i) menu.SetOption(i, texts[i]);
  // The first argument is the column count; with five options and two columns the options run down
  // column 0 first.
  menu.LayoutMenu(2, 0);
}

TEST_F(MenuWindowTest, LayoutDerivesRowsAndSizesFromTheTexts) {
  C_menuUI menu;
  FillFive(menu);
  EXPECT_EQ(menu.optionCount, 5);
  EXPECT_EQ(menu.columns, 2);
  // Rows are options / columns + 0.9, truncated: 5 / 2 = 2.5, and 2.5 + 0.9 = 3.4 gives 3.
  EXPECT_EQ(menu.rows, 3);  // 2.5 + 0.9
  // Each full-width character adds 14 to the column width, plus a fixed 16; one character gives
  // 30.
  EXPECT_EQ(menu.columnWidth, 1 * 14 + 16);
  // Half the window width is columns x columnWidth / 2 + 8: 2 x 30 / 2 + 8 = 38.
  EXPECT_EQ(menu.halfWidth, (2 * 30) / 2 + 8);
  // Half the window height is (headerHeight + rows x 16) / 2 + 8; with no header that is 48 / 2 +
  // 8 = 32.
  EXPECT_EQ(menu.halfHeight, (0 + 3 * 16) / 2 + 8);
  // With no explicit position, the window is centred at 256, 192.
  EXPECT_EQ(menu.centreX, 256);
  EXPECT_EQ(menu.centreY, 192);

  // Nine full-width characters set the column width; a long header can widen
  // the window; gaps between options count as options.
  menu.ResetMenu();
  menu.SetOption(0, "あいうえおかきくけ");
  menu.SetOption(3, "あ");
  // At 7 per character, the 24-character header gives a half width of 176. That beats the half
  // width of one 142-wide column, (142 / 2) + 8 = 79.
  menu.SetHeader(0, "ああああああああああああああああああああああああ");  // 24 characters
  menu.SetHeader(1, "い");
  // A column count of 0 is laid out as a single column.
  menu.LayoutMenu(0, 0);
  EXPECT_EQ(menu.columnWidth, 9 * 14 + 16);
  EXPECT_EQ(menu.columns, 1);
  // The option count is the highest set index plus one, so the unset options 1 and 2 still count.
  EXPECT_EQ(menu.optionCount, 4);
  EXPECT_EQ(menu.rows, 4);  // 4 / 1 + 0.9
  EXPECT_EQ(menu.headerCount, 2);
  // Each header line adds 16 to the header height, plus 8: two headers give 40.
  EXPECT_EQ(menu.headerHeight, 2 * 16 + 8);
  EXPECT_EQ(menu.halfWidth, 24 * 7 + 8);
  // (40 + 64) / 2 + 8 = 60.
  EXPECT_EQ(menu.halfHeight, (40 + 4 * 16) / 2 + 8);

  // A last column holding a tenth of a column or less adds no row.
  menu.ResetMenu();
  for (int i = 0; i < 21; ++i) menu.SetOption(i, "あ");
  // 21 options in 20 columns: 21 / 20 = 1.05, plus 0.9 is 1.95, truncated to 1.
  menu.LayoutMenu(20, 0);
  EXPECT_EQ(menu.rows, 1);  // 1.05 + 0.9
  menu.LayoutMenu(4, 0);
  EXPECT_EQ(menu.rows, 6);  // 5.25 + 0.9
}

TEST_F(MenuWindowTest, OptionAndHeaderIndexesOutsideTheirRangeAreIgnored) {
  C_menuUI menu;
  // Option indexes run from 0 to 31; -1 and 32 are dropped. Header index 3 is also out of range.
  menu.SetOption(-1, "あ");
  menu.SetOption(32, "あ");
  menu.SetHeader(3, "あ");
  menu.LayoutMenu(1, 0);
  EXPECT_EQ(menu.optionCount, 0);
  EXPECT_EQ(menu.headerCount, 0);
  // Reading an option outside the range gives an empty string, not an error.
  EXPECT_EQ(menu.GetOption(32), "");
  menu.SetOption(31, "い");
  EXPECT_EQ(menu.GetOption(31), "い");
}

// One cursor move: the start cell, the button pressed and the cell where the cursor should end.
struct MoveCase {
  const char* what;
  int column, row;  // start
  int button;
  int wantColumn, wantRow;
};

TEST_F(MenuWindowTest, CursorWrapsAroundTheShortLastColumn) {
  // The grid has three rows. Column 0 holds options 0 to 2; column 1 holds only options 3 and 4,
  // so cell (1, 2) is empty.
  const MoveCase cases[] = {
      {"down from option 4 wraps to the top of its column", 1, 1, GameButton::Down, 1, 0},
      {"down from the bottom of a full column", 0, 2, GameButton::Down, 0, 0},
      {"up from the top of a full column", 0, 0, GameButton::Up, 0, 2},
      {"up from the top of the short column lands on its last option", 1, 0, GameButton::Up, 1, 1},
      {"right into the missing option 5 wraps to column 0", 0, 2, GameButton::Right, 0, 2},
      {"left into the missing option 5 steps on to column 0", 0, 2, GameButton::Left, 0, 2},
      {"right from column 0", 0, 1, GameButton::Right, 1, 1},
      {"right past the last column", 1, 1, GameButton::Right, 0, 1},
      {"left past the first column", 0, 0, GameButton::Left, 1, 0},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh menu, so moves cannot leak from one case into the next.
    C_menuUI menu;
    FillFive(menu);
    menu.cursorColumn = c.column;
    menu.cursorRow = c.row;
    // Calling SoundsPlayed drains the sound record, so the check after the press sees only that
    // press.
    SoundsPlayed();
    EXPECT_EQ(Press(menu, c.button), MenuNothing);
    EXPECT_EQ(menu.cursorColumn, c.wantColumn);
    EXPECT_EQ(menu.cursorRow, c.wantRow);
    // Every move, wrapping ones included, plays exactly one cursor sound.
    EXPECT_EQ(SoundsPlayed(), std::vector<int>{kSeCursor});
  }
}

TEST_F(MenuWindowTest, DecideGivesTheOptionUnderTheCursorAndCancelGivesTwo) {
  C_menuUI menu;
  FillFive(menu);
  menu.cursorColumn = 1;
  menu.cursorRow = 1;
  SoundsPlayed();
  EXPECT_EQ(Press(menu, GameButton::Action), MenuDecided);
  // The chosen index is column x rows + row: 1 x 3 + 1 = 4.
  EXPECT_EQ(menu.chosenIndex, 4);
  EXPECT_EQ(SoundsPlayed(), std::vector<int>{kSeDecide});
  // Jump cancels and plays the cancel sound; Action decides.
  EXPECT_EQ(Press(menu, GameButton::Jump), MenuCancelled);
  EXPECT_EQ(SoundsPlayed(), std::vector<int>{kSeCancel});

  // No button, or a button only held, decides nothing and sounds nothing.
  EXPECT_EQ(menu.HandleMenuInput(), MenuNothing);
  // State 2 means held, not newly pressed, so the cursor stays on row 1 and no sound plays.
  SetButton(GameButton::Down, 2);
  EXPECT_EQ(menu.HandleMenuInput(), MenuNothing);
  EXPECT_EQ(menu.cursorRow, 1);
  EXPECT_TRUE(SoundsPlayed().empty());

  // A cursor left on an empty cell decides the last option.
  menu.cursorColumn = 1;
  menu.cursorRow = 2;
  // Cell (1, 2) would be index 5, one past the last option, so the decision falls back to option
  // 4.
  EXPECT_EQ(Press(menu, GameButton::Action), MenuDecided);
  EXPECT_EQ(menu.chosenIndex, 4);
}

TEST_F(MenuWindowTest, MenuWithoutOptionsDecidesOptionZero) {
  C_menuUI menu;
  // Even with no options, Up keeps the cursor inside the grid, and deciding gives option 0.
  menu.LayoutMenu(1, 3);
  EXPECT_EQ(Press(menu, GameButton::Up), MenuNothing);
  EXPECT_EQ(menu.cursorRow, 0);  // stays inside the grid
  EXPECT_EQ(Press(menu, GameButton::Action), MenuDecided);
  EXPECT_EQ(menu.chosenIndex, 0);
}

TEST_F(MenuWindowTest, SingleRowOrColumnIgnoresThatAxisSilently) {
  C_menuUI column;
  column.SetOption(0, "あ");
  column.SetOption(1, "い");
  // One column with two options gives two rows; only left and right have nothing to move over.
  column.LayoutMenu(1, 0);
  C_menuUI row;
  row.SetOption(0, "あ");
  row.SetOption(1, "い");
  row.LayoutMenu(2, 0);
  // 2 / 2 + 0.9 = 1.9 truncates to one row, so up and down have nowhere to go.
  ASSERT_EQ(row.rows, 1);
  SoundsPlayed();
  EXPECT_EQ(Press(column, GameButton::Left), MenuNothing);
  EXPECT_EQ(Press(column, GameButton::Right), MenuNothing);
  EXPECT_EQ(Press(row, GameButton::Up), MenuNothing);
  EXPECT_EQ(Press(row, GameButton::Down), MenuNothing);
  EXPECT_EQ(column.cursorColumn, 0);
  EXPECT_EQ(row.cursorRow, 0);
  // Moves along an axis with only one cell play no cursor sound.
  EXPECT_TRUE(SoundsPlayed().empty());
}

TEST_F(MenuWindowTest, InactiveMenuOnlyCancels) {
  C_menuUI menu;
  FillFive(menu);
  // The active flag is cleared before LayoutMenu, because the layout is what sets the 8-pixel
  // option shift checked below.
  menu.active = 0;
  menu.LayoutMenu(2, 0);
  EXPECT_EQ(menu.optionShiftX, 8);
  SoundsPlayed();
  for (int button : {GameButton::Up, GameButton::Down, GameButton::Left, GameButton::Right})
    EXPECT_EQ(Press(menu, button), MenuNothing);
  EXPECT_TRUE(SoundsPlayed().empty());
  // While inactive, Action cancels like Jump, with the cancel sound.
  EXPECT_EQ(Press(menu, GameButton::Action), MenuCancelled);
  EXPECT_EQ(SoundsPlayed(), std::vector<int>{kSeCancel});
  EXPECT_EQ(Press(menu, GameButton::Jump), MenuCancelled);
  EXPECT_EQ(SoundsPlayed(), std::vector<int>{kSeCancel});
}

TEST_F(MenuWindowTest, ButtonMappedBeyondThePadCountsAsNotPressed) {
  C_menuUI menu;
  FillFive(menu);
  // Pad index 16 lies beyond the pad. The read logs "CheckPad error" and counts the button as not
  // pressed.
  g_buttonPadMap[GameButton::Down] = 16;
  EXPECT_EQ(menu.HandleMenuInput(), MenuNothing);
  EXPECT_NE(HeadlessDebugText().find("CheckPad error\n"), std::string::npos);
  EXPECT_EQ(menu.cursorRow, 0);
}

TEST_F(MenuWindowTest, DrawsFrameOptionsByColumnAndCursor) {
  C_menuUI menu;
  FillFive(menu);
  menu.SetHeader(0, "か");
  menu.LayoutMenu(2, 0);
  menu.cursorColumn = 1;
  menu.cursorRow = 1;
  HeadlessClearLogs();
  menu.DrawMenu();
  // The window edges come from the default centre 256, 192 and the half sizes set by the layout.
  const int left = 256 - menu.halfWidth, top = 192 - menu.halfHeight;
  const int right = 256 + menu.halfWidth, bottom = 192 + menu.halfHeight;

  std::vector<std::vector<int>> boxes;
  // Each rectangle is kept as its two corners, its colour and its last recorded flag, so order and
  // style are compared together.
  for (const RecordedCall& c : HeadlessDrawLog())
    if (c.op == "DrawRectangle")
      boxes.push_back({int(c.a), int(c.b), int(c.c), int(c.d), c.e, c.f});
  const std::vector<std::vector<int>> wantBoxes = {
      {left - 5, top - 5, right + 5, bottom + 5, menu.frameMidColour, 1},
      {left, top, right, bottom, menu.frameLightColour, 1},
      {left - 5, top - 5, right + 5, bottom + 5, menu.frameDarkColour, 0},
      {left - 1, top - 1, right + 1, bottom + 1, menu.frameDarkColour, 0},
  };
  EXPECT_EQ(boxes, wantBoxes);

  // Glyphs in order: the header, options 0..4, then the cursor sprite.
  const std::vector<RecordedCall> images = ImageDraws();
  ASSERT_EQ(images.size(), 7u);
  // The header glyph sits 10 + 4 in from the left edge and 9 + 6 down from the top.
  EXPECT_DOUBLE_EQ(images[0].a, left + 10 + 4);
  EXPECT_DOUBLE_EQ(images[0].b, top + 9 + 6);
  // One header line gives a header height of 16 + 8.
  const int hh = 16 + 8;
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    // Option k sits in column k / 3 and row k % 3 of the three-row grid, so options 3 and 4 move
    // right by one column width.
    EXPECT_DOUBLE_EQ(images[1 + k].a, left + 26 + (k / 3) * menu.columnWidth + 4);
    EXPECT_DOUBLE_EQ(images[1 + k].b, top + 9 + hh + (k % 3) * 16 + 6);
  }
  // The cursor is small-sheet cell 32, drawn 16 in from the left of its column and 15 down from
  // its row's top.
  EXPECT_EQ(images[6].handle, kSmallHandleBase + 32);
  EXPECT_DOUBLE_EQ(images[6].a, left + 16 + menu.columnWidth);
  EXPECT_DOUBLE_EQ(images[6].b, top + 15 + hh + 16);

  // Inactive: options shifted 8 to the left and no cursor.
  menu.active = 0;
  menu.LayoutMenu(2, 0);
  menu.DrawMenu();
  const std::vector<RecordedCall> inactive = ImageDraws();
  // Inactive, there are six draws (the header and five options) and no cursor sprite.
  ASSERT_EQ(inactive.size(), 6u);
  // Option 0 moves left by optionShiftX, 8 pixels.
  EXPECT_DOUBLE_EQ(inactive[1].a, left + 26 - 8 + 4);
}

}  // namespace
