// Pictures drawn whole at a point of the screen: unscaled, centred on (x, y),
// turned by angleRad radians clockwise, with their transparent colour left out.
#pragma once
#include "core/sheet_manifest.h"

// A picture by its handle (a loaded picture or a sheet cell already looked up).
void DrawPicture(double x, double y, int handle, double angleRad = 0);
// A cell of a picture sheet.
void DrawSheetCell(Sheet sheet, int cell, double x, double y, double angleRad = 0);
