// C_bVizov ("bVizov"): Vizov, party character 0, in battle. His normal attack
// is a run across the screen ended by a swing whose tip should meet the
// target; his five skills (b_vizov_skills.cpp) are a trampoline head butt, a
// poison gas gauge, a tennis rally, a fake surrender with a cut-in and a storm
// of robot copies caught on a trampoline. The enemies' hit scan finds his own
// body under his name during the head butt.
#pragma once
#include "battle/b_player.h"

class C_bVizov : public C_bPlayer {
 public:
  C_bVizov();

  void NormalAttack() override;
  void UseSkill() override;
  void NoMeaningPose() override;
  void VictoryPose() override;
  void SetAnimation(int animationId) override;
  void PoisonPose() override;

  void FillStarNightPictures();

  // The skills, one routine each, called every frame in MemberSkill.
  void JumpingHeadButt();  // 0
  void PoisonAttack();     // 1
  void PlayTennis();       // 2
  void FakeSurrender();    // 3
  void StarNight();        // 4

  // Working state of one action; every battle starts afresh.
  int runStepCounter = 0;        // frames since the last running sound
  double jumpTargetX = 0;        // skill 0: x of the trampoline, written by the prop
  double bounceAnchorX = 0;      // skill 0: where he bounces
  double bounceJiggle = 0;       // skill 0: +1 / -1
  double fallSpeedMax = 0;       // skill 0: largest speedY of the flight
  int jiggleTimer = 0;
  int mashCount = 0;             // skill 0: presses x 3, 0..96
  int bounceTimer = 0;
  int chargeLevel = 0;           // skill 0: 1..5 from mashCount; read by the hit scan
  int robotsLaunched = 0;        // skill 4
  unsigned char allInPlace = 0;  // skills 2, 4: every member has finished walking
  int memberCursor = 0;
  double formationX = 0;
  int cutInStep = 0;             // skill 3: 0..3
  int enemyCursor = 0;           // skill 3: enemy slot being visited
  double cutInX = 0;             // skill 3: x of the cut-in picture (guide 20)
  double cutInSpeed = 0;
  unsigned char surrenderHit = 0;
  double wobble = 0;             // skill 4: +1 / -1
  int starNightPictures[57] = {};  // cells of his sheet for the storm's pictures and robots
  int chosenDirection = 0;       // skill 4: -1 none, 0 down, 2 right, 4 up, 6 left
  int robotSpeed = 1;            // skill 4: speed level 6..20
  int robotsAtSpeed = 0;
  int spawnDirection = 0;        // skill 4: spawn spot 0..3 of the next robot
  int directionCursor = 0;
  int robotPicture = 0;
  int robotDirection = 0;
  int nextDirections[3] = {};    // the spawn spots allowed next
  unsigned char firstRobot = 1;
  int nextDirectionCount = 0;
  double spawnOffsetX = 0, spawnOffsetZ = 0;
  double gaugeSpeed = 0;         // skill 1
  double gaugeValue = 0;         // skill 1: 0..180 (guide 16's needle)
  double gaugeStep = 0;
  int gaugePressed = 0;
  int puffCount = 0;
  int poisonTargetCount = 0;
  int poisonTargets[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};

 private:
  // Skills 2 and 4 clear the court: one step of 8 to the left for every
  // other member in battle still on screen; and the walk back: Vizov 8 toward
  // where the skill found him, the others 8 to the right until they are back
  // on their places. Each true once nobody had to move.
  bool PushOthersLeft();
  bool WalkEveryoneBack();
};
