// The globals that core/ declares (core/game_state.h, core/scene.h,
// core/obj.h, core/master_records.h, core/map_info_record.h, core/shadow.h,
// core/mizu_draw.h), defined in one place; the hooks of core/game_hooks.h and
// core/field_map.h are in core/game_hooks.cpp. The shadows and
// the water strips take scene object ids when they are constructed; GameInit
// (game/game_init.cpp) numbers them and the background in the game's order,
// whichever library's globals the program constructs first.
#include "core/game_state.h"
#include "core/map_info_record.h"
#include "core/master_records.h"
#include "core/mizu_draw.h"
#include "core/obj.h"
#include "core/scene.h"
#include "core/shadow.h"

// --- Global objects, in construction order ---
ItemRecord g_itemTable[kItemCount];
SkillRecord g_skillTable[4][5];
std::string g_uiMessages[2][100];
PartyRecord g_partyRecords[kPartySize];
PartyRecord g_partyRecordFallback;
EquipRecord g_equipTable[kEquipCount];
KeyItemRecord g_keyItemTable[kKeyItemCount];
ObjectList g_liveObjectList;
ObjectList g_backupObjectList;
MapInfoRecord g_mapInfoTable[kMapCount];
MapInfoRecord g_mapInfoFallback;
C_shadow g_shadows;
C_mizuDraw g_waterStrips;

int g_nextObjectId = 0;
LeverRecord g_leverRecords[5];

// --- Game state ---
int g_currentMap = 0;
int g_storyProgress = 0;
int g_money = 0;
int g_language = 0;
int g_difficulty = 1;
int g_controlledMember = 0;
int g_partyMembership[kPartySize] = {1, 0, 0, 0};
int g_battlePosition[kPartySize] = {0, 1, 3, 2};
int g_itemCounts[kItemCount] = {};
int g_equipCounts[kEquipCount] = {};
int g_keyItemOwned[kKeyItemCount] = {};
int g_eventFlags[kEventFlagCount] = {};
unsigned char g_openedChests[100] = {};
int g_defeatedSymbols[60] = {};
int g_critCounters[4] = {};
int g_gutsRollCounters[4] = {};
int g_growingSkillPower = 150;
int g_battleExpFactor = 1;
int g_battleMoneyFactor = 1;
int g_powerOutageRounds = 0;
double g_waterLevel = -1.0;
double g_targetWaterLevel = -1.0;
int g_previousMap = -1;
int g_leaderVariant = 0;
Facing g_fallFacing = kFacingDown;
int g_storySideState = 0;
int g_scriptSignal = 0;
int g_bgmVolume = 255;
int g_seVolume = 255;
int g_noodlesOption = 999;
unsigned char g_titleShown = 0;
int g_saveSlot = 0;
int g_saveId = 0;
int g_assistUsed = 0;
int g_clearGrade = 0;
int g_slotClearRate = 0;
int g_rhythmDifficulty = 0;
int g_rhythmResult = 0;
unsigned char g_rhythmSoundsLoaded = 0;
unsigned char g_testPlayMode = 0;
unsigned char g_testPlayOptions[16] = {};
int g_testPlayValues[5] = {};
unsigned char g_debugMode = 0;

double g_cameraX = 0, g_cameraY = 0, g_cameraZ = 0;
EventId g_eventId = kNoEvent;
int g_eventPhase = 0, g_eventParam = 0, g_eventVarA = 0, g_eventVarB = 0;
int g_talkTargetId = -1;

ObjRef<C_chara> g_fieldPlayer;
C_chara* g_fieldPlayerFallback = nullptr;
C_bPlayer* g_fallbackPlayer = nullptr;
C_bEnemy* g_fallbackEnemy = nullptr;

// --- Scene ---
int g_sceneState = SceneStateEnter;
int g_updateMode = ModePlay;
int g_nextUpdateMode = 0;
int g_nextUpdateModeFrames = -1;
int g_timedModeFrames = 0;
int g_timedModeLimit = -1;
unsigned char g_inBattle = 0;
unsigned char g_flatMap = 0;
unsigned char g_waterShown = 0;
unsigned char g_darkMapVisible = 0;
int g_screenShakeFrames = 0;
double g_savedCameraX = 0, g_savedCameraY = 0, g_savedCameraZ = 0;
int g_savedShakeFrames = 0;
int g_savedUpdateMode = ModePlay;
int g_sceneEntryCount = 0;
int g_sceneEntryObjects = 0;
