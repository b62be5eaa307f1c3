// A small battle for the tests of the battle character bases: the four members (the
// member classes with a test normal attack that records the animations they
// are asked for), a test enemy with a plain walk-up attack, a controller
// stand-in that drives commands, the defeat check, the enemy phase with its
// guard window and the turn end, and a stub hostile object.
#pragma once
#include <functional>
#include <vector>

#include "battle/b_enemy.h"
#include "battle/b_mazin.h"
#include "battle/b_onna.h"
#include "battle/b_panya.h"
#include "battle/b_player.h"
#include "battle/b_vizov.h"
#include "battle/battle_globals.h"
#include "core/master_records.h"
#include "support/game_fixture.h"

// A member class with a normal attack that leaves the member's own hit
// (an "atack" box, or a thrown weapon for Vuvevi) on its target enemy and
// ends 20 frames later, and a record of the animations asked for.
template <class Member>
class RecordingMember : public Member {
 public:
  void NormalAttack() override;
  void SetAnimation(int id) override {
    lastAnimation = id;
    animations.push_back(id);
  }
  // The member classes' own poses, recorded under ids of their own.
  void NoMeaningPose() override { SetAnimation(kNoMeaningPoseShown); }
  void PoisonPose() override { SetAnimation(kPoisonPoseShown); }
  static constexpr int kNoMeaningPoseShown = 1011, kPoisonPoseShown = 1014;
  int lastAnimation = -1;
  std::vector<int> animations;
};

// An enemy with stats set by the test and one attack: it walks up to its
// target, switches its hostile box on for 30 frames, and walks home.
class C_testEnemy : public C_bEnemy {
 public:
  C_testEnemy(int maxHp, int defence, int attack, int level);
  void Act() override;
  void SetPose(int pose) override { lastPose = pose; }
  void Defeat() override {
    ++defeatFrames;
    C_bEnemy::Defeat();
  }

  int lastPose = -1;
  int defeatFrames = 0;
  // What its hit does, put into the attack descriptor as it strikes.
  int attackDirectionToUse = FromRight;
  int attackEffectToUse = AttackDamage;
  int attackAilmentToUse = AilmentNone;
  int ailmentChanceToUse = 0;
};

// An enemy's hostile hit box standing still where the test puts it.
class C_testHostile : public C_bChara {
 public:
  C_testHostile(double x, double y, double z, int direction);
};

// The controller stand-in. chooseCommand fills the member's command fields
// (nextState and the rest) for its turn.
class C_testMaster : public C_chara {
 public:
  C_testMaster();
  void Update() override;

  std::function<void(C_bPlayer&)> chooseCommand;
  int phase = 0;
  int timer = 0;
  int actingMember = -1;
  int actingEnemy = 0;
  int guardCount = 0, guardWindow = 0, guardCooldown = 0;
  int victories = 0, defeats = 0;

 private:
  void ReadGuardInput();
  bool EnemiesSettled() const;
};

class BasesFixture : public GameFixture {
 protected:
  void SetUp() override;
  // Leaves the battle globals as a fresh start has them, for the tests after.
  void TearDown() override;

  // Party characters at level 10 with HP and MP full: max HP 200, max MP 50,
  // attack 20, defence 10, guts 0; no equipment bonuses anywhere.
  void SetUpParty();
  // The four members, in the live list and in g_battleMembers.
  void MakeMembers();
  C_testEnemy* MakeEnemy(int slot, int maxHp = 100, int defence = 10, int attack = 30,
                         int level = 5);
  C_testMaster* MakeMaster();

  RecordingMember<C_bVizov>* vizov = nullptr;
  RecordingMember<C_bOnna>* onna = nullptr;
  RecordingMember<C_bMazin>* mazin = nullptr;
  RecordingMember<C_bPanya>* panya = nullptr;
};

// Sets the member's level row stat (StatusId 0..4) at its current level.
void SetLevelStat(int character, int stat, int value);
void Equip(int character, int slot, int id);
// The id that means nothing is worn in a slot.
inline int Nothing(int slot) { return kUnequipBase + slot; }
// Runs the scene's update pass n times (no drawing, no frame loop).
void UpdatePasses(int n);
// Presses (1) or releases (0) a game button in g_padHold.
void HoldButton(int gameButton, int counter);
int CountObjectsNamed(const char* name);
