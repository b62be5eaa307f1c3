#include "tools/gen_field_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

namespace {

const Rgba kInk{20, 20, 28, 255};
const Rgba kWhite{255, 255, 255, 255};

// A fixed pseudo-random value per pixel, so the texture is the same on every run.
uint32_t Hash(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

// ---- Terrain ----

// How a material's faces are patterned.
enum class Texture { Tufts, Grains, Flakes, Tiles, Cracks, Planks, Specks, Embers };

struct Material {
  Rgba top, topMark;  // the walked-on face and its marks
  Rgba side, sideMark;
  Rgba wall, mortar;
  Texture texture;
};

// The materials in the order of the terrain rows the room generator deals to
// the areas (tools/world/rooms.py, MATERIALS): row k of the first block sheet
// holds material k's top (cell 310 + 50k) and earth (312 + 50k) blocks, the
// row below it the wall block (361 + 50k).
const Material kMaterials[] = {
    // grass: villages, fields, woods
    {{118, 196, 84, 255}, {78, 150, 58, 255}, {150, 104, 62, 255}, {116, 78, 44, 255},
     {150, 142, 128, 255}, {96, 90, 80, 255}, Texture::Tufts},
    // sand: deserts, beaches, the pyramid
    {{238, 214, 150, 255}, {206, 178, 112, 255}, {196, 158, 96, 255}, {164, 128, 72, 255},
     {214, 180, 120, 255}, {160, 128, 80, 255}, Texture::Grains},
    // snow
    {{244, 248, 255, 255}, {196, 214, 236, 255}, {150, 176, 206, 255}, {118, 144, 178, 255},
     {190, 206, 226, 255}, {128, 146, 172, 255}, Texture::Flakes},
    // stone tiles: castles, forts, temples
    {{184, 184, 196, 255}, {128, 128, 142, 255}, {120, 120, 134, 255}, {90, 90, 104, 255},
     {150, 150, 164, 255}, {92, 92, 106, 255}, Texture::Tiles},
    // rock: caves, tunnels, the prison
    {{132, 116, 100, 255}, {96, 82, 70, 255}, {84, 72, 62, 255}, {62, 52, 44, 255},
     {110, 98, 88, 255}, {66, 58, 50, 255}, Texture::Cracks},
    // wooden boards: houses and the train
    {{206, 150, 92, 255}, {150, 100, 56, 255}, {140, 94, 52, 255}, {104, 68, 36, 255},
     {226, 206, 170, 255}, {170, 146, 110, 255}, Texture::Planks},
    // haunted ground: graveyards, the lost woods
    {{136, 118, 160, 255}, {96, 80, 120, 255}, {84, 68, 100, 255}, {60, 48, 74, 255},
     {120, 112, 134, 255}, {74, 68, 88, 255}, Texture::Specks},
    // volcanic rock: the lava caves
    {{96, 64, 60, 255}, {240, 120, 40, 255}, {70, 40, 36, 255}, {200, 80, 30, 255},
     {92, 60, 56, 255}, {60, 36, 34, 255}, Texture::Embers},
};
constexpr int kMaterialCount = static_cast<int>(std::size(kMaterials));
constexpr int kFirstTopBlock = 310, kFirstEarthBlock = 312, kFirstWallBlock = 361, kRowStep = 50;

enum class BlockPart { Top, Earth, Wall };

// The material and part of a terrain block of the first sheet, or -1.
int TerrainOf(int cell, BlockPart& part) {
  for (int k = 0; k < kMaterialCount; ++k) {
    if (cell == kFirstTopBlock + kRowStep * k) return part = BlockPart::Top, k;
    if (cell == kFirstEarthBlock + kRowStep * k) return part = BlockPart::Earth, k;
    if (cell == kFirstWallBlock + kRowStep * k) return part = BlockPart::Wall, k;
  }
  return -1;
}

void TextureFace(Canvas& c, int x, int y, int w, int h, Rgba mark, Texture texture, uint32_t seed) {
  for (int py = 0; py < h; ++py)
    for (int px = 0; px < w; ++px) {
      const uint32_t r = Hash(px, py, seed) % 100;
      bool on = false;
      switch (texture) {
        case Texture::Tufts: on = r < 7 && py + 1 < h; break;
        case Texture::Grains: on = r < 10; break;
        case Texture::Flakes: on = r < 4; break;
        case Texture::Tiles: on = px % 16 == 15 || py % 12 == 11; break;
        case Texture::Cracks: on = r < 6 || (py == (px * 3 / 7 + 6) % h && px % 11 < 7); break;
        case Texture::Planks: on = py % 6 == 5 || (px == ((py / 6) % 2 ? 9 : 25) && py % 6 != 5); break;
        case Texture::Specks: on = r < 8; break;
        case Texture::Embers: on = r < 5 || (py == (px * 5 / 9 + 4) % h && px % 13 < 8); break;
      }
      if (!on) continue;
      FillBox(c, x + px, y + py, 1, texture == Texture::Tufts ? 2 : 1, mark);
    }
}

// Courses of stones over a face, each course shifted by half a stone.
void Bricks(Canvas& c, int x, int y, int w, int h, Rgba stone, Rgba mortar) {
  FillBox(c, x, y, w, h, mortar);
  for (int row = 0; row * 8 < h; ++row) {
    const int shift = row % 2 ? 8 : 0;
    for (int bx = -shift; bx < w; bx += 16) {
      const int left = std::max(bx, 0), right = std::min(bx + 15, w);
      const Rgba tone = Shade(stone, 0.9 + (Hash(bx, row, 7) % 20) / 100.0);
      if (right > left) FillBox(c, x + left, y + row * 8, right - left, std::min(7, h - row * 8), tone);
    }
  }
}

void PaintTerrain(Canvas& c, const CellBox& cell, const Material& m, BlockPart part) {
  const int x = cell.x, y = cell.y;
  const uint32_t seed = static_cast<uint32_t>(cell.index);
  switch (part) {
    case BlockPart::Top:
      FillBox(c, x, y, 32, 24, m.top);
      TextureFace(c, x, y, 32, 24, m.topMark, m.texture, seed);
      FillBox(c, x, y + 24, 32, 16, m.side);
      TextureFace(c, x, y + 26, 32, 14, m.sideMark, Texture::Specks, seed + 1);
      // The lip of the top face over the side.
      FillBox(c, x, y + 24, 32, 2, Shade(m.top, 0.8));
      break;
    case BlockPart::Earth:
      FillBox(c, x, y, 32, 24, Shade(m.side, 1.15));
      TextureFace(c, x, y, 32, 24, m.sideMark, Texture::Specks, seed);
      FillBox(c, x, y + 24, 32, 16, m.side);
      TextureFace(c, x, y + 24, 32, 16, m.sideMark, Texture::Specks, seed + 1);
      break;
    case BlockPart::Wall:
      FillBox(c, x, y, 32, 24, Shade(m.wall, 1.12));
      FrameBox(c, x, y, 32, 24, 1, m.mortar);
      Bricks(c, x, y + 24, 32, 16, m.wall, m.mortar);
      break;
  }
}

// A bright orange mat with a doorway and the word EXIT on its top face and
// warning stripes on its side: no terrain has these colours.
void PaintExitMat(Canvas& c, const CellBox& cell) {
  const int x = cell.x, y = cell.y;
  const Rgba mat{255, 150, 30, 255}, rim{150, 60, 10, 255}, door{70, 34, 14, 255};
  FillBox(c, x, y, 32, 24, mat);
  FrameBox(c, x, y, 32, 24, 2, rim);
  FillBox(c, x + 12, y + 5, 8, 10, door);
  FillEllipse(c, x + 16, y + 5.5, 4, 3, door);
  DrawText(c, x + 16 - TextWidth("EXIT", 1) / 2, y + 16, "EXIT", 1, door);
  for (int py = 0; py < 16; ++py)
    for (int px = 0; px < 32; ++px)
      FillBox(c, x + px, y + 24 + py, 1, 1, ((px + py) / 4) % 2 ? mat : door);
}

// ---- Labels and ledges (tools/world/labels.py) ----

void PlateDigit(Canvas& c, int x, int y, int digit, Rgba ink) {
  const std::string text(1, static_cast<char>('0' + digit));
  DrawText(c, x + 16 - TextWidth(text, 4) / 2, y + 2, text, 4, ink);
}

// An orange mat like the EXIT mat with one digit of the map the exit leads to.
void PaintExitDigit(Canvas& c, const CellBox& cell, int digit) {
  const int x = cell.x, y = cell.y;
  const Rgba mat{255, 150, 30, 255}, rim{150, 60, 10, 255}, ink{70, 34, 14, 255};
  FillBox(c, x, y, 32, 24, mat);
  FrameBox(c, x, y, 32, 24, 1, rim);
  PlateDigit(c, x, y, digit, ink);
  for (int py = 0; py < 16; ++py)
    for (int px = 0; px < 32; ++px) FillBox(c, x + px, y + 24 + py, 1, 1, ((px + py) / 4) % 2 ? mat : ink);
}

struct PlateColours {
  Rgba plate, rim, side;
};

// A plate of a label on the floor: a light rim above and below and a white
// digit, or, where the label starts, what `word` paints; a dark front.
void PaintPlate(Canvas& c, const CellBox& cell, const PlateColours& k, int digit,
                void (*word)(Canvas&, int x, int y, const PlateColours&)) {
  const int x = cell.x, y = cell.y;
  FillBox(c, x, y, 32, 24, k.plate);
  FillBox(c, x, y, 32, 1, k.rim);
  FillBox(c, x, y + 23, 32, 1, k.rim);
  if (digit >= 0)
    PlateDigit(c, x, y, digit, kWhite);
  else
    word(c, x, y, k);
  FillBox(c, x, y + 24, 32, 16, k.side);
  FillBox(c, x, y + 24, 32, 1, Shade(k.plate, 0.8));
}

// A blue plate with a white digit of the map's number, or the word MAP.
void PaintMapPlate(Canvas& c, const CellBox& cell, int digit) {
  PaintPlate(c, cell, {{36, 84, 190, 255}, {230, 236, 255, 255}, {20, 44, 110, 255}}, digit,
             [](Canvas& c, int x, int y, const PlateColours&) {
               DrawText(c, x + 16 - TextWidth("MAP", 2) / 2, y + 7, "MAP", 2, Rgba{255, 230, 90, 255});
             });
}

// A green plate with a white digit of a villager's figure number, or, where
// the number starts, a person's mark: a head over shoulders.
void PaintFigurePlate(Canvas& c, const CellBox& cell, int digit) {
  PaintPlate(c, cell, {{34, 140, 62, 255}, {220, 255, 226, 255}, {16, 76, 32, 255}}, digit,
             [](Canvas& c, int x, int y, const PlateColours& k) {
               const Rgba mark{255, 230, 90, 255};
               FillEllipse(c, x + 16, y + 8, 4.5, 4.5, mark);
               FillEllipse(c, x + 16, y + 21, 9, 7, mark);
               FillBox(c, x, y + 21, 32, 2, k.plate);  // the shoulders cut off flat
               FillBox(c, x, y + 23, 32, 1, k.rim);
             });
}

// The floor text where a new game starts that teaches Jump: the word JUMP
// and an arrow up, the X key, a pad's four face buttons with the east one lit.
void PaintJumpText(Canvas& c, const CellBox& cell, int part) {
  const int x = cell.x, y = cell.y;
  const Rgba plate{252, 238, 176, 255}, rim{150, 110, 50, 255}, ink{60, 40, 20, 255};
  FillBox(c, x, y, 32, 24, plate);
  FrameBox(c, x, y, 32, 24, 1, rim);
  FillBox(c, x, y + 24, 32, 16, Shade(plate, 0.7));
  FillBox(c, x, y + 24, 32, 1, rim);
  if (part == 0) {
    DrawText(c, x + 16 - TextWidth("JUMP", 2) / 2, y + 12, "JUMP", 2, ink);
    FillPolygon(c, {{x + 16.0, y + 2.0}, {x + 22.0, y + 9.0}, {x + 10.0, y + 9.0}}, ink);
  } else if (part == 1) {
    FillRoundedBox(c, x + 6, y + 2, 20, 20, 3, ink);
    FillRoundedBox(c, x + 7, y + 3, 18, 17, 3, kWhite);
    // The letter X as two strokes.
    FillPolygon(c, {{x + 10.0, y + 5.0}, {x + 13.0, y + 5.0}, {x + 22.0, y + 18.0}, {x + 19.0, y + 18.0}}, ink);
    FillPolygon(c, {{x + 19.0, y + 5.0}, {x + 22.0, y + 5.0}, {x + 13.0, y + 18.0}, {x + 10.0, y + 18.0}}, ink);
  } else {
    const double cx = x + 16, cy = y + 12;
    const double spots[4][2] = {{0, -7}, {7, 0}, {0, 7}, {-7, 0}};  // north, east, south, west
    for (int k = 0; k < 4; ++k) {
      FillEllipse(c, cx + spots[k][0], cy + spots[k][1], 4, 4, ink);
      FillEllipse(c, cx + spots[k][0], cy + spots[k][1], 3, 3, k == 1 ? Rgba{230, 50, 40, 255} : plate);
    }
  }
}
constexpr int kFirstJumpTextBlock = 1434, kJumpTextBlocks = 3;

// ---- Plates that read words (tools/world/labels.py) ----

// Copies the top face of plate k of a picture drawn across several plates
// (32 pixels a plate, 24 rows) into the cell, over a front in `side`.
void CopyPlateSlice(Canvas& c, const CellBox& cell, const Canvas& run, int k, Rgba side) {
  for (int py = 0; py < 24; ++py)
    for (int px = 0; px < 32; ++px) {
      const uint8_t* from = &run.pixels[(static_cast<size_t>(py) * run.width + k * 32 + px) * 4];
      FillBox(c, cell.x + px, cell.y + py, 1, 1, Rgba{from[0], from[1], from[2], from[3]});
    }
  FillBox(c, cell.x, cell.y + 24, 32, 16, side);
  FillBox(c, cell.x, cell.y + 24, 32, 1, Shade(side, 0.7));
}

// A run of plates of one colour with a rim round the whole run.
Canvas PlateRun(int plates, Rgba plate, Rgba rim) {
  Canvas run(plates * 32, 24);
  FillBox(run, 0, 0, run.width, 24, plate);
  FrameBox(run, 0, 0, run.width, 24, 1, rim);
  return run;
}

// One orange plate like the exit mat's reading SAME over MAP: the way leads
// to another place of the map the player is on.
void PaintSameMapPlate(Canvas& c, const CellBox& cell) {
  const Rgba mat{255, 150, 30, 255}, ink{70, 34, 14, 255};
  Canvas run = PlateRun(1, mat, Rgba{150, 60, 10, 255});
  DrawText(run, 16 - TextWidth("SAME", 2) / 2, 2, "SAME", 2, ink);
  DrawText(run, 16 - TextWidth("MAP", 2) / 2, 13, "MAP", 2, ink);
  CopyPlateSlice(c, cell, run, 0, Shade(mat, 0.6));
}

// A padlock over the word SHUT on a red plate: this doorway does not open.
void PaintShutPlate(Canvas& c, const CellBox& cell) {
  const Rgba plate{190, 40, 40, 255};
  Canvas run = PlateRun(1, plate, kWhite);
  FillEllipse(run, 16, 4.5, 4, 3.5, kWhite);
  FillEllipse(run, 16, 4.5, 2, 2, plate);
  FillBox(run, 11, 5, 10, 7, kWhite);
  FillBox(run, 15, 7, 2, 3, plate);  // the keyhole
  DrawText(run, 16 - TextWidth("SHUT", 2) / 2, 13, "SHUT", 2, kWhite);
  CopyPlateSlice(c, cell, run, 0, Shade(plate, 0.6));
}

// The sign beside a prize: a wrapped gift box with a bow, then the word
// PRIZE across two plates, dark red on gold.
void PaintPrizeSign(Canvas& c, const CellBox& cell, int part) {
  const Rgba gold{250, 214, 80, 255}, ink{120, 30, 30, 255};
  Canvas run = PlateRun(kPrizeSignPlates, gold, Rgba{160, 100, 20, 255});
  const Rgba box{220, 50, 60, 255}, ribbon{255, 244, 170, 255};
  FillBox(run, 7, 8, 18, 13, kInk);
  FillBox(run, 8, 9, 16, 11, box);
  FillBox(run, 6, 6, 20, 4, kInk);
  FillBox(run, 7, 7, 18, 2, Shade(box, 1.15));  // the lid
  FillBox(run, 15, 7, 3, 13, ribbon);
  FillEllipse(run, 13, 4, 3, 2.2, ribbon);  // the bow
  FillEllipse(run, 19.5, 4, 3, 2.2, ribbon);
  DrawText(run, 32 + 32 - TextWidth("PRIZE", 3) / 2, 5, "PRIZE", 3, ink);
  CopyPlateSlice(c, cell, run, part, Shade(gold, 0.6));
}

// A floor button as the board draws it in a line of text: a pad with the
// button's arrow, 20 x 14 pixels at (x, y).
void BoardButton(Canvas& c, int x, int y, bool right, Rgba ink) {
  FillEllipse(c, x + 10, y + 8, 10, 6, ink);
  FillEllipse(c, x + 10, y + 6.5, 9, 5, right ? Rgba{70, 140, 235, 255} : Rgba{70, 190, 100, 255});
  const double cx = x + 10, cy = y + 6.5;
  if (right)
    FillPolygon(c, {{cx - 6, cy - 1.5}, {cx, cy - 1.5}, {cx, cy - 4}, {cx + 6, cy}, {cx, cy + 4}, {cx, cy + 1.5},
                    {cx - 6, cy + 1.5}},
                kWhite);
  else
    FillPolygon(c, {{cx, cy - 5}, {cx + 5, cy}, {cx + 1.5, cy}, {cx + 1.5, cy + 4}, {cx - 1.5, cy + 4},
                    {cx - 1.5, cy}, {cx - 5, cy}},
                kWhite);
}

// The width of a board line: letters and digits 8 pixels apart, a button 24.
int BoardTextWidth(const std::string& text) {
  int w = 0;
  for (char ch : text) w += ch == '^' || ch == '>' ? 24 : 8;
  return w - 2;
}

void DrawBoardText(Canvas& c, int x, int y, const std::string& text, Rgba ink) {
  for (char ch : text) {
    if (ch == '^' || ch == '>') {
      BoardButton(c, x, y - 2, ch == '>', ink);
      x += 24;
      continue;
    }
    if (ch == '.') FillBox(c, x + 2, y + 8, 2, 2, ink);
    DrawText(c, x, y, std::string(1, ch), 2, ink);
    x += 8;
  }
}

// Plate k of a line of the crane's board: dark words on a light board.
void PaintCraneBoard(Canvas& c, const CellBox& cell, const CraneBoardLine& line, int k) {
  const Rgba board{252, 238, 176, 255}, ink{60, 40, 20, 255};
  Canvas run = PlateRun(kCraneBoardPlates, board, Rgba{150, 110, 50, 255});
  DrawBoardText(run, (run.width - BoardTextWidth(line.text)) / 2, 7, line.text, ink);
  CopyPlateSlice(c, cell, run, k, Shade(board, 0.7));
}

// The ledge tops of each material (the order of kMaterials): the ground
// drops on the left, on the right or on both sides of the block.
constexpr int kLedgeBlocks[][3] = {{1451, 1452, 1453}, {1454, 1455, 1456}, {1457, 1458, 1459},
                                   {1460, 1461, 1462}, {1463, 1464, 1465}, {1466, 1467, 1468},
                                   {1469, 1470, 1471}, {1052, 1053, 1054}};
static_assert(std::size(kLedgeBlocks) == std::size(kMaterials));
// The tops at the foot of higher ground, in its shadow: on the left, on the
// right, on both sides.
constexpr int kFootBlocks[][3] = {{942, 943, 944},    {945, 946, 947},    {948, 949, 950},
                                  {951, 952, 953},    {954, 955, 956},    {839, 840, 841},
                                  {842, 843, 844},    {845, 846, 847}};
static_assert(std::size(kFootBlocks) == std::size(kMaterials));

// The face of the drop and a light lip along the side where the ground falls
// away, down the top face and the front, so a raised strip reads as raised:
// earth with dark streaks behind a black rim, the lip bright over it.
void PaintLedge(Canvas& c, const CellBox& cell, const Material& m, bool left, bool right) {
  PaintTerrain(c, cell, m, BlockPart::Top);
  const Rgba face = Shade(m.side, 0.7), streak = Shade(m.side, 0.45), lip = Shade(m.top, 1.35);
  constexpr int kDrop = 9;
  for (int side = 0; side < 2; ++side) {
    if (!(side == 0 ? left : right)) continue;
    const int x0 = side == 0 ? cell.x : cell.x + 32 - kDrop;
    FillBox(c, x0, cell.y, kDrop, 40, face);
    for (int py = 0; py < 40; ++py)
      for (int px = 0; px < kDrop; ++px)
        if ((py + px * 3) % 7 == 0) FillBox(c, x0 + px, cell.y + py, 1, 1, streak);
    FillBox(c, side == 0 ? cell.x : cell.x + 31, cell.y, 1, 40, kInk);
    FillBox(c, side == 0 ? cell.x + kDrop : cell.x + 32 - kDrop - 2, cell.y, 2, 24, lip);
  }
  FillBox(c, cell.x, cell.y + 24, 32, 1, Shade(m.side, 0.6));
}

// Ground at the foot of a rise: the higher ground's shadow falls over the
// side it stands on, darkest at the wall.
void PaintFoot(Canvas& c, const CellBox& cell, const Material& m, bool left, bool right) {
  PaintTerrain(c, cell, m, BlockPart::Top);
  constexpr int kShadow = 12;
  for (int side = 0; side < 2; ++side) {
    if (!(side == 0 ? left : right)) continue;
    for (int px = 0; px < kShadow; ++px) {
      const int x = side == 0 ? cell.x + px : cell.x + 31 - px;
      const uint8_t alpha = static_cast<uint8_t>(150 - px * 10);
      BlendBox(c, x, cell.y, 1, 24, Rgba{0, 0, 0, alpha});
    }
  }
}

// The bed at home in the opening: the story lays the mattress (blocks 990..992,
// pillow at the left) on the frame (blocks 1040..1042), three blocks long.
constexpr int kFirstMattressBlock = 990, kFirstBedFrameBlock = 1040;

void PaintBed(Canvas& c, const CellBox& cell, bool mattress, int part) {
  const int x = cell.x, y = cell.y;
  const Rgba wood{168, 110, 60, 255}, darkWood{112, 70, 36, 255};
  const Rgba sheet{244, 244, 250, 255}, quilt{214, 72, 64, 255}, quiltLight{240, 140, 110, 255};
  if (!mattress) {
    FillBox(c, x, y, 32, 24, wood);
    FillBox(c, x, y + 24, 32, 16, darkWood);
    FillBox(c, x, y + 24, 32, 2, wood);
    if (part != 1) FillBox(c, x + (part == 0 ? 2 : 24), y + 26, 6, 14, Shade(darkWood, 0.7));  // a leg
    return;
  }
  FillBox(c, x, y, 32, 24, part == 0 ? sheet : quilt);
  if (part == 0) {
    FillEllipse(c, x + 15, y + 12, 11, 7, kInk);
    FillEllipse(c, x + 15, y + 12, 10, 6, kWhite);
    FillBox(c, x, y, 3, 40, darkWood);  // the headboard
  } else {
    for (int py = 0; py < 24; py += 8)
      for (int px = (py / 8) % 2 * 8; px < 32; px += 16) FillBox(c, x + px, y + py, 8, 8, quiltLight);
    if (part == 1) FillBox(c, x, y, 2, 24, Shade(quilt, 0.8));  // the turned-down edge
  }
  // The quilt hangs over the side; the frame shows below it.
  FillBox(c, x, y + 24, 32, 9, part == 0 ? Shade(sheet, 0.85) : Shade(quilt, 0.8));
  FillBox(c, x, y + 33, 32, 7, wood);
}

// ---- Objects on the small-object sheet (小物) ----

constexpr int kChestOpenCell = 126, kChestClosedCell = 127, kSnowCell = 159;
// The title's menu cursor (dimmed while another window is on top) and the
// icons of the three save files.
constexpr int kCursorCell = 30, kDimCursorCell = 76, kFirstFileIconCell = 77, kFileIconCount = 3;

// A pointer toward the right, where the chosen line starts. The title's
// menus write their lines from 12 pixels right of the cursor's point (the
// options' rows from 5), and the blink moves it one pixel right: the tip
// stays 4 pixels right of the point, clear of the text.
void PaintCursor(Canvas& c, const CellBox& cell, bool active) {
  const Rgba fill = active ? Rgba{255, 220, 60, 255} : Rgba{170, 170, 170, 255};
  for (int row = 0; row < 19; ++row) {
    const int len = 9 - std::abs(row - 9);
    FillBox(c, cell.x, cell.y + 7 + row, len * 2 + 2, 1, kInk);
    if (row > 1 && row < 17) FillBox(c, cell.x + 1, cell.y + 7 + row, std::max(0, len * 2 - 1), 1, fill);
  }
}

// A notebook with the file's number on its cover.
void PaintFileIcon(Canvas& c, const CellBox& cell, int file) {
  FillBox(c, cell.x + 6, cell.y + 3, 20, 26, kInk);
  FillBox(c, cell.x + 7, cell.y + 4, 18, 24, HsvColour(200 + file * 50, 0.55, 0.9));
  FillBox(c, cell.x + 7, cell.y + 4, 3, 24, Rgba{60, 60, 80, 255});
  DrawText(c, cell.x + 13, cell.y + 9, std::to_string(file + 1), 2, kWhite);
}

void PaintChest(Canvas& c, const CellBox& cell, bool open) {
  const int x = cell.x, y = cell.y;
  const Rgba wood{150, 88, 40, 255}, dark{96, 52, 22, 255}, gold{250, 206, 60, 255};
  // Body.
  FillBox(c, x + 3, y + 13, 26, 16, kInk);
  FillBox(c, x + 4, y + 14, 24, 14, wood);
  FillBox(c, x + 4, y + 20, 24, 1, dark);
  FillBox(c, x + 8, y + 14, 2, 14, gold);
  FillBox(c, x + 22, y + 14, 2, 14, gold);
  if (open) {
    // The lid thrown back, the inside dark and something shining in it.
    FillBox(c, x + 3, y + 3, 26, 8, kInk);
    FillBox(c, x + 4, y + 4, 24, 6, Shade(wood, 0.8));
    FillBox(c, x + 4, y + 11, 24, 4, Rgba{40, 20, 10, 255});
    FillEllipse(c, x + 16, y + 12, 3, 1.5, gold);
  } else {
    FillBox(c, x + 3, y + 6, 26, 9, kInk);
    FillBox(c, x + 4, y + 7, 24, 7, Shade(wood, 1.2));
    FillBox(c, x + 8, y + 7, 2, 7, gold);
    FillBox(c, x + 22, y + 7, 2, 7, gold);
    // The lock.
    FillBox(c, x + 13, y + 11, 6, 7, kInk);
    FillBox(c, x + 14, y + 12, 4, 5, gold);
    FillBox(c, x + 15, y + 14, 2, 2, kInk);
  }
}

// A small white six-armed flake with a cold halo: weather, not a thing to pick up.
void PaintSnowflake(Canvas& c, const CellBox& cell) {
  const double cx = cell.x + 16, cy = cell.y + 16, pi = 3.14159265358979;
  SoftEllipse(c, cx, cy, 7, 7, Rgba{170, 200, 255, 150});
  for (int arm = 0; arm < 6; ++arm) {
    const double a = arm * pi / 3;
    for (int t = 0; t <= 5; ++t)
      BlendPixel(c, static_cast<int>(std::floor(cx + std::cos(a) * t)), static_cast<int>(std::floor(cy + std::sin(a) * t)),
                 kWhite);
  }
}

// ---- Cells of the 敵小 sheet the field shows besides enemies ----

constexpr int kSavePointCell = 455;

// A glowing crystal over a stone pedestal, with SAVE on the pedestal. The
// save point's box (32 x 48) is centred on the cell.
void PaintSavePoint(Canvas& c, const CellBox& cell) {
  const double cx = cell.x + cell.w / 2.0, cy = cell.y + cell.h / 2.0;
  SoftEllipse(c, cx, cy - 6, 30, 30, Rgba{90, 220, 255, 150});
  const Rgba stone{168, 168, 184, 255};
  FillBox(c, static_cast<int>(cx) - 22, static_cast<int>(cy) + 10, 44, 15, kInk);
  FillBox(c, static_cast<int>(cx) - 21, static_cast<int>(cy) + 11, 42, 13, stone);
  DrawText(c, static_cast<int>(cx) - TextWidth("SAVE", 2) / 2, static_cast<int>(cy) + 13, "SAVE", 2,
           Rgba{30, 60, 120, 255});
  // The crystal: a diamond, light on its left half.
  const double top = cy - 30, bottom = cy + 10, mid = cy - 12, half = 13;
  for (int py = static_cast<int>(top); py <= static_cast<int>(bottom); ++py) {
    const double t = py < mid ? (py - top) / (mid - top) : (bottom - py) / (bottom - mid);
    const double w = half * std::clamp(t, 0.0, 1.0);
    for (int px = static_cast<int>(cx - w - 1); px <= static_cast<int>(cx + w + 1); ++px) {
      const double d = px + 0.5 - cx;
      if (std::fabs(d) > w + 1) continue;
      const Rgba colour = std::fabs(d) > w ? kInk : d < 0 ? Rgba{200, 250, 255, 255} : Rgba{60, 190, 240, 255};
      BlendPixel(c, px, py, colour);
    }
  }
}

// ---- The crane game (敵小): its floor buttons, claw and credit display ----

// The depth button unlit, lit, pressed (474..476) and the right button's
// (477..479); the claw closed (488) and open (489); the credit display, the
// word CREDIT over the plays left (490 + c and 497 + c, c = 0..6; 0 also
// while the plays are free).
constexpr int kCraneButtonCells = 474, kClawClosedCell = 488, kClawOpenCell = 489;
constexpr int kCreditWordCells = 490, kCreditDigitCells = 497, kCreditCells = 7;

// A round button on its pad on the floor, an arrow on its cap: away from the
// viewer for the depth button, right for the other. The button stands 12
// pixels above its floor, at the centre of its cell. The pad is where the
// player's feet stand while the button counts him on it: the button's hit
// box (21 x 17 half) widened by the player's (12 x 12 half, the party's two
// smaller members; field/ev_sikake.cpp, actors/kikuo_move.cpp), so feet on
// the pad press it and feet off it do not. The pad is dark while the button
// waits (its rim yellow while the lights are on) and takes the cap's colour
// while the button is held down and the claw moves.
constexpr int kPadHalfX = 21 + 12, kPadHalfZ = 17 + 12;

void PaintCraneButton(Canvas& c, const CellBox& cell, bool right, int look) {
  const double cx = cell.x + cell.w / 2.0, floor = cell.y + cell.h / 2.0 + 12;
  const Rgba metal{120, 124, 140, 255};
  const Rgba cap = right ? Rgba{70, 140, 235, 255} : Rgba{70, 190, 100, 255};
  const bool lit = look == 1, pressed = look == 2;
  // Floor pixels x and y stand for the spots cx + dx, floor - dz: the pad
  // covers |dx| <= kPadHalfX, |dz| <= kPadHalfZ, edges included.
  const int padLeft = static_cast<int>(cx) - kPadHalfX, padTop = static_cast<int>(floor) - kPadHalfZ;
  const int padW = 2 * kPadHalfX + 1, padH = 2 * kPadHalfZ + 1;
  const Rgba rim = pressed ? kWhite : lit ? Rgba{255, 220, 80, 255} : Rgba{170, 174, 188, 255};
  FillBox(c, padLeft, padTop, padW, padH, kInk);
  FillBox(c, padLeft + 1, padTop + 1, padW - 2, padH - 2, rim);
  FillBox(c, padLeft + 3, padTop + 3, padW - 6, padH - 6, pressed ? Shade(cap, 1.1) : Rgba{64, 68, 84, 255});
  if (lit) SoftEllipse(c, cx, floor - 8, 30, 17, Rgba{255, 240, 120, 200});
  FillEllipse(c, cx, floor - 6, 21, 11, kInk);
  FillEllipse(c, cx, floor - 6, 20, 10, metal);
  const double top = floor - (pressed ? 9 : 14);
  FillBox(c, static_cast<int>(cx - 15), static_cast<int>(top), 30, static_cast<int>(floor - 6 - top), Shade(cap, 0.6));
  FillEllipse(c, cx, floor - 6, 15, 7.5, Shade(cap, 0.6));
  const Rgba face = pressed ? Shade(cap, 0.75) : lit ? Shade(cap, 1.3) : cap;
  FillEllipse(c, cx, top, 15.5, 8, kInk);
  FillEllipse(c, cx, top, 15, 7.5, face);
  const double ay = top;
  if (right)
    FillPolygon(c, {{cx - 9, ay - 2}, {cx + 1, ay - 2}, {cx + 1, ay - 6}, {cx + 9, ay}, {cx + 1, ay + 6},
                    {cx + 1, ay + 2}, {cx - 9, ay + 2}},
                kWhite);
  else
    FillPolygon(c, {{cx, ay - 6}, {cx + 7, ay}, {cx + 2, ay}, {cx + 2, ay + 5}, {cx - 2, ay + 5}, {cx - 2, ay},
                    {cx - 7, ay}},
                kWhite);
}

// The claw on its cable: a yellow hub and three grey prongs, closed below
// the hub or spread open. The arm's centre is the cell's.
void PaintClaw(Canvas& c, const CellBox& cell, bool open) {
  const double cx = cell.x + cell.w / 2.0, cy = cell.y + cell.h / 2.0;
  const Rgba steel{170, 174, 190, 255}, hub{250, 200, 50, 255};
  FillBox(c, static_cast<int>(cx) - 2, cell.y, 4, static_cast<int>(cy - 8 - cell.y), kInk);
  FillBox(c, static_cast<int>(cx) - 1, cell.y, 2, static_cast<int>(cy - 8 - cell.y), steel);
  const double spread = open ? 14 : 0;
  for (int side = -1; side <= 1; ++side) {
    const double bx = cx + side * 9, tip = cx + side * (open ? 20 : 4);
    const double kneeX = cx + side * (11 + spread * 0.6), kneeY = cy + 8;
    for (const Rgba colour : {kInk, steel}) {
      const double w = colour.r == kInk.r ? 3.5 : 2;
      FillPolygon(c, {{bx - w, cy}, {bx + w, cy}, {kneeX + w, kneeY}, {kneeX - w, kneeY}}, colour);
      FillPolygon(c, {{kneeX - w, kneeY}, {kneeX + w, kneeY}, {tip + w, cy + 20}, {tip - w, cy + 20}}, colour);
    }
  }
  FillRoundedBox(c, static_cast<int>(cx) - 15, static_cast<int>(cy) - 9, 30, 13, 4, kInk);
  FillRoundedBox(c, static_cast<int>(cx) - 14, static_cast<int>(cy) - 8, 28, 11, 4, hub);
  FillBox(c, static_cast<int>(cx) - 14, static_cast<int>(cy) - 3, 28, 2, Rgba{220, 60, 50, 255});
}

// The credit display on the machine's front: a dark panel, the word CREDIT
// on the upper one (490..), the plays left on the lower one (497..) in red
// figures, a dash for none or free play.
void PaintCredit(Canvas& c, const CellBox& cell, bool word, int plays) {
  const int cx = cell.x + cell.w / 2, cy = cell.y + cell.h / 2;
  const int w = word ? TextWidth("CREDIT", 1) + 6 : 12;
  FillBox(c, cx - w / 2 - 1, cy - 7, w + 2, 15, Rgba{200, 200, 210, 255});
  FillBox(c, cx - w / 2, cy - 6, w, 13, Rgba{24, 20, 28, 255});
  const Rgba led{255, 70, 60, 255};
  if (word)
    DrawText(c, cx - TextWidth("CREDIT", 1) / 2, cy - 2, "CREDIT", 1, Rgba{255, 230, 120, 255});
  else if (plays > 0)
    DrawText(c, cx - 3, cy - 5, std::to_string(plays), 2, led);
  else
    FillBox(c, cx - 3, cy, 6, 2, led);
}

// The badge of the controlled character's field action at the top right of the
// field: a round plate in the character's colour with the action's number, a
// C while character 0's charge fills or is full, R while riding a cart.
struct Badge {
  int cell;
  double hue;
  const char* text;
};
const Badge kBadges[] = {
    {316, 0, "1"},   {317, 0, "2"},   {318, 330, "1"}, {319, 330, "2"}, {320, 265, "1"},
    {321, 265, "2"}, {322, 35, "1"},  {323, 35, "2"},  {324, 35, "3"},  {325, 55, "C"},
    {326, 55, "C"},  {327, 190, "C"}, {328, 190, "C"}, {329, 120, "R"}, {330, 0, "3"},
};

void PaintBadge(Canvas& c, const CellBox& cell, const Badge& b) {
  const double cx = cell.x + cell.w / 2.0, cy = cell.y + cell.h / 2.0;
  FillEllipse(c, cx, cy, 22, 22, kInk);
  FillEllipse(c, cx, cy, 20, 20, kWhite);
  // A blinking pair differs in the plate's brightness.
  FillEllipse(c, cx, cy, 17, 17, HsvColour(b.hue, 0.75, b.cell % 2 ? 0.95 : 0.75));
  DrawText(c, static_cast<int>(cx) - TextWidth(b.text, 4) / 2, static_cast<int>(cy) - 10, b.text, 4, kWhite);
}

// A member's face for the battle panel and the menus, greyed once it has acted.
constexpr int kFirstFaceCell = 4, kFaceCells = 8;

void PaintFace(Canvas& c, const CellBox& cell, int member, bool acted) {
  const double cx = cell.x + 16, cy = cell.y + 17;
  const double sat = acted ? 0.1 : 0.7;
  FillEllipse(c, cx, cy, 13, 13, kInk);
  FillEllipse(c, cx, cy, 12, 12, acted ? Rgba{190, 184, 178, 255} : Rgba{250, 214, 176, 255});
  FillEllipse(c, cx, cy - 7, 12, 6, HsvColour(kMemberHues[member], sat, 0.6));
  FillEllipse(c, cx - 4, cy + 1, 1.5, 2, kInk);
  FillEllipse(c, cx + 4, cy + 1, 1.5, 2, kInk);
}

// ---- The wide sheet (よこなが) ----

// Cell 1 lies behind the one-line texts the game writes in dark ink at the
// bottom of the screen (the item banner, help lines, shop descriptions): a
// light strip where the text goes, clear above it. Drawn centred 368 pixels
// down, so the screen's last 38 pixels are rows 74..111 of the cell.
constexpr int kTextStripCell = 1;

void PaintTextStrip(Canvas& c, const CellBox& cell) {
  const int top = cell.y + 74;
  FillBox(c, cell.x, top, cell.w, 48, Rgba{248, 242, 222, 245});
  FillBox(c, cell.x, top, cell.w, 3, Rgba{120, 96, 64, 255});
  FillBox(c, cell.x, top + 4, cell.w, 1, Rgba{210, 190, 150, 255});
}

// ---- The title picture (特大) ----

constexpr int kTitlePictureCell = 39;

// A morning sky over rolling hills with a path and a house, and the words
// SAMPLE DATA across the top: the menu windows sit in the clear middle.
void PaintTitlePicture(Canvas& c, const CellBox& cell) {
  const int x = cell.x, y = cell.y, w = cell.w, h = cell.h;
  GradientBox(c, x, y, w, h * 2 / 3, Rgba{90, 150, 230, 255}, Rgba{200, 230, 255, 255});
  FillEllipse(c, x + w * 0.82, y + h * 0.3, 26, 26, Rgba{255, 236, 150, 255});
  FillBox(c, x, y + h * 2 / 3, w, h - h * 2 / 3, Rgba{96, 170, 70, 255});
  FillEllipse(c, x + w * 0.2, y + h * 0.72, w * 0.35, h * 0.16, Rgba{110, 186, 80, 255});
  FillEllipse(c, x + w * 0.78, y + h * 0.76, w * 0.4, h * 0.14, Rgba{84, 156, 62, 255});
  // The path, widening toward the viewer.
  for (int row = y + h * 2 / 3; row < y + h; ++row) {
    const double t = static_cast<double>(row - (y + h * 2 / 3)) / (h / 3.0);
    const double half = 6 + t * 50;
    FillBox(c, static_cast<int>(x + w * 0.5 - half), row, static_cast<int>(half * 2), 1,
            Rgba{214, 186, 130, 255});
  }
  // A house on the left hill.
  const int hx = x + w / 6, hy = y + h * 58 / 100;
  FillBox(c, hx, hy, 44, 30, Rgba{236, 222, 196, 255});
  FrameBox(c, hx, hy, 44, 30, 1, kInk);
  for (int r = 0; r < 18; ++r) {
    const int half = 2 + r * 26 / 18;
    FillBox(c, hx + 22 - half, hy - 18 + r, 2 * half, 1, Rgba{190, 70, 50, 255});
  }
  FillBox(c, hx + 17, hy + 12, 10, 18, Rgba{110, 70, 40, 255});
  const char* words = "SAMPLE DATA";
  const int scale = 6;
  const int tx = x + (w - TextWidth(words, scale)) / 2, ty = y + 28;
  for (int dy = -2; dy <= 2; dy += 2)
    for (int dx = -2; dx <= 2; dx += 2)
      if (dx || dy) DrawText(c, tx + dx, ty + dy, words, scale, kInk);
  DrawText(c, tx, ty, words, scale, Rgba{255, 214, 70, 255});
}

// The plates that read words, on the first block sheet; false for any other cell.
bool PaintWordPlate(Canvas& c, const CellBox& cell) {
  if (cell.index == kSameMapBlock) {
    PaintSameMapPlate(c, cell);
  } else if (cell.index == kShutBlock) {
    PaintShutPlate(c, cell);
  } else if (cell.index >= kPrizeSignBlock && cell.index < kPrizeSignBlock + kPrizeSignPlates) {
    PaintPrizeSign(c, cell, cell.index - kPrizeSignBlock);
  } else {
    for (const CraneBoardLine& line : kCraneBoardLines)
      if (cell.index >= line.firstBlock && cell.index < line.firstBlock + kCraneBoardPlates) {
        PaintCraneBoard(c, cell, line, cell.index - line.firstBlock);
        return true;
      }
    return false;
  }
  return true;
}

}  // namespace

bool PaintFieldArt(Canvas& canvas, Sheet sheet, const CellBox& cell) {
  switch (sheet) {
    case Sheet::MapBlocks0: {
      BlockPart part;
      const int k = TerrainOf(cell.index, part);
      if (k >= 0) PaintTerrain(canvas, cell, kMaterials[k], part);
      if (cell.index == kExitMatBlock) PaintExitMat(canvas, cell);
      for (int part = 0; part < 3; ++part) {
        if (cell.index == kFirstMattressBlock + part) PaintBed(canvas, cell, true, part);
        if (cell.index == kFirstBedFrameBlock + part) PaintBed(canvas, cell, false, part);
      }
      const bool bed = (cell.index >= kFirstMattressBlock && cell.index < kFirstMattressBlock + 3) ||
                       (cell.index >= kFirstBedFrameBlock && cell.index < kFirstBedFrameBlock + 3);
      if (cell.index >= kExitDigitBlock && cell.index < kExitDigitBlock + 10)
        PaintExitDigit(canvas, cell, cell.index - kExitDigitBlock);
      else if (cell.index >= kMapDigitBlock && cell.index <= kMapWordBlock)
        PaintMapPlate(canvas, cell, cell.index == kMapWordBlock ? -1 : cell.index - kMapDigitBlock);
      else if (cell.index >= kFirstJumpTextBlock && cell.index < kFirstJumpTextBlock + kJumpTextBlocks)
        PaintJumpText(canvas, cell, cell.index - kFirstJumpTextBlock);
      else if (cell.index >= kFigureWordBlock && cell.index < kFigureDigitBlock + 10)
        PaintFigurePlate(canvas, cell, cell.index == kFigureWordBlock ? -1 : cell.index - kFigureDigitBlock);
      else if (PaintWordPlate(canvas, cell))
        return true;
      else
        for (int material = 0; material < kMaterialCount; ++material)
          for (int side = 0; side < 3; ++side)
            if (cell.index == kLedgeBlocks[material][side]) {
              PaintLedge(canvas, cell, kMaterials[material], side != 1, side != 0);
              return true;
            } else if (cell.index == kFootBlocks[material][side]) {
              PaintFoot(canvas, cell, kMaterials[material], side != 1, side != 0);
              return true;
            }
      const bool plate = (cell.index >= kExitDigitBlock && cell.index < kFirstJumpTextBlock + kJumpTextBlocks) ||
                         (cell.index >= kFigureWordBlock && cell.index < kFigureDigitBlock + 10);
      return k >= 0 || cell.index == kExitMatBlock || bed || plate;
    }
    case Sheet::MapBlocks1:
      // The same plates hanging in the air where the floor cannot show them.
      if (cell.index >= kExitDigitBlock && cell.index < kExitDigitBlock + 10)
        PaintExitDigit(canvas, cell, cell.index - kExitDigitBlock);
      else if (cell.index >= kMapDigitBlock && cell.index <= kMapWordBlock)
        PaintMapPlate(canvas, cell, cell.index == kMapWordBlock ? -1 : cell.index - kMapDigitBlock);
      else if (cell.index == kSameMapBlock)
        PaintSameMapPlate(canvas, cell);
      else if (cell.index == kShutBlock)
        PaintShutPlate(canvas, cell);
      else
        return false;
      return true;
    case Sheet::ObjectSmall:
      if (cell.index == kChestOpenCell || cell.index == kChestClosedCell)
        PaintChest(canvas, cell, cell.index == kChestOpenCell);
      else if (cell.index == kSnowCell)
        PaintSnowflake(canvas, cell);
      else if (cell.index >= kFirstFaceCell && cell.index < kFirstFaceCell + kFaceCells)
        PaintFace(canvas, cell, (cell.index - kFirstFaceCell) / 2, (cell.index - kFirstFaceCell) % 2 == 1);
      else if (cell.index == kCursorCell || cell.index == kDimCursorCell)
        PaintCursor(canvas, cell, cell.index == kCursorCell);
      else if (cell.index >= kFirstFileIconCell && cell.index < kFirstFileIconCell + kFileIconCount)
        PaintFileIcon(canvas, cell, cell.index - kFirstFileIconCell);
      else
        return false;
      return true;
    case Sheet::EnemySmall:
      if (cell.index == kSavePointCell) {
        PaintSavePoint(canvas, cell);
        return true;
      }
      if (cell.index >= kCraneButtonCells && cell.index < kCraneButtonCells + 6) {
        const int k = cell.index - kCraneButtonCells;
        PaintCraneButton(canvas, cell, k >= 3, k % 3);
        return true;
      }
      if (cell.index == kClawClosedCell || cell.index == kClawOpenCell) {
        PaintClaw(canvas, cell, cell.index == kClawOpenCell);
        return true;
      }
      if (cell.index >= kCreditWordCells && cell.index < kCreditDigitCells + kCreditCells) {
        const bool word = cell.index < kCreditDigitCells;
        PaintCredit(canvas, cell, word, cell.index - (word ? kCreditWordCells : kCreditDigitCells));
        return true;
      }
      for (const Badge& b : kBadges)
        if (b.cell == cell.index) {
          PaintBadge(canvas, cell, b);
          return true;
        }
      return false;
    case Sheet::ExtraLarge:
      if (cell.index != kTitlePictureCell) return false;
      PaintTitlePicture(canvas, cell);
      return true;
    case Sheet::Wide:
      if (cell.index != kTextStripCell) return false;
      PaintTextStrip(canvas, cell);
      return true;
    default:
      return false;
  }
}
