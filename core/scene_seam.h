// The one header through which core/ reaches the folders built on it: battle/,
// enemies/, field/, actors/, events/ and screens/. The scene passes and scene
// entry call into them here and nowhere else (a ctest check holds every other
// core file to it), so what core depends on stays in one list. Each folder
// resets its own scene state beside its globals; scene entry only calls the
// resets.
#pragma once

// field/: the map object the scene merges with the objects, its room file and
// story edits, the background drawn first, the map table's start-up build,
// the ground tests of the wandering and the object factory.
#include "field/collision.h"      // HitMapSide, FindGround
#include "field/field_objects.h"  // CreateFieldObject
#include "field/gimmick_state.h"  // ResetGimmickSceneState
#include "field/haikei.h"         // C_haikei, g_background, ResetBackgroundSceneState
#include "field/map.h"            // C_map, g_map, LoadMapCsv, RestoreSavedMap, ApplyStoryBlockEdits
#include "field/map_info.h"       // BuildMapInfoTable

// battle/: the battle scene's set-up and the start-up fallbacks.
#include "battle/b_enemy.h"         // C_bEnemy (g_fallbackEnemy)
#include "battle/b_player.h"        // C_bPlayer (g_fallbackPlayer)
#include "battle/battle_globals.h"  // ResetBattleSceneState, ResetBattleResult
#include "battle/battle_setup.h"    // AssignBattlePositions, RotateBattlePositions, BuildBattle

// actors/: the save point scene entry places.
#include "actors/murabito.h"  // C_murabito

// screens/: the shop's state, reset at field entry.
#include "screens/shop_state.h"  // ResetShopSceneState
// screens/: the title and the game-over screen of maps 0 and 411 (a stand-in
// until room files name them).
#include "screens/screen_objects.h"  // CreateScreenObjectsStandIn
