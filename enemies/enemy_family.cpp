/*
 * Holds the helpers that enemy classes share. They aim at the target member through
 * GetBattleMember, set up a throw, step along a heading, fill the UpdateCell slots per sprite
 * sheet and dispatch SetPose through a PoseWindows table. Each function writes the fields of the
 * character it is given and keeps no state of its own.
 */
#include "enemies/enemy_family.h"

#include <cmath>

#include "battle/b_player.h"
#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/helpers.h"

void SetAnimWindowList(C_chara& c, int first, int last, int ticks, int mode) {
  // The trailing 1 makes the window count over the frame list.
  SetAnimWindow(c, first, last, ticks, mode, 1);
}

C_bPlayer* TargetMemberOf(const C_bChara& c) { return GetBattleMember(c.attackTarget); }

void AimAtTarget(C_bChara& c) {
  const C_bPlayer* m = TargetMemberOf(c);
  c.aimX = m->x;
  c.aimZ = m->z;
  // The heading lies in the x-z plane: a target 10 to the right and 10 deeper gives atan2(10, 10),
  // or pi/4.
  c.heading = std::atan2(c.aimZ - c.z, c.aimX - c.x);
}

void AimAtTarget3D(C_bChara& c) {
  const C_bPlayer* m = TargetMemberOf(c);
  c.aimX = m->x;
  c.aimY = m->y;
  c.aimZ = m->z;
  c.planarDistance = Distance2D(c.aimX, c.x, c.aimZ, c.z);
  c.heading = std::atan2(c.aimZ - c.z, c.aimX - c.x);
  // The pitch takes the height difference over the ground distance: a rise of 30 over 40 gives
  // about 0.64 radians.
  c.pitch = std::atan2(c.aimY - c.y, c.planarDistance);
}

void ThrowAtTarget(C_bChara& c, double gravity, double verticalSpeed) {
  AimAtTarget(c);
  const C_bPlayer* m = TargetMemberOf(c);
  // Overrides the y that AimAtTarget leaves, so the landing point sits a character's half height
  // above the member's top.
  c.aimY = m->y - m->halfY - c.halfY;
  c.gravity = gravity;
  c.speedY = verticalSpeed;
  c.moveSpeed = CalcSpdForVy(c.x, c.aimX, c.y, c.aimY, c.z, c.aimZ, gravity, &c);
}

void StepAlongHeading(C_bChara& c) {
  c.x += std::cos(c.heading) * c.moveSpeed;
  c.z += std::sin(c.heading) * c.moveSpeed;
  // x and z move by the full moveSpeed whatever the pitch, and y adds sin(pitch) times moveSpeed
  // on top.
  c.y += std::sin(c.pitch) * c.moveSpeed;
}

bool EnemyGoneOrDying(const C_bEnemy* e) {
  // The null check comes first, so the other two tests never read a missing enemy.
  return e == nullptr || e->lifeState >= 2 || e->stats.hp < 1;
}

void BeginTurnByFormation(C_bEnemy& e) { e.attackTarget = PickTargetMemberByFormation(); }

namespace {

bool DefeatHidesSprite(const C_bEnemy& e) {
  // Sprites hide only from defeatStep 2 of the EnemyDefeat state. While hidden, StepAnimation is
  // not called, so the animation does not advance.
  return e.battleState == EnemyDefeat && e.defeatStep >= 2;
}

}  // namespace

void UpdateCellSmallEnemy(C_bEnemy& e) { e.image = SheetCell(Sheet::EnemySmall, e.StepAnimation()); }
void UpdateCellMobEnemy(C_bEnemy& e) { e.image = SheetCell(Sheet::MobEnemy, e.StepAnimation()); }
void UpdateCellMobEnemyFrameList(C_bEnemy& e) {
  e.image = SheetCell(Sheet::MobEnemy, e.StepAnimationList());
}
void UpdateCellMobEnemy2(C_bEnemy& e) { e.image = SheetCell(Sheet::MobEnemy2, e.StepAnimation()); }
void UpdateCellMobEnemy2List(C_bEnemy& e) {
  e.image = SheetCell(Sheet::MobEnemy2, e.StepAnimationList());
}

void UpdateCellMobEnemyHideOnDefeat(C_bEnemy& e) {
  if (DefeatHidesSprite(e))
    e.image = g_blankImage;
  else
    UpdateCellMobEnemy(e);
}

void UpdateCellMobEnemyFrameListHideOnDefeat(C_bEnemy& e) {
  if (DefeatHidesSprite(e))
    e.image = g_blankImage;
  else
    UpdateCellMobEnemyFrameList(e);
}

void UpdateCellMobEnemy2Hidden(C_bEnemy& e) {
  if (DefeatHidesSprite(e))
    e.image = g_blankImage;
  else
    UpdateCellMobEnemy2(e);
}

void SetPoseWindow(C_chara& c, int pose, const PoseWindows& w) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(c, w.asleep); break;
    case PoseHurt: SetAnimWindow(c, w.hurt); break;
    case PoseFainted: SetAnimWindow(c, w.fainted); break;
    // Without faintedOnDefeat, a defeated enemy shows the window for every other pose.
    case PoseDefeated: SetAnimWindow(c, w.faintedOnDefeat ? w.fainted : w.other); break;
    default: SetAnimWindow(c, w.other); break;
  }
}

void TakeOwnersStats(C_bChara& object, const C_bEnemy& owner) {
  // One more than the owner's priority makes the object update right after its owner.
  object.updatePriority = owner.updatePriority + 1;
  object.stats = owner.stats;
}
