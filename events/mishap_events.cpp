// What happens to the player in the field: knocked out (event 6), fallen off
// the map (11), hurt by a hazard block (15) — each re-enters the map at the
// restart point — an exit to another place of the same map (7), and an enemy
// symbol's ambush (23, a battle that cannot be escaped; 24, a gimmick's that
// only sends the player back).
#include "actors/kikuo.h"
#include "core/anim_window.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/sound_names.h"
#include "events/script_steps.h"
#include "events/written_scripts.h"
#include "ui/feedio.h"

namespace {

// A picture of each party member (member 0..3).
struct MemberCells {
  int cells[4];
};
constexpr MemberCells kKnockedOut{{366, 376, 314, 322}};
constexpr int kKnockedOutTurnedAway = 385;  // member 1 turned away (FacingHalf 1)
constexpr MemberCells kHurt{{366, 274, 256, 256}};

int MemberCell(const MemberCells& cells) {
  const int member = g_controlledMember >= 0 && g_controlledMember < 4 ? g_controlledMember : 0;
  return cells.cells[member];
}

constexpr int kOverMapDepthKey = 3040;  // drawn over every block
constexpr int kScreenTop = -64;         // a hurt player rises until above this

// The startled loop of an ambush: two cells by member and facing.
struct StartledRow {
  int firstCell[4];  // facing Down, Right, Up, Left
  int ticks;
};
constexpr StartledRow kStartled[] = {
    {{396, 390, 392, 394}, 3},
    {{408, 410, 412, 414}, 4},
    {{352, 354, 356, 358}, 3},
    {{390, 392, 394, 396}, 3},
};

void StartledLoop(C_kikuo& p) {
  const int member = g_controlledMember >= 0 && g_controlledMember < 4 ? g_controlledMember : 0;
  const int f = FacingIndex(p.facing);
  if (f % 2 != 0) {  // a diagonal
    SetAnimWindow(p, 1, 1, 20, AnimOnce);
  } else {
    const int first = kStartled[member].firstCell[f / 2];
    SetAnimWindow(p, first, first + 1, kStartled[member].ticks, AnimLoop);
  }
  p.StepAnimation();
}

// The ambush up to the end of its line; true in the frame the line is read.
bool AmbushLineRead(C_kikuo& p, Facing facing) {
  p.FallStep();
  p.ResolveY();
  bool read = false;
  if (p.eventStep == kStepFirst) {
    p.ResetActionState();
    p.facing = facing;
    ResetFrames(p);
    p.eventStep = 100;
  }
  if (p.eventStep == 100 && FramesPassed(p, 60)) p.eventStep = 200;
  if (p.eventStep == 200) {
    QueueLines(p, {"MEV070416"});
    p.eventStep = 300;
  }
  if (p.eventStep == 300 && TalkDone(p)) {
    CloseTalk(p);
    read = true;
  }
  StartledLoop(p);
  return read;
}

}  // namespace

int RunEvent006KnockedOut(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    p.speedY = -12;
    p.depthKey = kOverMapDepthKey;
    p.keepDepthKeys = 1;
    p.castsShadow = 0;
    ResetFrames(p);
    const bool turnedAway = g_controlledMember == 1 && FacingHalf(p.facing) == 1;
    ShowMemberCell(p, g_controlledMember, turnedAway ? kKnockedOutTurnedAway : MemberCell(kKnockedOut));
    StopBgm();
    p.eventStep = 100;
  }
  if (p.eventStep == 100 && FramesPassed(p, 40)) {
    PlaySe(kSeMiss);
    ResetFrames(p);
    p.eventStep = 200;
  }
  if (p.eventStep == 200) {
    // A hop, then down off the screen.
    p.y += p.speedY;
    p.speedY += 0.25;
    if (FramesPassed(p, 180)) {
      p.RestartMap(60);
      p.eventStep = 300;
    }
  }
  return 1;
}

int RunEvent011FellOffMap(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    ResetFrames(p);
    StopBgm();
    p.eventStep = 100;
  }
  if (p.eventStep == 100 && FramesPassed(p, 30)) {
    p.RestartMap(10);
    p.eventStep = 200;
  }
  return 1;
}

int RunEvent015HazardBlock(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    p.ResetActionState();
    ResetFrames(p);
    ShowMemberCell(p, g_controlledMember, MemberCell(kHurt));
    StopBgm();
    p.eventStep = 100;
  }
  if (p.eventStep == 100) {
    const double screenY = p.y - p.z - g_cameraY + g_cameraZ;
    if (screenY > kScreenTop) p.y -= 16;
    if (FramesPassed(p, 60)) {
      p.RestartMap(10);
      p.eventStep = 200;
    }
  }
  return 1;
}

// The exit record is already in g_arrivalExit; the player crosses in the dark.
int RunEvent007SameMapExit(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    FadeThroughBlack(10, 20);
    ResetFrames(p);
    p.eventStep = 100;
  }
  if (p.eventStep == 100 && FramesPassed(p, 26)) {
    ResetFrames(p);
    p.ResetActionState();
    p.PlaceAtArrival(p.halfX, p.halfZ, p.halfY);
    p.keptArrival.arrivalPending = 1;  // a later restart comes back here
    p.ComputeCameraBounds();
    p.UpdateCamera();
    p.eventStep = 200;
  }
  if (p.eventStep == 200) {
    HoldCell(p, FacingCells(p.facing) + 1);
    // The event ends here; the step stays, as nothing runs it again.
    if (FramesPassed(p, 13)) EndEvent();
  }
  return 1;
}

int RunEvent023SymbolBattle(C_kikuo& p) {
  if (AmbushLineRead(p, FacingFromIndex(g_eventVarB))) {
    StartScriptBattle(g_eventVarA, 117, 23, kBgmBattle, kBgmLostForest);
    p.eventStep = 400;
  }
  if (p.eventStep == 400 && BattleOver()) EndScript(p);
  return 1;
}

int RunEvent024(C_kikuo& p) {
  if (AmbushLineRead(p, FacingFromIndex(g_eventVarA))) RestartHere(p, 10);
  return 1;
}
