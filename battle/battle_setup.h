// Battle set-up: the party's battle positions and the building of a battle
// scene, called by scene entry; the encounter's enemies and the enemy factory.
#pragma once

// Centre of the party's formation: x, depth.
extern double g_formationCenter[2];

// Gives every character a battle position and returns the number of party
// members (0..4).
int AssignBattlePositions();
// Rotates the members' positions until the controlled character is in front.
void RotateBattlePositions();
// Creates the four members, nine dummy enemies, the encounter's enemies
// and the controller, and puts them at the front of the live list.
void BuildBattle();

// Builds the class of an enemy kind into a grid slot, deleting the slot's
// previous object. A slot outside 0..8 does nothing; a kind outside the kind
// table leaves the slot empty (the lookups then answer the fallback enemy).
// Set-up only: the slot's object must not be in the live list yet.
void CreateBattleEnemy(int kind, int slot);
// Spreads two to nine kinds (-1 = none after the last) over the grid by the
// group layouts.
void FillEnemySlots(int k1, int k2, int k3, int k4, int k5, int k6, int k7, int k8, int k9);
// Creates the enemies and the scenery of g_encounterId.
void SetupEncounter();
