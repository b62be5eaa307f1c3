// Placeholder pictures for every image sheet of ./gazo and the single images
// loaded beside them. Each sheet keeps the exact grid the game cuts it into;
// its cells carry one colour family per sheet, and their shape tells what the
// game uses the cell for (terrain block, figure, item, window, backdrop,
// shadow), so a screen made of them can be read. The cells of the field
// (gen_field_art) and of the menus (gen_images_menus) have pictures of their
// own; a figure wears its cell number small beside it, an item or a backdrop
// on a plate, a window none (the dialogue is written over it).
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>

#include "core/sheet_manifest.h"
#include "tools/canvas.h"
#include "tools/gen_field_art.h"
#include "tools/gen_fonts.h"
#include "tools/gen_images_menus.h"
#include "tools/gen_portraits.h"
#include "tools/png_encode.h"
#include "tools/sample_data.h"

namespace {

enum class CellStyle {
  Block,     // map block: 24-pixel top face over a 16-pixel front face
  Backdrop,  // opaque full-screen picture
  Person,    // party character or villager, transparent around the figure
  Monster,   // enemy, transparent around the figure
  Item,      // small or medium object icon
  Window,    // translucent wide panel
  Shadow,    // soft dark ellipse, growing with the cell number
};

struct SheetSpec {
  Sheet sheet;
  const char* file;
  int cells, columns, rows, cellWidth, cellHeight;
  CellStyle style;
  double hue;  // the sheet's colour family
};

// The file and grid come from the game's sheet manifest.
constexpr SheetSpec Spec(Sheet sheet, CellStyle style, double hue) {
  const SheetManifestRow& m = SheetInfo(sheet);
  return {sheet, m.file, m.Cells(), m.columns, m.rows, m.cellWidth, m.cellHeight, style, hue};
}

// Every sheet of the manifest but the two font sheets, which the font
// generator makes.
const SheetSpec kSheets[] = {
    Spec(Sheet::MapBlocks0, CellStyle::Block, 100),
    Spec(Sheet::MapBlocks1, CellStyle::Block, 30),
    Spec(Sheet::MapBlocks2, CellStyle::Block, 200),
    Spec(Sheet::MapBlocks3, CellStyle::Block, 280),
    Spec(Sheet::Background, CellStyle::Backdrop, 210),
    Spec(Sheet::Vizov, CellStyle::Person, 0),
    Spec(Sheet::Onna, CellStyle::Person, 330),
    Spec(Sheet::Mazin, CellStyle::Person, 265),
    Spec(Sheet::Panya, CellStyle::Person, 35),
    Spec(Sheet::EnemySmall, CellStyle::Monster, 200),
    Spec(Sheet::ObjectMedium, CellStyle::Item, 180),
    Spec(Sheet::Wide, CellStyle::Window, 225),
    Spec(Sheet::ObjectSmall, CellStyle::Item, 50),
    Spec(Sheet::EnemyHuge, CellStyle::Monster, 300),
    Spec(Sheet::EnemyLarge, CellStyle::Monster, 10),
    Spec(Sheet::ExtraLarge, CellStyle::Backdrop, 160),
    Spec(Sheet::Shadow, CellStyle::Shadow, 0),
    Spec(Sheet::SuperLarge, CellStyle::Backdrop, 20),
    Spec(Sheet::MobEnemy, CellStyle::Monster, 285),
    Spec(Sheet::MobEnemy2, CellStyle::Monster, 15),
    Spec(Sheet::Villager, CellStyle::Person, 150),
};
static_assert(std::size(kSheets) + 2 == kSheetCount);

const Rgba kOutline{20, 20, 28, 255};
const Rgba kTick{255, 255, 255, 56};

struct Cell {
  int index, column, row;
  int x, y, w, h;  // pixel box in the sheet
};

void PaintBlock(Canvas& c, const SheetSpec& s, const Cell& cell) {
  // Rows of the sheet stand for kinds of terrain: shift the hue by row, the
  // brightness by column, so neighbouring blocks differ.
  const double hue = s.hue + (cell.row * 37 % 90) - 45;
  const Rgba top = HsvColour(hue, 0.45, 0.92 - (cell.column % 5) * 0.06);
  const Rgba front = Shade(top, 0.58);
  FillBox(c, cell.x, cell.y, 32, 24, top);
  FillBox(c, cell.x, cell.y + 24, 32, 16, front);
  FillBox(c, cell.x + 1, cell.y + 23, 30, 1, Shade(top, 1.15));
  FrameBox(c, cell.x, cell.y, 32, 40, 1, Shade(top, 0.4));
  // A few darker grains instead of a number: the floor of a room or a battle
  // reads as tiles, and a row of blocks as one surface.
  for (int y = 2; y < 38; ++y)
    for (int x = 2; x < 30; ++x) {
      const uint32_t h = (static_cast<uint32_t>(cell.index) * 2654435761u) ^ (x * 40503u + y * 9973u);
      if ((h * 2246822519u >> 27) == 0 && y != 23)
        FillBox(c, cell.x + x, cell.y + y, 1, 1, Shade(y < 24 ? top : front, 0.85));
    }
}

void PaintBackdrop(Canvas& c, const SheetSpec& s, const Cell& cell) {
  const double hue = s.hue + cell.index * 29;
  const int horizon = cell.h * 3 / 5;
  GradientBox(c, cell.x, cell.y, cell.w, horizon, HsvColour(hue, 0.55, 0.55),
              HsvColour(hue, 0.25, 0.95));
  GradientBox(c, cell.x, cell.y + horizon, cell.w, cell.h - horizon,
              HsvColour(hue + 70, 0.5, 0.7), HsvColour(hue + 70, 0.6, 0.35));
  FrameBox(c, cell.x, cell.y, cell.w, cell.h, 4, HsvColour(hue, 0.3, 0.25));
  // The number in a corner, out of the way of what the game draws over it.
  const int scale = std::max(1, cell.w / 256);
  DrawNumberLabel(c, cell.x + cell.w - DigitsWidth(cell.index, scale) - 8 * scale,
                  cell.y + cell.h - 12 * scale, cell.index, scale);
}

// A figure shows its pose; its cell number stays small at the top left of
// the figure, off the body, for whoever maintains the sheets (a villager's
// figure, on whatever sheet, shows its number large over its head instead).
// (The corner of a large cell could land on a menu the figure is drawn
// beside.)
void CornerNumber(Canvas& c, const Cell& cell, double figureLeft, double figureTop) {
  const int x = std::max(cell.x + 1, static_cast<int>(figureLeft) - DigitsWidth(cell.index, 1) - 4);
  DrawNumberLabel(c, x, std::max(cell.y + 1, static_cast<int>(figureTop)), cell.index, 1);
}

// Who a villager figure is, large at the top of its cell over the head: the
// same number in every facing and step (FigureLabel), on any sheet it is
// drawn from.
void DrawFigureNumber(Canvas& c, const Cell& cell, double cx, int number) {
  const int scale = 3;
  DrawNumberLabel(c, static_cast<int>(cx) - DigitsWidth(number, scale) / 2 - scale, cell.y, number, scale);
}

// Eyes for a facing 0..7 (0 toward the viewer, 2 right, 4 away, 6 left):
// how far they sit off the centre line, in head radii, and how many show.
struct EyeLayout {
  double shift;
  int count;
};
const EyeLayout kEyes[8] = {{0.0, 2}, {0.3, 2}, {0.55, 1}, {0.0, 0},
                            {0.0, 0}, {0.0, 0}, {-0.55, 1}, {-0.3, 2}};

void PaintEyes(Canvas& c, double cx, double cy, double r, int facing, bool whites) {
  const EyeLayout e = kEyes[facing & 7];
  const double spacing = r * 0.38;
  for (int i = 0; i < e.count; ++i) {
    const double ex = cx + e.shift * r + (e.count == 2 ? (i == 0 ? -spacing : spacing) : 0);
    if (whites) FillEllipse(c, ex, cy, r * 0.2, r * 0.24, Rgba{250, 250, 250, 255});
    const double pupil = whites ? e.shift * r * 0.15 : 0;
    FillEllipse(c, ex + pupil, cy, r * 0.1, r * 0.14, kOutline);
  }
}

// The villager sheet: up to cell 383 runs of twelve, one person each (three
// frames facing the viewer, three away, three left, three right); from 384
// runs of eight for the people who walk in pairs of frames, starting at these
// cells, and single poses that face the viewer but for the backs listed.
constexpr int kFirstPairedVillagerCell = 384;
constexpr int kPairedRuns[] = {384, 400, 408, 432, 440, 484, 496};
constexpr int kBackPoses[][2] = {{459, 461}, {467, 469}, {475, 477}};

void VillagerFacing(int cell, int& facing, int& frame) {
  static constexpr int kRunFacings[4] = {0, 4, 6, 2};
  facing = 0;
  frame = cell % 2;
  if (cell < kFirstPairedVillagerCell) {
    facing = kRunFacings[cell % 12 / 3];
    frame = cell % 3;
    return;
  }
  for (int first : kPairedRuns)
    if (cell >= first && cell < first + 8) facing = kRunFacings[(cell - first) / 2];
  for (const auto& back : kBackPoses)
    if (cell >= back[0] && cell <= back[1]) facing = 4;
}

// Columns of a figure sheet run through eight facings, with the remaining
// columns as walking frames of each facing.
void FacingAndFrame(const SheetSpec& s, const Cell& cell, int& facing, int& frame) {
  if (s.sheet == Sheet::Villager) return VillagerFacing(cell.index, facing, frame);
  facing = cell.column * 8 / s.columns;
  frame = cell.column % std::max(1, s.columns / 8);
}

void PaintPerson(Canvas& c, const SheetSpec& s, const Cell& cell) {
  int facing = 0, frame = 0;
  FacingAndFrame(s, cell, facing, frame);
  // Half the height of a 160-pixel party cell; most of a villager cell.
  const double height = cell.h >= 128 ? cell.h * 0.5 : cell.h * 0.7;
  const double cx = cell.x + cell.w / 2.0;
  const double top = cell.y + (cell.h - height) / 2.0;
  const double headR = height * 0.19;
  const double headY = top + headR + 1;
  const double bodyTop = headY + headR * 0.8;
  const double bodyH = height * 0.42;
  const double bodyW = height * 0.2;
  // A villager's clothes change with the person (run of twelve cells); the
  // party's keep their sheet's colour.
  const bool villager = s.sheet == Sheet::Villager;
  static constexpr double kVillagerHues[8] = {45, 200, 275, 170, 230, 25, 250, 185};  // no party red
  const Rgba cloth = villager ? HsvColour(kVillagerHues[cell.index / 12 % 8], 0.6, 0.85)
                              : HsvColour(s.hue + (cell.row * 13 % 40) - 20, 0.7, 0.88);
  const Rgba skin{250, 214, 176, 255};
  const Rgba hair = HsvColour(s.hue + 30, 0.5, 0.35);

  // Legs step with the frame.
  const double legY = bodyTop + bodyH - 2, legH = height - (legY - top) - 1;
  const double step = (frame % 2 == 0 ? 1 : -1) * height * 0.04;
  FillBox(c, static_cast<int>(cx - bodyW * 0.55 + step), static_cast<int>(legY),
          static_cast<int>(bodyW * 0.45), static_cast<int>(legH), kOutline);
  FillBox(c, static_cast<int>(cx + bodyW * 0.1 - step), static_cast<int>(legY),
          static_cast<int>(bodyW * 0.45), static_cast<int>(legH), kOutline);
  FillEllipse(c, cx, bodyTop + bodyH / 2, bodyW + 1.5, bodyH / 2 + 1.5, kOutline);
  FillEllipse(c, cx, bodyTop + bodyH / 2, bodyW, bodyH / 2, cloth);
  FillEllipse(c, cx, headY, headR + 1.5, headR + 1.5, kOutline);
  const bool away = kEyes[facing].count == 0;
  FillEllipse(c, cx, headY, headR, headR, away ? hair : skin);
  if (!away) {
    FillEllipse(c, cx, headY - headR * 0.55, headR * 0.95, headR * 0.5, hair);
    PaintEyes(c, cx, headY + headR * 0.15, headR, facing, false);
  }
  if (villager) {
    // A straw hat: the party goes bare-headed.
    const Rgba straw{236, 206, 120, 255};
    FillEllipse(c, cx, headY - headR * 0.6, headR * 1.7 + 1, headR * 0.38 + 1, kOutline);
    FillEllipse(c, cx, headY - headR * 0.6, headR * 1.7, headR * 0.38, straw);
    FillEllipse(c, cx, headY - headR * 0.85, headR * 0.8, headR * 0.5, straw);
  }
  if (const int label = FigureLabel(s.sheet, cell.index); label >= 0) {
    DrawFigureNumber(c, cell, cx, label);
  } else {
    CornerNumber(c, cell, cx - std::max(headR * 1.7, bodyW) - 2, top);
  }
  CornerTicks(c, cell.x, cell.y, cell.w, cell.h, 6, kTick);
}

void PaintMonster(Canvas& c, const SheetSpec& s, const Cell& cell) {
  int facing = 0, frame = 0;
  FacingAndFrame(s, cell, facing, frame);
  const double size = std::min(cell.w, cell.h) * 0.6;
  const double cx = cell.x + cell.w / 2.0, cy = cell.y + cell.h / 2.0;
  const double rx = size * 0.5, ry = size * 0.4 - (frame % 2) * size * 0.02;
  const Rgba skin = HsvColour(s.hue + (cell.row * 17 % 60) - 30, 0.65, 0.85);
  // Feet, horns, then the body over them.
  for (int side = -1; side <= 1; side += 2) {
    FillEllipse(c, cx + side * rx * 0.5, cy + ry * 0.9, rx * 0.28 + 1.5, ry * 0.22 + 1.5, kOutline);
    FillEllipse(c, cx + side * rx * 0.5, cy + ry * 0.9, rx * 0.28, ry * 0.22, Shade(skin, 0.7));
    FillEllipse(c, cx + side * rx * 0.55, cy - ry * 0.9, rx * 0.12 + 1.5, ry * 0.35 + 1.5, kOutline);
    FillEllipse(c, cx + side * rx * 0.55, cy - ry * 0.9, rx * 0.12, ry * 0.35, Rgba{240, 236, 210, 255});
  }
  FillEllipse(c, cx, cy, rx + 2, ry + 2, kOutline);
  FillEllipse(c, cx, cy, rx, ry, skin);
  FillEllipse(c, cx, cy + ry * 0.35, rx * 0.7, ry * 0.4, Shade(skin, 1.15));
  PaintEyes(c, cx, cy - ry * 0.25, rx * 0.8, facing, true);
  if (const int label = FigureLabel(s.sheet, cell.index); label >= 0)
    DrawFigureNumber(c, cell, cx, label);
  else
    CornerNumber(c, cell, cx - rx, cy - ry * 1.3);
  CornerTicks(c, cell.x, cell.y, cell.w, cell.h, 8, kTick);
}

void PaintItem(Canvas& c, const SheetSpec& s, const Cell& cell) {
  const double cx = cell.x + cell.w / 2.0, cy = cell.y + cell.h / 2.0, r = cell.w * 0.42;
  const Rgba body = HsvColour(s.hue + cell.index * 23, 0.6, 0.9);
  FillEllipse(c, cx, cy, r + 1, r + 1, kOutline);
  FillEllipse(c, cx, cy, r, r, body);
  FillEllipse(c, cx - r * 0.35, cy - r * 0.35, r * 0.25, r * 0.2, Rgba{255, 255, 255, 200});
  // A villager drawn from this sheet wears its number as large as the cell allows.
  const int label = FigureLabel(s.sheet, cell.index);
  const int scale = cell.w >= 64 || label >= 0 ? 2 : 1;
  const int number = label >= 0 ? label : cell.index;
  DrawNumberLabel(c, static_cast<int>(cx) - DigitsWidth(number, scale) / 2 - scale,
                  static_cast<int>(cy) - 2 * scale, number, scale);
}

// The dialogue window's frame (よこなが cell 0) is opaque: what lies under the
// window (a battle's member panel, where a portrait would stand) must not
// read as a face beside a line that has none. The other windows let the
// scene show through a little.
constexpr int kDialogueFrameCell = 0;

void PaintWindow(Canvas& c, const SheetSpec& s, const Cell& cell) {
  const uint8_t alpha = s.sheet == Sheet::Wide && cell.index == kDialogueFrameCell ? 255 : 215;
  const Rgba fill = WithAlpha(HsvColour(s.hue + cell.index * 15, 0.6, 0.3), alpha);
  FillBox(c, cell.x, cell.y, cell.w, cell.h, fill);
  FrameBox(c, cell.x, cell.y, cell.w, cell.h, 4, Rgba{235, 235, 245, 255});
  FrameBox(c, cell.x + 4, cell.y + 4, cell.w - 8, cell.h - 8, 1, kOutline);
}

void PaintShadow(Canvas& c, const Cell& cell) {
  // Cell n is the shadow of "size n": about n pixels across half its width.
  const double rx = std::max(cell.index, 1) * 0.96, ry = rx * 0.5;
  SoftEllipse(c, cell.x + cell.w / 2.0, cell.y + cell.h / 2.0, rx, ry, Rgba{0, 0, 0, 220});
}

std::vector<uint8_t> MakeSheet(const SheetSpec& s, const std::string& fontPath) {
  Canvas canvas(s.columns * s.cellWidth, s.rows * s.cellHeight);
  std::unique_ptr<LabelFont> font;
  if (SheetHasMenuArt(s.sheet) || s.sheet == Sheet::ObjectMedium) font = std::make_unique<LabelFont>(fontPath);
  for (int i = 0; i < s.cells; ++i) {
    const Cell cell{i, i % s.columns, i / s.columns, (i % s.columns) * s.cellWidth,
                    (i / s.columns) * s.cellHeight, s.cellWidth, s.cellHeight};
    const CellBox box{cell.index, cell.x, cell.y, cell.w, cell.h};
    if (font && PaintMenuArt(canvas, s.sheet, box, *font)) continue;
    if (font && PaintPortrait(canvas, s.sheet, box, *font)) continue;
    if (PaintFieldArt(canvas, s.sheet, box)) continue;
    switch (s.style) {
      case CellStyle::Block: PaintBlock(canvas, s, cell); break;
      case CellStyle::Backdrop: PaintBackdrop(canvas, s, cell); break;
      case CellStyle::Person: PaintPerson(canvas, s, cell); break;
      case CellStyle::Monster: PaintMonster(canvas, s, cell); break;
      case CellStyle::Item: PaintItem(canvas, s, cell); break;
      case CellStyle::Window: PaintWindow(canvas, s, cell); break;
      case CellStyle::Shadow: PaintShadow(canvas, cell); break;
    }
  }
  if (g_fullSizeData) AddPixelArtDetail(canvas, static_cast<uint32_t>(s.hue * 7 + s.cells));
  return EncodePng(canvas, g_fullSizeData);
}

// The round shade the map lays on a block's 32 x 24 top face.
std::vector<uint8_t> MakeMapShadow(double rx, double ry) {
  Canvas canvas(32, 24);
  SoftEllipse(canvas, 16, 12, rx, ry, Rgba{0, 0, 0, 255});
  return EncodePng(canvas);
}

// The level-up iris: black all round a clear disc. The game scales it from
// 0.4 to 10, so the disc goes from a spotlight to wider than the screen.
std::vector<uint8_t> MakeBlackFrame() {
  Canvas canvas(1024, 1024);
  FillBox(canvas, 0, 0, 1024, 1024, Rgba{0, 0, 0, 255});
  const double r = 112;
  for (int y = 0; y < 1024; ++y)
    for (int x = 0; x < 1024; ++x) {
      const double d = std::hypot(x + 0.5 - 512, y + 0.5 - 512);
      if (d < r) canvas.At(x, y)[3] = 0;
      else if (d < r + 2) canvas.At(x, y)[3] = static_cast<uint8_t>((d - r) / 2 * 255);
    }
  return EncodePng(canvas);
}

std::vector<uint8_t> MakeIcon() {
  Canvas canvas(32, 32);
  FillBox(canvas, 2, 2, 28, 28, Rgba{60, 90, 170, 255});
  FrameBox(canvas, 2, 2, 28, 28, 2, Rgba{240, 240, 250, 255});
  // A five-pointed star.
  const double cx = 16, cy = 16.5, outer = 11, inner = 4.4, pi = 3.14159265358979;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      const double a = std::atan2(dx, -dy), d = std::hypot(dx, dy);
      const double sector = std::fmod(a + 2 * pi, 2 * pi / 5) / (2 * pi / 5);  // 0..1 across one point
      const double t = std::fabs(sector - 0.5) * 2;                              // 1 at a tip, 0 between
      if (d <= inner + (outer - inner) * std::pow(t, 1.6)) {
        uint8_t* p = canvas.At(x, y);
        p[0] = 255; p[1] = 222; p[2] = 70; p[3] = 255;
      }
    }
  return EncodePng(canvas);
}

}  // namespace

void AddImageJobs(std::vector<OutputJob>& jobs, const std::string& fontPath) {
  for (const SheetSpec& s : kSheets) {
    const double pixels = static_cast<double>(s.columns) * s.cellWidth * s.rows * s.cellHeight;
    jobs.push_back({std::string("gazo/") + s.file, pixels, [&s, fontPath] { return MakeSheet(s, fontPath); }});
  }
  jobs.push_back({"gazo/マップ丸影.png", 768, [] { return MakeMapShadow(12, 8); }});
  jobs.push_back({"gazo/マップ丸影2.png", 768, [] { return MakeMapShadow(16, 12); }});
  jobs.push_back({"gazo/ダミー.png", 256, [] { return EncodePng(Canvas(16, 16)); }});
  jobs.push_back({"gazo/黒枠.png", 1 << 20, [] { return MakeBlackFrame(); }});
  jobs.push_back({"gazo/icon.png", 1024, [] { return MakeIcon(); }});
}
