// The four battle members by character index.
//
// Stand-in until the member classes land: their normal attack and their skills
// are a single plain hit on the chosen enemy (every enemy for a skill that
// targets them all) after a short wind-up, so that a battle can be played to
// its end. The member classes replace this file's StandInStrike.
#include "battle/battle_members.h"

#include "battle/b_mazin.h"
#include "battle/b_onna.h"
#include "battle/b_panya.h"
#include "battle/b_enemy.h"
#include "battle/b_player.h"
#include "battle/b_vizov.h"
#include "battle/battle_globals.h"
#include "core/master_access.h"

namespace {

constexpr int kWindUpFrames = 20;
constexpr int kRecoverFrames = 40;

template <class Member>
class StandInStrike : public Member {
 public:
  void NormalAttack() override { Strike(false); }
  void UseSkill() override {
    const SkillRecord skill = GetSkillRecord(this->characterIndex, this->skillIndex, this);
    if (skill.target == TargetOneMember || skill.target == TargetAllMembers) {
      // Supporting skills: a small recovery of their target instead of a hit.
      if (++this->frameTimer == kWindUpFrames) {
        const int target = skill.target == TargetAllMembers ? 99 : this->itemTarget;
        for (int c = 0; c < 4; ++c)
          if (target == 99 || target == c) AddPartyStatus(c, PartyHp, 20);
      }
      if (this->frameTimer >= kWindUpFrames + kRecoverFrames) this->battleState = ActionDone;
      return;
    }
    Strike(skill.target == TargetAllEnemies);
  }

 private:
  void Strike(bool everyEnemy) {
    if (++this->frameTimer == kWindUpFrames) {
      for (int s = 0; s < kEnemySlotCount; ++s) {
        if (!everyEnemy && s != this->targetEnemy) continue;
        C_bEnemy* e = GetBattleEnemy(s);
        if (e->targetable != 1 || e->GetStatus(StatHp) <= 0) continue;
        DamageEnemyByMember(this->characterIndex, e, 90, 0, 8, 90, 1);
      }
    }
    if (this->frameTimer >= kWindUpFrames + kRecoverFrames) this->battleState = ActionDone;
  }
};

}  // namespace

C_bPlayer* MakeBattleMember(int character) {
  switch (character) {
    case 0: return new StandInStrike<C_bVizov>();
    case 1: return new StandInStrike<C_bOnna>();
    case 2: return new C_bMazin();
    default: return new C_bPanya();
  }
}
