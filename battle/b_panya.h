// C_bPanya ("bPanya"): Rizori the baker, party character 3, in battle. The
// member base runs his state machine and the shared commands; this class adds
// his rolling-pin draw, his skill dispatcher, his poses and his animation
// table, and carries the working fields of his five skills (b_panya_skills.cpp).
// Guides and props read the fields named in their comments.
#pragma once
#include "battle/b_player.h"

class C_bPanya : public C_bPlayer {
 public:
  C_bPanya();

  void NormalAttack() override;   // the rolling-pin draw
  void UseSkill() override;       // by skillIndex
  void NoMeaningPose() override;
  void VictoryPose() override;
  void SetAnimation(int animationId) override;
  void PoisonPose() override;

  // The skills, one call a frame in MemberSkill.
  void ShootPistol();             // 0
  void ThrowDynamite();           // 1
  void SleepingPill();            // 2
  void ShootBazooka();            // 3
  void ShootMissile();            // 4

  int itemOrder[4] = {0, 1, 2, 3};  // the order the bag gives its four items
  int itemPool[4] = {0, 1, 2, 3};   // items not yet placed while shuffling
  int itemRound = 0;              // index into itemOrder
  int shownItem = 0;              // 0 is the rolling pin
  int approachFrames = 0;         // frames since a skill began, while walking up and waiting
  int recoilFrames = 0;
  unsigned char allInPlace = 0;   // every member has finished walking
  int memberCursor = 0;
  double formationX = 0;
  double leverX = 104;            // the lever column, guide 10
  int leverCursor = 0;            // lever 0..4, guide 10
  unsigned char leverWon = 0;     // read by the launcher
  int leversLeft = 0;             // unpulled levers of the lottery's cycle
  int bazookaLevel = 0;           // 0..96 in steps of 16, guide 18
  double circleX = 0, circleY = 0;  // the target circle, guide 18
  double sightX = 0, sightY = 0;    // the figure-eight sight, guide 18
  int sightAngle = 0;             // degrees
  int sightSpeed = 0;             // degrees a frame, 1..12
  int sightSoundTick = 0;
  int rocketWait = 0;
  double shotHeading = 0, shotPitch = 0;  // radians, Rizori to the target
  int dynamiteDeck[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};  // grid slots still to aim at
  double runDirection = 0;        // +1 / -1
  double runSpeed = 0;
  int drumTick = 0;
};

// Whether the bazooka's sight lies in the target circle (32 pixels, edge included).
bool SightInCircle(double sightX, double sightY, double circleX, double circleY);
