#include "enemies/enemy_moves.h"

#include "battle/b_player.h"
#include "battle/battle_globals.h"
#include "core/game_state.h"
#include "enemies/enemy_family.h"

namespace {
constexpr double kReEntryOffsetX = 612;  // beyond the 512-wide view
constexpr double kBounceSpeed = -5;
constexpr double kJumpGravity = 0.5;
}  // namespace

void HeadHome(C_bEnemy& e) { HeadToward(e, e.homeX, e.homeZ); }

bool StepWalkHome(C_bEnemy& e) {
  if (!e.WalkTo(e.homeX, e.homeZ, kWalkHomeSpeed)) return false;
  e.battleState = ActionDone;
  return true;
}

void StrikeWithBody(C_bEnemy& e, int direction) {
  e.attackDirection = direction;
  e.hostileBoxesActive = 1;
}

void Bounce(C_bEnemy& e) {
  e.hostileBoxesActive = 0;
  e.speedY = kBounceSpeed;
  e.attackLanded = 0;
}

void ReEnter(C_bEnemy& e) {
  e.x = g_cameraX + kReEntryOffsetX;
  e.z = e.homeZ;
}

void JumpAtTarget(C_bEnemy& e, double verticalSpeed) {
  ThrowAtTarget(e, kJumpGravity, verticalSpeed);
}

bool LeftViewAtBottom(const C_bChara& c) {
  return c.y - c.z - g_cameraY + g_cameraZ - 40 > 384;
}

bool LeftViewAtTop(const C_bChara& c) { return c.y - c.z - g_cameraY + g_cameraZ + 32 < 0; }

int TargetBattlePosition(const C_bChara& c) {
  const int t = c.attackTarget;
  if (t < 0 || t >= kBattleMemberCount || GetBattleMember(t) == g_fallbackPlayer) return -1;
  const int p = g_battlePosition[t];
  return p >= 0 && p <= 3 ? p : -1;
}
