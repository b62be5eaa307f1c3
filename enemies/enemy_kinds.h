// The rows of the battle's enemy kind table (battle/enemy_kinds.h): one per
// kind 0..80, in kind order, each making its kind's class.
#pragma once
#include <span>

#include "battle/enemy_kinds.h"

std::span<const EnemyKindRow> EnemyKindTable();
