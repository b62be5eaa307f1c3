// Pictures of the cells the menus are made of: the pause menu's top row,
// member cards, list windows, status and equipment panels; the shop's heading,
// entry plates, labels and list frame; the battle's command ring, status
// cards, item and skill windows, target marks, reward window and level-up
// display; the icons of lists and panels and the digit cells of drawn
// numbers. Each is drawn at the size and place where the game puts it, so
// that the texts and numbers the game writes over a window fall on a light
// part of it and no picture covers another's text.
#pragma once

#include "core/sheet_manifest.h"
#include "tools/canvas.h"
#include "tools/gen_field_art.h"

class LabelFont;

// Paints the cell and answers true when it is a menu picture; false leaves it
// to the field art or the sheet's general style.
bool PaintMenuArt(Canvas& canvas, Sheet sheet, const CellBox& cell, LabelFont& font);

// Whether the sheet has menu pictures (and so needs the label font).
bool SheetHasMenuArt(Sheet sheet);
