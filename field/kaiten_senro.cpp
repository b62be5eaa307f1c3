/*
 * Turns a rail piece in the map cell under this object each time it is hit. The first Update reads
 * that cell's block to learn which of the four pieces it holds. After that a state machine runs:
 * 10 shows the turning image and plays a sound, 20 waits 5 frames, 30 moves to the next piece and
 * writes it into the map, and 40 rests 60 frames before returning to 0.
 */
#include "field/kaiten_senro.h"

#include "core/assets.h"
#include "core/sound_names.h"
#include "core/tile_box.h"
#include "field/map.h"
#include "field/toroko.h"

namespace {
constexpr int kPieceBlocks[4] = {451, 401, 301, 351};
constexpr int kRailVariant = 3;
constexpr int kTurnFrames = 5;
constexpr int kRestFrames = 60;

int PieceImage(int pieceIndex, bool turning) {
  // Two cells per piece, still then turning; piece 2 while turning uses cell 395 + 4 + 1 = 400.
  return SheetCell(Sheet::EnemySmall, 395 + 2 * pieceIndex + (turning ? 1 : 0));
}
}  // namespace

int RailPieceBlock(int pieceIndex) {
  return (pieceIndex >= 0 && pieceIndex < 4) ? kPieceBlocks[pieceIndex] : -1;
}

C_kaitenSenro::C_kaitenSenro(double px, double py, double pz) {
  name = "kaitenSenro";
  halfX = 48;
  halfY = 8;
  halfZ = 36;
  x = px;
  y = RowFloor(py) - halfY;
  z = pz;
  castsShadow = 0;
  AddHitBox(-38.4, -16, -28.8, 38.4, 48, 28.8);
  image = PieceImage(0, false);
}

void C_kaitenSenro::Update() {
  if (firstFrame) {
    firstFrame = 0;
    pieceIndex = 0;
    const int block = g_map.CellAt(x, y, z).blockId;
    // A block matching no piece leaves piece 0.
    for (int i = 0; i < 4; ++i)
      if (kPieceBlocks[i] == block) pieceIndex = i;
    image = PieceImage(pieceIndex, false);
    return;
  }
  switch (switchState) {
    case 10:
      switchCounter = 0;
      image = PieceImage(pieceIndex, true);
      // The turning image appears and the sound plays on the same frame the hit is taken.
      PlaySe(kSeHammer);
      switchState = 20;
      break;
    case 20:
      if (++switchCounter >= kTurnFrames) switchState = 30;
      break;
    case 30:
      // The piece wraps from 3 back to 0, and the map cell is rewritten to match.
      pieceIndex = (pieceIndex + 1) % 4;
      image = PieceImage(pieceIndex, false);
      g_map.SetCellAt(x, y, z, kRailVariant, kPieceBlocks[pieceIndex]);
      switchCounter = 0;
      switchState = 40;
      break;
    case 40:
      if (++switchCounter >= kRestFrames) switchState = 0;
      break;
    default:
      break;
  }
}
