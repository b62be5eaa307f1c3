// What the advice bot has seen of each map, as a player remembers it: the
// exit labels read on its floor (the map each leads to, where its plates lie
// and the EXIT mat beside it) and the numbers seen over its villager
// figures and where, from every frame the labels were in view, on this visit
// or an earlier one; and the things lying about seen on this visit.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "tools/playrun/floor_labels.h"
#include "tools/playrun/route_walker.h"
#include "tools/playrun/screen_sight.h"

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

  // The mat of `map` taken with no label read beside it led to map `to`: it
  // is known from now on as if its label read `to`.
  void Led(int map, const WalkerMat& mat, int to);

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
  // The tile (counted from 1) where the figure showing `number` on `map` was
  // seen last, or none.
  std::optional<std::pair<int, int>> FigureSeenAt(int map, int number) const;
  // The figure is not where it was seen last (it walked off).
  void FigureGone(int map, int number);

  static constexpr int kBeside = 1;  // the labels lie on their mats or right beside them
  static constexpr int kBesideRows = 8;

 private:
  std::map<int, std::vector<SeenLabel>> exits_;
  std::map<int, std::map<int, std::pair<int, int>>> figures_;  // map -> number -> tile seen last
};

// A thing lying about to pick up, as the screen showed it: its tile (counted
// from 1) and the point of the picture it showed at.
struct ThingSeen {
  int tileX = 0, tileZ = 0;
  PictureArea at;
};

// The things lying about on the map now that the screen has shown on this
// visit, where each was seen last; a thing whose place shows again with it
// gone from there has been taken.
class ThingsSeen {
 public:
  // A map entered anew: what lies there is looked for afresh.
  void Clear();
  // The things that show now, the player on tile (x, z); `shows` tells
  // whether a point of the picture shows now (screen_sight.h). One no longer
  // where it showed is forgotten, and counts as taken where the player stands
  // at it.
  void See(const std::vector<ThingSeen>& now, const std::function<bool(const PictureArea&)>& shows, int playerX,
           int playerZ);
  // The one nearest tile (x, z), or nullptr.
  const ThingSeen* Nearest(int x, int z) const;
  // Whether the player has taken a thing seen here since the map was entered.
  bool Taken() const { return taken_; }

 private:
  std::vector<ThingSeen> seen_;
  bool taken_ = false;
};
