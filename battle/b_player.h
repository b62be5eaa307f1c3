// Stand-in until the battle characters land: the battle member base, kept to
// the fields the controller reads and writes.
#pragma once
#include "battle/b_enemy.h"

class C_bPlayer : public C_bChara {
 public:
  C_bPlayer();
  int GetStatus(int id) override;
  void AddHp(int delta) override;
  void SetPowerPercent(int value) override;
  void ClearIncomingAttack();
  unsigned char gravityOn = 1;
  int formationTarget = 0;
  int targetEnemy = 0;
  int itemTarget = 0;
  int itemId = 0;
  int skillIndex = 0;
  unsigned char defending = 0;
  int characterIndex = 0;
  int hurtPose = 0;
  int guardResult = 0;
  unsigned char strikePose = 0, strikeRunPose = 0;
  int dazedTurns = 0;
  int gutsTried = 0;
  int incomingFixedDamage = -1;
  int incomingDirection = 0, incomingAilment = -1, incomingEffect = 0;
};

void DamageEnemyByMember(C_bPlayer* member, C_bEnemy* enemy, EnemyHitRecord hit,
                         unsigned char criticalAllowed);
bool IsValidSkillTarget(int kind, C_bChara* character);
