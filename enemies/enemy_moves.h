// Moves the walking and charging enemies share in their action scripts: the
// talk before an action, the aim beside the target, the dust of a charge, a
// strike carried by the enemy's own body, the jump onto a member, the bounce
// back off a member who took the hit, the re-entry from the right edge after a
// charge that ran off the view, and the walk home.
#pragma once
#include <initializer_list>

#include "battle/b_enemy.h"

// A charge that leaves the view by this much has missed; the enemy then comes
// back from this far beyond the right edge of the 512-pixel view.
constexpr double kOffViewMargin = 100;
constexpr double kReEntryOffsetX = 612;
// A wait for the player's cue gives up after this many frames (about a minute).
constexpr int kCueWaitFrames = 3600;

// Empties the enemy's talk queue and queues the keys for the upper window.
void StartTalk(C_bEnemy& e, std::initializer_list<const char*> keys);
// Runs the talk queue; once it is through, closes the windows and answers true.
bool TalkFinished(C_bEnemy& e);

// aimX, aimZ beside the target member: 128 to its right when it stands at
// battle position 2, else 32 to the left of the enemy itself; heading toward it.
void AimBesideTarget(C_bEnemy& e);
// A puff of dust (effect kind 77) at the enemy's feet, every 8th step of a charge.
void ChargeDust(C_bEnemy& e, double d1 = 0.15, double d2 = 1.0, double d3 = -1.0,
                double d4 = 0.003, double d5 = 0.1);

// The charge left the view on the left.
bool OffViewLeft(const C_bEnemy& e);
// The hit was taken: hostile off, a hop of 5 up, frameTimer 0.
void StartBounce(C_bEnemy& e);
// On the floor line and no longer rising.
bool Landed(const C_bEnemy& e);
// Hostile off, frameTimer 0, and the enemy put beyond the right edge of the
// view at its home depth, to walk home from there.
void ReEnter(C_bEnemy& e);

// Heading toward the home point, step count 0.
void StartWalkHome(C_bEnemy& e);
// One step home at speed 8; on arrival the action is done (true).
bool WalkHome(C_bEnemy& e);

// The enemy's body carries the attack from the direction given.
void StrikeWithBody(C_bEnemy& e, int direction);
// A throw of itself onto the target member's head; then the script walks
// toward aimX, aimZ at moveSpeed each frame while gravity carries it.
void JumpAtTarget(C_bEnemy& e, double verticalSpeed);
// Its sprite has left the view at the bottom or at the top.
bool LeftViewAtBottom(const C_bChara& c);
bool LeftViewAtTop(const C_bChara& c);
// The battle position (0..3) of the target member; -1 when the target is no
// member in the battle.
int TargetBattlePosition(const C_bChara& c);

// BeginTurn shared by the clay figure and the persimmon: the target by
// PickTargetMember; a variant 0 enemy uses pattern 1 once and becomes variant
// 1, which uses pattern 2.
void BeginTurnFirstPatternOnce(C_bEnemy& e, int& variant);

// The target's battle position for the scripts that turn by it: 0 when the
// target is no member in the battle.
int TargetPositionClass(const C_bChara& c);
// The attackDirection of a blow dealt from the formation's centre toward a
// member at a battle position: 0 gives 3, 1 gives 4, 2 gives 1, 3 gives 2.
int SideAttackDirection(int position);
// The offset toward the side of a battle position: 0 is +dx on x, 1 is -dz on
// z, 2 is -dx on x, 3 is +dz on z (the other axis 0).
void SideOffset(int position, double dx, double dz, double& ox, double& oz);
// A C_beAtari on the target member with the enemy's attackDirection and
// target, its half sizes all h, carrying a copy of the enemy's stats.
void StrikeAtTarget(C_bEnemy& e, double h);

// One frame of a circle on an ellipse about (cx, cz) with radii rx (x) and rz
// (z), 8 degrees a frame from angle 0 behind the centre toward its right.
// After lapsNeeded full circles it stops at stopAngle: true in that frame.
bool StepOrbit(C_bEnemy& e, int& angle, int& laps, int lapsNeeded, int stopAngle, double cx,
               double cz, double rx, double rz);

// The start of most scripts: the home point is where the enemy stands (x, z),
// the aim point (ax, az), heading toward it.
void SetOffToward(C_bEnemy& e, double ax, double az);
// The two last steps of most scripts: in turnStep the heading toward home, in
// turnStep + 10 the walk home at speed 8; true in the frame it arrives.
bool WalkHomeSteps(C_bEnemy& e, int turnStep);
// The blow dealt from the formation's centre: a step of 32 (x) or 24 (z)
// toward the side of the battle position, the side attack direction, and a
// strike at the target with half size 12.
void LungeAndStrike(C_bEnemy& e, int position);
// Steps 10 and 20 of most scripts: the walk to the aim point at the speed,
// then a pause of 30 frames; the script goes on at step 30, frameTimer 0.
// True in the frame the pause ends.
bool WalkThenPause(C_bEnemy& e, double speed);
// The last steps of the scripts that rest a moment at home: in turnStep the
// heading toward home, in turnStep + 10 the walk home at speed 8, in
// turnStep + 20 restFrames standing before the action ends.
void WalkHomeThenRest(C_bEnemy& e, int turnStep, int restFrames);
// The pose held after a strike from in front of the member: once frames have
// passed, the enemy is drawn at its own depth again and turns home, going on
// at homeStep (where WalkHome brings it back).
void HoldThenTurnHome(C_bEnemy& e, int frames, int homeStep);
