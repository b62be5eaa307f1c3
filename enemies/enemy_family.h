// What the enemy classes share beyond C_bEnemy: aiming at the target member,
// the animation window, walking headings, and the slot bodies several classes
// use for BeginTurn and UpdateCell. A class's slot override calls one of them:
//   void UpdateCell() override { UpdateCellSmallEnemy(*this); }
#pragma once
#include "battle/b_enemy.h"
#include "battle/b_member_moves.h"  // HeadToward
#include "core/anim_window.h"

class C_bPlayer;

// SetAnimWindow over entries of the frame list (animFrames) instead of cells.
void SetAnimWindowList(C_chara& c, int first, int last, int ticks, int mode);

// The member the enemy targets (g_fallbackPlayer for a bad index or empty slot).
C_bPlayer* TargetMemberOf(const C_bChara& c);
// aimX, aimZ = the target member's x and z; heading toward them.
void AimAtTarget(C_bChara& c);
// aimX, aimY, aimZ = the target member's position; planarDistance, heading, pitch.
void AimAtTarget3D(C_bChara& c);
// AimAtTarget, then a throw onto the member's head: aimY above the member by
// both half heights, the gravity and upward speed given, moveSpeed to match.
void ThrowAtTarget(C_bChara& c, double gravity, double verticalSpeed);
// One step of moveSpeed along heading (x, z) and pitch (y).
void StepAlongHeading(C_bChara& c);

// The owner of a prop or a screen guide is missing, removed, or has taken its
// killing blow (an ordinary enemy stays in the list, paused, until the scene
// ends): the prop or guide ends before it reads the owner.
bool EnemyGoneOrDying(const C_bEnemy* e);

// BeginTurn of the classes that choose by formation.
void BeginTurnByFormation(C_bEnemy& e);

// UpdateCell bodies: the animation's cell of one sheet, the blank image beyond it.
void UpdateCellSmallEnemy(C_bEnemy& e);          // 敵小
void UpdateCellMobEnemy(C_bEnemy& e);            // ザコ敵
void UpdateCellMobEnemyFrameList(C_bEnemy& e);   // ザコ敵 through the frame list
void UpdateCellMobEnemy2(C_bEnemy& e);           // ザコ敵2
void UpdateCellMobEnemy2List(C_bEnemy& e);       // ザコ敵2 through the frame list
// Bosses: the blank image from the afterimage step of the defeat on, the
// animation not stepped meanwhile.
void UpdateCellMobEnemyHideOnDefeat(C_bEnemy& e);
void UpdateCellMobEnemyFrameListHideOnDefeat(C_bEnemy& e);
void UpdateCellMobEnemy2Hidden(C_bEnemy& e);

// The windows of SetPose: asleep, hurt, fainted, and every other pose (a
// window over the frame list has list set); faintedOnDefeat shows the fainted
// window for PoseDefeated too.
struct PoseWindows {
  AnimWindow asleep, hurt, fainted, other;
  bool faintedOnDefeat = false;
};
void SetPoseWindow(C_chara& c, int pose, const PoseWindows& w);

// An attack object that an enemy makes: it updates right after its owner and
// strikes with a copy of the owner's stats (attack, level, power, fixed damage).
void TakeOwnersStats(C_bChara& object, const C_bEnemy& owner);
