// Moves the scripted enemies share: the walk home, a strike carried by the
// enemy's own body, the bounce off a member, the re-entry from the right of
// the view after leaving it, and the jump onto a member.
#pragma once
#include "battle/b_enemy.h"

class C_bPlayer;

// Walking speed of every walk home.
constexpr double kWalkHomeSpeed = 8;

// Starts the walk home: heading toward the home point, the step count 0.
void HeadHome(C_bEnemy& e);
// One frame of the walk home; on arrival the action is done (true).
bool StepWalkHome(C_bEnemy& e);
// The enemy's body carries the attack from the direction given.
void StrikeWithBody(C_bEnemy& e, int direction);
// Off the member it hit: harmless again, thrown up a little.
void Bounce(C_bEnemy& e);
// Back in from beyond the right edge of the view, at its home depth.
void ReEnter(C_bEnemy& e);
// A throw of itself onto the target member's head; then the script walks
// toward aimX, aimZ at moveSpeed each frame while gravity carries it.
void JumpAtTarget(C_bEnemy& e, double verticalSpeed);

// Whether its sprite has left the view at the bottom or at the top.
bool LeftViewAtBottom(const C_bChara& c);
bool LeftViewAtTop(const C_bChara& c);

// The battle position (0..3) of the target member; -1 when the target is no
// member in the battle.
int TargetBattlePosition(const C_bChara& c);
