#include "tools/gen_portraits.h"

#include <algorithm>

#include "tools/gen_fonts.h"
#include "tools/gen_portraits_roster.h"

namespace {

const Rgba kInk{20, 20, 28, 255};
const Rgba kSkin{250, 214, 176, 255};

// A round face with hair and clothes of the speaker's colour; the party goes
// bare-headed, villagers wear the straw hat of their figures, creatures of
// the enemy sheets show horns and no hair.
void PaintFace(Canvas& c, const PortraitRow& row, const CellBox& cell) {
  const double cx = cell.x + cell.w / 2.0, cy = cell.y + 25;
  const Rgba colour = HsvColour(row.hue, 0.65, 0.88);
  const bool party = row.cell < 4;
  const bool creature = row.sheet == Sheet::MobEnemy || row.sheet == Sheet::MobEnemy2 ||
                        row.sheet == Sheet::EnemyLarge || row.sheet == Sheet::ObjectSmall;
  // Backing disc in a light tint of the colour, so the face stands out on the window.
  FillEllipse(c, cx, cy + 2, 30, 28, HsvColour(row.hue, 0.18, 0.98));
  // Shoulders.
  FillEllipse(c, cx, cell.y + 54, 22, 13, kInk);
  FillEllipse(c, cx, cell.y + 54, 20.5, 11.5, colour);
  // Head.
  const Rgba face = creature ? HsvColour(row.hue, 0.55, 0.9) : kSkin;
  FillEllipse(c, cx, cy, 15.5, 15.5, kInk);
  FillEllipse(c, cx, cy, 14, 14, face);
  if (creature) {
    for (int side = -1; side <= 1; side += 2) {
      FillEllipse(c, cx + side * 9, cy - 14, 3.5, 6.5, kInk);
      FillEllipse(c, cx + side * 9, cy - 14, 2.2, 5.2, Rgba{240, 236, 210, 255});
    }
  } else {
    // Hair in a darker shade of the colour.
    const Rgba hair = Shade(colour, 0.55);
    FillEllipse(c, cx, cy - 8, 14, 7.5, hair);
    if (!party) {
      const Rgba straw{236, 206, 120, 255};
      FillEllipse(c, cx, cy - 11, 23, 5.5, kInk);
      FillEllipse(c, cx, cy - 11, 22, 4.5, straw);
      FillEllipse(c, cx, cy - 15, 11, 6, straw);
    }
  }
  // Eyes and a smile.
  for (int side = -1; side <= 1; side += 2) {
    FillEllipse(c, cx + side * 5.5, cy + 1, 2.6, 3.2, Rgba{250, 250, 250, 255});
    FillEllipse(c, cx + side * 5.5, cy + 1.5, 1.4, 1.9, kInk);
  }
  FillBox(c, static_cast<int>(cx) - 3, static_cast<int>(cy) + 8, 7, 1, kInk);
  FillBox(c, static_cast<int>(cx) - 4, static_cast<int>(cy) + 7, 1, 1, kInk);
  FillBox(c, static_cast<int>(cx) + 4, static_cast<int>(cy) + 7, 1, 1, kInk);
}

// The name on a plate along the bottom, shrunk until it fits the cell.
void PaintName(Canvas& c, const PortraitRow& row, const CellBox& cell, LabelFont& font) {
  FillRoundedBox(c, cell.x + 1, cell.y + cell.h - 15, cell.w - 2, 14, 3, Rgba{250, 248, 240, 235});
  int size = 12;
  while (size > 7 && font.InkWidth(row.name, size) > cell.w - 6) --size;
  TextStyle style;
  style.pixelSize = size;
  style.ink = Shade(HsvColour(row.hue, 0.8, 0.6), 0.8);
  font.DrawCentred(c, cell.x + cell.w / 2.0, cell.y + cell.h - 8, row.name, style);
}

}  // namespace

bool PaintPortrait(Canvas& canvas, Sheet sheet, const CellBox& cell, LabelFont& font) {
  if (sheet != Sheet::ObjectMedium) return false;
  const PortraitRow* row = Portrait(cell.index);
  if (row == nullptr) return false;
  PaintFace(canvas, *row, cell);
  PaintName(canvas, *row, cell, font);
  return true;
}
