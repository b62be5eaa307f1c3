// C_bPlayer: the base of the four party members in battle. A member keeps no
// status of its own: level, HP, MP and power percent live in its character's
// PartyRecord. The base chooses the pose each frame, runs the member state
// machine the controller drives, carries out the item, escape, defend and
// no-meaning commands, moves the member around the formation ellipse, and
// receives enemy hits through the guard check. The member classes fill slots
// 9 to 14.
//
// A plain C_bPlayer made at start-up is g_fallbackPlayer, the answer of every
// member lookup that finds nobody.
#pragma once
#include "battle/b_chara.h"

class C_bEnemy;

class C_bPlayer : public C_bChara {
 public:
  C_bPlayer();
  ~C_bPlayer() override = default;

  void Update() override;

  // Status lives in the PartyRecord of characterIndex.
  int GetStatus(int id) override;
  void SetPowerPercent(int value) override;
  void AddHp(int delta) override;
  void AddMp(int delta) override;

  // Slots 9 to 14.
  virtual void NormalAttack() {}      // each frame in MemberNormalAttack
  virtual void UseSkill() {}          // each frame in MemberSkill
  virtual void NoMeaningPose() {}     // while noMeaningActive
  virtual void VictoryPose() {}       // each frame in MemberVictory
  virtual void SetAnimation(int animationId);  // MemberAnimation -> cells of the sheet
  virtual void PoisonPose() {}        // while poisoned

  void SetHpToOne();
  bool IsInPinch();                   // HP at most a tenth of max HP
  // Stands the member at its battle position on the formation ellipse; pauses
  // a character outside the party. Member classes call it last in their constructor.
  void PlaceAtFormation();
  void StepState();
  void ShowReadyPose();
  void RotateFormationStep();
  void ResetActionState();
  void UseBattleItem();
  void EscapeRoulette();

  // Damage rules.
  int EquipAttackBonus();             // percent
  int CalcDamageToTarget();           // against the enemy in targetEnemy, at least 1
  int NextSplitHitDamage();
  // Sets the split damage from a total dealt over 50 hits.
  void ResetSplitDamage(int total);
  void ClearIncomingAttack();
  void GuardCheck();
  void TakeEnemyHit();

  // Equipment of the character's record: the id in a slot (-1 for a bad
  // character), whether a slot holds an id, and how many worn pieces have an effect.
  int EquippedId(int slot) const;
  bool Wears(int slot, int id) const { return EquippedId(slot) == id; }
  int CountWornEffect(int effect) const;

  double guardOriginX = 0;
  double guardShake = 0;
  double itemOffsetX = 0, itemOffsetY = 0;  // where the raised item shows
  unsigned char gravityOn = 1;
  int formationTarget = 0;        // battle position to move to; set by the controller
  int targetEnemy = 0;            // enemy slot 0..8; set by the controller
  int guardStep = 0, guardTimer = 0, guardInputUsed = 0;
  int itemTarget = 0;             // character the item goes to; set by the controller
  int itemId = 0;                 // consumable 0..15; set by the controller
  int skillIndex = 0;             // 0..4; set by the controller
  unsigned char defending = 0;
  unsigned char escapePose = 0;
  unsigned char flinching = 0;    // hurt pose until flinchTimer reaches 30
  int positionAngle[4] = {90, 180, 270, 0};  // degrees on the ellipse per battle position
  int characterIndex = -1;        // party character 0..3, set by the member class; none in the base
  int rotationAngle = 0, rotationEndAngle = 0;
  int hurtPose = 0;               // animation id of the hit reaction
  unsigned char guardPending = 0; // a hit was recorded; judged next frame
  // The recorded hit: the attacker's descriptor and ailment.
  int incomingDirection = 0;
  int incomingAilment = AilmentNone;
  int incomingEffect = AttackDamage;
  int incomingAilmentChance = 0;
  int incomingHealAmount = 0;
  int incomingAttackerAilment = AilmentNone;
  ObjRef<C_bChara> incomingAttacker;
  int guardResult = 0;            // 0 nothing pending, 1 guarded, 2 hit
  unsigned char noMeaningActive = 0;
  int noMeaningTimer[2] = {};
  int poisonPoseTimer[2] = {};
  int incomingAttack = 0, incomingLevel = 0, incomingPower = 0;
  int victoryTimer[2] = {};
  int rouletteSlot = 0;           // 0..5
  int escapeFailed = 0;
  int rouletteStepFrames = 0;
  unsigned char allOffScreen = 0;
  unsigned char strikePose = 0, strikeRunPose = 0;  // set by the controller in a first strike
  int flinchTimer = 0;
  double hitPopupOffsetY = 0, healPopupOffsetY = 0;
  int dazedTurns = 0;             // the controller sets 2 for the member the enemies surprised
  int gutsTried = 0;              // the controller's guts revival
  int incomingFixedDamage = -1;
  int splitDamageBase = 0, splitDamageTenths = 0, splitDamageStep = 0;
};

// The member of a character 0..3, g_fallbackPlayer otherwise (declared with
// the battle globals); the recovery of an item or skill on a character.
void ApplyItemEffect(int character, int kind, int amount, int extra);

// The party's hit on an enemy: attack with bonus and critical, the damage
// formula, then ApplyEnemyDamage with a popup and a 90-frame combo time.
void DamageEnemyByMember(int member, C_bEnemy* enemy, int stunFrames, unsigned char combo,
                         int debrisKind, int hurtFrames, unsigned char criticalAllowed);
// Counts toward the member's next critical; a guts of G gives G in 200 and a
// sure one every 300 / G hits.
bool RollCritical(int member);
