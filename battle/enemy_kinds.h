// The enemy kinds 0..80, in the order of the game's progress: the class each
// kind builds and the variant that class's constructor receives. The table is
// the battle's: the enemy factory looks a kind up here. Its rows are
// enemies/'s (enemies/enemy_kinds.cpp, one per kind, the class in its
// comment), registered when the program starts (game/enemy_kinds.cpp).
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

// Takes the rows of every kind, in kind order.
void RegisterEnemyKinds(std::span<const EnemyKindRow> rows);
// The row of a kind; null for a kind outside 0..80.
const EnemyKindRow* FindEnemyKind(int kind);
// Every row, in kind order.
std::span<const EnemyKindRow> EnemyKindRows();
