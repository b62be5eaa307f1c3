// The eight ways the field player turns, by the pad direction that turns it:
// Down faces the viewer (-z), Up away from the viewer (+z), Right +x and Left
// -x, with the four diagonals between them. Every field, parameter and row
// that carries a facing is a Facing (the player's, the event scripts' steps,
// the arrival of a map change, a thrown shot), a scoped enum whose names are
// brought out below, so a number does not become a facing by itself.
//
// A facing is also a number 0..7 counted round from Down (Down 0, DownRight
// 1, Right 2 ... DownLeft 7): the block of a party sheet's cells, the angle a
// shot leaves at, the facing kind of an exit record and a turn's steps count
// with it. FacingIndex gives that number; FacingFromIndex reads one back at a
// record's or a table's edge.
#pragma once

enum class Facing : int {
  kFacingDown = 0,       // toward the viewer
  kFacingDownRight = 1,
  kFacingRight = 2,
  kFacingUpRight = 3,
  kFacingUp = 4,         // away from the viewer
  kFacingUpLeft = 5,
  kFacingLeft = 6,
  kFacingDownLeft = 7,
};
using enum Facing;

inline constexpr int kFacingCount = 8;

constexpr int FacingIndex(Facing f) { return static_cast<int>(f); }

// A number outside 0..7 (a record written wrong) reads as Down, the facing
// the game gives a player it cannot place otherwise.
constexpr Facing FacingFromIndex(int index) {
  return index >= 0 && index < kFacingCount ? static_cast<Facing>(index) : kFacingDown;
}

// The angle of a facing in degrees, counted round from Down in steps of 45.
constexpr int FacingDegrees(Facing f) { return FacingIndex(f) * 45; }

// The facings that lean a way: the facing of that name and the two
// diagonals beside it (Right: DownRight, Right, UpRight).
constexpr bool FacesRight(Facing f) { return f == kFacingDownRight || f == kFacingRight || f == kFacingUpRight; }
constexpr bool FacesLeft(Facing f) { return f == kFacingUpLeft || f == kFacingLeft || f == kFacingDownLeft; }
constexpr bool FacesUp(Facing f) { return f == kFacingUpRight || f == kFacingUp || f == kFacingUpLeft; }
constexpr bool FacesDown(Facing f) { return f == kFacingDownLeft || f == kFacingDown || f == kFacingDownRight; }

// A party member's sheet keeps a block of cells for each facing, in facing
// order; a pose's cell is its facing's first cell plus the pose's offset.
inline constexpr int kCellsPerFacing = 32;
constexpr int FacingCells(Facing f) { return FacingIndex(f) * kCellsPerFacing; }

// Sheets that draw two looks for the eight facings split them into halves:
// 0 for Down round to UpRight, 1 for Up round to DownLeft.
constexpr int FacingHalf(Facing f) { return FacingIndex(f) < FacingIndex(kFacingUp) ? 0 : 1; }
