// What the tests of enemy kinds 45 to 62 add to the formation fixture: a
// settle that also puts the members back on their formation places, the
// check of a class's statistics row, and the next turn from idle.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/assets.h"
#include "core/master_records.h"
#include "enemies/enemy_kinds.h"
#include "enemy_trace.h"
#include "formation_fixture.h"

// One statistics row as the tests expect it.
struct RowCase {
  int kind;
  const char* name;
  const char* nameJp;
  int level, maxHp, attack, defence, exp, money;
  double halfX, halfY, halfZ;
  double shadowX, shadowZ;
  Sheet sheet;
  int cell;
  int boss;
};

class LaterEnemiesFixture : public FormationEnemies {
 protected:
  // The formation fixture's settle, then every member back on its place.
  void Settle();
  // Builds the kind's class from the kind table (null when it has none).
  static C_bEnemy* MakeKind(int kind);
  // The class built from the row's kind carries the row.
  void ExpectRow(const RowCase& c);
  // Runs the enemy's next turn from idle.
  EnemyTrace NextTurn(C_bEnemy& e, int guardInput, int frameCap = 6000);
  EnemyTrace NextTurn(C_bEnemy& e, const GuardPolicy& guardInput, int frameCap = 6000);
};

// Puts the cards on top of an enemy's deck, in drawing order.
inline void SetDeck(int* deck, std::initializer_list<int> cards) {
  int i = 0;
  for (int c : cards) deck[i++] = c;
}

// The guard input that blocks a hit from that direction (none for others).
int BlockingInput(int direction);
// The frame of the first entry into a step; -1 when never entered.
int FirstFrameOf(const EnemyTrace& t, int step);
// The created objects of that name and kind, in order.
std::vector<TraceObject> CreatedOf(const EnemyTrace& t, const std::string& name, int kind);
inline std::vector<TraceObject> CreatedOf(const EnemyTrace& t, const std::string& name,
                                          EfectKind kind) {
  return CreatedOf(t, name, static_cast<int>(kind));
}

// Effects carry no name of their own.
inline const std::string kEfectName = "noname";
