// The advice bot looking round a map for what it has not seen yet: the
// label of the exit the way names, the villager whose number the goal names,
// the thing lying there to pick up. It walks toward the EXIT mats whose
// labels it has not read (toward the side of the screen the way's arrow
// names), nearest first, until each label comes into view or the player
// comes near enough that it would have; and toward the places the player can
// walk to whose floor has not shown on the screen on this visit, nearest
// first, until the screen has shown each. The mats are the room's cells as
// the floor shows them and the places where the body can stand; what the bot
// goes by is what came into view.
#pragma once
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "tools/playrun/bot_advice_mats.h"
#include "tools/playrun/bot_advice_reading.h"
#include "tools/playrun/bot_advice_sights.h"
#include "tools/playrun/route_planner.h"

// The side of the screen to look toward, as a way's arrow names it, from
// where the player stands (a hole or an opening: any); none: any side.
using LookToward = std::optional<AdviceSide>;

class AdviceLookout {
 public:
  // The mat of the map now to walk toward, toward that side, whose label
  // has not been read; none when none is left. A mat the player comes near
  // without reading a label beside it is looked at (its label does not show
  // whole there).
  std::optional<RoomMat> MatToLookAt(LookToward toward, const AdviceSights& sights);
  // Whether the player stands near the mat (columns and levels: a label of a
  // mat overhead may still be out of view).
  static bool Near(const RoomMat& mat);
  // A frame of the map now: the places whose floor shows on the screen (whole
  // and uncovered, screen_sight.h) count as looked at from now on.
  void Look();
  // The place of the map now to walk to whose floor has not shown on this
  // visit, nearest the player, or where the words name a part of the map
  // (`toward`: fractions of its width and depth, PlaceOnMap), nearest that;
  // none when the screen has shown each (or the player has not stood on the
  // map yet).
  std::optional<RoutePlace> PlaceToLookAt(std::optional<std::pair<double, double>> toward = std::nullopt);
  // Whether the screen has shown every place of the map now on this visit
  // (or it has been given up on).
  bool LookedRound() const;
  // A map entered anew: its places are looked at afresh.
  void Entered();
  // The map now is looked round anew (a label given up on may show now, and
  // a villager walk where the screen has shown before).
  void Again();
  // How often the map now has been looked round anew on this visit.
  int Rounds() const { return rounds_; }

 private:
  // Counts a frame walking toward `key`; true (and it is given up) once it
  // has taken too long.
  bool Spent(int key);

  std::map<int, std::set<int>> lookedAt_;  // map -> mats by index, and places by index from kPlaceKey on
  int map_ = -1, key_ = -1, frames_ = 0;
  std::vector<RoutePlace> places_;  // where the body can stand on the map now, from where it first stood
  std::vector<bool> shown_;         // and whether each has shown on this visit
  int looks_ = 0, rounds_ = 0;
};

// Whether the mat lies toward that side of the player (or level with him).
bool MatToward(LookToward toward, const RoomMat& mat);
// Whether a label read on the map now lies beside the mat.
bool MatRead(const AdviceSights& sights, const RoomMat& mat);
// The mat of the map now toward that side with no label read beside it,
// nearest the player, but those `passOver` rejects; none when there is none.
// Where its label never comes whole into view (an opening far overhead, a
// map that scrolls on by itself), the arrow is all a player has to go by.
std::optional<RoomMat> UnreadMat(const AdviceSights& sights, LookToward toward,
                                 const std::function<bool(const RoomMat&)>& passOver);
