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

// The plates the room generator lays in place of the ground's top block
// (tools/world/labels.py, the same numbers): an orange mat with digit d
// (1413 + d) spells the map an exit leads to, a blue plate with digit d
// (1423 + d) after the plate reading MAP (1433) the map the player is on.
// Plain blocks of the first sheet that the game gives no meaning; the same
// numbers on the second sheet (variant 1, drawn but not stood on) hang in the
// air where the floor cannot show a label.
inline constexpr int kExitDigitBlock = 1413;
inline constexpr int kMapDigitBlock = 1423;
inline constexpr int kMapWordBlock = 1433;

// The number a villager figure shows above its head in every cell it is
// drawn with: the figure's first cell, as the dialogue names it ("figure 84"),
// the same in each facing and step of its walk; -1 for a cell no villager
// shows. Two people share the cells of another's walk and so show its
// number: the one whose figure starts at 73 shows 72, at 217 shows 216.
constexpr int FigureLabel(Sheet sheet, int cell) {
  // Below 384 runs of twelve (three steps in each of four facings); from 384
  // the runs of eight, the pairs and the single poses the villager types
  // draw from: {first cell, last cell, number shown}.
  constexpr int kTwelveRunsEnd = 384;
  constexpr int kRuns[][3] = {
      {384, 391, 384}, {394, 395, 394}, {396, 397, 396}, {400, 407, 400}, {408, 415, 408},
      {416, 417, 416}, {420, 421, 420}, {424, 425, 424}, {426, 428, 427}, {429, 429, 429},
      {430, 431, 430}, {432, 439, 432}, {440, 447, 440}, {456, 463, 457}, {464, 471, 465},
      {472, 479, 473}, {483, 483, 483}, {484, 491, 484}, {492, 492, 492}, {493, 493, 493},
      {494, 495, 494}, {496, 503, 496}, {504, 515, 504}, {516, 516, 516}, {519, 519, 519},
      {520, 520, 520}, {521, 523, 522},
  };
  if (sheet != Sheet::Villager || cell < 0) return -1;
  if (cell < kTwelveRunsEnd) return cell / 12 * 12;
  for (const auto& r : kRuns)
    if (cell >= r[0] && cell <= r[1]) return r[2];
  return -1;
}
