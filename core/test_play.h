// The developers' test-play switches as their consumers read them: a byte of
// g_testPlayOptions counts only while test-play mode is on.
#pragma once
#include "core/game_state.h"

// Bytes of g_testPlayOptions read outside the test menu.
enum TestPlayOption {
  TestNoEncounters = 0,     // touching an enemy symbol starts no battle
  TestMissileWinner = 1,    // the missile's lever cursor starts on the winning lever
  TestRouletteChoice = 2,   // Left and Right pick where the wonder roulette stops
  TestStopwatchSeconds = 3, // the stopwatch's raw time under it
  TestMultipleActions = 5,  // party members act g_testPlayValues[TestActionCount] times a turn
  TestAllyAilment = 7,      // party members start a battle with the ailment of TestAllyAilmentKind
  TestEnemyAilment = 8,     // enemies start with the ailment of TestEnemyAilmentKind
  TestFixedEscape = 9,      // an escape succeeds or fails as TestEscapeOutcome says (0 succeeds)
  TestTackleCount = 11,     // the tackle's press count under it
  TestBazookaSureHit = 12,  // the bazooka's shot always hits
  TestBazookaDisplay = 13,  // the bazooka's firepower under it
  TestCountDisplay = 14,    // the timing read-out of Vizov's star night and tennis rally
  TestGeneralSwitch = 15,   // the rhythm game's result: 3 when TestSwitchValue is 1, else 1
};

// The chance C_bEnemy::InflictAilment takes as certain: the forced ailment.
enum { kSureAilmentChance = 891 };

inline bool TestPlayOptionOn(int byte) {
  return g_testPlayMode == 1 && byte >= 0 && byte < 16 && g_testPlayOptions[byte] == 1;
}
