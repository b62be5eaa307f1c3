// The route finder's walking steered by goals from elsewhere than the story
// table: a bot that reads its goals off the screen hands each one over as a
// StoryGoal (the map, and what to walk to there) and lets the route finder
// walk the room, take the exit, talk or pick up. The walker takes no ride of
// its own: a ride is a goal like any other.
#pragma once
#include <functional>
#include <memory>

#include "tools/playrun.h"
#include "tools/playrun/story_goals.h"

// The goal to walk to now, asked before every frame; nullptr: stand still.
// The pointer is read during that frame only.
using RouteWalkerGoal = std::function<const StoryGoal*()>;

std::unique_ptr<PlayrunBot> MakeRouteWalker(RouteWalkerGoal goal);
