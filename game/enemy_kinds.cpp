// The battle's enemy kind table takes the rows of enemies/ when the program
// starts, before any battle is built.
#include "battle/enemy_kinds.h"
#include "enemies/enemy_kinds.h"

namespace {

[[maybe_unused]] const bool kEnemyKindsRegistered = (RegisterEnemyKinds(EnemyKindTable()), true);

}  // namespace
