// The enemy kinds 0..80, in the order of the game's progress: the class each
// kind builds and the variant that class's constructor receives. The enemy
// factory looks a kind up here; an enemy class, once written, fills in the
// maker of its row (or rows, for a class with variants).
#pragma once
#include <span>

class C_bEnemy;

enum { kEnemyKindCount = 81 };

// Builds a new enemy of the row's class with the row's variant (0 for a class
// without variants). The enemy is not yet in the live list nor on the grid.
using EnemyMaker = C_bEnemy* (*)(int variant);

struct EnemyKindRow {
  int kind;
  int variant;
  EnemyMaker make;
};

// The row of a kind; null for a kind outside 0..80.
const EnemyKindRow* FindEnemyKind(int kind);
// Every row, in kind order.
std::span<const EnemyKindRow> EnemyKindRows();
