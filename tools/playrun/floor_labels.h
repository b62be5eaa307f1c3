// What the screen tells about where the player is, as the state log's labels
// field reports it (tools/playrun/state_labels.cpp): the map-number labels
// and the exits' destination labels in view (SAME MAP and SHUT apart) and the
// number over each villager figure in view. Bots that play from the screen
// read the same. The field tells besides the prizes in view and the crane's
// board, which no bot reads: they are read only where the log is written.
#pragma once
#include <optional>
#include <vector>

// A run of plates on the floor (or hanging in the air) that reads a number.
struct FloorLabel {
  int number = -1;           // -1: reads none
  int tileX = 0, tileZ = 0;  // its first plate, counted from 1 as route files count
  int row = 0;               // its block row
  int cells = 0;             // plates in the run
  int matX = -1, matZ = -1;  // an exit label's nearest EXIT mat cell, counted from 1; -1: none
  int screenX = 0, screenY = 0;  // the pixel centre of its top face
};

// A villager figure with the number its current image shows over it, or,
// for a figure that wears none (its cells are an enemy's), the number of the
// green plates on the floor beside it.
struct FigureInView {
  int number = -1;
  int villagerType = 0;
  int tileX = 0, tileZ = 0;  // where it stands, counted from 1
  int screenX = 0, screenY = 0;
  bool plate = false;                // the number is read from plates
  int plateTileX = 0, plateTileZ = 0;  // their first plate, counted from 1
};

struct LabelsInView {
  std::vector<FloorLabel> maps;     // MAP n
  std::vector<FloorLabel> exits;    // the map an EXIT mat leads to
  std::vector<FloorLabel> sameMap;  // SAME MAP: an exit to another place of this map (number -1)
  std::vector<FloorLabel> shut;     // SHUT: a doorway that stays shut (number -1)
  std::vector<FigureInView> figures;
};

// The labels in view now; none while no field map is shown (title, battle,
// screens).
std::optional<LabelsInView> LabelsInViewNow();
