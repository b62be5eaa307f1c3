// Character-versus-map collision: where the ground under a character is (flat
// cells, twelve kinds of ramp and the tops of solid objects), whether a side or
// its head touches a wall, a ceiling or a solid object, and how to put it back
// against what it touched. Every function reads the character's box and writes
// its results into the character's own fields; nothing is kept between calls.
//
// Box: (x, y, z) is the centre, halfX/Y/Z the half sizes; y grows downward, z
// away from the viewer. Cells are 32 x 16 x 24 pixels.
#pragma once

class C_chara;
class C_obj;

// Side directions.
enum SideDirection { SideMinusX = 1, SidePlusX = 2, SidePlusZ = 3, SideMinusZ = 4 };

// The height of a ramp's surface at a point in a cell of that class (2..13),
// the row top taken from the point's own y; level ground (class 1) gives the
// row top. Degrees, ground kind and radians of each class come with it.
struct RampSurface {
  double height;
  int degrees;
  int groundKind;
  double radians;
};
RampSurface RampSurfaceAt(int cellClass, double x, double y, double z);

// 1 when standing; writes groundHeight (DBL_MAX when nothing was found), the slope
// in both units and groundKind.
int FindGround(C_chara* character);
// 1 when (x, y, z) is a solid cell with no ramp on top of it, and the
// character does not stand on a ramp.
int IsSolidBelowFree(C_chara* character, double x, double y, double z);
// 1 when that side touches a wall or (with collideWithObjects) a solid object;
// any direction outside 1..4 gives no contact.
int HitMapSide(C_chara* character, int direction);
// 1 when none of the foot points lies in a cell of the class.
int NotOnCellClassX(C_chara* character, int cellClass);
int NotOnCellClassZ(C_chara* character, int cellClass);
// 1 when the head touches a solid cell or (with collideWithObjects) the bottom
// of a solid object.
int HitCeiling(C_chara* character);
// Picks the nearest solid object on that side among the first two that qualify
// in list order; writes nearestSolid and returns the candidate edge (start
// value when nothing was taken).
double FindSolidObjectEdge(C_chara* character, int direction, double startEdge);
// Move the character out of what it touched along one axis.
void ResolveX(C_chara* character);
void ResolveZ(C_chara* character);
void ResolveY(C_chara* character);
// True when the height lies at or below the current map's water surface.
bool BelowWaterLevel(double height);

// One gravity step of a world object: it falls up to 15 pixels a frame
// (gaining 0.5 a frame) and lands on the ground it finds.
void FallAndLand(C_chara* object);
