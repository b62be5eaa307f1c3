/*
 * Builds, steers and draws the grid menu. The setters store texts, and LayoutMenu measures them
 * into counts, column width, rows and box half-sizes around the fixed centre 256,192.
 * HandleMenuInput reads those fields to move the cursor, where option index is column times rows
 * plus row, and to report decide or cancel. DrawMenu places boxes, headers, options and cursor
 * from the same fields. Layout must therefore run after the texts are set and before input or
 * drawing.
 */
#include "ui/menu_ui.h"

#include "core/assets.h"
#include "core/input.h"
#include "core/sound_names.h"
#include "platform/platform.h"
#include "ui/bitmap_font.h"

namespace {

enum {
  kCursorCell = 32,
};

// One more than the index of the last non-empty text; the longest text in bytes.
void MeasureTexts(const std::string* texts, int count, int& lastPlusOne, int& maxBytes) {
  // Empty texts before the last non-empty one still raise lastPlusOne, so a gap keeps its grid
  // cell; maxBytes is in bytes, read as two per character below.
  lastPlusOne = 0;
  maxBytes = 0;
  for (int i = 0; i < count; ++i) {
    const int bytes = static_cast<int>(texts[i].size());
    if (bytes > maxBytes) maxBytes = bytes;
    if (bytes > 0) lastPlusOne = i + 1;
  }
}

}  // namespace

C_menuUI::C_menuUI() {
  frameDarkColour = PackColor(20, 20, 20);
  frameMidColour = PackColor(120, 120, 120);
  frameLightColour = PackColor(150, 150, 150);
  ResetMenu();
}

void C_menuUI::ResetMenu() {
  for (std::string& s : options) s.clear();
  for (std::string& s : headers) s.clear();
  halfWidth = halfHeight = 0;
  optionCount = headerCount = 0;
  centreX = centreY = 0;
  columnWidth = headerHeight = 0;
  cursorColumn = cursorRow = 0;
  optionShiftX = 0;
  chosenIndex = 0;
  menuResult = 0;
  rows = columns = 1;
  active = 1;
}

void C_menuUI::SetOption(int index, std::string text) {
  if (index >= 0 && index < kMenuOptionCount) options[index] = std::move(text);
}

std::string C_menuUI::GetOption(int index) {
  if (index < 0 || index >= kMenuOptionCount) return "";
  return options[index];
}

void C_menuUI::SetHeader(int index, std::string text) {
  if (index >= 0 && index < kMenuHeaderCount) headers[index] = std::move(text);
}

void C_menuUI::LayoutMenu(int c, int r) {
  int maxOptionBytes = 0;
  int maxHeaderBytes = 0;
  // Example: a longest option of 8 bytes gives a column width of 4*14+16 = 72 pixels.
  MeasureTexts(options, kMenuOptionCount, optionCount, maxOptionBytes);
  MeasureTexts(headers, kMenuHeaderCount, headerCount, maxHeaderBytes);
  // 14 pixels per two-byte character, 16 for the cursor.
  columnWidth = (maxOptionBytes / 2) * 14 + 16;
  columns = c > 0 ? c : 1;
  if (optionCount > kMenuOptionCount) optionCount = kMenuOptionCount;
  if (r > 0) {
    rows = r;
  } else {
    // A last column holding a tenth of a column or less adds no row.
    rows = static_cast<int>(static_cast<double>(optionCount) / columns + 0.9);
    // With no options 0.9 truncates to 0, so the floor of one row applies; 5 options in 2 columns
    // give 2.5+0.9 = 3.4, truncated to 3 rows.
    if (rows <= 0) rows = 1;
  }
  // Two 72-pixel columns give 72+8 = 80; a 20-byte header needs 10*7+8 = 78, so 80 stays.
  halfWidth = (columns * columnWidth) / 2 + 8;
  const int headerHalfWidth = (maxHeaderBytes / 2) * 7 + 8;
  if (halfWidth < headerHalfWidth) halfWidth = headerHalfWidth;
  if (headerCount > 0) headerHeight = headerCount * 16 + 8;
  // One header line gives headerHeight 24; with 3 rows the half height is (24+48)/2+8 = 44.
  halfHeight = (headerHeight + rows * 16) / 2 + 8;
  centreX = 256;
  centreY = 192;
  if (active == 0) optionShiftX = 8;
}

// Only the first pressed button in the order up, down, left, right, action, jump is handled, so
// one call makes at most one move or one result; jump cancels even while inactive.
int C_menuUI::HandleMenuInput() {
  if (ButtonPressed(GameButton::Up)) {
    if (active != 1 || rows <= 1) return MenuNothing;
    // Example: 5 options in 3 rows, cursor at column 1 row 0; up wraps to row 2, index 5 is past
    // the end, so the cursor lands on row 5-3-1 = 1.
    cursorRow -= 1;
    if (cursorRow < 0) cursorRow = rows - 1;
    // A short last column: land on its last option.
    if (cursorColumn * rows + cursorRow >= optionCount)
      cursorRow = optionCount - cursorColumn * rows - 1;
    // With no option at all the rule above would leave the grid.
    if (cursorRow < 0) cursorRow = 0;
    PlaySe(kSeCursor);
    return MenuNothing;
  }
  if (ButtonPressed(GameButton::Down)) {
    if (active != 1 || rows <= 1) return MenuNothing;
    cursorRow += 1;
    if (cursorRow >= rows || cursorColumn * rows + cursorRow >= optionCount) cursorRow = 0;
    PlaySe(kSeCursor);
    return MenuNothing;
  }
  if (ButtonPressed(GameButton::Left)) {
    if (active != 1 || columns <= 1) return MenuNothing;
    cursorColumn -= 1;
    if (cursorColumn < 0) cursorColumn = columns - 1;
    // Only one extra step is taken: with 5 options in 3 rows, left from column 0 row 2 wraps to
    // column 1, finds index 5 empty and steps back to column 0.
    if (cursorColumn * rows + cursorRow >= optionCount) cursorColumn -= 1;
    PlaySe(kSeCursor);
    return MenuNothing;
  }
  if (ButtonPressed(GameButton::Right)) {
    if (active != 1 || columns <= 1) return MenuNothing;
    cursorColumn += 1;
    if (cursorColumn >= columns || cursorColumn * rows + cursorRow >= optionCount) cursorColumn = 0;
    PlaySe(kSeCursor);
    return MenuNothing;
  }
  if (ButtonPressed(GameButton::Action)) {
    if (active == 1) {
      int index = cursorColumn * rows + cursorRow;
      if (index > optionCount - 1) index = optionCount - 1;
      if (index < 0) index = 0;  // also a menu without options: option 0
      chosenIndex = index;
      PlaySe(kSeDecide);
      return MenuDecided;
    }
    // An inactive menu treats decide as cancel.
    PlaySe(kSeCancel);
    return MenuCancelled;
  }
  if (ButtonPressed(GameButton::Jump)) {
    PlaySe(kSeCancel);
    return MenuCancelled;
  }
  return MenuNothing;
}

void C_menuUI::DrawMenu() {
  // Outer fill, inner fill, then two outlines: the light box sits inside a 5-pixel mid-grey
  // border, and the dark outlines are drawn over both fills.
  const int left = centreX - halfWidth;
  const int top = centreY - halfHeight;
  const int right = centreX + halfWidth;
  const int bottom = centreY + halfHeight;
  DrawRectangle(left - 5, top - 5, right + 5, bottom + 5, frameMidColour, 1);
  DrawRectangle(left, top, right, bottom, frameLightColour, 1);
  DrawRectangle(left - 5, top - 5, right + 5, bottom + 5, frameDarkColour, 0);
  DrawRectangle(left - 1, top - 1, right + 1, bottom + 1, frameDarkColour, 0);
  for (drawIndex = 0; drawIndex < headerCount && drawIndex < kMenuHeaderCount; ++drawIndex)
    DrawMiniFontText(headers[drawIndex], 0, left + 10, top + 9 + 16 * drawIndex);
  if (optionCount > 0 && rows > 0) {
    // Column-major: drawIndex / rows picks the column and drawIndex % rows the row; text starts 10
    // pixels right of the cursor's x in that column.
    for (drawIndex = 0; drawIndex < optionCount && drawIndex < kMenuOptionCount; ++drawIndex) {
      DrawMiniFontText(options[drawIndex], 0,
                       left + 26 + (drawIndex / rows) * columnWidth - optionShiftX,
                       top + 9 + headerHeight + (drawIndex % rows) * 16);
    }
  }
  if (active == 1 && rows > 0) {
    DrawImageRotatedScaled(static_cast<float>(left + 16 + cursorColumn * columnWidth),
                           static_cast<float>(top + 15 + headerHeight + cursorRow * 16), 1.0, 0.0,
                           SheetCell(Sheet::ObjectSmall, kCursorCell), 1, 0);
  }
}
