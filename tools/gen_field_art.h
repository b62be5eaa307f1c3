// Pictures of the cells a field screen is mostly made of: the terrain blocks
// the sample rooms are built from (a material per area), the mat that marks
// every way out of a room, the chests, the falling snow, the save point, the
// field action badge and the strip behind the one-line help texts. Each kind
// has a shape and colours of its own, so that a screen tells them apart from
// each other, from the weather and from the figures.
#pragma once

#include "core/sheet_manifest.h"
#include "tools/canvas.h"

// The party's colours by character (hue in degrees): red, pink, violet,
// orange. Faces, cards and figures wear them.
inline constexpr double kMemberHues[4] = {0, 330, 265, 35};

struct CellBox {
  int index;
  int x, y, w, h;  // pixel box in the sheet
};

// Paints the cell and answers true when it has a picture of its own here;
// false leaves it to the sheet's general style.
bool PaintFieldArt(Canvas& canvas, Sheet sheet, const CellBox& cell);
