#include "battle/battle_globals.h"

#include "battle/b_player.h"

int g_guardInput = 0;
int g_guardInputState = 0;
int g_guardInputFrames = 0;
int g_escapeAttempts = 0;
unsigned char g_battleRoundsStarted = 0;
unsigned char g_battleOver = 0;
unsigned char g_enemyTurnActive = 0;
int g_battleExpWon = 0;
int g_battleMoneyWon = 0;
int g_battleResult = 0;
ObjRef<C_bPlayer> g_battleMembers[4];
ObjRef<C_bEnemy> g_enemySlots[9];
