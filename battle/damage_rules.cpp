// The arithmetic of battle damage and the way a member receives an enemy hit:
// the party's damage formula with its attack bonus and critical, the split
// damage of multi-hit skills, the guard check that records the first hostile
// box touching a member and judges the guard input one frame later, and the
// hit itself with its hurt pose and ailment roll.
//
// Divisions are made in doubles; every conversion truncates toward zero.
#include <iterator>

#include "battle/b_enemy.h"
#include "battle/b_player.h"
#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/numeric.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "platform/platform.h"
#include "ui/efect.h"
#include "ui/popups.h"

namespace {

// Equipment the rules test (slot, id).
constexpr int kHalfDamageSlot = SlotBand, kHalfDamageId = 89;    // deal half, take double
// The bonus applies only when HP is exactly 7, as checked in EquipAttackBonus.
constexpr int kLuckySevenSlot = SlotMiso, kLuckySevenId = 79;    // +100 % attack at exactly 7 HP
constexpr int kGuardPlusSlot = SlotMiso, kGuardPlusId = 80;      // defending guards 300 %
// Wearing this piece sets the chance of every ailment roll to 0, whatever the per-ailment pieces
// say.
constexpr int kAllImmuneSlot = SlotMiso, kAllImmuneId = 76;

// Per ailment: the piece that makes a member immune and the one that halves
// the chance.
struct AilmentWard {
  int slot;
  int immuneId;
  int halvingId;
};
// The table is indexed by the Ailment value 0..3, so its rows must keep the enum's order.
constexpr AilmentWard kAilmentWards[kAilmentCount] = {
    {SlotPot, 73, 69},    // poison
    {SlotChest, 75, 71},  // weakness
    {SlotBand, 72, 68},   // sleep
    {SlotMiso, 74, 70},   // faint
};

// Bonus steps of the split damage by pattern (the tenths left over): over ten
// hits the pattern's count of hits carry one point more.
constexpr unsigned short kSplitBonusSteps[10] = {
    0,                                                       // 0: none
    1u << 0,                                                 // 1
    1u << 0 | 1u << 5,                                       // 2
    1u << 0 | 1u << 3 | 1u << 7,                             // 3
    1u << 0 | 1u << 2 | 1u << 5 | 1u << 8,                   // 4
    1u << 0 | 1u << 2 | 1u << 4 | 1u << 6 | 1u << 8,         // 5
    1u << 0 | 1u << 1 | 1u << 2 | 1u << 4 | 1u << 6 | 1u << 8,          // 6
    1u << 0 | 1u << 1 | 1u << 2 | 1u << 4 | 1u << 6 | 1u << 7 | 1u << 8,  // 7
    1u << 0 | 1u << 1 | 1u << 2 | 1u << 4 | 1u << 5 | 1u << 6 | 1u << 8 | 1u << 9,  // 8
    0x1FF,                                                   // 9: steps 0 to 8
};

// With guts 10, RandomUpTo(199) below 10 gives a critical on about 10 rolls in 200; the pity rule
// fires once the counter plus one reaches 300 / 10 = 30.
constexpr int kCriticalOdds = 199;     // RandomUpTo range: guts in 200
constexpr int kCriticalPityBase = 300; // a sure critical every 300 / guts hits
constexpr int kHurtPoseFrames = 90;
constexpr int kGuardFrames = 30;
constexpr int kHitFreezeFrames = 5;

// Steps 2 to 4 of the party's damage formula for an attack value A.
int MemberDamage(C_bPlayer* member, int attack, C_bEnemy* enemy) {
  // A defence of 0 is raised to 1 so the division below cannot divide by zero.
  int defence = enemy->GetStatus(StatDefence);
  if (defence == 0) defence = 1;
  // Level times attack is formed in 64 bits, so large stats do not overflow int before the
  // division.
  const long long levelTimesAttack =
      static_cast<long long>(member->GetStatus(StatLevel)) * attack;
  // Level 10, attack 50, power 100 and defence 20 give 10 * 50 * 1.0 / 20 = 25.
  int d = TruncToInt(levelTimesAttack * (member->GetStatus(StatPowerPercent) / 100.0) / defence);
  if (d < 1) d = 1;
  int m = member->Wears(kHalfDamageSlot, kHalfDamageId) ? 50 : 100;
  if (member->ailment == AilmentWeak) m /= 2;
  if (enemy->ailment == AilmentWeak) m *= 2;
  // The percent factors multiply: a weak member wearing the half-damage piece who hits a weak
  // enemy gets 50 / 2 * 2 = 50 %, and difficulty 0 makes that 400 %.
  if (g_difficulty == 0) m *= 8;
  if (m != 100) d = TruncToInt(static_cast<double>(d) * m / 100);
  // There is a floor of 1 both before and after scaling, so every hit deals at least 1.
  return d < 1 ? 1 : d;
}

}  // namespace

int C_bPlayer::EquipAttackBonus() {
  if (characterIndex < 0 || characterIndex > 3) return 0;
  // Each worn power-up piece adds 10 points; two pieces plus the lucky seven give 120, so
  // CalcDamageToTarget scales attack to 220 %.
  int bonus = 10 * CountWornEffect(EquipEffectPowerUp);
  if (GetStatus(StatHp) == 7 && Wears(kLuckySevenSlot, kLuckySevenId)) bonus += 100;
  return bonus;
}

int C_bPlayer::CalcDamageToTarget() {
  int attack = GetStatus(StatAttack);
  const int bonus = EquipAttackBonus();
  if (bonus != 0) attack = TruncToInt(static_cast<double>(attack) * (bonus + 100) / 100);
  return MemberDamage(this, attack, GetBattleEnemy(targetEnemy));
}

// g_critCounters counts the rolls since the last critical, per member. The pity check comes first,
// so with guts 10 the 30th call after a critical is sure. Guts above 300 make 300 / guts 0, so
// every roll is critical; guts 0 or less never gives one.
bool RollCritical(int member) {
  if (member < 0 || member > 3) return false;
  const int guts = GetBattleMember(member)->GetStatus(StatGuts);
  if (guts <= 0) return false;
  int& sinceLast = g_critCounters[member];
  if (sinceLast + 1 >= kCriticalPityBase / guts) {
    sinceLast = 0;
    return true;
  }
  if (RandomUpTo(kCriticalOdds) < guts) {
    sinceLast = 0;
    return true;
  }
  ++sinceLast;
  return false;
}

void DamageEnemyByMember(int member, C_bEnemy* enemy, int stunFrames, unsigned char combo,
                         int debrisKind, int hurtFrames, unsigned char criticalAllowed) {
  if (enemy == nullptr) return;
  C_bPlayer* m = GetBattleMember(member);
  int attack = m->GetStatus(StatAttack);
  int percent = m->EquipAttackBonus() + 100;
  // A critical adds 50 points on top of the equipment bonus, so with no bonus the attack becomes
  // 150 %; the critical mark appears at the enemy's effect offset.
  if (criticalAllowed && RollCritical(member)) {
    percent += 50;
    PlaySe(kSeExplosion);
    g_liveObjectList.push_front(new C_efect(
        kEfectCriticalMark, 0, 0, 0, 0, enemy->x + enemy->effectOffsetX + 8,
        enemy->y - enemy->halfY + 6 + enemy->effectOffsetY, enemy->z, 0, 0, 0, 0, 0));
  }
  // The percent scales the attack before the formula, while MemberDamage scales the result
  // afterwards.
  if (percent != 100) attack = TruncToInt(static_cast<double>(percent) * attack / 100);
  EnemyHitRecord record;
  record.stunFrames = stunFrames;
  record.combo = combo;
  record.debrisKind = debrisKind;
  record.hurtFrames = hurtFrames;
  record.popup = 1;
  record.comboFrames = 90;
  ApplyEnemyDamage(record, member, MemberDamage(m, attack, enemy), enemy);
}

// The total is shared over repeating rounds of ten steps: each hit gives splitDamageBase, plus 1
// on the steps that the pattern of splitDamageTenths marks. The step wraps from 9 back to 0.
int C_bPlayer::NextSplitHitDamage() {
  const bool bonus = splitDamageTenths >= 0 && splitDamageTenths < 10 &&
                     splitDamageStep >= 0 && splitDamageStep < 10 &&
                     (kSplitBonusSteps[splitDamageTenths] >> splitDamageStep & 1u);
  const int damage = bonus ? splitDamageBase + 1 : splitDamageBase;
  splitDamageStep = splitDamageStep >= 9 ? 0 : splitDamageStep + 1;
  return damage;
}

// A total of 137 gives base 137 / 50 = 2 and tenths 1370 / 50 = 27, and 27 % 10 = 7; pattern 7
// marks seven steps, so ten hits deal 10 * 2 + 7 = 27.
void C_bPlayer::ResetSplitDamage(int total) {
  splitDamageBase = total / 50;
  splitDamageTenths = static_cast<int>(static_cast<long long>(total) * 10 / 50 % 10);
  splitDamageStep = 0;
}

void C_bPlayer::ClearIncomingAttack() {
  incomingDirection = 0;
  incomingAttack = 0;
  incomingLevel = 0;
  incomingPower = 0;
  incomingEffect = AttackDamage;
  incomingAilmentChance = 0;
  incomingHealAmount = 0;
  // -1 means there is no fixed damage, so TakeEnemyHit uses the defence formula instead.
  incomingFixedDamage = -1;
  incomingAilment = AilmentNone;
  incomingAttackerAilment = AilmentNone;
}

// A guard takes two calls. The first call in which a hostile box touches the member records the
// attack and sets guardPending. The next call judges g_guardInput against the recorded direction
// and passes control to TakeEnemyHit through hitReacting.
void C_bPlayer::GuardCheck() {
  // While a hit or guard is still playing out, no new attacker is picked up.
  if (hitReacting) return;
  if (guardPending) {
    if (GuardBlocks(incomingDirection, g_guardInput)) {
      guardInputUsed = g_guardInput;
      guardResult = 1;
      guardStep = 1;
    } else {
      guardResult = 2;
      hurtStep = 1;
      // A wrong press shows a different hurt pose from no press at all.
      hurtPose = g_guardInput != GuardInputNone ? AnimHurtWrongGuard : AnimHurt;
    }
    g_guardInputState = 3;
    hitReacting = 1;
    guardPending = 0;
    return;
  }

  C_bChara* attacker = nullptr;
  // The attacker is the first live object in list order whose hostile boxes are active and overlap
  // this member's, aimed at this character or at 99.
  for (C_obj* o : g_liveObjectList) {
    if (o == this || o->lifeState != 1 || o->hostileBoxesActive != 1) continue;
    if (!HitBoxesOverlap(o)) continue;
    auto* c = dynamic_cast<C_bChara*>(o);
    if (c == nullptr || (c->attackTarget != 99 && c->attackTarget != characterIndex)) continue;
    attacker = c;
    break;
  }
  if (attacker == nullptr) return;

  ClearIncomingAttack();
  incomingDirection = attacker->attackDirection;
  incomingAttack = attacker->GetStatus(StatAttack);
  incomingLevel = attacker->GetStatus(StatLevel);
  incomingPower = attacker->GetStatus(StatPowerPercent);
  incomingFixedDamage = attacker->GetStatus(StatFixedDamage);
  incomingAilment = attacker->attackAilment;
  incomingEffect = attacker->attackEffect;
  incomingAilmentChance = attacker->attackAilmentChance;
  incomingHealAmount = attacker->attackHealAmount;
  incomingAttackerAilment = attacker->ailment;
  incomingAttacker = attacker;
  // The attacker is marked as landed and told through HitLanded only after its attack values are
  // copied, so the record is complete before the attacker reacts.
  attacker->attackLanded = 1;
  guardResult = 0;
  guardPending = 1;
  // One hit freeze per attack: the controller clears the flag for the next one.
  if (g_guardInputFrames == 0) {
    g_nextUpdateMode = ModeHitFreeze;
    g_nextUpdateModeFrames = kHitFreezeFrames;
    g_guardInputFrames = 1;
  }
  attacker->HitLanded();
}

void C_bPlayer::TakeEnemyHit() {
  if (!hitReacting) return;

  if (hurtStep == 1) {
    hurtTimer = 0;
    if (incomingEffect == AttackScatter) {
      PlaySe(kSeIllness);
      for (int i = 0; i < 8; ++i)
        g_liveObjectList.push_front(new C_efect(kEfectScatteredPiece, 0, 0, 0, 0, x, y, z, 45.0 * i, 0, 0, 0, 0));
    } else if (incomingEffect == AttackHeal) {
      PlaySe(kSeRecover);
      ApplyItemEffect(characterIndex, ItemHealHp, incomingHealAmount, 0);
    } else {
      int damage;
      // A fixed damage value is used once and then reset to -1, so the next hit uses the formula
      // unless a new value is recorded.
      if (incomingFixedDamage >= 0) {
        damage = incomingFixedDamage;
        incomingFixedDamage = -1;
      } else {
        int defence = GetStatus(StatDefence);
        int guard = 100;
        // Defending doubles defence, or triples it with the guard-plus piece, and each guard-up
        // piece adds 10 points; defending with one guard-up piece makes defence 30 into 63.
        if (defending) guard = Wears(kGuardPlusSlot, kGuardPlusId) ? 300 : 200;
        guard += 10 * CountWornEffect(EquipEffectGuardUp);
        if (guard != 100) defence = TruncToInt(static_cast<double>(guard) * defence / 100);
        if (defence == 0) defence = 1;
        const long long levelTimesAttack = static_cast<long long>(incomingLevel) * incomingAttack;
        damage = TruncToInt(levelTimesAttack * (incomingPower / 100.0) / defence);
        if (damage < 1) damage = 1;
        // The factors mirror the party's formula: the half-damage piece doubles damage taken, and
        // difficulty 0 divides by 8. The integer division gives 12, so damage 40 becomes 4.
        int m = Wears(kHalfDamageSlot, kHalfDamageId) ? 200 : 100;
        if (ailment == AilmentWeak) m *= 2;
        if (incomingAttackerAilment == AilmentWeak) m /= 2;
        if (g_difficulty == 0) m /= 8;
        if (m != 100) damage = TruncToInt(static_cast<double>(damage) * m / 100);
        if (damage < 0) damage = 0;
      }
      PlaySe(kSeDamage);
      g_liveObjectList.push_front(new C_heelDamage(x, y + hitPopupOffsetY, z, PopupDamage, damage));
      AddHp(-damage);
      // A sleeping member hit for damage wakes when RandomUpTo(1) gives 0.
      if (ailment == AilmentSleep && RandomUpTo(1) == 0) {
        ailment = AilmentNone;
        ailmentTurns = 0;
      }
    }
    hurtStep = 2;
  }

  if (hurtStep == 2) {
    // A heal skips the hurt pose: the timer jumps to 90, so this frame's increment ends step 2.
    if (incomingEffect == AttackHeal)
      hurtTimer = kHurtPoseFrames;
    else
      SetAnimation(hurtPose);
    if (++hurtTimer >= kHurtPoseFrames) hurtStep = 3;
  } else if (hurtStep == 3) {
    hurtStep = 0;
    const int a = incomingAilment;
    // Only the four ailments exist; any other value gives nothing.
    if (a >= 0 && a < kAilmentCount && incomingAilmentChance > 0 && GetStatus(StatHp) > 0) {
      // The chance is a percent: 100 or more always lands, and otherwise RandomUpTo(99) + 1 must
      // not exceed it; a halving piece turns 30 into 15.
      int chance = incomingAilmentChance;
      if (Wears(kAllImmuneSlot, kAllImmuneId)) {
        chance = 0;
      } else {
        const AilmentWard& ward = kAilmentWards[a];
        if (Wears(ward.slot, ward.immuneId)) chance = 0;
        else if (Wears(ward.slot, ward.halvingId)) chance /= 2;
      }
      if (chance >= 100 || (chance > 0 && RandomUpTo(99) + 1 <= chance)) {
        // A new ailment restarts its turn count; a repeat of the current one keeps it.
        if (a != ailment) ailmentTurns = 0;
        ailment = a;
      }
    }
    guardResult = 0;
    hitReacting = 0;
  }

  if (guardStep == 1) {
    guardTimer = 0;
    PlaySe(kSeDing);
    guardOriginX = x;
    // The shake starts 6 pixels to the right and, every second frame, flips side and shrinks by 1:
    // 6, -5, 4, -3, 2, -1, 0. Once it is within 0.1, x stays at guardOriginX.
    guardShake = 6.0;
    guardStep = 2;
  } else if (guardStep == 2) {
    SetAnimation(GuardAnimationFor(guardInputUsed));
    ++guardTimer;
    if (guardShake <= 0.1 && guardShake >= -0.1) {
      x = guardOriginX;
    } else {
      x = guardOriginX + guardShake;
      if (guardTimer % 2 == 0) guardShake = guardShake > 0 ? -(guardShake - 1) : -(guardShake + 1);
    }
    if (guardTimer >= kGuardFrames) guardStep = 3;
  } else if (guardStep == 3) {
    // x is put back to its starting point, so the shake leaves no drift.
    x = guardOriginX;
    guardStep = 0;
    guardResult = 0;
    hitReacting = 0;
  }
}
