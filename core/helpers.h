// Small helpers used all over the game: distances and angles in the game's
// coordinates, launch speeds of jumps and throws, money, chest contents, the
// no-repeat random deck, a safe substring and the end of an event.
//
// Angles are radians. heading lies in the x/z plane (0 along +x, growing toward
// +z); pitch is measured between the x/z plane and y.
#pragma once
#include <cmath>
#include <cstddef>
#include <string>
#include <type_traits>

class C_obj;
class C_chara;

// Gives 0.0; prints a warning in debug mode. Every square root of the game goes
// through GuardedSqrt, which calls this for a negative argument.
double ReportNegativeSqrt();
inline double GuardedSqrt(double v) { return v >= 0.0 ? std::sqrt(v) : ReportNegativeSqrt(); }

double Distance2D(double x1, double x2, double z1, double z2);
// From point 2 toward point 1: writes chara->distance (x/z distance), *heading
// and *pitch; does nothing unless both outputs are given.
void DistanceAndAngles(double x1, double x2, double y1, double y2, double z1, double z2,
                       C_chara* chara, double* heading, double* pitch);
double DistanceFromCamera(double x, double y, double z);

// Horizontal speed that carries a launch with vertical speed obj->speedY
// (negative = up) under gravity per frame from one point to another. Raises
// obj->speedY when the target lies higher than the launch would reach. 0 when
// the gravity or the vertical speed makes the flight time meaningless.
double CalcSpdForVy(double xFrom, double xTo, double yFrom, double yTo, double zFrom, double zTo,
                    double gravity, C_obj* obj);
// Upward launch speed (0 or negative) of a hop lasting as long as a walk of
// the x/z distance at the speed; 0 for a speed of 0.
double HopSpeedForDistance(double x1, double x2, double z1, double z2, double speed);

int FirstActiveMember();  // first party character 0..3 in the party, 0 when none
void AddMoney(int delta); // clamps g_money to 0..99,999,999

// What chest 1..99 holds; any other id gives (0, 0).
struct ChestContent {
  int kind = 0;   // 0 a consumable (item table index), 1 equipment (equipment table index)
  int index = 0;
};
ChestContent ChestContents(int chestId);

// Decks: caller-owned int arrays of up to 99 indices still to draw, -1 after
// the last; the character's deck[] is the working pool.
void ShuffleDeck(int n, C_chara* owner, int* deck);
int DrawFromDeck(int* deck, C_chara* owner, int n);

// The substring of length bytes at pos, or the default text when it does not
// lie wholly inside the text.
std::string SubstrOrDefault(int length, const std::string& text, int pos,
                            const std::string& defaultText);

// Whether the list (a table of block ids, event ids, ...) holds the value.
template <class T, std::size_t N>
bool Contains(const T (&list)[N], std::type_identity_t<T> value) {
  for (const T& entry : list)
    if (entry == value) return true;
  return false;
}

void EndEvent();  // back to play mode at the end of this update pass
