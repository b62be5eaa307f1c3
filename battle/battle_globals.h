// The per-battle values shared by the controller, the members, the enemies
// and their attack objects. Scene entry resets them; the controller owns their
// meaning, the battle characters read and write the ones named in their code.
#pragma once
#include "core/obj_ref.h"
#include "ui/seni_feedio.h"  // g_battleResult, which the field that asked for the battle reads

class C_bPlayer;
class C_bEnemy;

enum { kBattleMemberCount = 4, kEnemySlotCount = 9 };

// The four members by character index and the nine enemy grid slots, filled by
// BuildBattle. Checked links: the scene clear deletes the objects.
extern ObjRef<C_bPlayer> g_battleMembers[kBattleMemberCount];
extern ObjRef<C_bEnemy> g_enemySlots[kEnemySlotCount];

// The member of character 0..3, or g_fallbackPlayer for a bad index or an
// empty slot; never null once the game has started.
C_bPlayer* GetBattleMember(int character);
// The enemy in grid slot 0..8, or g_fallbackEnemy.
C_bEnemy* GetBattleEnemy(int slot);
// A uniformly chosen slot among the targetable enemies with HP above 0; -1 for none.
int PickRandomLivingEnemy();
// Targetable enemies with HP above 0 (also left in g_livingEnemyCount).
int CountLivingEnemies();
// Targetable members with HP above 0.
int CountLivingMembers();
extern int g_livingEnemyCount;

// Guard input of the enemy phase (0 none, GuardInput values), the state of its
// window (0 ready, 2 held, 3 a hit was judged, 4 cool-down) and whether the
// current attack has had its hit freeze.
extern int g_guardInput;
extern int g_guardInputState;
extern int g_guardInputFrames;
extern int g_escapeAttempts;          // failed escapes this battle, 0..10
extern unsigned char g_battleRoundsStarted;  // 1 once the opening is over
extern unsigned char g_battleOver;    // no enemy left, or the victory is shown
extern unsigned char g_enemyTurnActive;  // the enemies act or the defeat check runs
extern int g_battleExpWon;
extern int g_battleMoneyWon;
extern unsigned char g_battleUiHidden;   // 1 while a skill takes the whole screen

// Back to the start values at every scene entry, field or battle.
void ResetBattleSceneState();
// The result of the last battle is forgotten when a field scene is entered.
void ResetBattleResult();
