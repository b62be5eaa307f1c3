/*
 * Holds the state one battle shares: links to the four members and nine enemy slots, the counters
 * and flags of the current battle, and lookups over them. The member and enemy lookups answer
 * g_fallbackPlayer or g_fallbackEnemy instead of a bad index or an empty link, so callers can use
 * the result directly. The random pick and both counts share one living test: a non-null link,
 * targetable exactly 1 and HP above 0.
 */
#include "battle/battle_globals.h"

#include "battle/b_enemy.h"
#include "battle/b_player.h"
#include "core/game_state.h"
#include "platform/platform.h"

ObjRef<C_bPlayer> g_battleMembers[kBattleMemberCount];
ObjRef<C_bEnemy> g_enemySlots[kEnemySlotCount];
int g_livingEnemyCount = 0;

int g_guardInput = 0;
int g_guardInputState = 0;
int g_guardInputFrames = 0;
int g_escapeAttempts = 0;
unsigned char g_battleRoundsStarted = 0;
unsigned char g_battleOver = 0;
unsigned char g_enemyTurnActive = 0;
int g_battleExpWon = 0;
int g_battleMoneyWon = 0;
unsigned char g_battleUiHidden = 0;

// Only the per-battle counters and flags are cleared here; g_battleResult is left for
// ResetBattleResult, so clearing the scene state does not lose the last outcome.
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
  g_battleUiHidden = 0;
}

void ResetBattleResult() { g_battleResult = 0; }

C_bPlayer* GetBattleMember(int character) {
  if (character < 0 || character >= kBattleMemberCount) return g_fallbackPlayer;
  C_bPlayer* member = g_battleMembers[character].Get();
  return member ? member : g_fallbackPlayer;
}

C_bEnemy* GetBattleEnemy(int slot) {
  if (slot < 0 || slot >= kEnemySlotCount) return g_fallbackEnemy;
  C_bEnemy* enemy = g_enemySlots[slot].Get();
  return enemy ? enemy : g_fallbackEnemy;
}

namespace {

// An empty link fails the test, and so does any object whose targetable is not 1; C_beDummy sets
// it to 0, so dummy slots never count.
bool IsLiving(C_bChara* c) { return c && c->targetable == 1 && c->GetStatus(StatHp) > 0; }

}  // namespace

int PickRandomLivingEnemy() {
  int living[kEnemySlotCount];
  int count = 0;
  for (int slot = 0; slot < kEnemySlotCount; ++slot)
    if (IsLiving(g_enemySlots[slot].Get())) living[count++] = slot;
  if (count == 0) return -1;
  // Living slots are gathered in slot order before the draw; with living slots 1, 4 and 7 the
  // index comes from RandomUpTo(2) and picks among those three.
  return living[RandomUpTo(count - 1)];
}

int CountLivingEnemies() {
  int count = 0;
  for (int slot = 0; slot < kEnemySlotCount; ++slot)
    if (IsLiving(g_enemySlots[slot].Get())) ++count;
  // The cached count is only refreshed when this runs; readers of g_livingEnemyCount see the value
  // from the last call.
  g_livingEnemyCount = count;
  return count;
}

int CountLivingMembers() {
  int count = 0;
  for (int c = 0; c < kBattleMemberCount; ++c)
    if (IsLiving(g_battleMembers[c].Get())) ++count;
  return count;
}
