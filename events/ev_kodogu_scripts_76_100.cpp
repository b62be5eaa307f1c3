// The actors of events 76 to 100: the friends on the mountain pass, the baker
// who climbs for help, the ghost ship's dancers and its thunder, the falling
// rock, the carpenter and his men, and the parting at the harbour.
#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/sound_names.h"
#include "events/ev_kodogu_moves.h"
#include "platform/platform.h"
#include "ui/efect.h"
#include "ui/feedio.h"

namespace {

using namespace evkd;

// Event 76 (only at story progress 480): the friends follow the player in,
// turn, and walk off to the left.
void Follows(C_evKodogu& a, Sheet sheet, double targetX) {
  // Starts on the player's x and z and walks to (targetX, 228) at 4. After the talk it turns to
  // cell 65 and back, then walks left at 3 a frame.
  Start(a);
  if (Wait(a, 10, 199)) {
    a.x = a.Player().x;
    a.z = a.Player().z;
    Show(a, sheet, 1);
    ShadowOn(a);
    StartWalk(a, targetX, 228);
  }
  if (In(a, 20)) {
    AnimateOnSheet(a, sheet, 0, 2, 10, AnimPingPong);
    if (Walk(a, 4)) {
      Show(a, sheet, 129);
      Next(a);
    }
  }
  if (Wait(a, 30, 299)) Show(a, sheet, 65);
  if (Wait(a, 40, 699)) Show(a, sheet, 129);
  Wait(a, 50, 799);
  if (In(a, 60)) {
    AnimateOnSheet(a, sheet, 192, 194, 10, AnimPingPong);
    a.x -= 3;
    // From 736 that takes 107 frames and ends at x 415; from 784 it takes 123 frames, also ending
    // at 415.
    if (a.x <= 416) Next(a);
  }
}
void Type87(C_evKodogu& a) { Follows(a, kMazin, 736); }
void Type88(C_evKodogu& a) { Follows(a, kOnna, 784); }

void Type89(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 199)) {
    a.x = a.Player().x;
    a.z = a.Player().z;
    Show(a, kPanya, 1);
    ShadowOn(a);
    StartWalk(a, 832, 228);
  }
  if (In(a, 20)) {
    AnimateOnSheet(a, kPanya, 0, 2, 10, AnimPingPong);
    if (Walk(a, 4)) {
      Show(a, kPanya, 135);
      Next(a);
    }
  }
  // At the cue past 299 it walks to (960, 324) at 8; steps 40 and 50 share the climbing cells 257
  // to 260.
  if (Wait(a, 30, 299)) StartWalk(a, 960, 324);
  if (In(a, 40) || In(a, 50)) AnimateOnSheet(a, kPanya, 257, 260, 2, AnimLoop);
  if (In(a, 40) && Walk(a, 8)) Next(a);
  if (In(a, 50) && MoveTo(a, a.y, -10, 64)) {  // up and out of sight
    Blank(a);
    ShadowOff(a);
    SetCue(400);
    Next(a);
  }
  // Comes back at z 276 and moves y by 8 a frame until its bottom is at 176, where it shows cell
  // 199.
  if (Wait(a, 60, 499)) {
    a.z = 276;
    Show(a, kPanya, 3);
    ShadowOn(a);
  }
  if (In(a, 70) && MoveTo(a, a.y, 8, 176 - a.halfY)) {
    Show(a, kPanya, 199);
    SetCue(600);
    Next(a);
  }
  Wait(a, 80, 799);
  if (In(a, 90)) {
    AnimateOnSheet(a, kPanya, 192, 194, 10, AnimPingPong);
    // x slides back by 3 toward 864 and ends on cell 199, turning to 103 at the cue past 899.
    if (SlideTo(a.x, -3, 864)) {
      Show(a, kPanya, 199);
      Next(a);
    }
  }
  if (Wait(a, 100, 899)) Show(a, kPanya, 103);
}

// Event 81.
void Type90(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 99)) Show(a, kMb2, 73);
  Wait(a, 20, 199);
  if (In(a, 30)) {
    AnimateOnSheet(a, kMb2, 78, 80, 3, AnimPingPong);
    a.z += 4;
    if (FramesPassed(a, 180)) Gone(a);
  }
}

// Event 86: two friends stand by and cheer while the baker fetches the key.
struct Bystander {
  Sheet sheet;
  // The spot it is placed at on the first cue.
  double x, z;
  int first;   // first look
  int cheer;   // cells cheer..cheer+1 at the end
};

// Looks change at the cues past 199, 399 and 899. After the cue past 999 it loops its two cheer
// cells at 3 ticks with no end of its own.
void StandsBy(C_evKodogu& a, const Bystander& b) {
  Start(a);
  if (Wait(a, 10, 199)) {
    ShadowOn(a);
    a.x = b.x;
    a.z = b.z;
    Show(a, b.sheet, b.first);
  }
  if (Wait(a, 20, 399)) Show(a, b.sheet, 1);
  if (Wait(a, 30, 899)) Show(a, b.sheet, 65);
  Wait(a, 40, 999);
  if (In(a, 50)) AnimateOnSheet(a, b.sheet, b.cheer, b.cheer + 1, 3, AnimLoop);
}
void Type91(C_evKodogu& a) { StandsBy(a, {kMazin, 864, 108, 71, 354}); }
void Type92(C_evKodogu& a) { StandsBy(a, {kOnna, 912, 132, 65, 410}); }

void Type93(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 199)) {
    ShadowOn(a);
    a.x = 912;
    a.z = 84;
    Show(a, kPanya, 299);
    // savedY keeps the starting height, so step 70 can bring y back to exactly where it stood.
    a.savedY = a.y;
  }
  if (Wait(a, 20, 399)) Show(a, kPanya, 257);
  // Read once per call, before any Next in the blocks below. Steps 30, 40, 50, 70 and 80 all show
  // the flight cells 257 to 260.
  const bool flying = In(a, 30) || In(a, 40) || In(a, 50) || In(a, 70) || In(a, 80);
  if (flying) AnimateOnSheet(a, kPanya, 257, 260, 2, AnimLoop);
  Wait(a, 30, 499);
  // Out: z to 24, then y by 8 to 80, where it blanks and sets cue 600. Back: y to savedY, then z
  // to 84, its starting z.
  if (In(a, 40) && MoveTo(a, a.z, -8, 24)) Next(a);
  if (In(a, 50) && MoveTo(a, a.y, 8, 80)) {
    ShadowOff(a);
    Blank(a);
    SetCue(600);
    Next(a);
  }
  if (Wait(a, 60, 699)) {
    ShadowOn(a);
    Show(a, kPanya, 257);
  }
  if (In(a, 70) && MoveTo(a, a.y, -8, a.savedY)) Next(a);
  if (In(a, 80) && MoveTo(a, a.z, 8, 84)) {
    SetCue(800);
    Show(a, kPanya, 135);
    Next(a);
  }
  if (Wait(a, 90, 899)) Show(a, kPanya, 71);
  Wait(a, 100, 999);
  if (In(a, 110)) AnimateOnSheet(a, kPanya, 392, 393, 3, AnimLoop);
}

void Type94(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 99)) {
    Effect140(a);
    PlaySe(kSeEnemySpotted);
    Show(a, kMb2, 76);
  }
  if (Wait(a, 20, 199)) Show(a, kMb2, 85);
  Wait(a, 30, 299);
  if (In(a, 40) && Fly(a, 15, 180)) Gone(a);
}

// Event 95: the three friends come up, cheer, step aside, go over to the
// right and dance the fanfare.
struct Cheerer {
  Sheet sheet;
  // The offsets and bound passed to ComesUp for its entrance.
  double dx, dz, bound;
  int rest;       // standing cell (129 or 135)
  int cheer;      // cells cheer..cheer+1
  int look;       // turned to the player
  double walkTo;  // x of the walk to the right
  int arrived;    // cell at the end of that walk
  bool mirrors;
};

void Cheers(C_evKodogu& a, const Cheerer& c) {
  Start(a);
  // Its entrance waits on threshold 299 and ends on its own rest cell, 129 or 135.
  ComesUp(a, {c.sheet, 299, c.dx, c.dz, true, 4, c.bound, 129, c.rest});
  Wait(a, 30, 399);
  if (In(a, 40)) AnimateOnSheet(a, c.sheet, c.cheer, c.cheer + 1, 3, AnimLoop);
  if (Wait(a, 40, 499)) Show(a, c.sheet, c.look);
  // At the cue past 599 it steps 48 right in a single frame, with no walk.
  if (Wait(a, 50, 599)) a.x += 48;
  if (Wait(a, 60, 799)) Show(a, c.sheet, c.rest);
  Wait(a, 70, 1099);
  if (In(a, 80)) {
    AnimateOnSheet(a, c.sheet, 64, 66, 8, AnimPingPong);
    if (SlideTo(a.x, 4, c.walkTo)) {
      Show(a, c.sheet, c.arrived);
      Next(a);
    }
  }
  if (Wait(a, 90, 1399)) {
    FixedDepth(a, 2005);
    // Only the kMazin sheet switches to cell 1 here. The others keep the cell shown on arrival.
    if (c.sheet == kMazin) Show(a, c.sheet, 1);
  }
  // kMazin copies the Mazin poses. Any other sheet with mirrors set copies the Panya ones.
  if (In(a, 100) && c.mirrors) Mirror(a, c.sheet == kMazin ? Poses::Mazin : Poses::Panya);
  if (Wait(a, 100, 1499)) {
    NormalDepth(a);
    Show(a, c.sheet, c.rest);
  }
}
void Type95(C_evKodogu& a) { Cheers(a, {kMazin, -32, -48, 192, 129, 354, 65, 208, 1, true}); }
void Type97(C_evKodogu& a) { Cheers(a, {kPanya, 32, -48, 192, 135, 392, 71, 304, 7, true}); }

// Runs the shared Cheers steps, then adds steps 110 and 120: a walk back left at 4 to x 256,
// ending with cue 1700.
void Type96(C_evKodogu& a) {
  Cheers(a, {kOnna, 64, 0, 240, 129, 410, 65, 320, 193, false});
  Wait(a, 110, 1599);
  if (In(a, 120)) {
    AnimateOnSheet(a, kOnna, 192, 194, 10, AnimPingPong);
    if (MoveTo(a, a.x, -4, 256)) {
      Show(a, kOnna, 129);
      SetCue(1700);
      Next(a);
    }
  }
}

void Type98(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 99)) {
    Effect140(a);
    PlaySe(kSeEnemySpotted);
    Show(a, kMb2, 363);
  }
  if (In(a, 20) && FramesPassed(a, 60)) Next(a);
  if (In(a, 30)) {
    AnimateOnSheet(a, kMb2, 371, 373, 3, AnimPingPong);
    if (MoveTo(a, a.x, 8, 608)) {
      SetCue(200);
      Next(a);
    }
  }
  if (Wait(a, 40, 399)) {
    a.z += 24;
    a.y -= 16;
  }
  if (In(a, 50)) {
    // frameCounter counts the frames of step 50, and the car sound plays on every third one.
    if (++a.frameCounter % 3 == 0) PlaySe(kSeCar);
    AnimateOnSheet(a, kMb2, 134, 135, 4, AnimLoop);
    // At -1 a frame, going from x 608 to 352 takes 256 frames.
    if (MoveTo(a, a.x, -1, 352)) {
      SetCue(500);
      Next(a);
    }
  }
  if (Wait(a, 60, 599)) a.x += 48;
  Wait(a, 70, 699);
  if (In(a, 80) && Fly(a, 15, 180)) Gone(a);
}

void Type99(C_evKodogu& a) { HeldOverHead(a, {260, 999, 1199, 1300, 1499}); }

// The ship's figure shakes, a white flash, and the carpenter stands in its place.
void Type100(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 799)) a.savedX = a.x;
  if (In(a, 20)) {
    // x alternates between savedX+2 and savedX-2 every second frame. At 150 frames it is set back
    // to savedX, so the shake leaves no offset.
    ++a.frameCounter;
    if (a.frameCounter % 2 == 0) {
      a.x = a.savedX + (a.toggle == 0 ? 2 : -2);
      a.toggle ^= 1;
    }
    if (a.frameCounter >= 150) {
      a.x = a.savedX;
      // The white fade object is put at the front of the list.
      SpawnObject(new C_niniFeedio(255, 255, PackColor(255, 255, 255), 0), ListEnd::Front);
      PlaySe(kSePistol);
      Next(a);
    }
  }
  if (In(a, 30)) {
    // Counted within this step, the carpenter's cell and shadow size 12 come at 2, the fade
    // release at 3, and the step ends at 33.
    ++a.frameCounter;
    if (a.frameCounter == 2) {
      Show(a, kVl, 451);
      a.shadowSize = 12;
    }
    if (a.frameCounter == 3) g_fadeRelease = 1;
    if (a.frameCounter == 33) Next(a);
  }
  // Then it moves down by 2 until its bottom rests at 80, and sets cue 900.
  if (In(a, 40) && MoveTo(a, a.y, 2, 80 - a.halfY)) {
    Show(a, kVl, 449);
    SetCue(900);
    PlaySe(kSeSwitch);
    Next(a);
  }
  Wait(a, 50, 1799);
  if (In(a, 60) && FramesPassed(a, 60)) Next(a);
  if (In(a, 70)) {
    AnimateOnSheet(a, kVl, 448, 450, 10, AnimPingPong);
    if (MoveTo(a, a.z, -2, 276)) {
      Show(a, kVl, 452);
      // The blink effect sits 10 left of and 10 below the actor's x and y, at its z.
      SpawnEfect(ListEnd::Front, kEfectCarpenterBlink, a.x - 10, a.y + 10, a.z);
      SetCue(1900);
      Next(a);
    }
  }
  if (Wait(a, 80, 1999)) Show(a, kVl, 449);
}

// Two little ones beside the player answer each phase of the fanfare.
void Type101(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 1399)) {
    const C_kikuo& p = a.Player();
    // Variant 0 stands 175 left of the player and any other variant 175 right, both 24 less in z.
    a.x = p.x + (a.variant == 0 ? -175 : 175);
    a.z = p.z - 24;
    a.y = p.y;
    a.savedX = p.y;  // its rest height
    Show(a, kMb2, 0);
  }
  if (In(a, 20)) {
    const int phase = a.Player().sequencePhase;
    // toggle keeps the last phase seen. On a change, angle, height, counters and cell are reset,
    // phase 10 starts on cell 553, and phase 50 doubles the scale.
    if (phase != a.toggle) {
      a.toggle = phase;
      a.angle = 0;
      a.y = a.savedX;
      a.frameCounter = 0;
      a.auxA = 0;
      Show(a, kMb2, phase == 10 ? 553 : 0);
      if (phase == 50) a.scale = 2.0;
    }
    const int f = a.frameCounter++;
    // auxA flips every 10 frames in phases 10 to 30. Phase 10 tips it between 0 and 90 degrees and
    // phase 20 between 0 and 270. In phase 30 the XOR with variant sets the two little ones in
    // turn to 20 below their rest height.
    if ((phase == 10 || phase == 20 || phase == 30) && f % 10 == 0) a.auxA ^= 1;
    if (phase == 10 && f % 10 == 0) a.angle = a.auxA ? 90 : 0;
    if (phase == 20 && f % 10 == 0) a.angle = a.auxA ? 270 : 0;
    if (phase == 30 && f % 10 == 0) a.y = (a.auxA ^ a.variant) ? a.savedX - 20 : a.savedX;
    if (phase == 40) {
      // Phase 40 runs a 12-frame cycle and changes cell on every third frame. For example, f = 19
      // gives 7, not a multiple of 3, so nothing changes; f = 21 gives 9, index 3, cell 554.
      static constexpr int kCells[4] = {0, 554, 553, 554};
      if (f % 12 % 3 == 0) Show(a, kMb2, kCells[f % 12 / 3]);
    }
  }
  if (Wait(a, 20, 1499)) {
    Gone(a);
    // eventStep is written after Gone, so 989 is the value left on the actor.
    a.eventStep = 989;
  }
}

// Event 97: the rock that falls in front of the player.
void Type102(C_evKodogu& a) {
  // Start places it at the player's x, so the rock lands in line with the player.
  if (Start(a)) a.x = a.Player().x;
  if (Wait(a, 10, 99)) {
    Show(a, kMb2, 462);
    ShadowOn(a);
  }
  // Falls at 30 a frame until its bottom reaches 256, then sets cue 200.
  if (In(a, 20) && MoveTo(a, a.y, 30, 256 - a.halfY)) {
    SetCue(200);
    Next(a);
  }
  if (Wait(a, 30, 299)) {
    Gone(a);
    a.eventStep = 9898;
  }
}

// Event 98: the carpenter comes up, turns and leads his men away.
void Type103(C_evKodogu& a) {
  Start(a);
  Wait(a, 10, 99);
  if (In(a, 20)) {
    AnimateOnSheet(a, kVl, 348, 350, 10, AnimPingPong);
    if (MoveTo(a, a.z, -2, 144)) {
      Show(a, kVl, 349);
      SetCue(200);
      Next(a);
    }
  }
  Wait(a, 30, 299);
  if (In(a, 40)) {
    AnimateOnSheet(a, kVl, 357, 359, 10, AnimPingPong);
    // Walks right at 2 a frame to x 1680 on cells 357 to 359 before turning to cells 351 to 353.
    if (MoveTo(a, a.x, 2, 1680)) Next(a);
  }
  if (In(a, 50)) {
    AnimateOnSheet(a, kVl, 351, 353, 10, AnimPingPong);
    a.z += 2;
    // Cue 400 is set only while g_eventPhase is exactly 300.
    if (a.z >= 336 && g_eventPhase == 300) SetCue(400);
    // walkSteps bounds this last walk at kCap frames for the case where z never reaches 480.
    if (a.z >= 480 || ++a.walkSteps > kCap) {
      SetCue(500);
      Gone(a);
      a.eventStep = 9999;
    }
  }
}

void Type104(C_evKodogu& a) {
  Start(a);
  Wait(a, 10, 399);
  if (In(a, 20)) {
    AnimateOnSheet(a, kVl, 490, 491, 10, AnimLoop);
    // Variant 0 stops at x 1648 and any other variant at 1712, then moves z by 2 a frame to 480.
    if (SlideTo(a.x, 2, a.variant == 0 ? 1648 : 1712)) Next(a);
  }
  if (In(a, 30)) {
    AnimateOnSheet(a, kVl, 486, 487, 10, AnimLoop);
    a.z += 2;
    if (a.z >= 480) {
      Gone(a);
      a.eventStep = 9999;
    }
  }
}

// Event 100: the parting; each walks off for three seconds.
void WalksOff(C_evKodogu& a, Sheet sheet, int first, int ticks, double dx) {
  // Callers gate this by step. It adds dx each frame, so 180 frames at 3 carry it 540 before
  // FramesPassed removes it.
  AnimateOnSheet(a, sheet, first, first + 2, ticks, AnimPingPong);
  a.x += dx;
  if (FramesPassed(a, 180)) Gone(a);
}

void Type105(C_evKodogu& a) {
  Start(a);
  Wait(a, 10, 399);
  // Moves right with dx 3; Type106 moves left with -3.
  if (In(a, 20)) WalksOff(a, kMazin, 64, 10, 3);
}

void Type106(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 99)) Show(a, kRud, 65);
  if (Wait(a, 20, 199)) Show(a, kRud, 193);
  Wait(a, 30, 299);
  if (In(a, 40)) WalksOff(a, kRud, 192, 10, -3);
}

void Type107(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 199)) Show(a, kVl, 490);
  Wait(a, 20, 299);
  if (In(a, 30)) {
    // Its own leaving walk: cells 488 and 489, x by -2 a frame for 180 frames.
    AnimateOnSheet(a, kVl, 488, 489, 10, AnimPingPong);
    a.x -= 2;
    if (FramesPassed(a, 180)) Gone(a);
  }
}

// Each row pairs a type number with its script; the rows run 87 to 107 without gaps.
constexpr EvKodoguScriptRow kScripts[] = {
    {87, Type87},   {88, Type88},   {89, Type89},   {90, Type90},   {91, Type91},
    {92, Type92},   {93, Type93},   {94, Type94},   {95, Type95},   {96, Type96},
    {97, Type97},   {98, Type98},   {99, Type99},   {100, Type100}, {101, Type101},
    {102, Type102}, {103, Type103}, {104, Type104}, {105, Type105}, {106, Type106},
    {107, Type107},
};

}  // namespace

// Returns a span over the file's static table, valid for the life of the program.
std::span<const EvKodoguScriptRow> EvKodoguScripts76To100() { return kScripts; }
