// The route finder's walking steered by goals from elsewhere than the story
// table: a bot that reads its goals off the screen hands each one over (the
// map, and what to walk to there, or the EXIT mat to leave the map by) and
// lets the route finder walk the room, go through the doorway, talk or pick
// up. The walker takes no ride of its own and never picks a way out by
// itself: it leaves a map only by the mat handed over.
#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "tools/playrun.h"
#include "tools/playrun/story_goals.h"

// An EXIT mat as the labels field reports it (tools/playrun/floor_labels.h):
// the mat's tile and the middle of its label, counted from 1, and the
// label's row. The walker goes through the doorway the mat lies at (the
// exit whose box lies nearest to the mat and its label), wherever it leads.
struct WalkerMat {
  int matX = 0, matZ = 0;
  int labelX = 0, labelZ = 0;
  int row = 0;
  bool operator==(const WalkerMat&) const = default;
};

// A goal handed over: on the map `goal.map`, what to walk to there; with
// `mat`, out of the map now by that mat.
struct WalkerGoal {
  StoryGoal goal{};
  std::optional<WalkerMat> mat;
};

// The goal to walk to now, asked before every frame; nullptr: stand still.
// The pointer is read during that frame only.
using RouteWalkerGoal = std::function<const WalkerGoal*()>;

std::unique_ptr<PlayrunBot> MakeRouteWalker(RouteWalkerGoal goal);
