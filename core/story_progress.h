// The story floor: the one way the story progress is raised. Story scenes,
// villagers, story props and the pause menu's valuables all raise it through
// StoryFloor, so the progress only ever rises.
#pragma once
#include "core/game_state.h"

// The story progress becomes at least value; a lower value changes nothing.
inline void StoryFloor(int value) {
  if (g_storyProgress < value) g_storyProgress = value;
}
