// The words every battle object speaks: battle states, ailments, what an
// enemy hit does, which guard input blocks it, the enemy poses and the member
// animation ids. Plain ints in the objects; these are their names.
#pragma once

// battleState of every C_bChara. The two sides number their machines apart;
// ActionDone ends one action on both.
enum BattleState : int {
  // Enemies.
  EnemyStart = 0,
  EnemyIdle = 100,           // hit scan, hit stun, hurt pose, knock-up
  EnemyTurnStart = 200,      // set by the controller
  EnemyDefeatCheck = 300,    // set by the controller after each party action
  EnemyDefeat = 400,
  EnemyActing = 500,
  EnemyActionPause = 10100,  // 60 frames between two actions of one turn
  EnemyTurnOver = 10200,
  // Members.
  MemberStart = 0,
  MemberNewTurn = 100,
  MemberWaiting = 200,
  MemberFormationMove = 300,
  MemberFormationDone = 400,
  MemberTakeCommand = 500,
  MemberNormalAttack = 600,
  MemberSkill = 700,
  MemberItem = 800,
  MemberEscape = 900,
  MemberDefend = 1000,
  MemberNoMeaning = 1100,
  MemberEnemyPhaseStart = 10100,
  MemberEnemyPhase = 10200,
  MemberVictoryStart = 20100,
  MemberVictory = 20200,
  MemberVictoryHold = 20300,
  // Both.
  ActionDone = 9999,
};

// ailment, attackAilment and the index of ailmentResistance.
enum Ailment : int {
  AilmentNone = -1,
  AilmentPoison = 0,  // members lose 5 % of max HP at each turn end
  AilmentWeak = 1,    // deals half, takes double
  AilmentSleep = 2,   // turns passed over; a hit may wake
  AilmentFaint = 3,   // turns passed over
};
enum { kAilmentCount = 4 };

// attackEffect: what a member receives from a hit it does not guard.
enum AttackEffect : int {
  AttackDamage = 0,
  AttackScatter = 1,  // no damage, a fan of sparks
  AttackHeal = 2,     // restores attackHealAmount HP
};

// g_guardInput: the guard press the controller reads during an enemy action.
enum GuardInput : int {
  GuardInputNone = 0,
  GuardInputLeft = 1,
  GuardInputUp = 2,
  GuardInputRight = 3,
  GuardInputDown = 4,
  GuardInputAction = 5,
};

// attackDirection: where a hit comes from, seen from the party; the input
// that points toward the attacker blocks it. Any other value (0, 5, 99)
// cannot be guarded.
enum GuardDirection : int {
  GuardUnblockable = 0,
  FromRight = 1,  // blocked by Right
  FromFront = 2,  // blocked by Down
  FromLeft = 3,   // blocked by Left
  FromBehind = 4, // blocked by Up
  FromAbove = 6,  // blocked by Action
};

// Whether the guard input blocks a hit from that direction.
bool GuardBlocks(int attackDirection, int guardInput);

// The pose an enemy class shows (C_bEnemy::SetPose).
enum EnemyPose : int {
  PoseNormal = 0,
  PoseAsleep = 1,
  PosePoisoned = 2,
  PoseHurt = 3,
  PoseFainted = 4,
  PoseWeakened = 5,
  PoseDefeated = 6,
};

// Animation ids the member base asks of C_bPlayer::SetAnimation; each member
// class maps them to cells of its sheet.
enum MemberAnimation : int {
  AnimIdle = 0,
  AnimReady = 1,            // the member's command turn is open
  AnimWalk = 2,             // formation move
  AnimAsleep = 3,
  AnimHurt = 4,             // hit without guard input; flinch
  AnimHurtWrongGuard = 5,
  AnimGuardLeft = 6,
  AnimGuardDown = 7,
  AnimGuardRight = 8,
  AnimGuardUp = 9,
  AnimGuardAction = 10,
  AnimRaiseItem = 11,
  AnimUseItem = 12,
  AnimDown = 13,            // HP 0
  AnimVictoryHold = 14,
  AnimDefend = 15,
  AnimEscape = 16,
  AnimEscapeFailed = 17,
  AnimStrike = 18,          // first strike: the blow
  AnimFainted = 19,
  AnimWeak = 20,
  AnimPinch = 21,
  AnimDazed = 22,
  AnimStrikeRun = 23,       // first strike: the run in
};
enum { kMemberAnimationCount = 24 };

// The guard pose of a guard input (AnimGuardLeft for Left, ...); AnimIdle
// for anything else.
int GuardAnimationFor(int guardInput);

// The party's hit boxes (C_atack), projectiles (C_tobidogu) and mini-game
// guides (C_bGuide) are made by number; these are the ranges.
enum { kAttackKindCount = 16, kProjectileKindCount = 9, kGuideTypeCount = 22 };
