#include "battle/b_player.h"

C_bPlayer::C_bPlayer() {
  name = "bPlayer";
  updatePriority = 200;
  battleState = MemberStart;
}

void C_bPlayer::Update() {}
int C_bPlayer::GetStatus(int) { return 0; }
void C_bPlayer::SetPowerPercent(int) {}
void C_bPlayer::AddHp(int) {}
void C_bPlayer::AddMp(int) {}
void C_bPlayer::SetAnimation(int) {}
void C_bPlayer::SetHpToOne() {}
bool C_bPlayer::IsInPinch() { return false; }
void C_bPlayer::PlaceAtFormation() {}
void C_bPlayer::StepState() {}
void C_bPlayer::ShowReadyPose() {}
void C_bPlayer::RotateFormationStep() {}
void C_bPlayer::ResetActionState() {}
void C_bPlayer::UseBattleItem() {}
void C_bPlayer::EscapeRoulette() {}
int C_bPlayer::EquipAttackBonus() { return 0; }
int C_bPlayer::CalcDamageToTarget() { return 1; }
int C_bPlayer::NextSplitHitDamage() { return 0; }
void C_bPlayer::ResetSplitDamage(int) {}
void C_bPlayer::ClearIncomingAttack() {}
void C_bPlayer::GuardCheck() {}
void C_bPlayer::TakeEnemyHit() {}
int C_bPlayer::EquippedId(int) const { return -1; }
int C_bPlayer::CountWornEffect(int) const { return 0; }

void ApplyItemEffect(int, int, int, int) {}
void DamageEnemyByMember(int, C_bEnemy*, int, unsigned char, int, int, unsigned char) {}
bool RollCritical(int) { return false; }
