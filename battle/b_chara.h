// C_bChara: the base of everything that takes part in a battle's turn logic
// or can hit a party member: the members, the enemies, the party's projectiles
// and props, the enemies' bullets and hit objects. It adds a floor line with
// gravity, the battle state, the ailment, the attack descriptor an attacker
// fills before it switches its hostile boxes on, and the ailment resistances.
//
// It has no update of its own; C_bEnemy and C_bPlayer each declare their own
// six further virtual operations after C_Rchara's.
#pragma once
#include "battle/battle_vocab.h"
#include "core/obj.h"

class C_bChara : public C_Rchara {
 public:
  C_bChara();
  ~C_bChara() override = default;

  // A member has taken this object's hit: the enemies' bullets go or turn
  // harmless here (C_beTama); everything else carries on.
  virtual void HitLanded() {}
  // On the floor line, or past it (one pixel above counts as standing).
  bool IsOnGround() const;
  // One frame of the jump model on speedY (see the .cpp).
  void ApplyGravity();
  // groundOffset + groundY - halfY: where y stands on the floor.
  double FloorLine() const { return groundOffset + groundY - halfY; }

  double groundY = 384.0;       // the battle floor
  double homeX = 0, homeY = 0, homeZ = 0;  // where an action started and returns to
  double aimX = 0, aimY = 0, aimZ = 0;     // where an action walks, throws or aims
  double moveSpeed = 0;         // per frame along heading and pitch
  double planarDistance = 0;    // x/z distance to the aim point
  double groundOffset = 0;      // raises or lowers the floor for one action
  double gravity = 0.5;         // added to speedY per airborne frame
  int frameTimer = 0;           // frames in the current state or step
  int battleState = 0;          // BattleState
  int actionStep = 0;           // sub-state of the current action
  int nextState = 0;            // the member's chosen action, taken in MemberTakeCommand
  int rotationDirection = 0;    // +1 / -1 around the formation ellipse
  unsigned char hasActed = 0;
  int ailment = AilmentNone;
  int ailmentTurns = 0;         // 0 whenever the ailment changes
  unsigned char hitReacting = 0;  // members: resolving an enemy hit; enemies: hit stun
  int hurtStep = 0, hurtTimer = 0;
  unsigned char targetable = 1;   // in the battle and may be targeted
  // The attack descriptor: what this object's hostile hit does to a member.
  int attackAilment = AilmentNone;
  int attackDirection = 0;      // GuardDirection
  int attackEffect = AttackDamage;
  int attackTarget = 99;        // character 0..3 the hit may touch; 99 any
  int attackAilmentChance = 0;  // percent
  int attackHealAmount = 0;
  int actionsPerTurn = 1;
  int actionsDone = 0;
  unsigned char attackLanded = 0;  // set when its hit touched a member
  int ailmentResistance[kAilmentCount] = {};  // percent per ailment
  unsigned char rollsCertainAilments = 0;     // chances of 100 or more are rolled at 100
};

// Whether a recovery of an item effect kind may be applied to a character.
bool IsValidSkillTarget(int kind, C_bChara* character);
