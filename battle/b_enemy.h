// Stand-in until the battle characters land: the battle character and enemy
// bases, kept to the fields the controller reads and writes.
#pragma once
#include "core/obj.h"

class C_bChara : public C_Rchara {
 public:
  C_bChara();
  double groundY = 384.0;
  double homeX = 0, homeY = 0, homeZ = 0;
  double groundOffset = 0;
  double gravity = 0.5;
  int frameTimer = 0;
  int battleState = 0;
  int actionStep = 0;
  int nextState = 0;
  int rotationDirection = 0;
  unsigned char hasActed = 0;
  int ailment = -1;
  int ailmentTurns = 0;
  unsigned char hitReacting = 0;
  int hurtStep = 0, hurtTimer = 0;
  unsigned char targetable = 1;
  int attackAilment = -1;
  int attackDirection = 0;
  int attackEffect = 0;
  int attackTarget = 99;
  int attackAilmentChance = 0;
  int attackHealAmount = 0;
  int actionsPerTurn = 1;
  int actionsDone = 0;
  unsigned char attackLanded = 0;
};

class C_bEnemy : public C_bChara {
 public:
  C_bEnemy();
  virtual void Defeat() {}
  virtual void BeginTurn() {}
  virtual void Act() {}
  virtual void SetPose(int) {}
  virtual void UpdateCell() {}
  virtual void PostUpdate() {}
  unsigned char deferDefeat = 0;
  unsigned char allowsFirstStrike = 1;
  int gridSlot = 0;
  unsigned char comboTotalShown = 0;
  int comboDamage = 0;
  int knockUpStep = 0;
  unsigned char hitScanEnabled = 0;
  int criticalHit = 0;
  unsigned char gravityOn = 1;
};

// Damage applied to an enemy with its popup and reaction.
struct EnemyHitRecord {
  int stunFrames;
  unsigned char combo;
  int debris;
  int hurtFrames;
  unsigned char popup;
  int comboFrames;
};
void ApplyEnemyDamage(EnemyHitRecord hit, int attacker, int damage, C_bEnemy* enemy);
