// The game's state: plain globals with the start values GameInit gives them.
// Saving and loading copy most of them into and out of the save record.
#pragma once
#include "core/event_ids.h"
#include "core/facing.h"
#include "core/map_info_record.h"
#include "core/master_records.h"
#include "core/obj_ref.h"

class C_obj;
class C_chara;
class C_bPlayer;
class C_bEnemy;

extern int g_currentMap;          // 0..411
extern int g_storyProgress;       // multiples of 10
extern int g_money;               // 0..99,999,999
extern int g_language;            // 0 Japanese, 1 English
extern int g_difficulty;          // 1 normal, 0 easy
extern int g_controlledMember;    // character 0..3
extern int g_partyMembership[kPartySize];  // 1 = in the party
extern int g_battlePosition[kPartySize];   // position 0..3, -1 absent
extern int g_itemCounts[kItemCount];
extern int g_equipCounts[kEquipCount];
extern int g_keyItemOwned[kKeyItemCount];    // 1 = owned; entry 9 is a count
inline constexpr int kEventFlagCount = 82;
extern int g_eventFlags[kEventFlagCount];  // entry 74 is the equipment kind marker
extern unsigned char g_openedChests[100];
extern int g_defeatedSymbols[60]; // symbol ids, -1 empty
extern int g_critCounters[4];
extern int g_gutsRollCounters[4];
extern int g_growingSkillPower;   // 150..400
extern int g_battleExpFactor;
extern int g_battleMoneyFactor;
extern int g_powerOutageRounds;
extern double g_waterLevel;       // -1 none
extern double g_targetWaterLevel; // -1 idle
extern int g_previousMap;         // -1 none
extern int g_leaderVariant;       // 0..2
extern Facing g_fallFacing;       // as the player fell through a hole
extern int g_storySideState;      // 0..2
extern int g_scriptSignal;        // a cue between objects that do not know each other
extern int g_bgmVolume;           // 0..255
extern int g_seVolume;            // 0..255
extern int g_noodlesOption;       // 0 or 1; 999 = not read yet
extern unsigned char g_titleShown; // 1 once the first title has read the options and started its music
extern int g_saveSlot;
extern int g_saveId;
extern int g_assistUsed;
extern int g_clearGrade;
extern int g_slotClearRate;
extern int g_rhythmDifficulty;
extern int g_rhythmResult;
extern unsigned char g_rhythmSoundsLoaded;
extern unsigned char g_testPlayMode;
extern unsigned char g_testPlayOptions[16];
extern int g_testPlayValues[5];
// What g_testPlayValues holds: the multiple-action count (2..999), the ailment
// kinds given to party members and to enemies (0 poison, 1 weakness, 2 sleep,
// 3 faint), the escape outcome (0 success, 1 failure), the switch value (0..9).
enum TestPlayValue {
  TestActionCount = 0,
  TestAllyAilmentKind = 1,
  TestEnemyAilmentKind = 2,
  TestEscapeOutcome = 3,
  TestSwitchValue = 4,
};
extern unsigned char g_debugMode; // never written; 1 prints extra debug texts

extern double g_cameraX, g_cameraY, g_cameraZ;
extern EventId g_eventId;
extern int g_eventPhase, g_eventParam, g_eventVarA, g_eventVarB, g_talkTargetId;

// The field player: a checked link, so it answers "none" once the player is
// deleted; scene entry also clears it.
extern ObjRef<C_chara> g_fieldPlayer;
extern C_chara* g_fieldPlayerFallback;
extern C_bPlayer* g_fallbackPlayer;
extern C_bEnemy* g_fallbackEnemy;
