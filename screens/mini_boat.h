// The boat race of the amusement park (map 263): the player picks one of five
// boats, bets 100..1000 in steps of 100, watches the race along a straight
// course and, when the boat comes first, collects the bet times its odds. The
// first win before story progress 610 also gives a statue. Races repeat until
// the player leaves through the quit menu or cannot afford the smallest bet;
// leaving goes back to map 262.
#pragma once
#include <string>

#include "core/obj.h"

enum { kBoatCount = 5, kBoatSegments = 10, kBoatSpeedModes = 3 };

enum BoatRaceState {
  BoatReset = 0,
  BoatEntry = 100,
  BoatQuitMenu = 200,
  BoatBetting = 300,
  BoatRacing = 400,
  BoatResult = 500,
  BoatStatue = 600,
  BoatFadeOut = 700,
};

enum BoatSpeedMode { BoatStall = 0, BoatNormal = 1, BoatFast = 2 };

struct BoatRecord {
  double x = 320;
  double y = 192;
  double laneDepth = 0;
  int image = 0;
  int odds = 0;
  int weight = 0;  // chance in percent of being dealt the fastest class
  int cells[kBoatSpeedModes][4] = {};  // of the 敵小 sheet, by speed mode
  int frameDurations[kBoatSpeedModes] = {};
  int animCounter = 0;
  int animFrame = 0;  // 0..3
  int speedMode = BoatNormal;
  unsigned char finished = 0;
  int rank = 0;       // 1..5 once finished
  int segment = -1;   // -1 before the first
  int stallCounter = 0;
  int speedClass = 0; // 0 fastest .. 4 slowest
};

class C_miniBoat : public C_chara {
 public:
  C_miniBoat();

  void Update() override;
  void Draw() override;

  // Fills the speed table and deals the speed classes for a new race.
  void PrepareRace();
  void EnterState(int next);
  void SetMessage(const char* japaneseFirst, const char* japaneseSecond, const char* englishFirst,
                  const char* englishSecond);
  void ClearMessages();

  int frameCounter = 0;
  int state = BoatReset;
  int subStep = 0;
  int finishCounter = 0;  // frames since the last boat finished
  std::string lines[4];
  std::string statueLine;
  int quitCursor = 0;     // 0 leave, 1 go on
  int chosenBoat = 0;
  int bet = 0;
  int confirmBlinkCounter = 0, confirmBlink = 0;
  int countdown = -1;     // 0..3 shown, -1 hidden
  int nextRank = 1;
  int payout = 0;
  int resultBlinkCounter = 0, resultBlink = 0;
  int paid = 0;           // the bet or the payout of this race is booked
  unsigned char won = 0;
  BoatRecord boats[kBoatCount];
  int updateBoat = 0, drawBoat = 0;
  int speedTable[kBoatCount][kBoatSegments] = {};  // by class and segment: BoatSpeedMode
  int segment = 0;
  double startLineX = 320;
  double finishLineX = 1600;
  int shuffleDeck[kBoatSegments] = {};  // -1 empty
  int shownMoney = 0;
  int moneyPanel = 0, poorPanel = 0, betPanel = 0, quitPanel = 0, winPanel = 0, lossPanel = 0;

 private:
  void StepReset();
  void StepEntry();
  void StepQuitMenu();
  void StepBet();
  void StepRace();
  void StepResult();
  void StepStatue();
  void StepResultBlink();  // every 40 frames
  void StepFadeOut();
  void MoveBoat(BoatRecord& boat);
  void DealClasses();
  void Leave();
};
