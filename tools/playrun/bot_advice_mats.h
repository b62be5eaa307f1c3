// The EXIT mats of the room the advice bot stands in, as the floor shows
// them, and the choice among the exit labels it has read of the one a way's
// step names: the labels that read the step's map, and among several the one
// at the step's rank, counted from where its words say.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "tools/playrun/bot_advice_reading.h"
#include "tools/playrun/bot_advice_sights.h"

// The EXIT mat cells on one row of the loaded room that touch, if only at a
// corner (the ring round a hole), with the plates of a label laid on the
// mat (tiles counted from 1).
struct RoomMat {
  int x0 = 0, x1 = 0, z0 = 0, z1 = 0;
  int row = 0;
  int x = 0, z = 0;  // its cell nearest its middle
  bool operator==(const RoomMat&) const = default;
  // The mat to hand the walker where no label is read beside it.
  WalkerMat Mat() const { return {x, z, x, z, row}; }
};

// The mats of the room loaded now (read once a map).
const std::vector<RoomMat>& RoomMats();

// Where the player stands on the map it reads labels on, and where the
// party came onto it (tiles counted from 1; arrivalX -1: not known).
struct StandingAt {
  int map = -1;
  int x = 0, z = 0;
  int arrivalX = -1, arrivalZ = -1;
};

// The label among `read` that a way's `step` names toward `map` (the step
// may be nullptr: a map with no way read): the labels that read `map`, but
// those `passOver` rejects (a doorway that did not let the party through).
// Where there are several and the step gives a count: counted from where
// the party came in, the one toward the count's side (right or left by the
// label's middle column, up or down by its level) that has as many labels
// read toward that side as near as it or nearer as the count says (the
// label of the doorway it came in by and labels of the map's own number
// not counted). Else the one nearest the player. None when no label read
// reads `map`.
std::optional<SeenLabel> LabelForStep(const std::vector<SeenLabel>& read, int map, const AdviceWayStep* step,
                                      const StandingAt& at, const std::function<bool(const SeenLabel&)>& passOver);
