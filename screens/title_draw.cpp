// Drawing the title: the picture, the file-or-options choice, the file menu
// with its dialogs. Positions are offsets from the screen centre; texts are
// placed by their top-left corner, pictures by their centre.
#include "core/assets.h"
#include "core/game_state.h"
#include "core/numeric.h"
#include "platform/platform.h"
#include "screens/title.h"
#include "ui/bitmap_font.h"

namespace {

// Cells of the small object sheet. The file icon of slot s is kFileIconCell + s.
enum SmallItemCell {
  kCursorCell = 30,
  kInactiveCursorCell = 76,
  kFileIconCell = 77,  // 77, 78, 79 for files 1..3
};
// Indexed by clearBadge. DrawSlotRow draws badges 1..3 only, so entry 0 is never read.
constexpr int kBadgeCells[4] = {0, 74, 75, 255};
enum { kTitlePictureCell = 39 };

}  // namespace

void C_title::DrawOutline(double x1, double y1, double x2, double y2, int colour) {
  DrawRectangle(TruncToInt(x1), TruncToInt(y1), TruncToInt(x2), TruncToInt(y2), colour, 0);
}

// w and h are half sizes. For example, DrawWindow(60, 20, 256, 192) fills grey over 191..321 by
// 167..217 and mid grey over 196..316 by 172..212. It then outlines the 5-pixel and the 1-pixel
// borders in dark.
void C_title::DrawWindow(double w, double h, double cx, double cy) {
  DrawRectangle(TruncToInt(cx - (w + 5)), TruncToInt(cy - (h + 5)),
                TruncToInt(cx + (w + 5)), TruncToInt(cy + (h + 5)), greyColour, 1);
  DrawRectangle(TruncToInt(cx - w), TruncToInt(cy - h),
                TruncToInt(cx + w), TruncToInt(cy + h), midGreyColour, 1);
  DrawOutline(cx - (w + 5), cy - (h + 5), cx + (w + 5), cy + (h + 5), darkColour);
  DrawOutline(cx - (w + 1), cy - (h + 1), cx + (w + 1), cy + (h + 1), darkColour);
}

// Only the active cursor blinks, shifted right by blinkOffset. The inactive cell is drawn still.
void C_title::DrawCursor(int active, double px, double py) {
  if (active)
    DrawImageRotatedScaled(static_cast<float>(px + blinkOffset), static_cast<float>(py), 1.0, 0,
                           SheetCell(Sheet::ObjectSmall, kCursorCell), 1, 0);
  else
    DrawImageRotatedScaled(static_cast<float>(px), static_cast<float>(py), 1.0, 0,
                           SheetCell(Sheet::ObjectSmall, kInactiveCursorCell), 1, 0);
}

// The half-blended dark rectangle runs one pixel past each edge of the 512 by 384 screen. Blending
// is switched off again, so a dialog drawn after this call is not dimmed.
void C_title::DimScreen() {
  SetBlendState(1, 128);
  DrawRectangle(-1, -1, 513, 385, darkColour, 1);
  SetBlendState(0, 0);
}

// The picture is drawn first in every state, so the press-button state shows it alone. On the top
// menu, topCursor 1 puts the cursor's centre at cy+10, beside the second text whose top is cy+3.
void C_title::Draw() {
  const double cx = centreX, cy = centreY;
  DrawImageRotatedScaled(static_cast<float>(cx), static_cast<float>(cy), 1.0, 0,
                         SheetCell(Sheet::ExtraLarge, kTitlePictureCell), 1, 0);
  if (state == TitleTopMenu) {
    DrawWindow(60, 20, cx, cy);
    DrawMiniFontText(MenuText(5), 0, cx - 39, cy - 17);
    DrawMiniFontText(MenuText(6), 0, cx - 39, cy + 3);
    DrawCursor(1, cx - 51, cy - 10 + 20 * topCursor);
  } else if (state == TitleFileMenu) {
    DrawFileMenu();
  } else if (state == TitleOptions) {
    DrawOptions();
  }
}

// Each slot's cursor y is its row top plus 24, the middle of the 48-pixel row: -120+24 gives -96.
// The fourth value lines up with the back text at cy+56.
void C_title::DrawFileMenu() {
  const double cx = centreX, cy = centreY;
  DrawWindow(224, 152, cx, cy);
  DrawMiniFontText(MenuText(0), 0, cx - 220, cy - 148);
  constexpr double kRowY[3] = {-120, -68, -16};
  for (int slot = 0; slot < kSlotCount; ++slot) DrawSlotRow(slot, cx - 189, cy + kRowY[slot]);
  DrawMiniFontText(MenuText(15), 0, cx - 186, cy + 56);
  constexpr double kCursorY[4] = {-96, -44, 8, 62};
  if (fileCursor >= 0 && fileCursor < 4) DrawCursor(fileCursorActive, cx - 201, cy + kCursorY[fileCursor]);
  DrawOutline(cx + 14, cy - 120, cx + 209, cy - 20, darkColour);
  // The five command texts 10..14 are 18 pixels apart. The command cursor sits 6 pixels below each
  // text's top.
  for (int i = 0; i < 5; ++i) DrawMiniFontText(MenuText(10 + i), 0, cx + 36, cy - 112 + 18 * i);
  if (commandsShown) DrawCursor(commandCursorActive, cx + 24, cy - 106 + 18 * commandCursor);
  DrawOutline(cx - 189, cy + 84, cx + 208, cy + 138, darkColour);
  for (int i = 0; i < 3; ++i) DrawMiniFontText(messages[i], 0, cx - 185, cy + 87 + 18 * i);

  // The dialog for a new game is taller, sits 10 pixels lower and has an extra line, text 90. The
  // cursor offsets -33, -1 and 47 are 6 below texts 71, 73 and 15 at x -124, while texts 72, 74
  // and 75 are indented under them.
  if (difficultyDialogShown) {
    DimScreen();
    if (newGameDialog == 1) {
      DrawWindow(145, 66, cx, cy + 10);
      DrawMiniFontText(MenuText(90), 0, cx - 140, cy + 61);
    } else {
      DrawWindow(145, 58, cx, cy);
    }
    DrawMiniFontText(MenuText(70), 0, cx - 140, cy - 55);
    DrawMiniFontText(MenuText(71), 0, cx - 124, cy - 39);
    DrawMiniFontText(MenuText(72), 0, cx - 108, cy - 23);
    DrawMiniFontText(MenuText(73), 0, cx - 124, cy - 7);
    DrawMiniFontText(MenuText(74), 0, cx - 108, cy + 9);
    DrawMiniFontText(MenuText(75), 0, cx - 108, cy + 25);
    DrawMiniFontText(MenuText(15), 0, cx - 124, cy + 41);
    constexpr double kChoiceY[3] = {-33, -1, 47};
    if (difficultyCursor >= 0 && difficultyCursor < 3)
      DrawCursor(1, cx - 136, cy + kChoiceY[difficultyCursor]);
  }

  // Step 0, the frame before StepDeleteFile first runs, also draws the first question. Steps 2620
  // and 2630 draw the second question, whose texts 80 and 81 use style 2.
  if (subState == 2600) {  // the delete questions
    DimScreen();
    if (step <= 2610) {
      DrawWindow(73, 34, cx, cy);
      DrawMiniFontText(MenuText(76), 0, cx - 66, cy - 31);
      DrawMiniFontText(MenuText(77), 0, cx - 66, cy - 15);
      DrawMiniFontText(MenuText(78), 0, cx - 50, cy + 1);
      DrawMiniFontText(MenuText(79), 0, cx - 50, cy + 17);
      DrawCursor(1, cx - 62, cy + 7 + 16 * deleteCursor);
    } else {
      DrawWindow(128, 34, cx, cy);
      DrawMiniFontText(MenuText(80), 2, cx - 121, cy - 31);
      DrawMiniFontText(MenuText(81), 2, cx - 121, cy - 15);
      DrawMiniFontText(MenuText(78), 0, cx - 105, cy + 1);
      DrawMiniFontText(MenuText(79), 0, cx - 105, cy + 17);
      DrawCursor(1, cx - 117, cy + 7 + 16 * deleteCursor);
    }
  }
}

// The selected slot gets a doubled red outline over the dark one. A slot with no record id shows
// only text 69. Otherwise the row shows the name, icon, difficulty, clear rate in full-width
// digits, and a badge for values 1..3.
void C_title::DrawSlotRow(int slot, double rx, double ry) {
  DrawOutline(rx, ry, rx + 190, ry + 48, darkColour);
  if (slot == fileCursor) {
    DrawOutline(rx, ry, rx + 190, ry + 48, redColour);
    DrawOutline(rx - 1, ry - 1, rx + 191, ry + 49, redColour);
  }
  if (SlotRecord(0, slot).saveId == 0 && SlotRecord(1, slot).saveId == 0) {
    DrawMiniFontText(MenuText(69), 0, rx + 20, ry + 18);
    return;
  }
  DrawMiniFontText(MenuText(1 + slot), 0, rx + 4, ry + 3);
  DrawImageRotatedScaled(static_cast<float>(rx + 169), static_cast<float>(ry + 24), 1.0, 0,
                         SheetCell(Sheet::ObjectSmall, kFileIconCell + slot), 1, 0);
  const SlotSideRecord side = GetSlotSideRecord(slot);
  DrawMiniFontText(MenuText(7) + "　" + MenuText(side.difficulty == 1 ? 8 : 9), 0, rx + 4, ry + 18);
  DrawMiniFontText(MenuText(4) + "　" + ToFullWidthDigits(clearRate[slot]) + "％", 0, rx + 4,
                   ry + 33);
  const int badge = clearBadge[slot];
  if (badge >= 1 && badge <= 3)
    DrawImageRotatedScaled(static_cast<float>(rx + 80), static_cast<float>(ry + 9), 1.0, 0,
                           SheetCell(Sheet::ObjectSmall, kBadgeCells[badge]), 1, 0);
}
