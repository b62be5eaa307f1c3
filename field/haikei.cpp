/*
 * Draws and animates the screen's backdrop every frame, both on the field and in battle. Update
 * picks the battle's colours from the tables below once per battle. It also steps the picture,
 * flash and colour fades and the floor animation counter. Draw reads that state. In battle it
 * paints the backdrop, then the colour fade (below or above the floor as g_bgOverlayOnTop says),
 * the picture overlay, the floor and the white flash. On the field it paints the map's fill colour
 * and its picture. The overlays follow the g_bg* ints, and the scroll offsets move inside drawing,
 * so they advance once per Draw call.
 */
#include "field/haikei.h"

#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "core/assets.h"
#include "core/event_ids.h"
#include "core/game_state.h"
#include "core/map_ids.h"
#include "core/numeric.h"
#include "core/scene.h"
#include "core/screen_coords.h"
#include "field/map.h"
#include "field/map_info.h"
#include "platform/platform.h"
#include "ui/seni_feedio.h"

// Turns every overlay switch off and sets the fade speed back to 5, so no fade started in one
// scene carries into the next. Fades already shown then wind down through StepFade on later
// updates rather than vanishing at once.
void ResetBackgroundSceneState() {
  g_bgColourOverlay = 0;
  g_bgOverlayColour = PackColor(0, 0, 0);
  g_bgOverlaySpeed = 5;
  g_bgFadePicture = 0;
  g_bgWhiteFlash = 0;
  g_bgOverlayOnTop = 0;
}

namespace {

// Index into g_background.pictures of the picture overlay; kScrollPicture is the picture scrolled
// on the train maps and on battle background 112.
constexpr int kOverlayPicture = 6;
constexpr int kScrollPicture = 9;
// Offsets run down from 0 and jump back to 0 at -512. Each scrolling picture is drawn twice, 512
// apart, so at -512 the second copy stands exactly where the first stood at 0.
constexpr int kScrollWrap = -512;
// Floor 24 counts 0..39; background 118 divides the counter by 10 to get block offsets 0..3.
constexpr int kFloorAnimLength = 40;
// The battle floor grid: rows 24 pixels apart and columns 32 pixels wide, as DrawBattleFloor
// places them.
constexpr int kFloorRows = 11, kFloorColumns = 16;

// Components for PackColor; a red of -1 marks a colour as not given, which Update tests with r >=
// 0.
struct Rgb {
  int r, g, b;
};
constexpr Rgb kNoColour{-1, -1, -1};

// The colours a battle background brings; kNoColour leaves a colour black.
struct BattleColours {
  // background is compared with g_battleBackground; back fills the whole screen, while line, band
  // and pillar are read only by backgrounds 103 and 110.
  int background;
  Rgb back, line, band, pillar;
};
// Update scans the whole table, so a background id listed twice would take its last entry. An id
// found here but handled by no case of DrawBattleBackground shows only the back colour.
const BattleColours kBattleColours[] = {
    {100, {148, 65, 0}, kNoColour, kNoColour, kNoColour},
    {101, {128, 255, 255}, kNoColour, kNoColour, kNoColour},
    {116, {128, 255, 255}, kNoColour, kNoColour, kNoColour},
    {102, {191, 240, 239}, kNoColour, kNoColour, kNoColour},
    {103, {192, 192, 230}, {20, 20, 20}, {87, 40, 0}, kNoColour},
    {104, {48, 24, 0}, kNoColour, kNoColour, kNoColour},
    {110, {220, 220, 220}, {20, 20, 20}, {40, 40, 40}, {70, 70, 70}},
    {111, {200, 255, 255}, kNoColour, kNoColour, kNoColour},
    {113, {200, 255, 255}, kNoColour, kNoColour, kNoColour},
    {114, {157, 95, 29}, kNoColour, kNoColour, kNoColour},
    {119, {0, 0, 0}, kNoColour, kNoColour, kNoColour},
};

// Packs an Rgb through PackColor; callers check for kNoColour first.
int Pack(const Rgb& c) { return PackColor(c.r, c.g, c.b); }

// A wall of 16 x 8 tiles: evenBlock on even rows, oddBlock on odd ones, and
// firstRowBlock (when not -1) on row 0.
struct TiledWall {
  // variant selects the block sheet row used by BlockImage. A background found in this table draws
  // its wall and then returns, so no switch case runs for it.
  int background, variant, evenBlock, oddBlock, firstRowBlock;
};
// For example, background 117 draws block 87 on row 0, and block 96 on every other row.
const TiledWall kTiledWalls[] = {
    {101, 0, 398, 448, -1}, {105, 3, 64, 114, -1}, {106, 0, 853, 903, -1},
    {108, 3, 913, 913, -1}, {115, 3, 81, 131, -1}, {117, 3, 96, 96, 87},
};

// A variant and block pair, turned into an image handle by BlockImage.
struct Tile {
  int variant, block;
};

// A tiled floor: the edge tile on row 0, the base tile elsewhere.
struct FloorTiles {
  // Compared with g_battleFloor; floors missing here, other than 20, give the blank image for
  // every tile.
  int floor;
  Tile edge, base;
};
// Floor 1 is absent because it is drawn as a red fill, floor 26 has its own drawing, and floor 0
// draws nothing.
const FloorTiles kFloorTiles[] = {
    {2, {0, 379}, {0, 161}},    {3, {0, 719}, {0, 564}},     {4, {2, 807}, {2, 960}},
    {5, {3, 1001}, {2, 106}},   {6, {2, 175}, {2, 225}},     {7, {0, 274}, {0, 174}},
    {8, {3, 507}, {3, 557}},    {9, {2, 28}, {2, 78}},       {10, {3, 164}, {3, 64}},
    {11, {0, 1118}, {0, 853}},  {12, {2, 485}, {2, 535}},    {13, {3, 966}, {3, 913}},
    {14, {0, 235}, {0, 285}},   {15, {3, 1311}, {2, 673}},   {16, {3, 1368}, {3, 1268}},
    {17, {2, 28}, {2, 78}},     {18, {0, 632}, {0, 682}},    {19, {3, 72}, {3, 67}},
    {21, {3, 81}, {3, 81}},     {22, {2, 1234}, {2, 1284}},  {23, {3, 41}, {3, 91}},
    {24, {0, 1268}, {0, 1318}}, {25, {3, 427}, {3, 427}},
};

// Builds a bit mask with bit c set for each listed column; Columns({1, 3, 12}) gives 2 + 8 + 4096
// = 4106. Columns must lie in 0..31 to fit the shift.
constexpr uint32_t Columns(std::initializer_list<int> columns) {
  uint32_t mask = 0;
  for (int c : columns) mask |= 1u << c;
  return mask;
}

// An accent tile of a floor in some columns of one row.
struct FloorAccent {
  // One row of one floor; the tile goes in each column whose bit is set.
  int floor;
  Tile tile;
  int row;
  uint32_t columns;
};
// BattleFloorTile takes the first entry that matches the floor, row and column; rows not listed
// use the floor's base tile. For example, floor 3 at row 1, column 3 finds bit 3 set in
// Columns({1, 3, 12}) and draws block 663 of variant 0.
const FloorAccent kFloorAccents[] = {
    {3, {0, 663}, 1, Columns({1, 3, 12})},  {3, {0, 663}, 3, Columns({5, 7, 15})},
    {3, {0, 663}, 5, Columns({1, 13})},     {3, {0, 663}, 7, Columns({6, 10})},
    {3, {0, 663}, 9, Columns({8, 14})},
    {4, {2, 1341}, 1, Columns({4, 12})},    {4, {2, 1341}, 2, Columns({1})},
    {4, {2, 1341}, 3, Columns({5, 15})},    {4, {2, 1341}, 4, Columns({8})},
    {4, {2, 1341}, 5, Columns({1, 14})},    {4, {2, 1341}, 7, Columns({4, 11})},
    {4, {2, 1341}, 9, Columns({7, 13})},
    {5, {2, 211}, 1, Columns({1, 12})},     {5, {2, 211}, 2, Columns({2})},
    {5, {2, 211}, 3, Columns({4, 14})},     {5, {2, 211}, 4, Columns({7})},
    {5, {2, 211}, 5, Columns({3, 15})},     {5, {2, 211}, 7, Columns({1, 13})},
    {5, {2, 211}, 9, Columns({6, 10})},
    {8, {3, 806}, 1, Columns({3})},         {8, {3, 806}, 2, Columns({1, 12})},
    {8, {3, 806}, 3, Columns({5, 14})},     {8, {3, 806}, 4, Columns({11})},
    {8, {3, 806}, 5, Columns({4, 9})},      {8, {3, 806}, 7, Columns({2, 7})},
    {8, {3, 806}, 9, Columns({5, 15})},
    {9, {2, 474}, 1, Columns({4, 11})},     {9, {2, 474}, 2, Columns({1})},
    {9, {2, 474}, 3, Columns({6, 14})},     {9, {2, 474}, 4, Columns({12})},
    {9, {2, 474}, 5, Columns({3, 9})},      {9, {2, 474}, 7, Columns({1, 12})},
    {9, {2, 474}, 9, Columns({5, 10})},
    {12, {2, 41}, 1, Columns({5})},         {12, {2, 41}, 5, Columns({9})},
    {12, {2, 41}, 7, Columns({3, 14})},     {12, {2, 41}, 9, Columns({1})},
    {12, {2, 42}, 1, Columns({10})},        {12, {2, 42}, 3, Columns({6, 15})},
    {12, {2, 42}, 4, Columns({12})},        {12, {2, 42}, 5, Columns({1})},
    {12, {2, 42}, 9, Columns({8})},
    {13, {3, 916}, 1, Columns({4})},        {13, {3, 916}, 2, Columns({1})},
    {13, {3, 916}, 3, Columns({6})},        {13, {3, 916}, 4, Columns({12})},
    {13, {3, 916}, 5, Columns({3})},        {13, {3, 916}, 7, Columns({10})},
    {13, {3, 916}, 9, Columns({5})},
    {14, {0, 389}, 1, Columns({3})},        {14, {0, 389}, 3, Columns({14})},
    {14, {0, 389}, 5, Columns({10})},       {14, {0, 389}, 7, Columns({1})},
    {14, {0, 389}, 9, Columns({12})},
    {15, {2, 620}, 1, Columns({12})},       {15, {2, 620}, 2, Columns({2})},
    {15, {2, 620}, 3, Columns({4, 14})},    {15, {2, 620}, 4, Columns({7})},
    {15, {2, 620}, 5, Columns({3})},        {15, {2, 620}, 7, Columns({1, 13})},
    {15, {2, 620}, 9, Columns({6, 10})},
    {17, {2, 1162}, 1, Columns({5})},       {17, {2, 1162}, 2, Columns({1})},
    {17, {2, 1162}, 3, Columns({7})},       {17, {2, 1162}, 4, Columns({11})},
    {17, {2, 1162}, 5, Columns({2})},       {17, {2, 1162}, 7, Columns({14})},
    {17, {2, 1162}, 9, Columns({4})},
    {24, {0, 1285}, 1, Columns({6})},       {24, {0, 1285}, 2, Columns({2})},
    {24, {0, 1285}, 4, Columns({11})},      {24, {0, 1285}, 5, Columns({1})},
    {24, {0, 1285}, 9, Columns({4})},
    {24, {0, 1286}, 1, Columns({15})},      {24, {0, 1286}, 3, Columns({8})},
    {24, {0, 1286}, 4, Columns({3})},       {24, {0, 1286}, 7, Columns({13})},
    {24, {0, 1286}, 9, Columns({12})},
};

// Floor 20, tile by tile, all variant 3.
const int kRingFloor[kFloorRows][kFloorColumns] = {
    {1383, 1383, 1383, 1383, 1330, 1332, 1332, 1332, 1332, 1332, 1332, 1334, 1383, 1383, 1383, 1383},
    {1383, 1383, 1383, 1330, 1331, 1245, 1245, 1245, 1245, 1245, 1245, 1333, 1334, 1383, 1383, 1383},
    {1383, 1383, 1330, 1331, 1245, 1245, 1245, 1245, 1245, 1245, 1245, 1245, 1333, 1334, 1383, 1383},
    {1383, 1383, 1289, 1245, 1245, 1290, 1291, 1292, 1292, 1293, 1294, 1245, 1245, 1295, 1383, 1383},
    {1383, 1383, 1342, 1245, 1245, 1343, 1396, 1396, 1396, 1396, 1344, 1245, 1245, 1345, 1383, 1383},
    {1383, 1383, 1342, 1245, 1245, 1296, 1396, 1396, 1396, 1396, 1346, 1245, 1245, 1345, 1383, 1383},
    {1383, 1383, 1342, 1245, 1245, 1296, 1396, 1396, 1396, 1396, 1346, 1245, 1245, 1345, 1383, 1383},
    {1383, 1383, 1342, 1245, 1245, 1479, 1396, 1396, 1396, 1396, 1480, 1245, 1245, 1345, 1383, 1383},
    {1383, 1383, 1486, 1245, 1245, 1487, 1488, 1489, 1489, 1490, 1491, 1245, 1245, 1492, 1383, 1383},
    {1383, 1383, 1379, 1380, 1245, 1245, 1245, 1245, 1245, 1245, 1245, 1245, 1381, 1382, 1383, 1383},
    {1383, 1383, 1383, 1379, 1380, 1245, 1245, 1245, 1245, 1245, 1245, 1381, 1382, 1383, 1383, 1383},
};
// Floor 20 is drawn tile by tile from kRingFloor. It gets a dark floorColour but no
// floorColourSet, so it keeps its tiles and uses the colour only for its line at y 144.
constexpr int kRingFloorId = 20;

// Any variant or block outside the sheet gives the blank image, so a bad table value draws nothing
// instead of reading past blockImages.
int BlockImage(int variant, int block) {
  if (variant < 0 || variant >= kBlockVariants || block < 0 || block >= kBlockSheetCells) return g_blankImage;
  return g_map.blockImages[variant][block];
}
// Overload for Tile entries of the floor tables.
int BlockImage(const Tile& t) { return BlockImage(t.variant, t.block); }

// pictures holds 15 handles; any other index, including -1, gives the blank image.
int Picture(int index) {
  if (index < 0 || index >= 15) return g_blankImage;
  return g_background.pictures[index];
}

// A y position that follows the battle camera's vertical shake and pan.
double WithCamera(double y) { return y - g_cameraY + g_cameraZ; }

// All sprites in this file go through here with (x, y) as the image's centre, so a 32-pixel tile
// in column c sits at c * 32 + 16.
void DrawCentred(double x, double y, int handle) {
  DrawImageRotatedScaled(ScreenFloat(x), ScreenFloat(y), 1.0, 0, handle, 1, 0);
}

// Blending is switched back off after the rectangle, which every caller relies on so that later
// drawing is opaque.
void DrawWithAlpha(int alpha, int x1, int y1, int x2, int y2, int colour) {
  SetBlendState(1, alpha);
  DrawRectangle(x1, y1, x2, y2, colour, 1);
  SetBlendState(0, 0);
}

// Spans x -1..513 and y -1..385, reaching past each edge of the area that the pictures centred at
// (256, 192) fill.
void FullScreenBox(int alpha, int colour) { DrawWithAlpha(alpha, -1, -1, 513, 385, colour); }

// The band of the floor: the whole width, 192 pixels above and below y 336.
void FloorBand(int alpha, int colour) {
  // With g_cameraY 10 and g_cameraZ 0, c is 326 and the band runs from y 134 to 518.
  const double c = WithCamera(336);
  DrawWithAlpha(alpha, -1, TruncToInt(c - 192), 513, TruncToInt(c + 192), colour);
}

// With a step of 4, the offset goes 0, -4, ... -508, and the next step reaches -512 and resets it,
// a cycle of 128 steps.
void ScrollStep(int& offset, int by) {
  offset -= by;
  if (offset <= kScrollWrap) offset = 0;
}

// Fades of the picture overlay and the colour fade: 0 off, 1 rising, 2 held,
// 3 falling.
void StepFade(int& state, int& alpha, int on, int step) {
  // One transition per call. State 0 waits for on == 1, and a rise keeps going to 255 even if on
  // drops meanwhile. State 2 holds while on stays 1. With a step of 5, the rise takes 51 calls (51
  // * 5 = 255).
  if (state == 0 && on == 1) {
    alpha = 0;
    state = 1;
  } else if (state == 1) {
    // The sum is bounded to the int range before the 255 clamp, so a very large step cannot
    // overflow.
    alpha = AddClamped(alpha, step, INT_MIN, INT_MAX);
    if (alpha >= 255) {
      alpha = 255;
      state = 2;
    }
  } else if (state == 2 && on == 0) {
    state = 3;
  } else if (state == 3) {
    // Falling mirrors rising: alpha drops by step to 0, and state 0 then waits for on to become 1
    // again.
    alpha = AddClamped(alpha, -static_cast<long long>(step), INT_MIN, INT_MAX);
    if (alpha <= 0) {
      alpha = 0;
      state = 0;
    }
  }
}

// Rows are drawn from 7 up to 0, 16 pixels apart from y 28, so where rows overlap, higher rows
// land on top. The wall follows the camera vertically only.
void DrawTiledWall(const TiledWall& w) {
  for (int r = 7; r >= 0; --r)
    for (int c = 0; c < 16; ++c) {
      int block = r % 2 == 0 ? w.evenBlock : w.oddBlock;
      if (r == 0 && w.firstRowBlock != -1) block = w.firstRowBlock;
      DrawCentred(c * 32 + 16, WithCamera(r * 16 + 28), BlockImage(w.variant, block));
    }
}

}  // namespace

// With battleColoursSet at 0, the first update inside a battle picks that battle's colours.
C_haikei::C_haikei() {
  ResetBattleColours();
  battleColoursSet = 0;
}

// Run at the start of every battle's colour pick. Each battle therefore starts with fresh overlays
// and scroll positions, and with both Set flags cleared, so a background without a table entry
// gets no colour fill.
void C_haikei::ResetBattleColours() {
  pictureOverlayState = pictureOverlayAlpha = 0;
  flashOverlayState = flashOverlayAlpha = 0;
  colourFadeState = colourFadeAlpha = 0;
  floorAnimCounter = 0;
  scrollNear = scrollMiddle = scrollFar = 0;
  const int black = PackColor(0, 0, 0);
  floorColour = backColour = lineColour = bandColour = pillarColour = black;
  floorColourSet = backColourSet = 0;
}

void C_haikei::Update() {
  if (g_inBattle == 1) {
    // The pick happens once per battle; leaving battle clears battleColoursSet so that the next
    // battle picks again.
    if (battleColoursSet == 0) {
      ResetBattleColours();
      for (const BattleColours& c : kBattleColours) {
        if (c.background != g_battleBackground) continue;
        backColour = Pack(c.back);
        backColourSet = 1;
        // A kNoColour entry keeps the black set by ResetBattleColours.
        if (c.line.r >= 0) lineColour = Pack(c.line);
        if (c.band.r >= 0) bandColour = Pack(c.band);
        if (c.pillar.r >= 0) pillarColour = Pack(c.pillar);
      }
      // Floor 1 becomes a plain red fill instead of tiles.
      if (g_battleFloor == 1) {
        floorColour = PackColor(255, 0, 0);
        floorColourSet = 1;
      } else if (g_battleFloor == kRingFloorId) {
        floorColour = PackColor(20, 20, 20);
      }
      battleColoursSet = 1;
    }
  } else if (battleColoursSet) {
    battleColoursSet = 0;
  }

  // The picture overlay moves 5 per frame, taking 51 frames to rise and 51 to fall.
  StepFade(pictureOverlayState, pictureOverlayAlpha, g_bgFadePicture, 5);

  // The flash jumps to 255 at once and holds while g_bgWhiteFlash is 1. Once the switch drops it
  // falls 5 per frame, reaching 0 after 51 frames, and only from state 0 can it be lit again.
  if (flashOverlayState == 0 && g_bgWhiteFlash == 1) {
    flashOverlayAlpha = 255;
    flashOverlayState = 1;
  } else if (flashOverlayState == 1 && g_bgWhiteFlash == 0) {
    flashOverlayState = 2;
  } else if (flashOverlayState == 2) {
    flashOverlayAlpha -= 5;
    if (flashOverlayAlpha <= 0) {
      flashOverlayAlpha = 0;
      flashOverlayState = 0;
    }
  }

  // A speed of 0 or less would never finish the fade: it is taken as 1.
  if ((colourFadeState == 1 || colourFadeState == 3) && g_bgOverlaySpeed <= 0) g_bgOverlaySpeed = 1;
  // g_bgOverlaySpeed is the step, so a speed of 5 takes 51 frames each way and a speed of 255
  // takes one.
  StepFade(colourFadeState, colourFadeAlpha, g_bgColourOverlay, g_bgOverlaySpeed);

  // The counter moves only on floor 24. Background 118 reads it too, so with any other floor its
  // blocks stay on their first frame, the counter having been reset at the battle's start.
  if (g_battleFloor == 24 && ++floorAnimCounter >= kFloorAnimLength) floorAnimCounter = 0;
}

// Draws two copies of the picture at scrollNear + 256 and + 768, then moves scrollNear by 4. When
// stepOnlyInPlay is set, scrolling pauses outside ModePlay.
void C_haikei::DrawScrollingPicture(int picture, int yOffset, bool stepOnlyInPlay) {
  DrawCentred(scrollNear + 256, yOffset + 192, Picture(picture));
  DrawCentred(scrollNear + 768, yOffset + 192, Picture(picture));
  if (stepOnlyInPlay && g_updateMode != ModePlay) return;
  ScrollStep(scrollNear, 4);
}

void C_haikei::Draw() {
  if (g_inBattle == 1) {
    DrawBattleBackground();
    // The held and falling states count as fading, so the box stays up while it fades out.
    const bool fading = colourFadeState > 0;
    // With g_bgOverlayOnTop at 0 the box covers only the backdrop, because the floor is drawn
    // after it; with 1 it is drawn after the floor.
    if (fading && g_bgOverlayOnTop == 0) FullScreenBox(colourFadeAlpha, g_bgOverlayColour);
    if (pictureOverlayState > 0) {
      SetBlendState(1, pictureOverlayAlpha);
      DrawCentred(256, 192, Picture(kOverlayPicture));
      SetBlendState(0, 0);
    }
    DrawBattleFloor();
    if (fading && g_bgOverlayOnTop == 1) FullScreenBox(colourFadeAlpha, g_bgOverlayColour);
    // The picture overlay also whitens the floor band with the same alpha.
    if (pictureOverlayState > 0) FloorBand(pictureOverlayAlpha, PackColor(255, 255, 255));
    if (flashOverlayState > 0) FullScreenBox(flashOverlayAlpha, PackColor(255, 255, 255));
    return;
  }

  // Maps without a map info record get no background drawing at all.
  if (!MapInTable(g_currentMap)) return;
  const MapInfoRecord& r = GetMapInfo(g_currentMap);
  // The map's fill colour goes under the picture, and it is all that shows when the picture index
  // is invalid.
  DrawRectangle(-1, -1, 513, 385, r.fillColour, 1);
  if (g_flatMap) {
    // Side-on maps: the picture scrolls at half the camera's speed.
    const int half = TruncToInt(g_cameraX / 2);
    // The % keeps the sign of half, so s stays within -511..511. With g_cameraX 1100, half is 550
    // and s is 38, giving copies centred at -294, 218 and 730.
    const int s = half == INT_MIN ? 0 : half % 512;
    for (int x : {-256, 256, 768}) DrawCentred(x - s, 192, Picture(r.backgroundPicture));
  } else if (g_currentMap == kMapRhythmBeach) {
    // The picture follows the camera vertically; with g_cameraY and g_cameraZ both 0 its centre
    // sits at y -384.
    DrawCentred(256, g_cameraZ - (g_cameraY + 384), Picture(r.backgroundPicture));
  } else if (g_currentMap >= kMapTrainFirstCar && g_currentMap <= kMapTrainLastInside) {
    // Cars up to kMapTrainLastCar sit the picture 32 pixels higher than the later inside maps do.
    // The scroll advances 4 per frame in play mode. In event mode it advances 4 only during the
    // two train events, and otherwise it stands still.
    DrawScrollingPicture(kScrollPicture, g_currentMap <= kMapTrainLastCar ? -32 : -64, true);
    if (g_updateMode == ModeEvent && (g_eventId == kEventTrainRide || g_eventId == kEventTrainLastCar))
      ScrollStep(scrollNear, 4);
  } else if (r.backgroundPicture >= 0 && r.backgroundPicture < 15) {
    DrawCentred(256, 192, Picture(r.backgroundPicture));
  }
}

// Checked in order: -1 draws nothing, and 0..14 draws that whole picture with no colour fill. Any
// other id gets the back colour, if chosen, and then either its tiled wall or its switch case.
void C_haikei::DrawBattleBackground() {
  const int id = g_battleBackground;
  if (id == -1) return;
  if (id >= 0 && id < 15) {
    DrawCentred(256, 192, Picture(id));
    return;
  }
  if (backColourSet == 1) DrawRectangle(-1, -1, 513, 385, backColour, 1);
  for (const TiledWall& w : kTiledWalls)
    if (w.background == id) {
      DrawTiledWall(w);
      return;
    }
  switch (id) {
    // A 3 by 3 patch of blocks centred across x 224..288 at y 60, 76 and 92, moving with the
    // camera.
    case 100: {
      const int blocks[3][3] = {{363, 364, 365}, {413, 414, 415}, {463, 464, 465}};
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
          DrawCentred(224 + col * 32, WithCamera(60 + row * 16), BlockImage(0, blocks[row][col]));
      break;
    }
    case 103: {
      // A band from camera-relative y 132 to 143, edged by a line at its top and bottom.
      const int top = TruncToInt(WithCamera(132)), bottom = TruncToInt(WithCamera(143));
      DrawRectangle(-1, top, 513, bottom, bandColour, 1);
      DrawLineSegment(-1, top, 513, top, lineColour, 1);
      DrawLineSegment(-1, bottom, kFrameWidth, bottom, lineColour, 1);
      break;
    }
    // Backgrounds 107 and 109 draw fixed pictures that do not follow the camera.
    case 107: DrawCentred(256, 128, Picture(2)); break;
    case 109: DrawCentred(256, 84, Picture(4)); break;
    // Two pillars 32 pixels wide, at x 64..95 and 384..415. Each has a band strip of 6 pixels on
    // its left and 5 on its right, and an outline on both edges.
    case 110:
      for (int left : {64, 384}) {
        const int right = left + 31;
        DrawRectangle(left, -1, right, 385, pillarColour, 1);
        DrawRectangle(left, -1, left + 5, 385, bandColour, 1);
        DrawRectangle(right - 4, -1, right, 385, bandColour, 1);
        DrawLineSegment(left, -1, left, 385, lineColour, 1);
        DrawLineSegment(right, -1, right, 385, lineColour, 1);
      }
      break;
    // Unlike on the train maps, this scroll keeps moving in every update mode.
    case 112: DrawScrollingPicture(kScrollPicture, -128, false); break;
    // Rows 5 down to 1 alternate block 398 on odd rows and 448 on even ones. Row 0 at y 60 is then
    // filled only in even columns, with block 396.
    case 113:
      for (int row = 5; row >= 1; --row)
        for (int c = 0; c < 16; ++c)
          DrawCentred(c * 32 + 16, WithCamera(row * 16 + 60), BlockImage(0, row % 2 == 1 ? 398 : 448));
      for (int c = 0; c < 16; c += 2) DrawCentred(c * 32 + 16, WithCamera(60), BlockImage(0, 396));
      break;
    // Five rows 24 pixels apart from y -36; each row alternates its two blocks by column, and the
    // last row repeats one block.
    case 114: {
      const int rows[5][2] = {{1442, 1443}, {1444, 1445}, {1446, 1447}, {1248, 1249}, {1247, 1247}};
      for (int row = 0; row < 5; ++row)
        for (int c = 0; c < 16; ++c)
          DrawCentred(c * 32 + 16, WithCamera(row * 24 - 36), BlockImage(3, rows[row][c % 2]));
      break;
    }
    // A 2 by 2 pattern of four base blocks over 8 rows, each shifted by floorAnimCounter / 10; a
    // counter of 25 draws base + 2. It also scrolls with g_cameraX.
    case 118:
      for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 16; ++c) {
          const int base = r % 2 == 0 ? (c % 2 == 0 ? 305 : 355) : (c % 2 == 0 ? 405 : 455);
          DrawCentred(c * 32 + 16 - g_cameraX, WithCamera(r * 24 - 12),
                      BlockImage(3, base + floorAnimCounter / 10));
        }
      break;
    // Far, middle and near layers are drawn back to front, each twice and 512 apart. The offsets
    // are copied before stepping, so this frame shows their old values. Near moves 8 per draw,
    // cycling in 64 draws, middle in 128 and far in 256.
    case 119: {
      const int layers[3][2] = {{13, scrollFar}, {12, scrollMiddle}, {11, scrollNear}};
      for (const auto& layer : layers) {
        DrawCentred(layer[1] + 256, 192, Picture(layer[0]));
        DrawCentred(layer[1] + 768, 192, Picture(layer[0]));
      }
      ScrollStep(scrollNear, 8);
      ScrollStep(scrollMiddle, 4);
      ScrollStep(scrollFar, 2);
      break;
    }
    default: break;  // the colour fill only
  }
}

// Floor 20 reads kRingFloor directly. Other floors use their table entry: row 0 gives the edge
// tile, except block 236 in columns 2, 5 and 11 of floor 14. Floor 19 uses block 26 on row 1 and a
// checkerboard below it; row 2, column 3 has an odd sum and gives block 69. Otherwise the first
// matching accent, or the base tile, is used.
int BattleFloorTile(int column, int row) {
  const int floor = g_battleFloor;
  if (column < 0 || column >= kFloorColumns || row < 0 || row >= kFloorRows) return g_blankImage;
  if (floor == kRingFloorId) return BlockImage(3, kRingFloor[row][column]);
  for (const FloorTiles& f : kFloorTiles) {
    if (f.floor != floor) continue;
    if (row == 0) {
      if (floor == 14 && (column == 2 || column == 5 || column == 11)) return BlockImage(0, 236);
      return BlockImage(f.edge);
    }
    if (floor == 19) {
      if (row == 1) return BlockImage(3, 26);
      if ((column + row) % 2 == 1) return BlockImage(3, 69);
      return BlockImage(f.base);
    }
    for (const FloorAccent& a : kFloorAccents)
      if (a.floor == floor && a.row == row && (a.columns >> column & 1u)) return BlockImage(a.tile);
    return BlockImage(f.base);
  }
  return g_blankImage;
}

// Floor 0 draws nothing and floor 26 draws its own translucent tiles. Only floors with
// floorColourSet, which means floor 1, get a flat fill. Every other floor draws 11 by 16 tiles
// from y 164 that scroll with g_cameraX, and floor 20 adds a line at y 144.
void C_haikei::DrawBattleFloor() {
  const int floor = g_battleFloor;
  if (floor == 0) return;
  if (floor == 26) {
    // Rows of tiles with gaps at fixed places.
    auto skipped = [](int row, int col) {
      // Even rows always skip column 8; row 0 also skips columns 1 and 7, so it leaves out 1, 7
      // and 8, while row 2 leaves out only 8.
      if (row % 2 == 0 && col == 8) return true;
      switch (row) {
        case 0: return col == 1 || col == 7;
        case 1: return col == 4;
        case 3: return col == 0 || col == 7;
        case 4: return col == 4;
        default: return false;
      }
    };
    // Every tile of this floor is drawn at alpha 200, and blending is switched off once all are
    // drawn.
    SetBlendState(1, 200);
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 9; ++col) {
        if (skipped(row, col)) continue;
        // Tiles are 64 apart and even rows shift right by 32, giving a staggered layout of rows 48
        // pixels apart from y 168.
        const double x = (row % 2 == 0 ? col * 64 + 32 : col * 64) - g_cameraX;
        DrawCentred(x, WithCamera(row * 48 + 168), SheetCell(Sheet::MobEnemy2, col % 2 == 0 ? 498 : 499));
      }
    SetBlendState(0, 0);
    return;
  }
  if (floorColourSet == 1) {
    const double c = WithCamera(336);
    // The same band that FloorBand covers, centred on camera-relative y 336.
    DrawRectangle(-1, TruncToInt(c - 192), 513, TruncToInt(c + 192), floorColour, 1);
  } else {
    for (int row = 0; row < kFloorRows; ++row)
      for (int col = 0; col < kFloorColumns; ++col)
        DrawCentred(col * 32 + 16 - g_cameraX, WithCamera(row * 24 + 164), BattleFloorTile(col, row));
  }
  if (floor == kRingFloorId) {
    const int y = TruncToInt(WithCamera(144));
    DrawLineSegment(-1, y, kFrameWidth, y, floorColour, 1);
  }
}
