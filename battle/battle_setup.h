// Battle set-up: the party's battle positions and the building of a battle
// scene, called by scene entry.
#pragma once

// Centre of the party's formation: x, depth.
extern double g_formationCenter[2];

// Gives every character a battle position and returns the number of party
// members (0..4).
int AssignBattlePositions();
// Rotates the members' positions until the controlled character is in front.
void RotateBattlePositions();
void BuildBattle();
