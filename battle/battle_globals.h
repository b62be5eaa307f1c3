// The battle's globals: the members and the enemy grid of the running battle,
// and the per-battle values scene entry resets.
#pragma once
#include "core/obj_ref.h"

class C_bPlayer;
class C_bEnemy;

extern int g_guardInput;          // 0 none, 1 Left, 2 Up, 3 Right, 4 Down, 5 Action
extern int g_guardInputState;     // 0 ready, 1 restart, 2 held, 3 judged, 4 cool-down
extern int g_guardInputFrames;    // 1 once an enemy hit has frozen the game this attack
extern int g_escapeAttempts;
extern unsigned char g_battleRoundsStarted;  // 1 once the opening is over
extern unsigned char g_battleOver;           // 1 when the battle is won
extern unsigned char g_enemyTurnActive;      // 1 while the enemies' defeat check runs
extern int g_battleExpWon;
extern int g_battleMoneyWon;
extern int g_battleResult;  // 0 running, 1 won, 2 escaped

// The four members by character index and the nine grid slots. They live in
// the live list once the battle is built; the links answer "missing" after
// the battle scene is cleared.
extern ObjRef<C_bPlayer> g_battleMembers[4];
extern ObjRef<C_bEnemy> g_enemySlots[9];
