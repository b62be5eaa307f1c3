// The frame loop's two entries into the assembled game: the start values and
// the building of a scene. Both are defined in game/ (game/game_init.cpp,
// game/scene_enter.cpp), above every folder, so core/ calls them through these
// pointers, which game/game_hooks.cpp fills when the program starts, before
// the frame loop runs. A program without game/ (a lower folder's tests) leaves
// them empty and does not run the loop.
#pragma once

struct GameHooks {
  void (*gameInit)() = nullptr;    // GameInit
  void (*sceneEnter)() = nullptr;  // SceneEnter
};

extern GameHooks g_gameHooks;
