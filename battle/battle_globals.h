// Stand-in until the battle controller lands: the per-battle values scene
// entry resets.
#pragma once

extern int g_guardInput;
extern int g_guardInputState;
extern int g_guardInputFrames;
extern int g_escapeAttempts;
extern unsigned char g_battleRoundsStarted;  // 1 once the opening is over
extern unsigned char g_battleOver;
extern unsigned char g_enemyTurnActive;
extern int g_battleExpWon;
extern int g_battleMoneyWon;
extern int g_battleResult;  // 0 running, 1 won, 2 escaped

// Back to the start values at every scene entry, field or battle.
void ResetBattleSceneState();
// The result of the last battle is forgotten when a field scene is entered.
void ResetBattleResult();
