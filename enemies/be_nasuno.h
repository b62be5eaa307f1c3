// C_beNasuno ("beNasuno", kind 53), the eggplant: two actions a turn, drawn
// from a deck of three so that every three hold two charges and one duel. The
// charge puffs, backs off and runs through its target off the view; the duel
// lowers the music and waits a random while for its signal: a guard press
// before the signal makes the shot unguardable, one after it guards.
#pragma once
#include "battle/b_enemy.h"

class C_beNasuno : public C_bEnemy {
 public:
  C_beNasuno();
  void BeginTurn() override;
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  enum { kPatternCharge = 0, kPatternDuel = 1 };
  enum { kShotEarlyPress = 99 };  // the shot's direction after a press before the signal

  int puffCounter = 0;        // frames since the last puff of the charge
  int puffVariant = 0;        // the last puff's picture, 0..4
  int quickDrawResult = 1;    // the shot's direction: 1, or 99 after an early press
  int positionClass = 0;      // the target's battle position
  int signalFrame = 0;        // the duel's signal frame, 120..300
  int patternDeck[3] = {-1, -1, -1};
  int puffDeck[5] = {-1, -1, -1, -1, -1};

 private:
  void ActCharge();
  void ActDuel();
  void Puff();
};
