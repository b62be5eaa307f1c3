/*
 * Implements the step machine and the moves that the event actor scripts are written in. A
 * script's progress lives in eventStep, counted in tens. Each step change through GoTo zeroes
 * frameCounter and walkSteps, so a timer or capped move always starts from zero in its new step.
 * Waits compare the shared cue g_eventPhase and advance the step themselves. Moves return true on
 * arrival and leave the caller to write its cue and call Next. Pose tables let party members
 * follow the player's sequencePhase.
 */
#include "events/ev_kodogu_moves.h"

#include <cmath>

#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "field/collision.h"
#include "field/frame_waits.h"
#include "ui/efect.h"

namespace evkd {

bool Start(C_evKodogu& a) {
  // Only step 0 starts the event; every later call returns false, so a script may call this each
  // frame and ignore the result.
  if (a.eventStep != 0) return false;
  a.eventStep = 10;
  a.walkSteps = 0;
  return true;
}

void GoTo(C_evKodogu& a, int step) {
  a.eventStep = step;
  a.frameCounter = 0;
  a.walkSteps = 0;
}

void Next(C_evKodogu& a) { GoTo(a, a.eventStep + 10); }

// Example: Wait(a, 10, 99) passes on the first frame the cue is 100 or more while at step 10. Next
// sets step 20 at once, so tests of step 20 further down the script run in this same frame.
bool Wait(C_evKodogu& a, int step, int above) {
  if (a.eventStep != step || g_eventPhase <= above) return false;
  Next(a);
  return true;
}

bool WaitExactly(C_evKodogu& a, int step, int value) {
  if (a.eventStep != step || g_eventPhase != value) return false;
  Next(a);
  return true;
}

bool FramesPassed(C_evKodogu& a, int frames) { return ::FramesPassed(a.frameCounter, frames); }

void Show(C_evKodogu& a, Sheet sheet, int cell) { a.image = SheetCell(sheet, cell); }

void Blank(C_evKodogu& a) { a.image = g_blankImage; }

void ShadowOn(C_evKodogu& a) { a.castsShadow = 1; }
void ShadowOff(C_evKodogu& a) { a.castsShadow = 0; }

void FixedDepth(C_evKodogu& a, int key) {
  a.depthKey = key;
  a.keepDepthKeys = 1;
  a.castsShadow = 0;
}

void PinnedAt(C_evKodogu& a, int key) {
  a.depthKey = key;
  a.keepDepthKeys = 1;
}

void NormalDepth(C_evKodogu& a) {
  a.keepDepthKeys = 0;
  a.castsShadow = 1;
}

namespace {

struct Pose {
  int first, last, ticks, mode;
};

// Phases 10, 20, 30, 40, 50 or more, and any other value.
struct PoseSet {
  Sheet sheet;
  Pose byPhase[6];
};

constexpr PoseSet kPoseSets[] = {
    {kMazin, {{68, 70, 10, AnimPingPong}, {196, 198, 10, AnimPingPong}, {310, 312, 8, AnimPingPong},
              {257, 260, 3, AnimLoop}, {292, 292, 20, AnimOnce}, {1, 1, 20, AnimOnce}}},
    {kPanya, {{380, 381, 10, AnimLoop}, {382, 383, 10, AnimLoop}, {316, 318, 8, AnimPingPong},
              {257, 260, 3, AnimLoop}, {299, 299, 20, AnimOnce}, {7, 7, 20, AnimOnce}}},
    {kOnna, {{281, 283, 10, AnimPingPong}, {229, 231, 10, AnimPingPong}, {333, 335, 8, AnimPingPong},
             {262, 265, 3, AnimLoop}, {295, 295, 20, AnimOnce}, {1, 1, 20, AnimOnce}}},
};

// Any phase of 50 or more takes row 4 before the switch, so only 10, 20, 30 and 40 reach their own
// rows; 0 or 45 falls to row 5.
int PhaseRow(int phase) {
  if (phase >= 50) return 4;
  switch (phase) {
    case 10: return 0;
    case 20: return 1;
    case 30: return 2;
    case 40: return 3;
    default: return 5;
  }
}

}  // namespace

void Mirror(C_evKodogu& a, Poses poses) {
  const PoseSet& set = kPoseSets[static_cast<int>(poses)];
  const Pose& p = set.byPhase[PhaseRow(a.Player().sequencePhase)];
  AnimateOnSheet(a, set.sheet, p.first, p.last, p.ticks, p.mode);
}

// Example: coord 240, step -3, bound 144 reaches 144 on frame 32. A bound that is never met ends
// the move once walkSteps passes cap, and coord is snapped to the bound anyway.
bool MoveTo(C_chara& a, double& coord, double step, double bound, int cap) {
  coord += step;
  ++a.walkSteps;
  const bool reached = step >= 0 ? coord >= bound : coord <= bound;
  if (!reached && a.walkSteps <= cap) return false;
  coord = bound;
  return true;
}

bool SlideTo(double& coord, double step, double bound) {
  coord += step;
  const bool reached = step >= 0 ? coord >= bound : coord <= bound;
  if (reached) coord = bound;
  return reached;
}

bool Fly(C_evKodogu& a, double dx, int frames) {
  a.x += dx;
  a.y -= 15;
  return ++a.frameCounter >= frames;
}

void SavePosition(C_evKodogu& a) {
  a.savedX = a.x;
  a.savedY = a.y;
  a.savedZ = a.z;
}

// Each frame moves 15 back left and 15 down, retracing a Fly with dx 15. Once x is at or left of
// savedX, all three coordinates are restored exactly.
bool FlyBack(C_evKodogu& a) {
  a.x -= 15;
  a.y += 15;
  if (a.x > a.savedX) return false;
  a.x = a.savedX;
  a.y = a.savedY;
  a.z = a.savedZ;
  return true;
}

void StartFall(C_evKodogu& a, double v) {
  a.speedY = v;
  a.walkSteps = 0;
}

bool Fall(C_evKodogu& a, double groundY) {
  FallAndLand(&a);
  ++a.walkSteps;
  if (!FindGround(&a) && a.walkSteps <= kCap) return false;
  StandOn(a, groundY);
  return true;
}

bool Arc(C_evKodogu& a, double g, double dz, double groundY) {
  // Speed grows by g only while it is below 15, and y moves by its floor. With speedY -10 and g
  // 0.5, the first frame gives -9.5, so y changes by -10.
  if (a.speedY < 15) a.speedY += g;
  a.y += std::floor(a.speedY);
  a.z += dz;
  ++a.walkSteps;
  if (a.y + a.halfY < groundY && a.walkSteps <= kCap) return false;
  StandOn(a, groundY);
  return true;
}

void StartWalk(C_evKodogu& a, double tx, double tz) {
  a.walkTargetX = tx;
  a.walkTargetZ = tz;
  a.heading = std::atan2(tz - a.z, tx - a.x);
  a.walkSteps = 0;
}

bool Walk(C_evKodogu& a, double speed) { return a.WalkTo(a.walkTargetX, a.walkTargetZ, speed) == 1; }

bool ComeForward(C_evKodogu& a, Sheet sheet, double step, double bound) {
  AnimateOnSheet(a, sheet, 128, 130, 10, AnimPingPong);
  return MoveTo(a, a.z, step, bound);
}

bool ComesUp(C_evKodogu& a, const Entry& e) {
  if (Wait(a, 10, e.above)) {
    if (e.fromPlayer) {
      NearPlayer(a, e.x, e.z);
    } else {
      a.x = e.x;
      a.z = e.z;
    }
    ShadowOn(a);
    Show(a, e.sheet, e.startCell);
  }
  // On the frame the wait passes, Next has already set step 20, so the first forward step is taken
  // in that same call.
  if (a.eventStep != 20 || !ComeForward(a, e.sheet, e.step, e.bound)) return false;
  Show(a, e.sheet, e.restCell);
  Next(a);
  return true;
}

void NearPlayer(C_evKodogu& a, double dx, double dz) {
  a.x = a.Player().x + dx;
  a.z = a.Player().z + dz;
}

void OverHead(C_evKodogu& a) {
  const C_kikuo& p = a.Player();
  a.y = p.y - p.halfY - 20;
}

void StartDeliver(C_evKodogu& a) { StartWalk(a, a.Player().x, a.Player().z); }

void StandOn(C_evKodogu& a, double floorY) { a.y = floorY - a.halfY; }

void Effect140(C_evKodogu& a) { SpawnEfect(ListEnd::Front, kEfectHeadSign, a.x, a.y - a.halfY - 20, a.z); }

void CameraShake(C_evKodogu& a, int amplitude) { a.StartCameraShake(amplitude, 1, 1); }

// Shown over the player's head, carried down to it on a later cue, pinned
// over the picture until it leaves (events 75 and 95).
void HeldOverHead(C_evKodogu& a, const HeldProp& prop) {
  Start(a);
  if (Wait(a, 10, prop.showAbove)) {
    OverHead(a);
    Show(a, kIt, prop.cell);
  }
  if (Wait(a, 20, prop.deliverAbove)) StartDeliver(a);
  if (a.eventStep == 30 && Walk(a, 2)) {
    SetCue(prop.cue);
    PinnedAt(a, 200);
    Next(a);
  }
  if (Wait(a, 40, prop.leaveAbove)) Gone(a);
}

void Gone(C_evKodogu& a) { a.Remove(); }

void GoneAt(C_evKodogu& a, int finalStep) {
  // Unlike Gone, this does not call Remove; it only sets lifeState and the step.
  a.lifeState = 2;
  a.eventStep = finalStep;
}

}  // namespace evkd
