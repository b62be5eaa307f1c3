// One-time start-up: assets, fonts and dialogue, the global objects' names,
// the fallback objects, the master tables and the start values of the state.
#include <algorithm>

#include "actors/save_records.h"
#include "battle/b_enemy.h"
#include "battle/b_player.h"
#include "core/assets.h"
#include "core/equipment_table.h"
#include "core/event_triggers.h"
#include "core/exit_table.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/item_tables.h"
#include "core/master_records.h"
#include "core/mizu_draw.h"
#include "core/obj.h"
#include "core/party_table.h"
#include "core/scene.h"
#include "core/shadow.h"
#include "core/ui_messages.h"
#include "field/haikei.h"
#include "field/map.h"
#include "field/map_info.h"
#include "platform/platform.h"
#include "ui/bitmap_font.h"
#include "ui/dialogue_table.h"

namespace {

// The lever lottery's levers stand at these x positions.
constexpr double kLeverPositions[5] = {192, 156, 120, 84, 48};

// The game makes its fallback objects once; a second start-up (tests run
// several in one process) replaces them instead of leaking the first ones.
template <class T>
void Remake(T*& slot) {
  delete slot;
  slot = new T();
}

void ResetFallbackMapInfo() {
  MapInfoRecord& r = g_mapInfoFallback;
  r.roomName.clear();
  r.fillColour = PackColor(0, 0, 0);
  r.backgroundPicture = -1;
  r.bgm = kBgmNone;
  r.sizeX = r.sizeY = r.sizeZ = 1;
  r.waterRow = -1;
  r.topSolid = 0;
  r.keepParsed = 0;
  r.cameraRow = -1;
  r.waterColourKind = 0;
  r.waterKind = 0;
  r.savePointX = r.savePointY = r.savePointZ = -1;
  r.drawBlocks = 1;
}

void ResetFallbackPartyRecord() {
  PartyRecord& p = g_partyRecordFallback;
  p.nameJp.clear();
  p.nameEn.clear();
  p.level = 0;
  p.hp = 0;
  p.mp = 0;
  std::fill(std::begin(p.levelRows[0]), std::end(p.levelRows[0]), 0);
  p.powerPercent = 0;
}

}  // namespace

void GameInit() {
  g_currentMap = 0;
  RemoveStaleSaveTemporaries();
  LoadImages();
  LoadSoundEffects();
  LoadBgm();
  BuildGlyphMaps();
  LoadDialogueMaster();

  g_map.depthKey = 1000;
  g_map.name = "map";
  g_background.depthKey = 3000;
  g_background.name = "haikei";
  // The scene objects that live for the whole run hold the first three object
  // ids in this order, whichever folder's globals the program constructed
  // first (field/field_globals.cpp, core/game_globals.cpp).
  g_background.objectId = 0;
  g_shadows.objectId = 1;
  g_waterStrips.objectId = 2;

  g_waterLevel = -1.0;
  g_targetWaterLevel = -1.0;

  g_controlledMember = 0;
  g_money = 0;
  g_leaderVariant = 0;
  g_fallFacing = kFacingDown;
  g_previousMap = -1;
  g_storyProgress = 0;
  g_rhythmSoundsLoaded = 0;
  g_rhythmDifficulty = 0;
  g_rhythmResult = 0;

  // Stand-ins for empty or bad battle slots and for a map without a player;
  // never in the object list.
  Remake(g_fallbackPlayer);
  Remake(g_fallbackEnemy);
  // Nobody can aim at them.
  g_fallbackPlayer->targetable = 0;
  g_fallbackEnemy->targetable = 0;
  Remake(g_fieldPlayerFallback);

  const int positions[4] = {0, 1, 3, 2};
  std::copy(std::begin(positions), std::end(positions), g_battlePosition);
  const int membership[4] = {1, 0, 0, 0};
  std::copy(std::begin(membership), std::end(membership), g_partyMembership);

  BuildPartyTable();
  ResetFallbackPartyRecord();

  std::fill(std::begin(g_itemCounts), std::end(g_itemCounts), 0);
  BuildItemTable();
  BuildSkillTable();

  for (int i = 0; i < 5; ++i) g_leverRecords[i] = LeverRecord{kLeverPositions[i], 1, 0};
  std::fill(std::begin(g_defeatedSymbols), std::end(g_defeatedSymbols), -1);

  g_growingSkillPower = 150;
  std::fill(std::begin(g_critCounters), std::end(g_critCounters), 0);
  std::fill(std::begin(g_gutsRollCounters), std::end(g_gutsRollCounters), 0);

  g_difficulty = 1;
  g_testPlayMode = 0;
  std::fill(std::begin(g_testPlayOptions), std::end(g_testPlayOptions), 0);
  std::fill(std::begin(g_testPlayValues), std::end(g_testPlayValues), 0);
  g_storySideState = 0;
  g_scriptSignal = 0;

  BuildEquipmentTable();
  BuildMessageTable();
  BuildKeyItemTable();
  BuildExitTable();
  BuildEventTriggerTable();

  std::fill(std::begin(g_openedChests), std::end(g_openedChests), 0);
  ResetFallbackMapInfo();
  std::fill(std::begin(g_eventFlags), std::end(g_eventFlags), 0);

  g_bgmVolume = 255;
  g_seVolume = 255;
  g_language = 0;

  ResetInputMap();
  BuildMapInfoTable();

  g_saveSlot = 0;
  g_saveId = 0;
  g_noodlesOption = 999;  // not read from the options file yet
  g_titleShown = 0;
  g_assistUsed = 0;
  g_clearGrade = 0;
  g_slotClearRate = 0;

  if (g_debugMode == 1) PrintDebugText("警告：デバッグフラグを下し忘れてます。");
}
