// C_bMazin ("bMazin"): Divarov, party character 2, in battle. The member base
// runs his state machine and the shared commands; this class adds his charged
// punch, his skill dispatcher, his poses and his animation table, and carries
// the working fields of his five skills (b_mazin_skills.cpp) and of the wonder
// roulette (b_mazin_roulette.cpp). Guides, props and the enemies' hit scan
// read the fields named in their comments.
#pragma once
#include <string>

#include "battle/b_player.h"

class C_bMazin : public C_bPlayer {
 public:
  C_bMazin();

  // The roulette's sector name in the current language; "" out of range.
  std::string OutcomeName(int sector) const;
  void InitWaveRings();

  void NormalAttack() override;   // the charged punch
  void UseSkill() override;       // by skillIndex
  void NoMeaningPose() override;
  void VictoryPose() override;
  void SetAnimation(int animationId) override;
  void PoisonPose() override;

  // The skills, one call a frame in MemberSkill.
  void EatLettuce();              // 0
  void PressAttack();             // 1
  void BakeOnigiri();             // 2
  void WonderRoulette();          // 3
  void Tackle();                  // 4

  int tackleClock = 0;            // frames since the tackle began
  int chargeMeter = 0;            // 0..96, guide 2
  int charging = 0;               // Action went down in the charge step
  int notOvercharged = 0;         // 0 once the meter ran past full
  int fullHold = 0;               // the meter rests at 96
  int fullHoldFrames = 0;
  double chargeOriginX = 0;       // where the charge began, guide 2
  double chargeShakeStep = 0;     // sideways offset while charging
  double chargeShakeSize = 0;     // 1, 2 or 3
  int chargeShakeTick = 0;
  int chargeSoundTick = 0;
  int timerGrade = 0;             // 1..6 of the stopped stopwatch
  int timerMillis = 0, timerSeconds = 0, timerMinutes = 0;
  int timerCentis = 0;            // hundredths shown, guide 9
  int healEffect = 0;             // item effect kind of the onigiri heal
  int healAmount = 0;
  unsigned char timerVisible = 1; // the stopwatch digits are drawn
  double landingX = 0, landingZ = 0;            // the press's landing cursor, guide 14
  double landingSpeedX = 0, landingSpeedZ = 0;  // -5..5
  int steerX = 0, steerZ = 0;     // 0 idle, -1 / 1 steering, 99 gliding to rest
  double mashGauge = 0;           // 0.1 + 0.01 a press, guide 17
  int pressFlash = 0;             // 3 after a press, counting down
  int dashTicks = 0;              // frames per cell of the dash, 2..10
  double dashSpeed = 0;           // 2..20 pixels a frame
  int pressCount = 0;             // presses of the tackle, read by the enemies' hit scan
  int lastSector = 0, pointerSector = 0;
  int extraSpinFrames = 0;
  int wheelColor = 0;             // the highlight band, guide 22
  int meteorTick = 0;
  int waveIndex = 0;
  int commercialPicture = 0;      // 14 or 15 of 特大
  int forcedSector = 0;
  double sectorAngle = 22.5;      // degrees per sector
  double wheelAngle = 0;          // degrees
  double wheelX = 0, wheelY = 0;  // screen point of the name drum
  double spinSpeed = 0;           // degrees a frame
  double principalScale = 0;      // read by the principal prop
  double commercialX = 768;
  double ghostY = 576;
  std::string outcomeNames[2][16];  // Japanese row, English row
  int waveRings[128][2] = {};     // radius, packed colour
  int prizeItem = 0;              // consumable won by sector 0

 private:
  // One frame of the outcome whose steps actionStep lies in.
  void RouletteOutcome();
};

// The roulette sector under the pointer of a wheel stopped at an angle, and
// the first step of that sector's outcome (a bad sector counts as sector 0).
int RouletteSectorAt(double wheelAngle, double sectorAngle);
int RouletteOutcomeStep(int sector);

// The grade 1..6 of a stopwatch stopped at t milliseconds (6 is exactly 10 s).
int StopwatchGrade(int millis);
