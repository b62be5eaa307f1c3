// What the advice bot has seen of each map, as a player remembers it: the
// exit labels read on its floor (the map each leads to, where its plates lie
// and the EXIT mat beside it) and the numbers seen over its villager
// figures, from every frame the labels were in view, on this visit or an
// earlier one.
#pragma once
#include <map>
#include <vector>

#include "tools/playrun/floor_labels.h"
#include "tools/playrun/route_walker.h"

// An exit label read, as the labels field reports it (tiles counted from 1).
struct SeenLabel {
  int number = -1;
  int tileX = 0, tileZ = 0, cells = 1;  // its first plate, and the plates in the run
  int row = 0;
  int matX = -1, matZ = -1;  // the EXIT mat beside it; -1: none shows
  bool operator==(const SeenLabel&) const = default;
  // The mat to hand the walker: this mat and the middle of the label.
  WalkerMat Mat() const;
};

class AdviceSights {
 public:
  // What `map` shows now.
  void See(int map, const LabelsInView& now);

  // The exit labels read on `map`, in the order first seen; a SAME MAP or
  // SHUT label (a mat that leads on nowhere else) with number -1.
  const std::vector<SeenLabel>& LabelsSeen(int map) const;
  // The maps they lead to, in the order first seen.
  std::vector<int> ExitsSeen(int map) const;
  bool ExitSeen(int map, int to) const;
  // Whether a label read on `map` has its plates or its mat within kBeside
  // tiles of the tiles x0..x1, z0..z1 (counted from 1) and lies within
  // kBesideRows rows of `row`: the label of a mat there (not one of a floor
  // above or below).
  bool LabelBeside(int map, int x0, int x1, int z0, int z1, int row) const;
  // The villager type whose figure showed `number` on `map` (the last one
  // seen showing it), or -1. The type only tells that figure from the others.
  int FigureShowing(int map, int number) const;
  // Whether the figure of a villager of that type has shown its number on `map`.
  bool FigureSeen(int map, int villagerType) const;

  static constexpr int kBeside = 1;  // the labels lie on their mats or right beside them
  static constexpr int kBesideRows = 8;

 private:
  std::map<int, std::vector<SeenLabel>> exits_;
  std::map<int, std::map<int, int>> figures_;  // map -> number -> villager type
};
