// The encounters: which enemy kinds a battle brings and where they stand on the
// three-by-three grid, and the scenery two encounters add.
#pragma once
#include <span>

#include "battle/battle_globals.h"
#include "ui/efect.h"

enum { kEncounterCount = 150 };

struct EncounterEnemy {
  int slot;  // grid slot 0..8
  int kind;  // enemy kind 0..80
};

struct EncounterRow {
  int count;                  // enemies 1..9
  EncounterEnemy enemies[9];  // in the order the encounter names them
};

// An effect that stands in the battle as scenery.
struct EncounterScenery {
  int encounter;
  EfectKind effectKind;
  double x, y, z;
};

// The row of an encounter; null for an id outside 0..149 (no enemies).
const EncounterRow* FindEncounter(int encounterId);
std::span<const EncounterScenery> EncounterSceneryRows();

// The one encounter whose enemies are placed slot by slot instead of by the
// group layouts.
enum { kSlotBySlotEncounter = 39 };

// The grid slots a group of n kinds (2..9) fills, in order; empty for another n.
std::span<const int> GroupLayout(int n);
