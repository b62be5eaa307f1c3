// What the advice bot has seen of each map, as a player remembers it: the
// exit labels read on its floor (the map each leads to and the EXIT mat
// beside it) and the numbers seen over its villager figures, from every frame
// the labels were in view, on this visit or an earlier one.
#pragma once
#include <map>
#include <vector>

#include "tools/playrun/floor_labels.h"

class AdviceSights {
 public:
  // What `map` shows now.
  void See(int map, const LabelsInView& now);

  // The maps the exit labels seen on `map` lead to, in the order first seen.
  std::vector<int> ExitsSeen(int map) const;
  bool ExitSeen(int map, int to) const;
  // Whether a label seen on `map` has its mat within kBeside tiles of the
  // tiles x0..x1, z0..z1 (counted from 1) and lies within kBesideRows rows
  // of `row`: the label of a doorway there (not one of a floor above or below).
  bool LabelBeside(int map, int x0, int x1, int z0, int z1, int row) const;
  // The villager type whose figure showed `number` on `map` (the last one
  // seen showing it), or -1.
  int FigureShowing(int map, int number) const;
  // Whether the figure of a villager of that type has shown its number on `map`.
  bool FigureSeen(int map, int villagerType) const;

  static constexpr int kBeside = 3;  // a label's mat lies next to its doorway's box (labels.py lays it on the mat)
  static constexpr int kBesideRows = 8;

 private:
  static constexpr int kShut = -2;  // the number kept for a SHUT label
  struct Plate {
    int number, matX, matZ, row;
    bool operator==(const Plate&) const = default;
  };
  std::map<int, std::vector<Plate>> exits_;
  std::map<int, std::map<int, int>> figures_;  // map -> number -> villager type
};
