// The faces of the dialogue window: each cell of the face sheet (中物) that
// the roster (tools/gen_portraits_roster.h) gives to a speaker shows a simple
// face in the speaker's colour over a plate with the speaker's name.
#pragma once
#include "core/sheet_manifest.h"
#include "tools/canvas.h"
#include "tools/gen_field_art.h"

class LabelFont;

// Paints the cell and answers true when it is a speaker's face; false leaves
// it to the sheet's general style.
bool PaintPortrait(Canvas& canvas, Sheet sheet, const CellBox& cell, LabelFont& font);
