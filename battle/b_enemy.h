// C_bEnemy: the base of every enemy in battle. It runs the enemy's battle
// state machine, picks its pose from the ailment, draws the ailment icon,
// scans the scene for the party's attacks while idle, takes damage with
// popups, combo totals and debris, rolls ailments against its resistances,
// plays the defeat and pays the rewards once. Enemy classes fill slots 10 to
// 14 (and some 9) and use the operations below.
//
// A plain C_bEnemy made at start-up is g_fallbackEnemy, the answer of every
// slot lookup that finds no enemy.
#pragma once
#include "battle/b_chara.h"

class C_bEnemy;

// What a hit does to an enemy besides the damage.
struct EnemyHitRecord {
  int stunFrames = 90;            // hit stun (no hit scan meanwhile)
  unsigned char combo = 0;        // show a combo total
  int debrisKind = 8;             // 1, 2, 4 pieces; anything else 8
  int hurtFrames = 90;            // frames of the hurt pose
  unsigned char popup = 1;        // damage number
  int comboFrames = 90;           // lifetime of the combo total
};

class C_bEnemy : public C_bChara {
 public:
  C_bEnemy();
  ~C_bEnemy() override = default;

  void Update() override;
  void Draw() override;
  // The ailment's icon above the enemy, unless it is hurt or acting.
  void DrawAilmentIcon();

  // Slots 9 to 14.
  virtual void Defeat();              // each frame in EnemyDefeat
  // Defeat steps 0 and 1 that every enemy shares: the 60-frame shake in place,
  // after which defeatStep is 2.
  void StepDefeatShake();
  // Defeat step 2 that every enemy shares: the burst (sound, screen shake, no
  // shadow, the afterimage and sixteen debris pieces); the timer restarts.
  void DefeatBurst();
  // Defeat steps 0 to 2: the shake, then the burst; defeatStep is 3 after it.
  void StepDefeatToBurst();
  virtual void BeginTurn();           // once per action: choose the attack and target
  virtual void Act() {}               // each frame in EnemyActing; ends with ActionDone
  virtual void SetPose(int pose);     // EnemyPose
  virtual void UpdateCell() {}        // sprite cell from the animation, every frame
  virtual void PostUpdate() {}        // extra per-frame hook

  // Constructor step of every enemy class, after its half sizes: one action,
  // level 1, HP 1, power 100, no fixed damage, one hit box of the half sizes.
  void InitDefaults();
  // Before BeginTurn and after every action.
  void ResetForAction();
  void InflictAilment(int ailmentKind, int chance);
  void StepHurtPose();
  void StepKnockUp();
  void BlinkAilmentIcon();
  void CountRewards();
  void SpawnCriticalSpark();
  void ComputePartyAreaCorners();
  // Moves one step toward leaving the view; true once it has (or after 600 steps).
  // direction 0 right, 1 toward the camera, 2 left, 3 away.
  bool WalkOffScreen(int direction, double margin, double speedX, double speedZ);
  int PickTargetMemberShuffled();
  // The hit scan of an idle frame: the first party attack object touching the
  // enemy is scored, at most one per frame.
  void CheckEnemyHits();
  // Sets ailment a with its icon, turn count 0 and blink state.
  void SetAilmentWithIcon(int ailmentKind);

  int knockUpAttacker = 0;        // character whose skill knocked it up; hurt on landing
  unsigned char deferDefeat = 0;  // bosses: defeated through the controller's defeat check
  unsigned char showsFixedHitPopup = 0;  // the 255-point hits of kinds 8 and 16 show a popup
  unsigned char allowsFirstStrike = 1;   // 0 cancels a party first strike
  double savedX = 0;
  double defeatShakeOffset = 0;
  int defeatTimer = 0, defeatStep = 0;
  int hitStunLength = 0;
  int hurtPoseLength = 0;
  int hitStunTimer = 0;
  int gridSlot = 0;               // 0..8, set by the controller
  unsigned char comboTotalShown = 0;
  int comboDamage = 0;
  int knockUpStep = 0;            // above 0 while knocked up
  unsigned char hitScanEnabled = 0;
  int actionPauseRunning = 0, actionPauseTimer = 0;
  int iconBlinkPhase = 0, iconBlinkTimer = 0;
  int ailmentIcon;                // the blank image
  int iconBlinkPeriod = 30;
  double iconOffsetX = 0;
  double effectOffsetX = 0, effectOffsetY = 0;  // popups and sparks from the top centre
  unsigned char gravityOn = 1;
  double partyAreaCorners[4][2] = {};           // x, z
  int attackPattern = 0;          // chosen by BeginTurn, read by Act
  int actionVariant = 0;
  int criticalHit = 0;            // a best-timing hit's stun is running
  unsigned char rewardsCounted = 0;
  int targetBag[4] = {-1, -1, -1, -1};
  unsigned char noHpLoss = 0;     // hits do everything but lower HP
};

// Target pickers over the four members; 0 when nobody can be targeted.
int PickTargetMember();
int PickTargetMemberByFormation();

// Applies damage to an enemy: HP, wake roll, hit sound, popup, combo total,
// debris, and the killing blow or the hit stun. member is the attacking
// character 0..3, or -1 for none.
void ApplyEnemyDamage(const EnemyHitRecord& record, int member, int damage, C_bEnemy* enemy);
