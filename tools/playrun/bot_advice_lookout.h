// The advice bot looking round a map for what it has not seen yet: the
// label of the exit the way names, the number of the villager to talk to. It
// walks toward the EXIT mats whose labels it has not read (toward the side
// of the screen the way's arrow names) and toward the villagers whose
// numbers it has not seen, nearest first, until each label or number comes
// into view, or the player comes near enough that it would have. The mats
// are the room's cells as the floor shows them and the villagers the
// figures on the field; what the bot goes by is what came into view.
#pragma once
#include <map>
#include <optional>
#include <set>

#include "tools/playrun/bot_advice_mats.h"
#include "tools/playrun/bot_advice_reading.h"
#include "tools/playrun/bot_advice_sights.h"

class C_murabito;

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
  // The villager of the map now to walk toward whose figure's number has not
  // been seen yet; nullptr when none is left.
  const C_murabito* VillagerToLookAt(const AdviceSights& sights);
  // The map now is looked round anew (a label or a villager given up on may
  // show now).
  void Again();

 private:
  // Counts a frame walking toward `key`; true (and it is given up) once it
  // has taken too long.
  bool Spent(int key);

  std::map<int, std::set<int>> lookedAt_;  // map -> mats by index, and villager types from kVillagerKey on
  int map_ = -1, key_ = -1, frames_ = 0;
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
