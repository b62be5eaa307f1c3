#include "battle/enemy_kinds.h"

namespace {

std::span<const EnemyKindRow> s_rows;

}  // namespace

void RegisterEnemyKinds(std::span<const EnemyKindRow> rows) { s_rows = rows; }

const EnemyKindRow* FindEnemyKind(int kind) {
  // The rows stand in kind order, so the kind is the index.
  if (kind < 0 || kind >= static_cast<int>(s_rows.size())) return nullptr;
  return &s_rows[kind];
}

std::span<const EnemyKindRow> EnemyKindRows() { return s_rows; }
