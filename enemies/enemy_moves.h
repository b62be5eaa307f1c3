// Moves the walking and charging enemies share in their action scripts: the
// talk before an action, the aim beside the target, the dust of a charge, a
// strike carried by the enemy's own body, the jump onto a member, the bounce
// back off a member who took the hit, the re-entry from the right edge after a
// charge that ran off the view, and the walk home.
#pragma once
#include <initializer_list>

#include "battle/b_enemy.h"
#include "ui/talk_queue.h"  // StartTalk: the talk before an action

// A charge that leaves the view by this much has missed; the enemy then comes
// back from this far beyond the right edge of the frame-wide view.
constexpr double kOffViewMargin = 100;
constexpr double kReEntryOffsetX = 612;
// A wait for the player's cue gives up after this many frames (about a minute).
constexpr int kCueWaitFrames = 3600;

// Runs the talk queue; once it is through, closes the windows and answers true.
bool TalkFinished(C_bEnemy& e);

// aimX, aimZ beside the target member: 128 to its right when it stands at
// battle position 2, else 32 to the left of the enemy itself; heading toward it.
void AimBesideTarget(C_bEnemy& e);
// A puff of dust (kEfectDust) at its feet, every 8th step of a charge.
void ChargeDust(C_chara& e, double d1 = 0.15, double d2 = 1.0, double d3 = -1.0,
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
// The tail of many scripts: in waitStep, once frames have been counted on
// frameTimer, the heading home and on to walkStep, which walks home until the
// action is done.
void WaitThenWalkHome(C_bEnemy& e, int waitStep, int frames, int walkStep);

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

// The target's battle position as the run and aim choices read it: 0..3, and
// 0 when the target is no member in the battle.
int PositionClassOf(const C_bChara& c);
// A run through the party chosen by the target's battle position: the
// WalkOffScreen direction, the guard that blocks it and one frame of the
// wind-up against it. Position 0 runs right (guarded Left), 1 toward the
// camera (Up), 2 left (Right), 3 away (Down); any other runs as 1.
struct PositionRun {
  int walkOff;
  int attackDirection;
  double windUpX, windUpZ;
};
const PositionRun& RunByPosition(int positionClass);
// A bullet of the kind given, carrying a copy of the enemy's stats, pushed to
// the front of the live list.
void FireBullet(C_bEnemy& e, int kind, int direction, int target, double x, double y, double z,
                int p1 = 0, int p2 = 0, double d1 = 0, double d2 = 0, double d3 = 0,
                double d4 = 0);
// The sweep to the left through the target member, step pixels a frame: past
// the left of the view (or after limit frames) the enemy re-enters from the
// right; a hit taken bounces it back. Both end the sweep.
enum class SweepEnd { Going, ReEntered, Bounced };
SweepEnd SweepLeft(C_bEnemy& e, double step, int limit);
// The same sweep raising a puff of dust (ChargeDust) every 8th step.
SweepEnd SweepLeftInDust(C_bEnemy& e, double step, int limit);
// The end of one frame of any charge, once it has moved and counted its step:
// out of the view (offView) or past limit steps it re-enters from the right;
// a hit taken bounces it back; else it goes on.
SweepEnd ChargeFrameEnd(C_bEnemy& e, bool offView, int limit);
// The hop back to the right after a bounce; true once it has landed.
bool HopBack(C_bEnemy& e, double step);
// A run that hurts once: the first hit taken turns the body harmless.
void HurtOnce(C_bEnemy& e);
// The last two steps of most scripts: at headStep the heading home, then
// walkStep walks home until the action is done (true on arrival).
bool WalkHomeSteps(C_bEnemy& e, int headStep, int walkStep);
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

// Step 0 of most scripts: the home point is where the enemy stands (x, z),
// the aim point (ax, az), heading toward it.
void SetOffToward(C_bEnemy& e, double ax, double az);
// The blow dealt from the formation's centre: a step of 32 (x) or 24 (z)
// toward the side of the battle position, the side attack direction, and a
// strike at the target with half size 12.
void LungeAndStrike(C_bEnemy& e, int position);
// Step 10 of most scripts: the walk to the aim point at the speed; on
// arrival frameTimer 0 and step 20, and true in that frame.
bool WalkToAim(C_bEnemy& e, double speed);
// Step 20 of most scripts: a pause of 30 frames at the aim point; the script
// goes on at step 30, frameTimer 0, and the answer is true in that frame.
bool PauseAtAim(C_bEnemy& e);
// Steps 10 and 20 together: WalkToAim, then PauseAtAim (true as it ends).
bool WalkThenPause(C_bEnemy& e, double speed);
// The last steps of the scripts that rest a moment at home: in turnStep the
// heading toward home, in turnStep + 10 the walk home at speed 8, in
// turnStep + 20 restFrames standing before the action ends.
void WalkHomeThenRest(C_bEnemy& e, int turnStep, int restFrames);
// The pose held after a strike from in front of the member: once frames have
// passed, the enemy is drawn at its own depth again and turns home, going on
// at homeStep (where WalkHome brings it back).
void HoldThenTurnHome(C_bEnemy& e, int frames, int homeStep);

// The start of the walk up beside the member: the home point where the enemy
// stands, the aim point gap pixels right of the target member's right side at
// its depth, heading toward it.
void SetOffBesideTarget(C_bEnemy& e, double gap);
// One frame of a charge after the caller's move: a step counted, a puff of
// dust every 8th step, and the end once it is past the left of the view or has
// run 300 steps (or, with endBelowView, has gone below the bottom edge); then
// it re-enters beyond the right edge and the answer is true.
bool ChargeOn(C_bEnemy& e, bool endBelowView = false, double dust2 = 1.0, double dust3 = -1.0);

// The final boss's way out of the battle in place of the victory: the battle
// counts as won, no music follows it, and LeaveBattle's one transition takes
// the party back to the field.
void LeaveBattleAsWon();
