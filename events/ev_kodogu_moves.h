// The moves every event actor script is written in. A script is a run of
// steps tested in ascending order within one frame, each after the one
// before, so several steps can pass in one frame when their cues already
// hold. Steps count in tens from 10; step 0 is the first frame of the event.
//
// A movement after which an actor writes a cue always ends: at its bound or
// after its frame cap (300 unless the script gives another), counted in the
// walk counter, which every step change zeroes. The coordinate is then put
// exactly on the bound, so the cue the actor owes is written in any case.
#pragma once
#include "core/anim_window.h"  // AnimateOnSheet: the window a..b, stepped and shown
#include "core/obj.h"
#include "core/sheet_manifest.h"
#include "core/sound_names.h"
#include "events/ev_kodogu.h"
#include "events/script_steps.h"  // SetCue: the cue g_eventPhase an actor writes

class C_kikuo;

namespace evkd {

constexpr Sheet kSm = Sheet::EnemySmall, kLg = Sheet::EnemyLarge, kHg = Sheet::EnemyHuge,
                kMb = Sheet::MobEnemy, kMb2 = Sheet::MobEnemy2, kVl = Sheet::Villager,
                kIt = Sheet::ObjectSmall, kRud = Sheet::Vizov, kOnna = Sheet::Onna,
                kMazin = Sheet::Mazin, kPanya = Sheet::Panya;

enum { kCap = 300 };

// ---- Steps and cues ----

// The script stands at `step`.
inline bool In(const C_evKodogu& a, int step) { return a.eventStep == step; }
// The first frame of the event: true once, and the script stands at step 10.
bool Start(C_evKodogu& a);
// To the next step (+10), with the frame and walk counters at 0.
void Next(C_evKodogu& a);
// To a given step, counters at 0.
void GoTo(C_evKodogu& a, int step);
// The wait at `step` passes when the cue is above n; the script moves on.
bool Wait(C_evKodogu& a, int step, int above);
// The wait at `step` passes when the cue is exactly n.
bool WaitExactly(C_evKodogu& a, int step, int value);
// One frame of a timer in the frame counter: true once it reaches n
// (FramesPassed of field/frame_waits.h on frameCounter).
bool FramesPassed(C_evKodogu& a, int frames);

// ---- Look ----

void Show(C_evKodogu& a, Sheet sheet, int cell);
void Blank(C_evKodogu& a);
void ShadowOn(C_evKodogu& a);
void ShadowOff(C_evKodogu& a);
// Depth key K kept by the scene, shadow off.
void FixedDepth(C_evKodogu& a, int key);
// Depth key K kept by the scene, the shadow as it was.
void PinnedAt(C_evKodogu& a, int key);
// The scene keys it again, shadow on.
void NormalDepth(C_evKodogu& a);

// The pose sets of the party members who mirror the fanfare.
enum class Poses { Mazin, Panya, Onna };
// Follows the player's sequence phase of the fanfare with a pose set.
void Mirror(C_evKodogu& a, Poses poses);

// ---- Moves ----

// coord + step each frame until it reaches or passes bound or the move ran
// more than cap frames (counted in the mover's walk counter); then
// coord := bound and true. The player's scripts move the camera with it too.
bool MoveTo(C_chara& a, double& coord, double step, double bound, int cap = kCap);
// coord + step each frame until it reaches or passes bound (no cap): then
// coord := bound and true. For moves whose bound is always reached.
bool SlideTo(double& coord, double step, double bound);
// Each frame x + dx and y - 15 (up the screen); true after `frames` frames.
bool Fly(C_evKodogu& a, double dx, int frames);
// Back down the flight to the saved position; true once it is there.
bool FlyBack(C_evKodogu& a);
// Saves the position for FlyBack.
void SavePosition(C_evKodogu& a);
// Falls with FallAndLand from vertical speed v (set by StartFall); true when
// standing or after 300 frames, with the feet put on groundY.
void StartFall(C_evKodogu& a, double v);
bool Fall(C_evKodogu& a, double groundY);
// A thrown arc: speed + g while below 15, y + floor(speed), z + dz a frame,
// until the feet reach groundY or 300 frames; feet then on groundY.
bool Arc(C_evKodogu& a, double g, double dz, double groundY);
// Walk target, heading and walk counter for a walk to (tx, tz).
void StartWalk(C_evKodogu& a, double tx, double tz);
// One frame of the walk started by StartWalk; true on arrival (snapped after 300 steps).
bool Walk(C_evKodogu& a, double speed);
// Places the actor relative to the player's x and z.
void NearPlayer(C_evKodogu& a, double dx, double dz);
// 20 above the top of the player's box.
void OverHead(C_evKodogu& a);
// A party member comes forward: z + step a frame to bound (cap 300), walking
// with cells 128-130 of its sheet.
bool ComeForward(C_evKodogu& a, Sheet sheet, double step, double bound);
// A party member comes up (steps 10 and 20): above the cue it shows its start
// cell with its shadow at its place, then comes forward to its bound and
// shows its rest cell. True on the frame it arrives (the script then stands
// at step 30).
struct Entry {
  Sheet sheet;
  int above;
  double x, z;      // the place, or its offset from the player
  bool fromPlayer;
  double step, bound;
  int startCell, restCell;
};
bool ComesUp(C_evKodogu& a, const Entry& e);
// Starts the walk to over the player's head.
void StartDeliver(C_evKodogu& a);
// The feet on a floor height.
void StandOn(C_evKodogu& a, double floorY);

// A prop shown over the player's head above one cue, carried down to the
// player above the next, pinned over the picture with its cue written, and
// gone above the last.
struct HeldProp {
  int cell;  // of 小物
  int showAbove, deliverAbove, cue, leaveAbove;
};
void HeldOverHead(C_evKodogu& a, const HeldProp& prop);

// ---- Effects and camera ----

// A kEfectHeadSign over the actor's head.
void Effect140(C_evKodogu& a);
// A vertical, decaying camera shake from the current camera.
void CameraShake(C_evKodogu& a, int amplitude);

// ---- Ending ----

void Gone(C_evKodogu& a);
// Life state 2 directly with a last step that nothing tests.
void GoneAt(C_evKodogu& a, int finalStep);

}  // namespace evkd
