// Stand-in until the battle characters land.
#include "battle/b_player.h"

#include "core/master_access.h"

C_bPlayer::C_bPlayer() {
  name = "bPlayer";
  updatePriority = 200;
}

int C_bPlayer::GetStatus(int id) {
  const PartyRecord r = GetPartyRecord(characterIndex);
  switch (id) {
    case StatHp: return r.hp;
    case StatMp: return r.mp;
    case StatLevel: return r.level;
    default:
      if (id >= 0 && id < 5) return GetLevelStat(characterIndex, id);
      return 0;
  }
}

void C_bPlayer::AddHp(int delta) { AddPartyStatus(characterIndex, PartyHp, delta); }
void C_bPlayer::SetPowerPercent(int) {}
void C_bPlayer::ClearIncomingAttack() {}

void DamageEnemyByMember(C_bPlayer*, C_bEnemy* enemy, EnemyHitRecord hit, unsigned char) {
  ApplyEnemyDamage(hit, -1, 10, enemy);
}

bool IsValidSkillTarget(int kind, C_bChara* c) {
  if (c == nullptr || !c->targetable) return false;
  const int hp = c->GetStatus(StatHp);
  switch (kind) {
    case 1: case 2: case 3: return hp > 0;
    case 4: return hp <= 0;
    case 5: return hp > 0 && c->ailment != -1;
    case 6: return true;
    default: return false;
  }
}
