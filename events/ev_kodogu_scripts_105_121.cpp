// The actors of events 105 to 121: the hero's lone return, the friends
// dropping in, the castle's gate keepers, the spirit that grows over the
// picture, the three queens' petitioners, the last battles' leaps and the
// closing walk-off.
#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/sound_names.h"
#include "events/ev_kodogu_moves.h"
#include "ui/efect.h"

namespace {

using namespace evkd;

// Removes the actor, then overwrites the step with finalStep. No step test of these scripts
// matches that value, so lines later in the same frame do nothing.
void GoneWithStep(C_evKodogu& a, int finalStep) {
  Gone(a);
  a.eventStep = finalStep;
}

// Event 105: he walks to the fire, warms himself, and the camera follows him out.
void Type108(C_evKodogu& a) {
  if (Start(a)) Show(a, kRud, 115);
  // Above cue 99 he is put at x 1200 with his feet on 160 and z 384. The walk to (1128, 244) at
  // speed 6 then runs in step 20.
  if (Wait(a, 10, 99)) {
    a.x = 1200;
    StandOn(a, 160);
    a.z = 384;
    StartWalk(a, 1128, 244);
  }
  if (In(a, 20)) {
    AnimateOnSheet(a, kRud, 0, 2, 10, AnimPingPong);
    if (Walk(a, 6)) {
      Show(a, kRud, 291);
      Next(a);
    }
  }
  if (In(a, 30)) {
    // The increment comes after the test, so the fire sound plays at counts 0, 10, ..., 110,
    // twelve times. The step ends on the frame the counter reaches 120 and writes cue 200.
    if (a.frameCounter++ % 10 == 0) PlaySe(kSeFire);
    if (a.frameCounter >= 120) {
      PlaySe(kSeHeave);
      SetCue(200);
      a.x = 1152;
      Show(a, kRud, 1);
      Next(a);
    }
  }
  if (In(a, 40) && FramesPassed(a, 30)) Next(a);
  // The camera itself moves 4 a frame toward z 162. The move is capped by the actor's walk
  // counter, like any MoveTo.
  if (In(a, 50) && MoveTo(a, g_cameraZ, -4, 162)) Next(a);
  if (In(a, 60)) {
    AnimateOnSheet(a, kRud, 0, 2, 10, AnimPingPong);
    if (MoveTo(a, a.z, -3, 144)) {
      Show(a, kRud, 1);
      SetCue(300);
      Next(a);
    }
  }
  if (Wait(a, 70, 399)) Gone(a);
}

// Event 109.
void Type109(C_evKodogu& a) {
  if (Start(a)) {
    Show(a, kOnna, 65);
    ShadowOn(a);
  }
  // The result is unused: the wait only moves the script to step 20, where it animates until the
  // cue passes 399.
  Wait(a, 10, 199);
  if (In(a, 20)) AnimateOnSheet(a, kOnna, 410, 411, 3, AnimLoop);
  if (Wait(a, 20, 399)) Show(a, kOnna, 97);
  if (Wait(a, 30, 499)) Show(a, kOnna, 65);
  if (Wait(a, 40, 699)) Show(a, kOnna, 97);
  if (Wait(a, 50, 799)) GoneWithStep(a, 989);
}

void Type110(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 99)) {
    Show(a, kMazin, 9);
    ShadowOn(a);
    a.depthBias = -24;
  }
  // Drops 50 a frame until its feet are on y 160, then writes cue 200.
  if (In(a, 20) && MoveTo(a, a.y, 50, 160 - a.halfY)) {
    SetCue(200);
    Next(a);
  }
  if (Wait(a, 30, 399)) Show(a, kMazin, 225);
  Wait(a, 40, 599);
  if (In(a, 50)) {
    AnimateOnSheet(a, kMazin, 358, 359, 3, AnimLoop);
    // Slides right 8 a frame toward x 320 while at step 50. A cue above 699 ends the step whether
    // or not the slide has arrived, and on that frame it still slides once first.
    SlideTo(a.x, 8, 320);
  }
  if (Wait(a, 50, 699)) Show(a, kMazin, 231);
  if (Wait(a, 60, 799)) GoneWithStep(a, 989);
}

void Type111(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 299)) {
    Show(a, kPanya, 257);
    ShadowOn(a);
  }
  if (In(a, 20)) {
    AnimateOnSheet(a, kPanya, 257, 260, 2, AnimLoop);
    // Falls 8 a frame until its feet are on 160, then writes cue 400 with the punch sound and cell
    // 7.
    if (MoveTo(a, a.y, 8, 160 - a.halfY)) {
      SetCue(400);
      PlaySe(kSePunch);
      Show(a, kPanya, 7);
      Next(a);
    }
  }
  Wait(a, 30, 599);
  if (In(a, 40)) AnimateOnSheet(a, kPanya, 392, 393, 3, AnimLoop);
  if (Wait(a, 40, 699)) Show(a, kPanya, 278);
  if (In(a, 50)) AnimateOnSheet(a, kPanya, 277, 278, 4, AnimLoop);
  if (Wait(a, 50, 799)) GoneWithStep(a, 989);
}

// Event 110.
void Type112(C_evKodogu& a) {
  if (Start(a)) {
    ShadowOn(a);
    Show(a, kVl, 355);
  }
  Wait(a, 10, 99);
  if (In(a, 20)) {
    AnimateOnSheet(a, kVl, 351, 353, 4, AnimPingPong);
    // SlideTo has no cap; the step is positive, so any start z below 552 reaches it and the actor
    // is removed there.
    if (SlideTo(a.z, 4, 552)) GoneWithStep(a, 989);
  }
}

// Event 111: the friends come forward, line up and dance the fanfare.
struct Liner {
  Sheet sheet;
  double dx, dz, bound;
  int rest;             // 129 or 135
  double lineX, lineZ;  // their place in the line
  int front;            // 1 or 7
  Poses poses;
};

void LinesUp(C_evKodogu& a, const Liner& l) {
  Start(a);
  // Comes up at cue 100 from the player's position plus (dx, dz), stepping z by 4 to bound from
  // cell 129. ComesUp leaves the script at step 30.
  ComesUp(a, {l.sheet, 99, l.dx, l.dz, true, 4, l.bound, 129, l.rest});
  if (Wait(a, 30, 1099)) {
    a.x = l.lineX;
    a.z = l.lineZ;
    Show(a, l.sheet, l.front);
  }
  if (Wait(a, 40, 1399)) {
    // Depth key 2005 is kept with no shadow while the fanfare runs; the Panya sheet keeps its
    // front cell.
    FixedDepth(a, 2005);
    if (l.sheet != kPanya) Show(a, l.sheet, 1);
  }
  // The wait at 40 has set step 50 before this test, so mirroring starts in the same frame and
  // lasts until the cue passes 1499.
  if (In(a, 50)) Mirror(a, l.poses);
  if (Wait(a, 50, 1499)) {
    NormalDepth(a);
    Show(a, l.sheet, l.rest);
  }
}
void Type113(C_evKodogu& a) { LinesUp(a, {kMazin, 64, 0, 720, 129, 288, 708, 1, Poses::Mazin}); }
void Type114(C_evKodogu& a) { LinesUp(a, {kOnna, 8, -48, 672, 129, 288, 660, 1, Poses::Onna}); }
void Type115(C_evKodogu& a) { LinesUp(a, {kPanya, 56, -48, 672, 135, 336, 660, 7, Poses::Panya}); }

void Type116(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 399)) {
    ShadowOn(a);
    Show(a, kMb2, 245);
  }
  // A slow descent of 2 a frame with cap 600, so cue 500 comes after 601 frames at the latest.
  if (In(a, 20) && MoveTo(a, a.y, 2, 80, 600)) {
    SetCue(500);
    Next(a);
  }
  Wait(a, 30, 699);
  // Flies right 15 and up 15 a frame for 180 frames, counted from the zeroed frameCounter, then is
  // removed.
  if (In(a, 40) && Fly(a, 15, 180)) Gone(a);
}

void Type117(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 1099)) {
    // Held 50 above the player's y; x and z stay as they were.
    a.y = a.Player().y - 50;
    Show(a, kIt, 261);
  }
  if (Wait(a, 20, 1199)) StartWalk(a, 288, 660);
  if (In(a, 30) && Walk(a, 2)) {
    SetCue(1300);
    PinnedAt(a, 200);
    Next(a);
  }
  if (Wait(a, 40, 1499)) Gone(a);
}

void Type118(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 799)) {
    ShadowOn(a);
    Show(a, kLg, 8);
  }
  // Writes cue 900 on landing and stays at step 30, which nothing tests; this script never removes
  // it.
  if (In(a, 20) && MoveTo(a, a.y, 2, 128 - a.halfY, 600)) {
    SetCue(900);
    Next(a);
  }
}

void Type119(C_evKodogu& a) {
  if (Start(a)) {
    ShadowOn(a);
    Show(a, kVl, 349);
  }
  if (Wait(a, 10, 299)) Show(a, kVl, 524);
  if (Wait(a, 20, 599)) Show(a, kVl, 349);
  if (Wait(a, 30, 799)) Show(a, kVl, 352);
  if (Wait(a, 40, 999)) Show(a, kVl, 349);
}

// Event 112: the spirit pulses over the picture, flies to the shrine twice
// and grows until it fills the screen, then fades.
void Type120(C_evKodogu& a) {
  if (Start(a)) {
    a.alpha = 200;
    a.savedX = 0.03;  // pulse amplitude
  }
  if (Wait(a, 10, 199)) Show(a, kMb, 575);
  // In steps 20 to 60, auxA counts the frames and the sign of savedX flips on each even count.
  // Scale therefore holds 1.03 and 0.97 for two frames each.
  const bool pulsing = a.eventStep >= 20 && a.eventStep <= 60;
  const bool waiting = In(a, 20) || In(a, 40) || In(a, 50);
  if (pulsing) {
    if (++a.auxA % 2 == 0) a.savedX = -a.savedX;
    a.scale = 1 + a.savedX;
  }
  // The sound plays on frames where auxA is a multiple of 8, and only at the waiting steps 20, 40
  // and 50.
  if (waiting && a.auxA % 8 == 0) PlaySe(kSeTrain2);
  if (Wait(a, 20, 299)) StartWalk(a, 1472, 600);
  if (In(a, 30) && Walk(a, 15)) Next(a);
  // Above cue 399 it vanishes and moves to (1032, -32, 1036). Step 60 later walks to the target
  // still held from the first StartWalk.
  if (Wait(a, 40, 399)) {
    Blank(a);
    a.x = 1032;
    a.y = -32;
    a.z = 1036;
  }
  if (Wait(a, 50, 499)) Show(a, kMb, 575);  // the heading of the first approach is kept
  if (In(a, 60) && Walk(a, 15)) {
    a.scale = 1;
    SetCue(600);
    Next(a);
  }
  // Grows from scale 1 by 0.2 a frame to 8, about 35 frames, with MoveTo's cap as the limit.
  if (In(a, 70) && MoveTo(a, a.scale, 0.2, 8)) {
    a.alpha = 200;
    Next(a);
  }
  // Alpha 200 plus 5 a frame passes 254 on the 11th frame and is set to 255.
  if (In(a, 80)) {
    a.alpha += 5;
    if (a.alpha > 254) {
      a.alpha = 255;
      Next(a);
    }
  }
  Wait(a, 90, 699);
  // Fades 5 a frame from 255; after 51 frames alpha is 0 and the actor is removed.
  if (In(a, 100)) {
    a.alpha -= 5;
    if (a.alpha < 1) {
      a.alpha = 0;
      Gone(a);
    }
  }
}

// Event 113: the three friends stand in the hall while three petitioners
// come up one after another.
struct Listener {
  Sheet sheet;
  double startX, x, z, bound;
  int away, facing;  // the two cells it turns between
};

void Listens(C_evKodogu& a, const Listener& l) {
  // Visible from the first frame at (startX, 36). A cue above 299 moves it to (x, z), from where
  // it walks 3 a frame to bound.
  if (Start(a)) {
    a.x = l.startX;
    a.z = 36;
    Show(a, l.sheet, l.away);
    ShadowOn(a);
  }
  if (Wait(a, 10, 299)) {
    a.x = l.x;
    a.z = l.z;
  }
  if (In(a, 20)) {
    AnimateOnSheet(a, l.sheet, 128, 130, 10, AnimPingPong);
    if (SlideTo(a.z, 3, l.bound)) {
      Show(a, l.sheet, l.away);
      Next(a);
    }
  }
  // Turns between the away and facing cells on the cues 400, 800, 1400, 1800, 2400 and 2800, and
  // is removed above 3399.
  if (Wait(a, 30, 399)) Show(a, l.sheet, l.facing);
  if (Wait(a, 40, 799)) Show(a, l.sheet, l.away);
  if (Wait(a, 50, 1399)) Show(a, l.sheet, l.facing);
  if (Wait(a, 60, 1799)) Show(a, l.sheet, l.away);
  if (Wait(a, 70, 2399)) Show(a, l.sheet, l.facing);
  if (Wait(a, 80, 2799)) Show(a, l.sheet, l.away);
  if (Wait(a, 90, 3399)) GoneWithStep(a, 9909);
}
void Type121(C_evKodogu& a) { Listens(a, {kMazin, 384, 304, 408, 480, 129, 1}); }
void Type122(C_evKodogu& a) { Listens(a, {kOnna, 448, 432, 456, 528, 129, 1}); }
void Type123(C_evKodogu& a) { Listens(a, {kPanya, 320, 464, 408, 480, 135, 7}); }

struct Petitioner {
  int base;          // its cues count from here (400, 1400)
  int stand, walk;   // standing cell, walk cells walk..walk+2
  double bound;
  int arrived;       // cell on arrival
  int later[3];      // cells at base + 599, + 699, + 799
};

void Petitions(C_evKodogu& a, const Petitioner& p) {
  Start(a);
  // Example with base 400 (Type124): it appears at (384, 264) at cue 400 and walks with the camera
  // above 499, then writes 600. Above 699 it walks on to its bound and writes 800. It shows its
  // later cells above 999, 1099 and 1199 and ends above 1299.
  if (Wait(a, 10, p.base - 1)) {
    ShadowOn(a);
    a.x = 384;
    a.z = 264;
    Show(a, kVl, p.stand);
  }
  Wait(a, 20, p.base + 99);
  // Steps 30 and 50 both cycle the cells walk to walk+2. Step 30 also carries the camera 2 a frame
  // along with it.
  if (In(a, 30) || In(a, 50)) AnimateOnSheet(a, kVl, p.walk, p.walk + 2, 10, AnimPingPong);
  if (In(a, 30)) {
    a.z += 2;
    g_cameraZ += 2;
    if (FramesPassed(a, 60)) {
      Show(a, kVl, p.stand);
      SetCue(p.base + 200);
      Next(a);
    }
  }
  Wait(a, 40, p.base + 299);
  if (In(a, 50) && MoveTo(a, a.z, 3, p.bound)) {
    Show(a, kVl, p.arrived);
    SetCue(p.base + 400);
    Next(a);
  }
  if (Wait(a, 60, p.base + 499)) a.z = 576;
  if (Wait(a, 70, p.base + 599)) Show(a, kVl, p.later[0]);
  if (Wait(a, 80, p.base + 699)) Show(a, kVl, p.later[1]);
  if (Wait(a, 90, p.base + 799)) Show(a, kVl, p.later[2]);
  if (Wait(a, 100, p.base + 899)) GoneAt(a, 9989);
}
void Type124(C_evKodogu& a) { Petitions(a, {400, 460, 459, 648, 457, {462, 463, 480}}); }
void Type125(C_evKodogu& a) { Petitions(a, {1400, 468, 467, 600, 465, {470, 471, 481}}); }

void Type126(C_evKodogu& a) {
  // Follows the Petitions course with fixed cues 2400 to 3299. It walks 70 frames with the camera,
  // then moves to z 572 at 4 a frame with a 5-tick cycle.
  if (Start(a)) a.depthBias = -24;
  if (Wait(a, 10, 2399)) {
    ShadowOn(a);
    a.x = 384;
    a.z = 264;
    Show(a, kVl, 476);
  }
  Wait(a, 20, 2499);
  if (In(a, 30)) {
    AnimateOnSheet(a, kVl, 475, 477, 10, AnimPingPong);
    a.z += 2;
    g_cameraZ += 2;
    if (FramesPassed(a, 70)) {
      Show(a, kVl, 476);
      SetCue(2600);
      Next(a);
    }
  }
  Wait(a, 40, 2699);
  if (In(a, 50)) {
    AnimateOnSheet(a, kVl, 475, 477, 5, AnimPingPong);
    if (MoveTo(a, a.z, 4, 572)) {
      Show(a, kMb2, 556);
      SetCue(2800);
      Next(a);
    }
  }
  if (Wait(a, 60, 3099)) Show(a, kVl, 479);
  if (Wait(a, 70, 3199)) Show(a, kVl, 482);
  if (Wait(a, 80, 3299)) GoneAt(a, 9989);
}

// Event 116: two friends go up to the front and later walk on out of sight.
void WalksOn(C_evKodogu& a, Sheet sheet, double startX, double drift) {
  // From (startX, 60) it walks 4 a frame to z 216, taking 39 frames, then waits for a cue above
  // 699. It then walks on, 4 a frame in z and drift in x, until z reaches 456, where it is blanked
  // and loses its shadow but is not removed.
  Start(a);
  if (Wait(a, 10, 99)) {
    ShadowOn(a);
    a.x = startX;
    a.z = 60;
    Show(a, sheet, 129);
  }
  if (In(a, 20) || In(a, 40)) AnimateOnSheet(a, sheet, 128, 130, 10, AnimPingPong);
  if (In(a, 20) && SlideTo(a.z, 4, 216)) {
    Show(a, sheet, 129);
    Next(a);
  }
  Wait(a, 30, 699);
  if (In(a, 40)) {
    a.z += 4;
    a.x += drift;
    if (a.z >= 456) {
      Blank(a);
      ShadowOff(a);
      Next(a);
    }
  }
}
void Type127(C_evKodogu& a) { WalksOn(a, kMazin, 416, -0.25); }
void Type128(C_evKodogu& a) { WalksOn(a, kOnna, 320, 0.25); }

void Type129(C_evKodogu& a) {
  Start(a);
  // Comes up from the fixed place (400, 108) instead of from the player, to z 264; the start and
  // rest cells are both 135.
  ComesUp(a, {kPanya, 99, 400, 108, false, 4, 264, 135, 135});
  if (Wait(a, 30, 199)) StartWalk(a, 368, 348);
  if (In(a, 40)) {
    AnimateOnSheet(a, kPanya, 128, 130, 5, AnimPingPong);
    if (Walk(a, 12)) {
      Show(a, kPanya, 398);
      SetCue(300);
      Next(a);
    }
  }
  if (Wait(a, 50, 399)) Show(a, kPanya, 135);
  // Steps back 12 a frame to z 288 and writes cue 500.
  if (In(a, 60) && MoveTo(a, a.z, -12, 288)) {
    SetCue(500);
    Next(a);
  }
  if (Wait(a, 70, 599)) Show(a, kPanya, 7);
  if (Wait(a, 80, 699)) Show(a, kPanya, 135);
}

void Type130(C_evKodogu& a) {
  Start(a);
  // No wait comes before step 10, so the idle cycle plays from the first frame. Cells 368 to 370
  // run from cue 800 until the cue passes 899, when 362 to 364 resume for step 30.
  if (In(a, 10) || In(a, 30)) AnimateOnSheet(a, kMb2, 362, 364, 10, AnimPingPong);
  Wait(a, 10, 799);
  if (In(a, 20)) AnimateOnSheet(a, kMb2, 368, 370, 10, AnimPingPong);
  Wait(a, 20, 899);
  if (Wait(a, 30, 999)) Show(a, kMb2, 363);
  if (In(a, 40)) {
    a.y -= 15;
    // Rises 15 a frame; FramesPassed counts in frameCounter, which was zeroed when the step began.
    if (FramesPassed(a, 60)) GoneWithStep(a, 909);
  }
}

// Event 117: he comes forward and, hit again and again, flinches faster and faster.
void Type131(C_evKodogu& a) {
  Start(a);
  ComesUp(a, {kMazin, 299, 368, 60, false, 4, 216, 129, 129});
  if (Wait(a, 30, 699)) Show(a, kMazin, 167);
  if (Wait(a, 40, 799)) Show(a, kMazin, 129);
  Wait(a, 50, 899);
  // A second approach from the resting place to z 288, once the cue has passed 899.
  if (In(a, 60) && ComeForward(a, kMazin, 4, 288)) {
    Show(a, kMazin, 1);
    Next(a);
    a.auxB = 26;  // the first interval
  }
  // Every auxB frames it flips between cell 303 with the hurt sound and cell 1. The interval
  // shrinks by 2 per flip, 26, 24 and so on down to 4, where it stays, so the flinch speeds up
  // until the cue passes 999.
  if (In(a, 70) && ++a.frameCounter >= a.auxB) {
    a.frameCounter = 0;
    a.toggle ^= 1;
    if (a.toggle == 1) {
      Show(a, kMazin, 303);
      PlaySe(kSeHurt);
    } else {
      Show(a, kMazin, 1);
    }
    if (a.auxB > 4) a.auxB -= 2;
  }
  // Ends on cell 303 whatever the last flip showed; step 80 is never tested, so the flipping
  // stops.
  if (Wait(a, 70, 999)) Show(a, kMazin, 303);
}

void Type132(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 299)) {
    ShadowOn(a);
    a.x = 400;
    a.z = 108;
    Show(a, kOnna, 129);
  }
  if (In(a, 20) || In(a, 50)) AnimateOnSheet(a, kOnna, 128, 130, 10, AnimPingPong);
  // Walks 4 a frame from z 108 to 264, taking 39 frames.
  if (In(a, 20) && SlideTo(a.z, 4, 264)) {
    Show(a, kOnna, 129);
    Next(a);
  }
  if (Wait(a, 30, 399)) Show(a, kOnna, 1);
  Wait(a, 40, 499);
  if (In(a, 50)) {
    a.z += 4;
    if (a.z >= 456) {
      Blank(a);
      ShadowOff(a);
      Next(a);
    }
  }
}

void Type133(C_evKodogu& a) {
  Start(a);
  Wait(a, 10, 99);
  if (In(a, 20)) {
    AnimateOnSheet(a, kMb, 264, 266, 10, AnimPingPong);
    if (MoveTo(a, a.z, -2, 360)) {
      Show(a, kMb, 265);
      SetCue(200);
      Next(a);
    }
  }
  if (Wait(a, 30, 599)) Show(a, kMb, 292);
  if (Wait(a, 40, 699)) Show(a, kMb, 277);
}

// Event 118.
void Type134(C_evKodogu& a) {
  Start(a);
  ComesUp(a, {kOnna, 99, 400, 108, false, 4, 264, 129, 129});
  if (Wait(a, 30, 399)) Show(a, kOnna, 193);
  if (Wait(a, 40, 699)) {
    a.x = 368;
    a.z = 408;
    Show(a, kOnna, 402);
  }
  if (Wait(a, 50, 799)) {
    a.z = 288;
    Show(a, kOnna, 129);
  }
  if (Wait(a, 60, 899)) {
    // The head sign and the spotted sound fire once, on the frame the cue passes 899.
    Effect140(a);
    PlaySe(kSeEnemySpotted);
  }
  if (Wait(a, 70, 999)) Show(a, kOnna, 133);
}

void Type135(C_evKodogu& a) {
  Start(a);
  // The target, 32 left of the player, is taken once here; the walk keeps it even if the player
  // moves later.
  if (Wait(a, 10, 199)) StartWalk(a, a.Player().x - 32, a.Player().z);
  if (In(a, 20) && Walk(a, 32)) {
    Show(a, kMb2, 428);
    SetCue(300);
    Next(a);
  }
  if (Wait(a, 30, 499)) Show(a, kMb2, 406);
  if (Wait(a, 40, 599)) Show(a, kMb2, 407);
  if (Wait(a, 50, 699)) {
    a.x = 368;
    a.z = 352;
    Show(a, kMb2, 408);
  }
  if (Wait(a, 60, 799)) {
    a.z = 384;
    Show(a, kMb2, 557);
  }
  if (Wait(a, 70, 999)) Show(a, kMb2, 558);
}

// Event 119: the friends leap in and the big one lands; the whole party is
// brought over the picture for the blow.
struct Leaper {
  Sheet sheet;
  int above;       // the cue it leaps at
  double x;
  int leapCell, landCell;
  int cue;
};

void Leaps(C_evKodogu& a, const Leaper& l) {
  Start(a);
  // Above its cue it is placed at (x, 280) with leap speed -10 and a cleared walk counter for
  // Arc's cap.
  if (Wait(a, 10, l.above)) {
    a.x = l.x;
    a.z = 280;
    ShadowOn(a);
    Show(a, l.sheet, l.leapCell);
    a.speedY = -10;
    a.walkSteps = 0;
  }
  // Arcs with gravity 0.5 and z plus 5 a frame until its feet reach 256. Landing writes l.cue, for
  // example 600 for Type136, which leaps above 499.
  if (In(a, 20) && Arc(a, 0.5, 5, 256)) {
    Show(a, l.sheet, l.landCell);
    SetCue(l.cue);
    Next(a);
  }
}

void OverThePicture(C_evKodogu& a, int step) {
  // Uses two steps in a row from `step`. Above 1099 the actor is held at depth key 200 with no
  // shadow; above 1199 the scene keys it again.
  if (Wait(a, step, 1099)) FixedDepth(a, 200);
  if (Wait(a, step + 10, 1199)) NormalDepth(a);
}

void Type136(C_evKodogu& a) {
  Leaps(a, {kMazin, 499, 304, 131, 292, 600});
  if (Wait(a, 30, 899)) {
    a.z = 468;
    Show(a, kMazin, 129);
  }
  OverThePicture(a, 40);
  Wait(a, 60, 1399);
  if (In(a, 70)) AnimateOnSheet(a, kMazin, 354, 355, 3, AnimLoop);
}

void Type137(C_evKodogu& a) {
  Leaps(a, {kOnna, 299, 432, 132, 129, 400});
  if (Wait(a, 30, 899)) a.z = 468;
  OverThePicture(a, 40);
  if (Wait(a, 60, 1399)) Show(a, kOnna, 193);
}

void Type138(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 699)) {
    a.x = 368;
    a.z = 280;
    ShadowOn(a);
    Show(a, kPanya, 394);
  }
  // From z 280 at 8 a frame it reaches 432 on the 19th frame and writes cue 800.
  if (In(a, 20) && MoveTo(a, a.z, 8, 432)) {
    SetCue(800);
    Next(a);
  }
  if (Wait(a, 30, 899)) Show(a, kPanya, 135);
  OverThePicture(a, 40);
  Wait(a, 60, 1399);
  if (In(a, 70)) AnimateOnSheet(a, kPanya, 390, 391, 3, AnimLoop);
}

void Type139(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 99)) {
    ShadowOn(a);
    Show(a, kLg, 68);
    a.speedY = -8;
  }
  // Launched at -8, it arcs back with z minus 2.5 a frame until its feet are at 256, which writes
  // cue 200.
  if (In(a, 20) && Arc(a, 0.5, -2.5, 256)) {
    SetCue(200);
    Next(a);
  }
  if (Wait(a, 30, 899)) Show(a, kLg, 47);
  if (Wait(a, 40, 999)) Show(a, kLg, 79);
  if (Wait(a, 50, 1099)) {
    Show(a, kLg, 93);
    FixedDepth(a, 200);
  }
  if (Wait(a, 60, 1199)) {
    Show(a, kLg, 51);
    NormalDepth(a);
  }
  if (Wait(a, 70, 1299)) {
    Show(a, kLg, 82);
    // The last cue lays it down 40 lower, turned 90.
    a.y += 40;
    a.angle = 90;
  }
}

// Event 120.
void Type140(C_evKodogu& a) {
  if (Start(a)) {
    ShadowOn(a);
    Show(a, kOnna, 65);
  }
  if (Wait(a, 10, 99)) StartWalk(a, 768, 84);
  if (In(a, 20)) {
    AnimateOnSheet(a, kOnna, 0, 2, 10, AnimPingPong);
    // It is removed on arrival and writes no cue.
    if (Walk(a, 2)) Gone(a);
  }
}

// Event 121: the last walk, with the camera; it leaps the gap and walks off.
void Type141(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 299)) {
    ShadowOn(a);
    Show(a, kVl, 530);
  }
  Wait(a, 20, 399);
  if (In(a, 30)) {
    a.z += 2;
    g_cameraZ += 2;
    AnimateOnSheet(a, kVl, 530, 531, 10, AnimLoop);
    // g_eventVarA is set from z 288 on, 24 before the walk ends at 312.
    if (a.z >= 288) g_eventVarA = 1;
    // The walk ends at z 312 or after more than 600 counted frames. Either way the camera is set
    // to 480 and z to 312.
    if (a.z >= 312 || ++a.walkSteps > 600) {
      SetCue(500);
      g_cameraZ = 480;
      a.z = 312;
      Next(a);
    }
  }
  if (Wait(a, 40, 599)) {
    PlaySe(kSeHammer);
    // A hammer sound and a leap at -20. Step 50 arcs with gravity 1 and z plus 3.5 until its feet
    // are at 192, and drops the landing effect 24 further in z.
    a.speedY = -20;
  }
  if (In(a, 50) && Arc(a, 1, 3.5, 192)) {
    SpawnEfect(ListEnd::Front, kEfectGapLanding, a.x, a.y, a.z + 24);
    SetCue(700);
    Next(a);
  }
  if (Wait(a, 60, 799)) {
    a.x = 640;
    a.z = 444;
    Show(a, kVl, 528);
  }
  // From z 444 back 8 a frame to 348 takes 12 frames, then it writes cue 900.
  if (In(a, 70) && MoveTo(a, a.z, -8, 348)) {
    SetCue(900);
    Next(a);
  }
  Wait(a, 80, 999);
  if (In(a, 90)) {
    AnimateOnSheet(a, kVl, 528, 529, 4, AnimLoop);
    a.z -= 8;
    // Keeps moving 8 a frame down in z until z is 0 or less, then is removed.
    if (a.z <= 0) Gone(a);
  }
}

// The 34 rows give each type from 108 to 141 its script once.
constexpr EvKodoguScriptRow kScripts[] = {
    {108, Type108}, {109, Type109}, {110, Type110}, {111, Type111}, {112, Type112},
    {113, Type113}, {114, Type114}, {115, Type115}, {116, Type116}, {117, Type117},
    {118, Type118}, {119, Type119}, {120, Type120}, {121, Type121}, {122, Type122},
    {123, Type123}, {124, Type124}, {125, Type125}, {126, Type126}, {127, Type127},
    {128, Type128}, {129, Type129}, {130, Type130}, {131, Type131}, {132, Type132},
    {133, Type133}, {134, Type134}, {135, Type135}, {136, Type136}, {137, Type137},
    {138, Type138}, {139, Type139}, {140, Type140}, {141, Type141},
};

}  // namespace

std::span<const EvKodoguScriptRow> EvKodoguScripts105To121() { return kScripts; }
