// What the tests of enemy kinds 45 to 62 share: the members stand where the
// formation puts them, helpers to settle and aim the party between traced
// actions, and the check of a class's statistics row.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/assets.h"
#include "core/master_records.h"
#include "enemies/enemy_kinds.h"
#include "enemy_trace.h"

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

class LaterEnemiesFixture : public EnemyTraceFixture {
 protected:
  void SetUp() override;

  static int Hp(int character) { return GetBattleMember(character)->GetStatus(StatHp); }
  // Lets the members finish reacting to the last hit, heals them, clears their
  // ailments and makes them all targetable again.
  void Settle();
  // Only this character can be chosen as the target.
  static void OnlyTarget(int character);
  // Takes the enemy out of the scene at once.
  static void Remove(C_bEnemy* e);
  // Builds the kind's class from the kind table (null when it has none).
  static C_bEnemy* MakeKind(int kind);
  // The class built from the row's kind carries the row.
  void ExpectRow(const RowCase& c);
  // Runs the enemy's next turn from idle.
  EnemyTrace NextTurn(C_bEnemy& e, int guardInput, int frameCap = 6000);
};

// The guard input that blocks a hit from that direction (none for others).
int BlockingInput(int direction);
// The frame of the first entry into a step; -1 when never entered.
int FirstFrameOf(const EnemyTrace& t, int step);
// The created objects of that name and kind, in order.
std::vector<TraceObject> CreatedOf(const EnemyTrace& t, const std::string& name, int kind);

// Effects carry no name of their own.
inline const std::string kEfectName = "noname";
