// Building the scene of g_currentMap, or the battle when g_inBattle is set.
#include <algorithm>

#include "actors/murabito.h"
#include "battle/battle_globals.h"
#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/field_map.h"
#include "core/game_state.h"
#include "core/mizu_draw.h"
#include "core/obj.h"
#include "core/scene.h"
#include "core/shop_state.h"
#include "field/gimmick_state.h"
#include "field/haikei.h"
#include "field/map.h"
#include "platform/platform.h"
#include "ui/ui_scene_state.h"

namespace {

void ResetCommonSceneState() {
  g_screenShakeFrames = 0;
  // A map change always ends event or pause mode.
  g_updateMode = ModePlay;
  g_nextUpdateMode = 0;
  g_nextUpdateModeFrames = -1;
  g_powerOutageRounds = 0;
  g_battleExpFactor = 1;
  g_battleMoneyFactor = 1;
  g_timedModeFrames = 0;
  g_timedModeLimit = -1;
  g_cameraX = 0;
  g_eventVarA = 0;
  g_eventVarB = 0;
  ResetBattleSceneState();
  ResetUiSceneState();
  ResetBackgroundSceneState();
}

void EnterBattle() {
  g_cameraY = 0;
  g_cameraZ = 0;
  g_formationCenter[1] = 108;
  const int members = AssignBattlePositions();
  if (members > 1)
    RotateBattlePositions();
  else
    g_formationCenter[0] = 32;
  if (members == 2) g_formationCenter[0] = 58;
  if (members == 3) g_formationCenter[0] = 84;
  if (members >= 4) g_formationCenter[0] = 112;
  PrefetchSceneSheets(SceneSheets::Battle);
  BuildBattle();
}

// The level of a kind-2 water map carries over from the map before; a map of
// another height moves it by the difference in rows.
void SetWaterLevel(const MapInfoRecord& r) {
  if (r.waterKind != 2) {
    g_waterLevel = -1.0;
  } else if (g_waterLevel < 0) {
    g_waterLevel = r.waterRow * 16 - 8;
  } else {
    if (g_targetWaterLevel >= 0) g_waterLevel = g_targetWaterLevel;  // a switch was still moving
    if (MapInTable(g_previousMap)) {
      const MapInfoRecord& before = GetMapInfo(g_previousMap);
      if (before.waterKind == 2 && before.sizeY != r.sizeY) {
        g_waterLevel += (r.sizeY - before.sizeY) * kCellHeight;
        if (g_waterLevel < 0) g_waterLevel = 0;
      }
      g_previousMap = -1;
    }
  }
  g_targetWaterLevel = -1.0;
  if (r.waterKind == 1 || r.waterKind == 2) {
    g_waterShown = 1;
    SetWaterColours();
  }
}

void ResetFieldSceneState() {
  g_nextObjectId = 0;
  g_eventId = kNoEvent;
  g_eventParam = 0;
  g_eventPhase = 0;
  g_talkTargetId = -1;
  g_fieldPlayer.Reset();
  g_inBattle = 0;
  ResetShopSceneState();
  ResetGimmickSceneState();
  ResetBattleResult();
  ResetUiFieldEntryState();
}

void EnterField() {
  // Decoded while the room is read; the title, which the title's room
  // places, asks for its own sheets after this and gets them first.
  PrefetchSceneSheets(SceneSheets::Field);
  const MapInfoRecord& r = GetMapInfo(g_currentMap);
  g_cameraY = r.sizeY * 16 - 360;
  g_cameraZ = 0;
  g_flatMap = r.sizeZ == 1 ? 1 : 0;
  g_waterShown = 0;
  SetWaterLevel(r);
  ResetFieldSceneState();

  if (g_map.savedMaps[0].mapIndex == g_currentMap)
    RestoreSavedMap(0);
  else if (g_map.savedMaps[1].mapIndex == g_currentMap)
    RestoreSavedMap(1);
  else
    LoadMapCsv();

  SpawnMapSavePoint();
  ApplyStoryBlockEdits();
}

}  // namespace

void SceneEnter() {
  const size_t before = g_liveObjectList.size();
  ResetCommonSceneState();
  if (g_inBattle == 1)
    EnterBattle();
  else
    EnterField();
  ++g_sceneEntryCount;
  const size_t after = g_liveObjectList.size();
  g_sceneEntryObjects = after > before ? static_cast<int>(after - before) : 0;
}
