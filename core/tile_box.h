// Boxes given in tiles, as exits and event triggers give them: tile (x, y, z)
// counted from 1 covers world x (x-1)*32..x*32, y (y-1)*16..y*16 and
// z (z-1)*24..z*24. Odd sizes are centred on the tile; an even width reaches
// one tile further right than left and an even depth one level further toward
// the viewer; the height always grows upward from row y.
#pragma once
#include <cmath>

struct TileBox {
  double left, right;   // world x
  double top, bottom;   // world y (grows downward)
  double nearZ, farZ;   // world z (grows away from the viewer)
};

struct WorldPoint {
  double x, y, z;
};

// The floor line of the 16-pixel row that world y lies in (the bottom of the
// row): what is placed on a row stands with its feet there.
inline double RowFloor(double y) { return (std::floor(y / 16) + 1) * 16; }

TileBox TileBoxOf(int x, int y, int z, int width, int height, int depth);

// The box a field character touches things with: its position plus and minus
// its half sizes, widened by 4 in x and z (not in y).
TileBox TouchBoxOf(double x, double y, double z, double halfX, double halfY, double halfZ);

// Closed intervals on all three axes: boxes that only share an edge touch.
bool BoxesTouch(const TileBox& a, const TileBox& b);

// The centre of a tile, where scripted arrivals and save points stand.
WorldPoint TileCentre(int x, int y, int z);

// The point an on-screen trigger watches: the centre of its tile in x and z
// (shifted like the box for even sizes) and the middle of its height in y.
WorldPoint TriggerScreenPoint(int x, int y, int z, int width, int height, int depth);

// True while the point lies within the camera's view, the frame's size.
bool PointOnScreen(const WorldPoint& point, double cameraX, double cameraY, double cameraZ);

// Line modes: 0 x at or right of the tile centre, 1 x at or left of it,
// 2 y at or below, 3 y at or above, 4 z at or behind, 5 z at or in front.
// Any other mode never holds.
bool LineCrossed(int lineMode, int x, int y, int z, double px, double py, double pz);
