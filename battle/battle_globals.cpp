// Stand-in until the battle controller lands.
#include "battle/battle_globals.h"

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

void ResetBattleSceneState() {
  g_guardInput = 0;
  g_guardInputState = 0;
  g_guardInputFrames = 0;
  g_escapeAttempts = 0;
  g_battleRoundsStarted = 0;
  g_battleOver = 0;
  g_enemyTurnActive = 0;
  g_battleExpWon = 0;
  g_battleMoneyWon = 0;
}

void ResetBattleResult() { g_battleResult = 0; }
