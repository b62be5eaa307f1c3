// The enemy's hit scan: on an idle frame the first party attack object that
// touches the enemy is scored by the row of its name and kind, and the scan
// ends there, scored or not (at most one hit per frame). The party's attack
// objects are the hit boxes "atack", the projectiles "tobidogu" and, during
// some skills, the members' own bodies.
#include <cstring>
#include <iterator>

#include "battle/atack.h"
#include "battle/b_enemy.h"
#include "battle/b_mazin.h"
#include "battle/b_onna.h"
#include "battle/b_player.h"
#include "battle/b_vizov.h"
#include "battle/battle_globals.h"
#include "battle/tobidogu.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/numeric.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "platform/platform.h"
#include "ui/efect.h"

namespace {

constexpr int kAnyKind = -1;
constexpr int kBestTiming = 150;
constexpr int kFixedHitDamage = 255;

EnemyHitRecord Hit(int stun, unsigned char combo, int debris, int hurt, unsigned char popup,
                   int comboFrames) {
  return EnemyHitRecord{stun, combo, debris, hurt, popup, comboFrames};
}

C_bPlayer* Member(int c) { return GetBattleMember(c); }

void MarkCritical(C_bEnemy& e) {
  e.criticalHit = 1;
  e.SpawnCriticalSpark();
}

// --- "atack" rows ---------------------------------------------------------------

// Vizov's swing: the tip of the blade reaching the front edge is the best timing.
void SwingHit(C_bEnemy& e, C_obj& o) {
  if (o.x + 7 < e.x + e.hitBoxes[0][0]) {
    PlaySe(kSeExplosion);
    Member(0)->SetPowerPercent(kBestTiming);
    MarkCritical(e);
  } else {
    Member(0)->SetPowerPercent(100);
  }
  DamageEnemyByMember(0, &e, 90, 0, 8, 90, 1);
}

void PunchHit(C_bEnemy& e, C_obj&) {
  if (Member(2)->GetStatus(StatPowerPercent) >= kBestTiming) {
    MarkCritical(e);
    g_screenShakeFrames = 5;
    PlaySe(kSeExplosion);
  }
  DamageEnemyByMember(2, &e, 90, 0, 8, 90, 1);
}

void BlowHit(C_bEnemy& e, C_obj&) {
  if (Member(3)->GetStatus(StatPowerPercent) >= kBestTiming) {
    MarkCritical(e);
    PlaySe(kSeExplosion);
  }
  DamageEnemyByMember(3, &e, 90, 0, 8, 90, 1);
}

template <int kStun>
void SlashHit(C_bEnemy& e, C_obj& o) {
  auto& box = static_cast<C_atack&>(o);
  ApplyEnemyDamage(Hit(kStun, 1, 2, 90, 1, 90), -1, box.attackValue, &e);
  box.lifeState = 2;
}

template <int kMember, int kStun, int kCombo, int kHurt>
void PlainHit(C_bEnemy& e, C_obj&) {
  DamageEnemyByMember(kMember, &e, kStun, kCombo, 8, kHurt, 0);
}

template <int kHurt>
void FixedHit(C_bEnemy& e, C_obj&) {
  ApplyEnemyDamage(Hit(90, 0, 8, kHurt, e.showsFixedHitPopup, 90), -1, kFixedHitDamage, &e);
}

// Divarov's press: the closer the blow lands, the harder.
void PressHit(C_bEnemy& e, C_obj& o) {
  const double d = Distance2D(o.x, e.x, o.z, e.z);
  if (d > 128) return;
  Member(2)->SetPowerPercent(d <= 24 ? kBestTiming : 100);
  DamageEnemyByMember(2, &e, 90, 0, 8, 90, 0);
}

void PoisonBlowHit(C_bEnemy& e, C_obj&) {
  DamageEnemyByMember(0, &e, 90, 0, 8, 90, 0);
  e.InflictAilment(AilmentPoison, 50);
}

void OnePointHit(C_bEnemy& e, C_obj&) {
  ApplyEnemyDamage(Hit(90, 0, 8, 90, 1, 90), -1, 1, &e);
}

// --- "tobidogu" rows ------------------------------------------------------------

void ThrownWeaponHit(C_bEnemy& e, C_obj&) {
  if (Member(1)->GetStatus(StatPowerPercent) >= kBestTiming) MarkCritical(e);
  DamageEnemyByMember(1, &e, 90, 0, 8, 90, 1);
}

void TennisBallHit(C_bEnemy& e, C_obj& o) {
  auto& ball = static_cast<C_tobidogu&>(o);
  if (ball.actionStep != 2 || ball.dirX <= 0) return;
  ApplyEnemyDamage(Hit(1, 1, 8, 90, 1, 240), -1, Member(0)->NextSplitHitDamage(), &e);
  ball.actionStep = 3;
}

void BulletHit(C_bEnemy& e, C_obj& o) {
  auto& bullet = static_cast<C_tobidogu&>(o);
  ApplyEnemyDamage(Hit(1, 1, 4, 90, 1, 90), -1, bullet.variant, &e);
  bullet.lifeState = 2;
}

void GasHit(C_bEnemy& e, C_obj& o) {
  auto& gas = static_cast<C_tobidogu&>(o);
  if (gas.aimSlot != e.gridSlot) return;
  DamageEnemyByMember(0, &e, 90, 0, 4, 90, 0);
  g_liveObjectList.push_front(new C_efect(kEfectGasCloud, 0, 0, 0, 0, gas.x, gas.y, gas.z, 0, 0, 0, 0, 0));
  e.InflictAilment(AilmentPoison, 50);
  gas.lifeState = 2;
}

void RocketHit(C_bEnemy& e, C_obj& o) {
  if (static_cast<C_tobidogu&>(o).battleState != 1) return;
  DamageEnemyByMember(3, &e, 90, 0, 8, 90, 0);
}

void RobotHit(C_bEnemy& e, C_obj& o) {
  auto& robot = static_cast<C_tobidogu&>(o);
  if (robot.aimSlot != e.gridSlot || robot.robotHit) return;
  ApplyEnemyDamage(Hit(1, 1, 2, 90, 1, 240), -1, 1, &e);
  robot.speedY = -3;
  robot.robotHit = 1;
  robot.speed *= 2;
}

void PillHit(C_bEnemy& e, C_obj& o) {
  auto& pill = static_cast<C_tobidogu&>(o);
  if (pill.battleState != 1 || pill.speedY <= 0) return;
  PlaySe(kSeQuake);
  g_screenShakeFrames = 10;
  DamageEnemyByMember(3, &e, 90, 0, 8, 90, 0);
  const int resistance = e.ailmentResistance[AilmentFaint];
  if (e.ailment != AilmentFaint && e.GetStatus(StatHp) > 0 && resistance < 100 &&
      RandomUpTo(99) + 1 <= TruncToInt((100 - resistance) / 100.0 * 50))
    e.SetAilmentWithIcon(AilmentFaint);
  pill.battleState = 2;
  pill.speedY = -10;
}

// --- Members' own bodies ----------------------------------------------------------

void HeadButtHit(C_bEnemy& e, C_obj& o) {
  auto& vizov = static_cast<C_bVizov&>(o);
  if (vizov.skillIndex != 0) return;
  static constexpr int kDebrisOfLevel[6] = {0, 1, 2, 2, 4, 8};
  if (vizov.chargeLevel >= 1 && vizov.chargeLevel <= 5)
    DamageEnemyByMember(0, &e, 90, 0, kDebrisOfLevel[vizov.chargeLevel], 90, 0);
  vizov.hostileBoxesActive = 0;
}

void DiveHit(C_bEnemy& e, C_obj& o) {
  auto& onna = static_cast<C_bOnna&>(o);
  if (onna.skillIndex != 4 || onna.actionStep != 180) return;
  e.effectOffsetY = -35;
  DamageEnemyByMember(1, &e, 90, 0, 8, 150, 0);
  e.effectOffsetY = 0;
  onna.hostileBoxesActive = 0;
}

void TackleHit(C_bEnemy& e, C_obj& o) {
  auto& mazin = static_cast<C_bMazin&>(o);
  if (mazin.skillIndex != 4) return;
  if (mazin.pressCount >= 75) {
    PlaySe(kSeExplosion);
    g_screenShakeFrames = 5;
    // Knocked up: the damage comes on landing.
    e.knockUpAttacker = 2;
    e.knockUpStep = 1;
  } else {
    DamageEnemyByMember(2, &e, 90, 0, 8, 90, 0);
  }
  mazin.hostileBoxesActive = 0;
}

// --- The table ----------------------------------------------------------------------

// Which of the party's objects an object is: its name, its class and, for the
// members' bodies, their hostile boxes switched on. Gives its kind, or
// kNoMatch when it is none of them.
constexpr int kNoMatch = -2;

int PartyAttackKind(const char* name, C_obj* o) {
  if (o->name != name) return kNoMatch;
  if (std::strcmp(name, "atack") == 0) {
    auto* box = dynamic_cast<C_atack*>(o);
    return box ? box->attackKind : kNoMatch;
  }
  if (std::strcmp(name, "tobidogu") == 0) {
    auto* shot = dynamic_cast<C_tobidogu*>(o);
    return shot ? shot->projectileKind : kNoMatch;
  }
  bool member = false;
  if (std::strcmp(name, "bVizov") == 0) member = dynamic_cast<C_bVizov*>(o) != nullptr;
  if (std::strcmp(name, "bOnna") == 0) member = dynamic_cast<C_bOnna*>(o) != nullptr;
  if (std::strcmp(name, "bMazin") == 0) member = dynamic_cast<C_bMazin*>(o) != nullptr;
  return member && o->hostileBoxesActive == 1 ? kAnyKind : kNoMatch;
}

struct HitScanRow {
  const char* objectName;
  int kind;  // AttackKind, ProjectileKind, or kAnyKind for a member's body
  void (*score)(C_bEnemy&, C_obj&);
};

// The objects in the order the scan tells them apart; a kind without a row
// (attack kind 6, projectile kinds 5 and 6) ends the scan without a hit.
constexpr const char* kPartyObjectNames[] = {"atack", "tobidogu", "bVizov", "bOnna", "bMazin"};

constexpr HitScanRow kHitScanRows[] = {
    {"atack", 1, SwingHit},
    {"atack", 2, PunchHit},
    {"atack", 3, BlowHit},
    {"atack", 4, SlashHit<1>},
    {"atack", 5, SlashHit<90>},
    {"atack", 7, PlainHit<1, 90, 0, 120>},
    {"atack", 8, FixedHit<120>},     // the missile: 255 to everyone
    {"atack", 9, PlainHit<3, 60, 1, 60>},
    {"atack", 10, PlainHit<1, 90, 0, 90>},
    {"atack", 11, PressHit},
    {"atack", 12, PoisonBlowHit},
    {"atack", 13, PlainHit<1, 90, 0, 120>},
    {"atack", 14, PlainHit<0, 90, 0, 90>},
    {"atack", 15, OnePointHit},
    {"atack", 16, FixedHit<90>},
    {"tobidogu", 1, ThrownWeaponHit},
    {"tobidogu", 2, TennisBallHit},
    {"tobidogu", 3, BulletHit},
    {"tobidogu", 4, GasHit},
    {"tobidogu", 7, RocketHit},
    {"tobidogu", 8, RobotHit},
    {"tobidogu", 9, PillHit},
    {"bVizov", kAnyKind, HeadButtHit},
    {"bOnna", kAnyKind, DiveHit},
    {"bMazin", kAnyKind, TackleHit},
};

const HitScanRow* FindRow(const char* name, int kind) {
  for (const HitScanRow& row : kHitScanRows)
    if (std::strcmp(row.objectName, name) == 0 && (row.kind == kAnyKind || row.kind == kind))
      return &row;
  return nullptr;
}

}  // namespace

void C_bEnemy::CheckEnemyHits() {
  // A scoring row may add objects at the front of the list (popups, debris);
  // std::list keeps this walk's position valid, and the walk ends at the hit.
  for (C_obj* o : g_liveObjectList) {
    if (o->lifeState != 1 || !HitBoxesOverlap(o)) continue;
    for (const char* objectName : kPartyObjectNames) {
      const int kind = PartyAttackKind(objectName, o);
      if (kind == kNoMatch) continue;
      if (const HitScanRow* row = FindRow(objectName, kind)) row->score(*this, *o);
      return;
    }
  }
}
