// The frame loop's two entries into the assembled game: the start values and
// the building of a scene. Both are defined in game/ (game/game_init.cpp,
// game/scene_enter.cpp), above every folder, so core/ calls them through these
// pointers, which game/game_hooks.cpp fills when the program starts, before
// the frame loop runs.
//
// Every hook that game/ fills (these two, the field map and the background of
// core/field_map.h, the field player's event scripts of
// actors/event_mode_scripts.h) starts as a stand-in that stops the program
// with a message naming the hook and the library to link. A program without
// game/ (a lower folder's tests) links, and stops there if it reaches one.
#pragma once

// Writes "<hook> is filled by the game library (game/): link it" to stderr
// and stops the program.
[[noreturn]] void StopAtUnfilledHook(const char* hook);

// The stand-ins the two entries start as.
void GameInitUnfilled();
void SceneEnterUnfilled();

struct GameHooks {
  void (*gameInit)() = GameInitUnfilled;      // GameInit
  void (*sceneEnter)() = SceneEnterUnfilled;  // SceneEnter
};

extern GameHooks g_gameHooks;
