// Stand-in until the party member classes land: Divarov (character 2) with
// his constructor and only the fields that the props, guides and the enemies'
// hit scan read. The member class replaces this file.
#pragma once
#include <string>

#include "battle/b_player.h"

class C_bMazin : public C_bPlayer {
 public:
  C_bMazin();

  // The roulette's sector name in the current language; "" out of range.
  std::string OutcomeName(int sector) const;

  int chargeMeter = 0;         // 0..96, guide 2
  int notOvercharged = 0;
  double chargeOriginX = 0;
  int timerSeconds = 0, timerMinutes = 0, timerCentis = 0;  // guide 9
  unsigned char timerVisible = 1;
  double landingX = 0, landingZ = 0;  // guide 14
  double mashGauge = 0;        // guide 17
  int pressFlash = 0;
  int pressCount = 0;          // the enemies' hit scan
  int wheelColor = 0;          // guide 22
  int commercialPicture = 0;
  double sectorAngle = 22.5;
  double wheelAngle = 0;
  double wheelX = 0, wheelY = 0;
  double principalScale = 0;
  double commercialX = 768;
  double ghostY = 576;
  std::string outcomeNames[2][16];
  int waveRings[128][2] = {};  // radius, colour
  int prizeItem = 0;
};
