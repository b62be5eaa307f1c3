/*
 * Implements the moves that enemy action scripts share, one frame per call. Most of them test and
 * set the enemy's actionStep, frameTimer and walkSteps, and a helper moves actionStep on only from
 * the step numbers it is given. Position helpers turn the target's battle position into directions
 * and offsets. Spawners push dust, bullets and hit boxes to the front of the live list. Charges
 * end through ChargeFrameEnd or ChargeOn with a re-entry from the right, and WalkHome ends the
 * action by setting ActionDone.
 */
#include "enemies/enemy_moves.h"

#include <cmath>

#include "battle/b_player.h"
#include "battle/battle_globals.h"
#include "core/game_state.h"
#include "core/obj.h"
#include "enemies/be_atari.h"
#include "enemies/be_tama.h"
#include "enemies/enemy_family.h"
#include "platform/platform.h"
#include "ui/efect.h"
#include "ui/seni_feedio.h"

namespace {
constexpr int kDustEvery = 8;
constexpr double kBounceSpeed = -5;
constexpr double kHomeSpeed = 8;
constexpr int kWidePosition = 2;  // the battle position with room on its right
constexpr double kBesideWide = 128, kBesideSelf = -32;
constexpr double kJumpGravity = 0.5;
}  // namespace

bool TalkFinished(C_bEnemy& e) {
  if (!e.RunTalkQueue()) return false;
  e.CloseTalkWindows();
  return true;
}

void AimBesideTarget(C_bEnemy& e) {
  const C_bPlayer* m = TargetMemberOf(e);
  const int c = e.attackTarget;
  // The index is range-checked before g_battlePosition is read.
  const bool wide = c >= 0 && c < kPartySize && g_battlePosition[c] == kWidePosition;
  // For an enemy at x 400 and a member at x 100, position 2 gives aimX 228 and any other position
  // gives 368.
  e.aimX = wide ? m->x + kBesideWide : e.x + kBesideSelf;
  e.aimZ = m->z;
  HeadToward(e, e.aimX, e.aimZ);
}

void ChargeDust(C_chara& e, double d1, double d2, double d3, double d4, double d5) {
  // Walk steps 0, 8, 16 and so on raise dust; the other steps return early.
  if (e.walkSteps % kDustEvery != 0) return;
  SpawnObject(new C_efect(kEfectDust, 0, 0, 0, 0, e.x, e.y + e.halfY, e.z, d1, d2, d3, d4, d5),
              ListEnd::Front);
}

bool OffViewLeft(const C_bEnemy& e) { return e.x + kOffViewMargin < g_cameraX; }

void StartBounce(C_bEnemy& e) {
  e.attackLanded = 0;
  e.hostileBoxesActive = 0;
  e.frameTimer = 0;
  // The negative speed sends the enemy up first. Landed needs speedY of 0 or more, so the hop
  // counts as over only on the way down.
  e.speedY = kBounceSpeed;
}

bool Landed(const C_bEnemy& e) { return e.IsOnGround() && e.speedY >= 0; }

void ReEnter(C_bEnemy& e) {
  e.hostileBoxesActive = 0;
  e.frameTimer = 0;
  // Only x and z are set, so y keeps its value.
  e.x = g_cameraX + kReEntryOffsetX;
  e.z = e.homeZ;
}

void StartWalkHome(C_bEnemy& e) { HeadToward(e, e.homeX, e.homeZ); }

bool WalkHome(C_bEnemy& e) {
  // The action stays open until WalkTo reports arrival.
  if (!e.WalkTo(e.homeX, e.homeZ, kHomeSpeed)) return false;
  e.battleState = ActionDone;
  return true;
}

void WaitThenWalkHome(C_bEnemy& e, int waitStep, int frames, int walkStep) {
  // frameTimer counts only while in waitStep; with frames 60, the 60th such frame turns the enemy
  // home.
  if (e.actionStep == waitStep && ++e.frameTimer >= frames) {
    StartWalkHome(e);
    e.actionStep = walkStep;
  }
  // Walking starts in the same frame as the turn, because this test follows the step change.
  if (e.actionStep == walkStep) WalkHome(e);
}

void StrikeWithBody(C_bEnemy& e, int direction) {
  e.attackDirection = direction;
  e.hostileBoxesActive = 1;
}

void JumpAtTarget(C_bEnemy& e, double verticalSpeed) {
  ThrowAtTarget(e, kJumpGravity, verticalSpeed);
}

bool LeftViewAtBottom(const C_bChara& c) {
  // The screen height here is y - z - cameraY + cameraZ. The bottom test allows 40 below the
  // frame, and the top test allows 32 above it.
  return c.y - c.z - g_cameraY + g_cameraZ - 40 > kFrameHeight;
}

bool LeftViewAtTop(const C_bChara& c) { return c.y - c.z - g_cameraY + g_cameraZ + 32 < 0; }

int TargetBattlePosition(const C_bChara& c) {
  const int t = c.attackTarget;
  // An index out of range, or a slot that GetBattleMember answers with the fallback player, gives
  // -1.
  if (t < 0 || t >= kBattleMemberCount || GetBattleMember(t) == g_fallbackPlayer) return -1;
  const int p = g_battlePosition[t];
  // A stored position outside 0..3 also gives -1.
  return p >= 0 && p <= 3 ? p : -1;
}

void BeginTurnFirstPatternOnce(C_bEnemy& e, int& variant) {
  e.attackTarget = PickTargetMember();
  // variant belongs to the caller and is passed by reference, so the change lasts: the first turn
  // uses pattern 1 and every later turn uses pattern 2.
  if (variant == 0) {
    e.attackPattern = 1;
    variant = 1;
  } else {
    e.attackPattern = 2;
  }
}

int PositionClassOf(const C_bChara& c) {
  const int p = TargetBattlePosition(c);
  return p < 0 ? 0 : p;
}

const PositionRun& RunByPosition(int positionClass) {
  static constexpr PositionRun kRuns[4] = {
      {0, FromLeft, -1, 0}, {1, FromBehind, 0, 1}, {2, FromRight, 1, 0}, {3, FromFront, 0, -1}};
  // A position class out of range falls back to row 1.
  return kRuns[positionClass >= 0 && positionClass <= 3 ? positionClass : 1];
}

void FireBullet(C_bEnemy& e, int kind, int direction, int target, double x, double y, double z,
                int p1, int p2, double d1, double d2, double d3, double d4) {
  SpawnObject(new C_beTama(kind, direction, target, p1, p2, 0, 0, 0, x, y, z, e.stats, d1, d2,
                           d3, d4, 0),
              ListEnd::Front);
}

SweepEnd ChargeFrameEnd(C_bEnemy& e, bool offView, int limit) {
  // The view and the limit are tested before attackLanded, so a hit landed on the final frame
  // re-enters instead of bouncing.
  if (offView || e.walkSteps > limit) {
    ReEnter(e);
    return SweepEnd::ReEntered;
  }
  if (!e.attackLanded) return SweepEnd::Going;
  StartBounce(e);
  return SweepEnd::Bounced;
}

SweepEnd SweepLeft(C_bEnemy& e, double step, int limit) {
  e.x -= step;
  ++e.walkSteps;
  // The move and the count come before the test: with limit 300, the sweep ends on step 301 at the
  // latest.
  return ChargeFrameEnd(e, OffViewLeft(e), limit);
}

SweepEnd SweepLeftInDust(C_bEnemy& e, double step, int limit) {
  e.x -= step;
  ++e.walkSteps;
  ChargeDust(e);
  return ChargeFrameEnd(e, OffViewLeft(e), limit);
}

bool HopBack(C_bEnemy& e, double step) {
  e.x += step;
  return Landed(e);
}

void HurtOnce(C_bEnemy& e) {
  // Clearing attackLanded as well stops the same hit from being handled again in later frames.
  if (!e.attackLanded) return;
  e.hostileBoxesActive = 0;
  e.attackLanded = 0;
}

bool WalkHomeSteps(C_bEnemy& e, int headStep, int walkStep) {
  if (e.actionStep == headStep) {
    StartWalkHome(e);
    e.actionStep = walkStep;
  }
  // In the headStep frame, the enemy also takes its first step home.
  return e.actionStep == walkStep && WalkHome(e);
}

int SideAttackDirection(int position) {
  switch (position) {
    case 1: return FromBehind;
    case 2: return FromRight;
    case 3: return FromFront;
    default: return FromLeft;
  }
}

void SideOffset(int position, double dx, double dz, double& ox, double& oz) {
  ox = 0;
  oz = 0;
  switch (position) {
    case 1: oz = -dz; break;
    case 2: ox = -dx; break;
    case 3: oz = dz; break;
    default: ox = dx; break;
  }
}

void StrikeAtTarget(C_bEnemy& e, double h) {
  const C_bPlayer* m = TargetMemberOf(e);
  SpawnObject(new C_beAtari(e.attackDirection, e.attackTarget, m->x, m->y, m->z, h, h, h, e.stats),
              ListEnd::Front);
}

bool StepOrbit(C_bEnemy& e, int& angle, int& laps, int lapsNeeded, int stopAngle, double cx,
               double cz, double rx, double rz) {
  constexpr int kDegreesPerFrame = 8;
  constexpr double kPi = 3.1415926;  // the game's own value
  // Angle rises before the tests, so a lap takes 45 frames. A lap counts when the angle passes
  // 359: 352 plus 8 gives 360, which wraps to 0 and adds a lap. The stop clamps to stopAngle even
  // when that angle is not a multiple of 8.
  angle += kDegreesPerFrame;
  bool stopped = false;
  if (laps >= lapsNeeded && angle >= stopAngle) {
    angle = stopAngle;
    stopped = true;
  } else if (angle > 359) {
    ++laps;
    angle = 0;
  }
  // At angle 0, sin is 0 and cos is 1, which puts the enemy at (cx, cz + rz); at 90 degrees it
  // stands at (cx + rx, cz).
  const double a = angle * kPi / 180;
  e.x = cx + std::sin(a) * rx;
  e.z = cz + std::cos(a) * rz;
  return stopped;
}

void SetOffToward(C_bEnemy& e, double ax, double az) {
  e.homeX = e.x;
  e.homeZ = e.z;
  e.aimX = ax;
  e.aimZ = az;
  HeadToward(e, ax, az);
}

void LungeAndStrike(C_bEnemy& e, int position) {
  constexpr double kLungeX = 32, kLungeZ = 24;
  double ox, oz;
  SideOffset(position, kLungeX, kLungeZ, ox, oz);
  e.x += ox;
  e.z += oz;
  e.attackDirection = SideAttackDirection(position);
  StrikeAtTarget(e, 12);
}

bool WalkToAim(C_bEnemy& e, double speed) {
  // Does nothing outside step 10.
  if (e.actionStep != 10 || !e.WalkTo(e.aimX, e.aimZ, speed)) return false;
  e.frameTimer = 0;
  e.actionStep = 20;
  return true;
}

bool PauseAtAim(C_bEnemy& e) {
  constexpr int kPauseFrames = 30;
  // frameTimer counts only while in step 20.
  if (e.actionStep != 20 || ++e.frameTimer < kPauseFrames) return false;
  e.frameTimer = 0;
  e.actionStep = 30;
  return true;
}

bool WalkThenPause(C_bEnemy& e, double speed) {
  // Both run in the same call. On the arrival frame PauseAtAim already counts frame 1, so the
  // pause ends 29 frames after arrival.
  WalkToAim(e, speed);
  return PauseAtAim(e);
}

void WalkHomeThenRest(C_bEnemy& e, int turnStep, int restFrames) {
  if (e.actionStep == turnStep) {
    StartWalkHome(e);
    e.actionStep = turnStep + 10;
  }
  // Arrival starts the rest with frameTimer 0; with restFrames 30, the action ends in the 30th
  // frame of the rest.
  if (e.actionStep == turnStep + 10 && e.WalkTo(e.homeX, e.homeZ, kHomeSpeed)) {
    e.frameTimer = 0;
    e.actionStep = turnStep + 20;
  }
  if (e.actionStep == turnStep + 20 && ++e.frameTimer >= restFrames) e.battleState = ActionDone;
}

void HoldThenTurnHome(C_bEnemy& e, int frames, int homeStep) {
  if (++e.frameTimer < frames) return;
  e.frameTimer = 0;
  // Clearing depthBias is what draws the enemy at its own depth again.
  e.depthBias = 0;
  StartWalkHome(e);
  e.actionStep = homeStep;
}

void SetOffBesideTarget(C_bEnemy& e, double gap) {
  const C_bPlayer* m = TargetMemberOf(e);
  // The aim's x is the member's x plus its half width plus gap.
  SetOffToward(e, m->x + m->halfX + gap, m->z);
}

bool ChargeOn(C_bEnemy& e, bool endBelowView, double dust2, double dust3) {
  constexpr int kChargeLimit = 300;
  constexpr double kBelowViewMargin = 64;
  ++e.walkSteps;
  ChargeDust(e, 0.15, dust2, dust3);
  // Below the view means more than 64 past the bottom edge, using the same screen height as
  // LeftViewAtBottom.
  const bool below =
      endBelowView && e.y - e.z - g_cameraY + g_cameraZ - kBelowViewMargin > kFrameHeight;
  // With the limit of 300, a charge that stays in view ends on its 301st step.
  if (!OffViewLeft(e) && !below && e.walkSteps <= kChargeLimit) return false;
  ReEnter(e);
  return true;
}

void LeaveBattleAsWon() {
  // The result and the music are stored before LeaveBattle is called.
  g_battleResult = 1;
  g_musicAfterBattle = kBgmNone;
  LeaveBattle();
}
