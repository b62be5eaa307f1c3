// Two enemies of the framework: C_beDummy, the placeholder every empty grid
// slot holds, and C_bePlaceholder, which stands in for every enemy kind whose
// class is not written yet (stand-in: each kind gets its own class later).
#pragma once
#include "battle/b_enemy.h"

// Not in battle, never targeted, never updated or drawn.
class C_beDummy : public C_bEnemy {
 public:
  C_beDummy();
};

// A plain enemy of a kind: stats that grow with the kind, a walk to its target
// member, one guardable body hit from the right, and the walk home.
class C_bePlaceholder : public C_bEnemy {
 public:
  explicit C_bePlaceholder(int kind);
  void Act() override;
  void UpdateCell() override;

  int kind;
};

C_bEnemy* MakePlaceholderEnemy(int kind);
