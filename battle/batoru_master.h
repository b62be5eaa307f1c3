// The battle controller C_batoruMaster: one per battle, it runs the battle
// phase by phase (opening, the party's commands, the enemies' turn, the turn
// end, victory with rewards and level-ups, defeat) and draws the battle
// interface. The phase handlers are split over batoru_master_*.cpp by phase
// group; the drawing is in battle_screen.cpp, the target cursors in
// target_select.cpp and the instruction pages in instruction_pages.cpp.
#pragma once
#include <string>

#include "battle/battle_globals.h"
#include "core/obj.h"

class C_bPlayer;
class C_bEnemy;
class C_bChara;

// BattlePhase values.
enum BattlePhase {
  PhaseStart = 0,
  PhaseIntroWait = 100,
  PhaseIntroTalk = 200,
  PhaseFirstStrike = 300,
  PhaseNextMember = 400,
  PhaseCommandHelp = 500,
  PhaseCommandRing = 600,
  PhaseRingTurn = 700,
  PhaseFormationWait = 800,
  PhaseAttackBegin = 900,
  PhaseAttackTarget = 1000,
  PhaseSkillOpen = 1100,
  PhaseSkillList = 1200,
  PhaseSkillDescription = 1300,
  PhaseSkillTargetBegin = 1400,
  PhaseSkillTarget = 1500,
  PhaseItemOpen = 1600,
  PhaseItemList = 1700,
  PhaseItemDescription = 1800,
  PhaseItemTargetBegin = 1900,
  PhaseItemTarget = 2000,
  PhaseStiffBegin = 2100,
  PhaseStiffConfirm = 2200,
  PhaseRunBegin = 2300,
  PhaseRunConfirm = 2400,
  PhaseNoMeaningBegin = 2500,
  PhaseNoMeaningConfirm = 2600,
  PhaseActionWait = 2700,
  PhaseDefeatCheck = 2800,
  PhaseEnemyPoison = 2900,
  PhaseEnemyStart = 3000,
  PhaseNextEnemy = 3100,
  PhaseEnemyPause = 3200,
  PhaseEnemyActs = 3300,
  PhaseAfterEnemy = 3400,
  PhaseTurnEnd = 3500,
  PhaseNewTurn = 3600,
  PhaseVictory = 49000,
  PhaseReward = 49100,
  PhaseLevelUp = 49200,
  PhaseDefeat = 99999,
};

// The six commands of the ring, by ring index.
enum BattleCommand {
  CommandAttack = 0,
  CommandMagic = 1,
  CommandItem = 2,
  CommandRunAway = 3,
  CommandGetStiff = 4,
  CommandNoMeaning = 5,
  kCommandCount = 6,
};

// What the controller hands a member as its next BattleState.
enum MemberAction {
  ActionNormalAttack = 600,
  ActionSkill = 700,
  ActionItem = 800,
  ActionEscape = 900,
  ActionDefend = 1000,
  ActionNoMeaning = 1100,
};

struct CommandEntry {
  // 敵小 handles: Japanese selected, normal, selected and disabled, disabled;
  // then the same four in English.
  int icons[8] = {};
  double x = 0, y = 0;
  unsigned char selected = 0;
  unsigned char disabled = 0;
  std::string helpJp, helpEn;
};

struct ConfettiPiece {
  double x = 0, y = 0;
  double vx = 0, vy = 0;
  int active = 0;
  int halfSize = 0;
  int flutterSize = 0;
  int flutterTimer = 0;
  int flutterDir = 0;
  int colour = 0;
  int vertical = 0;
};

enum { kConfettiCount = 300, kInstructionPageCount = 24 };

class C_batoruMaster : public C_Rchara {
 public:
  C_batoruMaster();
  ~C_batoruMaster() override = default;

  void Update() override;
  void Draw() override;

  // Services of the phases and the drawing.
  CommandEntry GetCommandEntry(int index) const;
  std::string GetCommandHelp(int index) const;
  void ResetCommandRing();
  void RotateFormation(int direction);
  void SetBattleMessage(const std::string& text);
  void PickHelpPage();
  void ShowSkillDescription(int character, int skill);
  void CheckPartyNeeds(unsigned char* fainted, unsigned char* ailing) const;
  bool IsItemPhase() const;
  void LayoutCommandRing();
  void StepBattleShake();
  void FadeBattleInterface();

  // Target cursors.
  void BeginEnemyTargeting();
  void PointCursorAtEnemy(int slot);
  bool StepEnemyTargeting(int cancelPhase);
  int FindCursorNeighbour(int direction);
  void BeginMemberTargeting(int targetType, int kind);
  bool StepMemberTargeting(int cancelPhase, int kind);

  // Phase groups.
  void RunPhases();
  void PhaseStartStep();
  void PhaseIntroWaitStep();
  void PhaseIntroTalkStep();
  void PhaseFirstStrikeStep();
  void PhaseNextMemberStep();
  void PhaseCommandHelpStep();
  void PhaseCommandRingStep();
  void PhaseRingTurnStep();
  void PhaseFormationWaitStep();
  void PhaseAttackTargetStep();
  void PhaseSkillOpenStep();
  void PhaseSkillListStep();
  void PhaseSkillTargetBeginStep();
  void PhaseSkillTargetStep();
  void PhaseItemOpenStep();
  void PhaseItemListStep();
  void PhaseItemTargetBeginStep();
  void PhaseItemTargetStep();
  void PhaseConfirmBeginStep();
  void PhaseConfirmStep();
  void PhaseActionWaitStep();
  void PhaseDefeatCheckStep();
  void PhaseEnemyPoisonStep();
  void PhaseEnemyStartStep();
  void PhaseNextEnemyStep();
  void PhaseEnemyPauseStep();
  void PhaseEnemyActsStep();
  void PhaseAfterEnemyStep();
  void PhaseTurnEndStep();
  void PhaseNewTurnStep();
  void PhaseVictoryStep();
  void PhaseRewardStep();
  void LevelUpStep();
  void PhaseDefeatStep();
  void RollAilmentRecovery(C_bPlayer* member, C_bEnemy* enemy);

  // Level-up confetti.
  void SpawnConfetti();
  void UpdateConfetti();
  void DrawConfetti() const;
  void ClearConfetti();

  // Instruction pages: page helpPage at the centre point.
  void DrawInstructionPanel(double x, double y) const;

  CommandEntry commands[kCommandCount];
  int ringBaseAngle[kCommandCount] = {180, 120, 60, 0, -60, -120};  // degrees; 180 is the top
  int ringAngle[kCommandCount] = {180, 120, 60, 0, -60, -120};
  int gutsSaved[4] = {};
  int commandIndex = 0;
  unsigned char formationSettled = 0;
  int phaseTimer = 0;
  int phase = PhaseStart;
  int ringTurnDir = 0, ringTurnFrames = 0, ringTurnStep = 0;
  double cursorX = 0, cursorY = 0, cursorZ = 0, cursorBaseY = 0;
  int cursorBobAngle = 0;      // degrees
  unsigned char ringShown = 0;
  int actableCount = 0;
  int targetSlot = 0;
  unsigned char cursorMoved = 0, cursorShown = 0;
  int targetChosen = 0, cursorBlink = 0, cursorBlinkTimer = 0;
  int actingEnemy = 0;
  int guardTimer = 0, guardWindow = 10, guardCooldown = 0;
  int memberCursor = 0, memberCursorBlink = 0, memberCursorBlinkTimer = 0;
  int partySize = 0;
  unsigned char targetAllMembers = 0;
  unsigned char hasItems = 1, hasSkills = 0;
  // Item list settings.
  int itemListTop = 0, itemIndex = 0;
  int itemListRows = 10;
  unsigned char someoneFainted = 0, someoneAiling = 0;
  unsigned char itemListHighlight = 1;
  int itemListWidth = 180;
  int itemListMode = 3;
  // Skill list settings.
  int skillMember = 0, skillIndex = 0;
  unsigned char skillSomeoneFainted = 0, skillSomeoneAiling = 0;
  int mpCostPercent = -1;      // -1 full cost
  unsigned char skillListGreyOut = 1;
  int turnEndStep = 0;
  unsigned char gutsAnySaved = 0;
  CommandEntry fallbackCommand;
  unsigned char targetAllEnemies = 0;
  int introTalkTimer = 0, introTalkStep = 0;
  int firstStrikeTimer = 0;
  double firstStrikeHomeX = 0, firstStrikeHomeZ = 0, firstStrikeGoalX = 0, firstStrikeGoalZ = 0;
  double firstStrikeHeading = 0;
  double cameraSnapX = 0, cameraSnapY = 0, cameraSnapZ = 0;
  int enemyTurnStep = 0;
  unsigned char membersSettled = 1;
  int defeatTimer = 0, defeatStep = 0;
  int waitStep = 0;
  int poisonWaitTimer = 0;
  unsigned char enemiesSettled = 1;
  int victoryTimer = 0, victoryStep = 0;
  int defeatCheckStep = 0;
  unsigned char memberTargetActive = 0;
  unsigned char enemyPoisonDone = 0;
  int enemyPoisonStep = 0, enemyPoisonTimer = 0;
  unsigned char enemyPoisonRan = 0;
  unsigned char messageBarShown = 0;
  int iconBlinkCell = 93, iconBlinkTimer = 0;
  int helpPage = -1;
  unsigned char helpShown = 0, helpUsed = 0;
  int rewardStep = 0;
  double rewardWindowX = 0, rewardWindowY = 0;
  int firstStrikeHitTimer = 0, firstStrikeStep = 0;
  int firstStrikeTarget = -1;
  int introWait = 0;
  unsigned char battleLeft = 0;
  // Level-up display.
  int levelUpState = 0;
  int levelUpTimer = 0;
  int levelUpShade = 0;
  int levelUpSubStep = 0;
  int levelUpPoseStep = 0, levelUpPoseTimer = 0;
  int levelUpPoseCell = 0;
  int levelUpMember = -1;
  int levelUpBannerCell = 26, levelUpBannerPhase = 0, levelUpBannerTimer = 0;
  int levelUpStatIndex = 0;
  int levelUpOldLevel = 0;
  int levelUpCandidate = -1;
  int levelUpPortraitA = 12;
  int buttonIconPhase = 0, buttonIconTimer = 0, buttonIcon = 0;
  unsigned char confettiOn = 0, buttonIconShown = 0, newSkillShown = 0;
  double levelUpBannerScale = 10;
  double levelUpScroll = 0;
  double levelUpPortraitY = 30;
  double levelUpLightY[2] = {192, 192};
  double levelUpLightDir[2] = {1, -1};
  int levelUpStats[10] = {};
  ConfettiPiece confetti[kConfettiCount];
  int confettiSpawnTimer = 0, confettiColour = 0, confettiVertical = 0;
  int fadeStep = 0;
  int fadeAlpha = 255;
  int expShown = 0, moneyShown = 0;
  int moneyGamble = -1;        // -1 no draw, 0 halved, 1 doubled
  // Enemy cursor memory.
  int lastTargetSlot = -1;
  int targetingLivingCount = 0;
  int columnPreference = 0, rowPreference = 0;
  int lastMoveDirection = 0;   // 0 none, 1 left, 2 right, 3 up, 4 down
  int lastMoveSlot = 0;
  int savedColumnPreference = 0, savedRowPreference = 0;
};

// In the battle: a real slot's object with its in-battle byte set (the
// fallback objects that answer empty slots never are).
bool InBattle(const C_bChara* character);
// Members with HP above 0, not yet acted this turn, neither asleep nor
// fainted, not paused; whether one member is such.
int CountActableMembers();
bool CanMemberAct(C_bPlayer* member);
// HP above 0 and in the battle.
bool IsTargetableEnemy(int slot);
// The first status panel's x and the next ones, by panel slot.
int StatusPanelX(int slot);

// Turn-end arithmetic, shared by the phases and their tests.
int EnemyPoisonDamage(int maxHp);
int MemberPoisonDamage(int maxHp);
bool GutsRollSucceeds(int guts, int counter);
// The victory's money after the gamble of a member wearing the gamble piece:
// draw 0 halves it, 1 doubles it.
int GambledMoney(int money, int draw);
