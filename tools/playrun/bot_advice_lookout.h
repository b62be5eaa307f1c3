// The advice bot looking round a map for what it has not seen yet: the
// label of the exit the way names, the number of the villager to talk to. It
// walks toward the doorways whose labels it has not read (on the side the
// way's arrow names) and toward the villagers whose numbers it has not seen,
// nearest first, until each comes into view, or near enough that its label
// would have. The legs know where the doorways and the villagers are (the
// exit table, the live list); what the bot goes by is what came into view.
#pragma once
#include <map>
#include <optional>
#include <set>

#include "tools/playrun/bot_advice_reading.h"
#include "tools/playrun/bot_advice_sights.h"

class C_murabito;

// The side of the map to look toward, as a way's arrow names it; none: any side.
using LookToward = std::optional<AdviceSide>;

class AdviceLookout {
 public:
  // The exit of the map now to walk toward, on that side, whose label has
  // not been read; -1 when none is left. An exit the player comes near
  // without reading its label is looked at (its label never shows whole).
  int ExitToLookAt(LookToward toward, const AdviceSights& sights);
  // Whether the player stands near the box of that exit of the map now.
  static bool NearExit(int exit);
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

  std::map<int, std::set<int>> lookedAt_;  // map -> exits, and villager types from kVillagerKey on
  int map_ = -1, key_ = -1, frames_ = 0;
};

// Whether an exit of the map now leads to `map` (the legs can take that way).
bool ExitLeadsTo(int map);
// The map exit `exit` of the map now leads to (for the legs), or -1.
int ExitDestination(int exit);
// The exit of the map now on that side that leads to `map` with no label read
// beside its doorway (a label that never comes whole into view, a hole that
// shows none), or -1. Once that side is looked round, or the
// player stands at that doorway, the arrow and the map the way names are all
// a player has to go by there.
int UnreadExitTo(const AdviceSights& sights, LookToward toward, int map);
// The first exit of the map now with no label read beside its doorway, or -1.
int UnreadExit(const AdviceSights& sights);
