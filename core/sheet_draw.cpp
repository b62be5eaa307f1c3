/*
 * Draws a whole picture, or a sheet cell looked up by SheetCell, through the platform's rotated
 * draw at scale 1.
 */
#include "core/sheet_draw.h"

#include "core/assets.h"
#include "platform/platform.h"

void DrawPicture(double x, double y, int handle, double angleRad) {
  DrawImageRotatedScaled(static_cast<float>(x), static_cast<float>(y), 1.0, angleRad, handle, 1, 0);
}

void DrawSheetCell(Sheet sheet, int cell, double x, double y, double angleRad) {
  DrawPicture(x, y, SheetCell(sheet, cell), angleRad);
}
