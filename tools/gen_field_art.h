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
// (1423 + d) after the plate reading MAP (1433) the map the player is on, a
// green plate with digit d (1358 + d) after the plate with a person's mark
// (1357) the figure number of the villager standing beside it.
// Plain blocks of the first sheet that the game gives no meaning; the same
// exit and map numbers on the second sheet (variant 1, drawn but not stood
// on) hang in the air where the floor cannot show a label.
inline constexpr int kExitDigitBlock = 1413;
// The mat the room generator lays on the ground of every way out of a room.
inline constexpr int kExitMatBlock = 313;
inline constexpr int kMapDigitBlock = 1423;
inline constexpr int kMapWordBlock = 1433;
inline constexpr int kFigureWordBlock = 1357;
inline constexpr int kFigureDigitBlock = 1358;

// Plates that read words (labels.py SAME_PLATE, SHUT_PLATE, PRIZE_SIGN,
// CRANE_BOARD): SAME MAP, the label of an exit to another place of the map
// itself; a padlock and SHUT, the label of a doorway that stays shut; a gift
// box and PRIZE across the next two plates, beside a prize whose figure is
// an enemy's. The first two also hang in the air (second sheet) where the
// floor cannot show them.
inline constexpr int kSameMapBlock = 1404;
inline constexpr int kShutBlock = 1405;
inline constexpr int kPrizeSignBlock = 1406;  // the gift box; PRIZE on 1407, 1408
inline constexpr int kPrizeSignPlates = 3;

// The crane's floor board on map 247: each line a run of plates from its
// first block, read from the top of the screen down. '^' and '>' stand for
// the pictures of the two floor buttons (the claw goes back, the claw goes
// right). It says when to step off each: when the claw's shadow lies on the
// PRIZE sign beside the key prize, and on the key prize itself.
struct CraneBoardLine {
  int firstBlock;
  const char* text;
};
inline constexpr int kCraneBoardPlates = 4;
inline constexpr CraneBoardLine kCraneBoardLines[] = {
    {1301, "OFF WHEN SHADOW"},
    {1319, "^ ON THE SIGN"},
    {1163, "> ON THE PRIZE"},
};
// The cells of the villager figures drawn from other sheets that carry the
// figure's number: {sheet, first cell, last cell, number shown}. A villager
// of one of these sheets wears the looks of another thing, so a cell also
// drawn for an enemy (its battle poses, its walking symbol on the field) or
// for a gimmick carries no number, lest that thing seem to be the villager:
// the Gunman's sleeping pose 47, the Scoop worker's 273 and the Pieta's 366
// are left out of the people's runs below; the people whose named cell is an
// enemy's show none over the head (NUYA 44..45: Oda in battle; KETE 546..547
// and ROCHI 518..529: walking symbols, and 546 a rail car): the rooms lay
// their number on the floor beside where they stand instead, on green plates
// (kFigureWordBlock, tools/world/labels.py FIGURE_TYPES), reading the cell
// the dialogue names. The save point and the party's own sheets show none,
// but for the two cells in which VODEZ waits in the prison's hall for the
// party to find him (villager 102), which no pose of the party uses: the
// story sends the party to him by name and number. The scenes and the
// closing cast that draw these cells show the same person, and so the same
// number.
struct FigureCells {
  Sheet sheet;
  int first, last, number;
};
inline constexpr FigureCells kOtherSheetFigures[] = {
    // SUYU: its steps toward the viewer, back and right.
    {Sheet::MobEnemy2, 43, 45, 44}, {Sheet::MobEnemy2, 50, 50, 44}, {Sheet::MobEnemy2, 53, 53, 44},
    // NESE, the collection grader: its steps, back and right.
    {Sheet::MobEnemy2, 269, 271, 270}, {Sheet::MobEnemy2, 276, 276, 270}, {Sheet::MobEnemy2, 279, 279, 270},
    // KAYU: its steps, back and right.
    {Sheet::MobEnemy2, 362, 364, 363}, {Sheet::MobEnemy2, 369, 369, 363}, {Sheet::MobEnemy2, 372, 372, 363},
    // KASO, the first of its two cells (562 is a walking symbol's).
    {Sheet::MobEnemy2, 245, 245, 245},
    // CHISO, standing and its steps in the scene it acts in (68 is the
    // demon king's).
    {Sheet::EnemyLarge, 13, 17, 17},
    // MAYU.
    {Sheet::ObjectSmall, 253, 253, 253},
    // VODEZ waiting in the prison's hall.
    {Sheet::Panya, 263, 264, 263},
};

// The number a villager figure shows above its head in every cell it is
// drawn with: the figure's first cell, as the dialogue names it ("figure 84"),
// the same in each facing and step of its walk; -1 for a cell no villager
// shows. Two people share the cells of another's walk and so show its
// number: the one whose figure starts at 73 shows 72, at 217 shows 216.
// Figures of other sheets: kOtherSheetFigures.
constexpr int FigureLabel(Sheet sheet, int cell) {
  if (cell < 0) return -1;
  if (sheet != Sheet::Villager) {
    for (const FigureCells& f : kOtherSheetFigures)
      if (f.sheet == sheet && cell >= f.first && cell <= f.last) return f.number;
    return -1;
  }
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
  if (cell < kTwelveRunsEnd) return cell / 12 * 12;
  for (const auto& r : kRuns)
    if (cell >= r[0] && cell <= r[1]) return r[2];
  return -1;
}
