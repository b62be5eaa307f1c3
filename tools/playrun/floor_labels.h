// What the screen tells about where the player is, as the state log's labels
// field reports it (tools/playrun/state_labels.cpp): the map-number labels
// and the exits' destination labels in view (SAME MAP and SHUT apart), the
// number over each villager figure in view, the prizes told by their PRIZE
// signs and the crane's board. Bots that play from the screen read the same.
#pragma once
#include <optional>
#include <string>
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

// A prize in view (its figure), read as one off the PRIZE sign beside it.
struct PrizeInView {
  int tileX = 0, tileZ = 0;  // the cell of its centre, counted from 1
  int row = 0;               // the row its feet stand on
  int screenX = 0, screenY = 0;
  int signTileX = 0, signTileZ = 0;  // the sign's first plate, counted from 1
};

// The lines of the crane's board in view, the top line first ('^' and '>'
// read as the arrows of the two buttons, ↑ and →, in UTF-8).
struct CraneBoardInView {
  int tileX = 0, tileZ = 0;  // the first plate of the first line in view
  int screenX = 0, screenY = 0;
  std::vector<std::string> lines;
};

struct LabelsInView {
  std::vector<FloorLabel> maps;     // MAP n
  std::vector<FloorLabel> exits;    // the map an EXIT mat leads to
  std::vector<FloorLabel> sameMap;  // SAME MAP: an exit to another place of this map (number -1)
  std::vector<FloorLabel> shut;     // SHUT: a doorway that stays shut (number -1)
  std::vector<FigureInView> figures;
  std::vector<PrizeInView> prizes;
  std::optional<CraneBoardInView> crane;
};

// The labels in view now; none while no field map is shown (title, battle,
// screens).
std::optional<LabelsInView> LabelsInViewNow();
