// Ways through the world for the route bot. On the map loaded now: where the
// field player can stand and how it gets from one standing place to the next
// (walking, a jump up of about five rows, fourteen from a spring, dropping
// down, the stairs as the room lays them); between maps: the exits that lead
// toward a map, over the exit table.
#pragma once
#include <functional>
#include <vector>

// A place the field player stands on: the cell under its feet.
struct RoutePlace {
  int x = 0, z = 0;  // column and level, counted from 0
  int row = 0;       // the row of the cell stood on; the feet are at row * 16
  bool operator==(const RoutePlace&) const = default;
};

// The row of the place a step reaches by falling through the floor of the map.
constexpr int kRouteFallsOut = 1 << 20;

// True for a place that ends the search (a fall out of the map comes with
// row kRouteFallsOut).
using RouteGoal = std::function<bool(const RoutePlace&)>;

// Columns (x, z) the route keeps out of: villagers standing in the way.
struct RouteColumn {
  int x, z;
  bool operator==(const RouteColumn&) const = default;
};

constexpr int kRouteJumpRows = 5;     // a jump lifts the feet about 90 pixels
constexpr int kRouteSpringRows = 14;  // a spring about 225
constexpr int kRouteBodyRows = 4;     // members 0 and 1 are 60 pixels tall

// The body the ways are found for: the rows it is tall, and the columns and
// levels it covers. A body wider than a column (deeper than a level) stands
// on the line between two: place (x, z) then covers x and x + 1 (z and z + 1).
struct RouteBody {
  int rows = kRouteBodyRows;
  int columns = 1, levels = 1;
};

// The body of a player of these half sizes in pixels; ways are found for it
// from now on (members differ: the biggest is five rows tall and two cells
// across).
void UseRouteBody(double halfX, double halfY, double halfZ);
const RouteBody& RouteBodyNow();

// The world x and z of the middle of the body standing on place p.
double RouteCentreX(const RoutePlace& p);
double RouteCentreZ(const RoutePlace& p);

// Whether the field player fits standing on place (x, row, z) of the map now.
bool RouteStandable(int x, int z, int row);

// Whether the body's height fits in the single column (x, z) with its feet on row `row`.
bool RouteBodyFits(int x, int z, int row);

// The way (+1 along z, -1 against it, 0 none within reach) to the nearest
// wall of the player's own column line that the body would bump into
// standing on place p's row: walking into it lines the body up with the levels.
int RouteNearestWallAlongZ(const RoutePlace& p);

// The cheapest chain of places from `from` (included) to a goal place (the
// last), walking preferred to jumping; empty when no goal is reached.
std::vector<RoutePlace> FindRoute(const RoutePlace& from, const RouteGoal& goal,
                                  const std::vector<RouteColumn>& blocked);

// Every place the body reaches from `from` (walking, jumping, dropping; not
// falling out of the map), `from` first.
std::vector<RoutePlace> ReachablePlaces(const RoutePlace& from);

// The place under a body whose feet are at world (x, feetY, z): the cell the
// feet stand on or, in the air, the one it will land on; false above no floor.
bool RoutePlaceUnder(double x, double feetY, double z, RoutePlace* place);

// Whether exit `exit` of map `map` lets the player through with the reveal
// form on (member 1's second field action), the way the story stands now.
bool ExitOpenRevealed(int map, int exit);

// The exit of map `from` to take toward map `to` (fewest maps on the way,
// only exits the story lets through now, or with the reveal form on where
// `reveal`, and none of `closed`, given as map * 100 + exit); -1 when no way
// is known.
int NextExitToward(int from, int to, const std::vector<int>& closed, bool reveal = false);
