#include "battle/b_enemy.h"

#include "core/assets.h"

C_bEnemy::C_bEnemy() {
  name = "bEnemy";
  ailmentIcon = g_blankImage;
}

void C_bEnemy::Update() {}
void C_bEnemy::Draw() { C_chara::Draw(); }
void C_bEnemy::Defeat() {}
void C_bEnemy::BeginTurn() { attackTarget = PickTargetMember(); }
void C_bEnemy::SetPose(int) {}
void C_bEnemy::InitDefaults() {}
void C_bEnemy::ResetForAction() {}
void C_bEnemy::InflictAilment(int, int) {}
void C_bEnemy::StepHurtPose() {}
void C_bEnemy::StepKnockUp() {}
void C_bEnemy::BlinkAilmentIcon() {}
void C_bEnemy::CountRewards() {}
void C_bEnemy::SpawnCriticalSpark() {}
void C_bEnemy::ComputePartyAreaCorners() {}
bool C_bEnemy::WalkOffScreen(int, double, double, double) { return true; }
int C_bEnemy::PickTargetMemberShuffled() { return 0; }
void C_bEnemy::CheckEnemyHits() {}
void C_bEnemy::SetAilmentWithIcon(int) {}

int PickTargetMember() { return 0; }
int PickTargetMemberByFormation() { return 0; }
void ApplyEnemyDamage(const EnemyHitRecord&, int, int, C_bEnemy*) {}
