// The actors of events 49 to 75 (and event 14, which plays among them): the
// monster pairs, the friends who join the player, the tortoises, the jars
// carried over the player's head and the fanfare's dancers.
#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/sound_names.h"
#include "events/ev_kodogu_moves.h"

namespace {

using namespace evkd;

// Events 49 and 50: the pair that turns to the player and leaves.
void Type50(C_evKodogu& a) {
  // The bare Wait at step 20 is kept for its step change only; its return is ignored. The walk
  // that follows then runs at step 30.
  Start(a);
  if (Wait(a, 10, 99)) Show(a, kMb, 163);
  Wait(a, 20, 299);
  if (In(a, 30)) {
    AnimateOnSheet(a, kMb, 168, 170, 4, AnimPingPong);
    // SlideTo takes the field itself by reference, unlike MoveTo, which also takes the actor. Here
    // a true return is what removes the actor.
    if (SlideTo(a.z, 6, 288)) Gone(a);
  }
}

// Same shape as Type50 with one more look. Cell 177 shows at the first cue and 180 at the next, so
// its walk falls one step later, at 40.
void Type51(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 99)) Show(a, kMb, 177);
  if (Wait(a, 20, 199)) Show(a, kMb, 180);
  Wait(a, 30, 299);
  if (In(a, 40)) {
    // Cells 182 to 184 ping-pong at 4 ticks while z slides by 6 toward 288.
    AnimateOnSheet(a, kMb, 182, 184, 4, AnimPingPong);
    if (SlideTo(a.z, 6, 288)) Gone(a);
  }
}

// One of the pair that spots the player and flies off to its side.
void Spotter(C_evKodogu& a, int turnedCell, bool leader) {
  // Both of the pair run this script. Only the leader plays the sound and sets cue 200, so the
  // pair shares one sound and one cue, while the follower advances on its own FramesPassed count.
  Start(a);
  if (Wait(a, 10, 99)) {
    Effect140(a);
    if (leader) PlaySe(kSeEnemySpotted);
  }
  if (In(a, 20) && FramesPassed(a, 60)) {
    Show(a, kMb, turnedCell);
    if (leader) SetCue(200);
    Next(a);
  }
  Wait(a, 30, 299);
  // The leader flies with -15 and the follower with 15, so the two leave to opposite sides.
  if (In(a, 40) && Fly(a, leader ? -15 : 15, 120)) Gone(a);
}
void Type52(C_evKodogu& a) { Spotter(a, 163, true); }
void Type53(C_evKodogu& a) { Spotter(a, 177, false); }

// Event 14: the pair that runs past.
void RunsPast(C_evKodogu& a, int first, bool leader) {
  // Only the leader rumbles and sets cue 300. Both then wait on the same threshold, 399, before
  // the second leg.
  Start(a);
  if (Wait(a, 10, 199)) ShadowOn(a);
  // Steps 20 and 40 are the two moving legs and share the run cells first..first+2. Between them,
  // step 30 holds the middle cell first+1.
  if (In(a, 20) || In(a, 40)) AnimateOnSheet(a, kMb, first, first + 2, 4, AnimPingPong);
  // MoveTo ends the first leg at z 384. SlideTo at step 40 then carries it on to 552, where it is
  // removed.
  if (In(a, 20) && MoveTo(a, a.z, 10, 384)) {
    if (leader) {
      PlaySe(kSeRumble);
      SetCue(300);
    }
    Show(a, kMb, first + 1);
    Next(a);
  }
  Wait(a, 30, 399);
  if (In(a, 40) && SlideTo(a.z, 10, 552)) Gone(a);
}
void Type54(C_evKodogu& a) { RunsPast(a, 168, true); }
void Type55(C_evKodogu& a) { RunsPast(a, 182, false); }

// The spot (368, 372) and the standing cell are set on the first cue, not at Start. It then slides
// left by 10 toward 336 and later walks back right by 3 to 384 before it goes.
void Type56(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 99)) {
    a.x = 368;
    a.z = 372;
    Show(a, kOnna, 129);
    ShadowOn(a);
  }
  if (Wait(a, 20, 299)) Show(a, kOnna, 274);
  if (In(a, 30) && SlideTo(a.x, -10, 336)) Next(a);
  if (Wait(a, 40, 499)) Show(a, kOnna, 129);
  Wait(a, 50, 599);
  if (In(a, 60)) {
    AnimateOnSheet(a, kOnna, 64, 66, 10, AnimPingPong);
    if (SlideTo(a.x, 3, 384)) Gone(a);
  }
}

// Event 55.
void Type57(C_evKodogu& a) {
  // Appears at the cue past 399 and is removed at the one past 599. Nothing moves in between.
  Start(a);
  if (Wait(a, 10, 399)) {
    Show(a, kMazin, 1);
    ShadowOn(a);
  }
  if (Wait(a, 20, 599)) Gone(a);
}

// Starts on the player's own x, y and z. x then grows by one each frame until FramesPassed(60)
// reports true, after which it holds cell 65.
void Type58(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 99)) {
    const C_kikuo& p = a.Player();
    a.x = p.x;
    a.y = p.y;
    a.z = p.z;
    ShadowOn(a);
  }
  if (In(a, 20)) {
    a.x += 1;
    AnimateOnSheet(a, kOnna, 64, 66, 10, AnimPingPong);
    if (FramesPassed(a, 60)) {
      Show(a, kOnna, 65);
      Next(a);
    }
  }
  // Put at (416, 24) in a single frame rather than walked there. Step 40 then walks right at 3 a
  // frame to x 800.
  if (Wait(a, 30, 199)) {
    a.x = 416;
    a.z = 24;
  }
  if (In(a, 40)) {
    AnimateOnSheet(a, kOnna, 64, 66, 10, AnimPingPong);
    if (MoveTo(a, a.x, 3, 800)) {
      Show(a, kOnna, 129);
      Next(a);
    }
  }
  Wait(a, 50, 399);
  // Step 60 plays cells 412 and 413 at 3 ticks until the cue past 499 turns it back to 129.
  if (In(a, 60)) AnimateOnSheet(a, kOnna, 412, 413, 3, AnimPingPong);
  if (Wait(a, 60, 499)) Show(a, kOnna, 129);
  if (Wait(a, 70, 599)) Gone(a);
}

// Event 56: the pair, the big one that drops through the floor, the friends.
void Type59(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 199)) Show(a, kMb, 163);
  if (Wait(a, 20, 299)) Show(a, kMb, 172);
  // At the third cue it moves 32 right and 48 less in z in one frame, with no animation between.
  // Type60 makes its own fixed shifts at its own cues.
  if (Wait(a, 30, 499)) {
    Show(a, kMb, 169);
    a.x += 32;
    a.z -= 48;
  }
  Wait(a, 40, 699);
  if (In(a, 50) && Fly(a, -15, 120)) Gone(a);
}

void Type60(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 199)) Show(a, kMb, 177);
  if (Wait(a, 20, 299)) Show(a, kMb, 180);
  if (Wait(a, 30, 399)) a.x -= 32;
  // Cells 179 to 181 ping-pong at 2 ticks during step 40, while it waits for the cue past 499.
  if (In(a, 40)) AnimateOnSheet(a, kMb, 179, 181, 2, AnimPingPong);
  if (Wait(a, 40, 499)) {
    Show(a, kMb, 183);
    a.z -= 48;
  }
  Wait(a, 50, 699);
  if (In(a, 60) && Fly(a, 15, 120)) Gone(a);
}

void Type61(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 499)) {
    ShadowOn(a);
    Show(a, kMb, 265);
  }
  Wait(a, 20, 599);
  // Steps 30 and 40 share the run cells 276 to 278. Step 30 runs in place for 30 frames, then step
  // 40 moves z toward 420 by -10.
  if (In(a, 30) || In(a, 40)) AnimateOnSheet(a, kMb, 276, 278, 2, AnimPingPong);
  if (In(a, 30) && FramesPassed(a, 30)) Next(a);
  if (In(a, 40) && MoveTo(a, a.z, -10, 420)) {
    Show(a, kMb, 265);
    SetCue(700);
    Next(a);
  }
  if (Wait(a, 50, 799)) Show(a, kMb, 292);
  if (Wait(a, 60, 899)) {
    Show(a, kMb, 277);
    PlaySe(kSeFall);
  }
  // y falls by 10 a frame for 120 frames, about 1200 in all, before it is removed.
  if (In(a, 70)) {
    a.y -= 10;
    if (FramesPassed(a, 120)) Gone(a);
  }
}

// A friend walks in beside the player and stays until the cue passes 999.
void Joins(C_evKodogu& a, Sheet sheet, double dx, double dz, double bound) {
  // ComesUp does the whole entrance from one brace list of settings. This function only adds the
  // exit at step 30, on a cue past 999.
  Start(a);
  ComesUp(a, {sheet, 99, dx, dz, true, 5, bound, 129, 129});
  // GoneAt is passed the actor's own current eventStep.
  if (Wait(a, 30, 999)) GoneAt(a, a.eventStep);
}
void Type62(C_evKodogu& a) { Joins(a, kMazin, 48, -48, 324); }
void Type63(C_evKodogu& a) { Joins(a, kOnna, 96, -24, 348); }

// Event 57.
void Type64(C_evKodogu& a) {
  // Start's return gates the one-time setup, so the sheet and shadow are set only on that first
  // call.
  if (Start(a)) {
    Show(a, kMazin, 129);
    ShadowOn(a);
  }
  // Fixed depth 2005 holds while it walks to 64 left of the player at the player's z. The next cue
  // restores normal depth and sends it to (208, 60).
  if (Wait(a, 10, 299)) {
    FixedDepth(a, 2005);
    StartWalk(a, a.Player().x - 64, a.Player().z);
  }
  if (In(a, 20) && Walk(a, 8)) {
    Show(a, kMazin, 1);
    Next(a);
  }
  // Through all of step 30 it copies the player's poses with the kMazin set.
  if (In(a, 30)) Mirror(a, Poses::Mazin);
  if (Wait(a, 30, 399)) {
    NormalDepth(a);
    Show(a, kMazin, 129);
    StartWalk(a, 208, 60);
  }
  if (In(a, 40) && Walk(a, 8)) Next(a);
}

void Type65(C_evKodogu& a) {
  if (Start(a)) {
    Show(a, kOnna, 129);
    ShadowOn(a);
  }
  if (Wait(a, 10, 299)) FixedDepth(a, 2005);
  if (Wait(a, 20, 399)) NormalDepth(a);
}

// Event 63: four tortoises scatter, then slide in a row across the screen.
struct Tortoise {
  int idle;             // play-mode cells idle..idle+1
  int turned;           // shown at the first cue
  double flyX;          // x a frame of the flight (y - 15)
  // The x it is put at when the slide begins. y and z are fixed by the code, not by this field.
  double placeX;
  int slide;            // cells slide..slide+1
  // The x where the slide stops; x falls by 10 a frame toward it.
  double stopX;
  // Whether x is clamped to stopX on arrival; without it, x can end up to 9 past.
  bool snaps;
};

// All four tortoises run this one script and differ only in their Tortoise values. Step 10 loops
// the idle cells every frame until the first cue.
void Tortoises(C_evKodogu& a, const Tortoise& t) {
  Start(a);
  if (In(a, 10)) AnimateOnSheet(a, kMb, t.idle, t.idle + 1, 5, AnimLoop);
  if (Wait(a, 10, 99)) Show(a, kMb, t.turned);
  Wait(a, 20, 199);
  // frameCounter caps the flight at 120 frames. With flyX -15 that carries x 1800 left while y
  // drops 1800, and it stays there until the next cue.
  if (In(a, 30) && a.frameCounter < 120) {  // then it hovers
    ++a.frameCounter;
    a.x += t.flyX;
    a.y -= 15;
  }
  // Placed at placeX with its bottom at y 32 (y = 32 - halfY) and z 324, so all four line up at
  // one depth.
  if (Wait(a, 30, 299)) {
    a.x = t.placeX;
    a.y = 32 - a.halfY;
    a.z = 324;
  }
  if (In(a, 40)) {
    AnimateOnSheet(a, kMb, t.slide, t.slide + 1, 10, AnimLoop);
    a.x -= 10;
    // For Type66, x goes from 552 by 10 and first reaches 176 or less on the 38th frame, at 172,
    // which the snap moves to 176. Type69 goes from 680 to -130 and keeps that value.
    if (a.x <= t.stopX) {
      if (t.snaps) a.x = t.stopX;
      Next(a);
    }
  }
  if (Wait(a, 50, 399)) Gone(a);
}
// Placement x climbs by 32 or 64 from one tortoise to the next and stop x by 48. The last one
// stops off the left edge at -128 without a snap.
void Type66(C_evKodogu& a) { Tortoises(a, {345, 339, -15, 552, 339, 176, true}); }
void Type67(C_evKodogu& a) { Tortoises(a, {354, 350, -5, 584, 350, 224, true}); }
void Type68(C_evKodogu& a) { Tortoises(a, {361, 361, 5, 648, 361, 272, true}); }
void Type69(C_evKodogu& a) { Tortoises(a, {374, 372, 15, 680, 372, -128, false}); }

// Rises (or sinks) to over the player's head, waits a second, and is carried
// to the player; then it stays pinned over the picture.
void RiseAndDeliver(C_evKodogu& a, double step, int cap, int cue) {
  // Handles steps 20 to 40 only; callers do Start and the step-10 wait before it and the removal
  // after. The target, 20 above the top of the player, is read fresh each frame. MoveTo gets the
  // given step and cap.
  if (In(a, 20)) {
    const C_kikuo& p = a.Player();
    if (MoveTo(a, a.y, step, p.y - p.halfY - 20, cap)) {
      PlaySe(kSeIce);
      Next(a);
    }
  }
  // StartDeliver sets up the move that step 40's Walk(a, 2) carries out. When Walk reports
  // arrival, the given cue is set and the actor is pinned at 200.
  if (In(a, 30) && FramesPassed(a, 60)) {
    Next(a);
    StartDeliver(a);
  }
  if (In(a, 40) && Walk(a, 2)) {
    SetCue(cue);
    PinnedAt(a, 200);
    Next(a);
  }
}

// Event 66.
void Type70(C_evKodogu& a) {
  // Its y changes by -3 a frame under kCap. Cue 900 marks the delivery, and it is removed at the
  // cue past 1099.
  Start(a);
  Wait(a, 10, 799);
  RiseAndDeliver(a, -3, kCap, 900);
  if (Wait(a, 50, 1099)) Gone(a);
}

// Starts high at y -240 and falls to 144. At the cue past 599 it jumps to x 384, then flies off at
// -15.
void Type71(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 199)) {
    a.x = 336;
    a.y = -240;
    a.z = 540;
    Show(a, kMb, 413);
    ShadowOn(a);
    StartFall(a, 30);
  }
  if (In(a, 20) && Fall(a, 144)) Next(a);
  if (Wait(a, 30, 599)) a.x = 384;
  Wait(a, 40, 699);
  if (In(a, 50) && Fly(a, -15, 180)) Gone(a);
}

void Type72(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 199)) {
    a.x = 432;
    a.y = -240;
    a.z = 540;
    Show(a, kLg, 69);
    ShadowOn(a);
    StartFall(a, 30);
  }
  if (In(a, 20) && Fall(a, 144)) {
    Show(a, kLg, 68);
    SetCue(300);
    Next(a);
  }
  Wait(a, 30, 399);
  if (In(a, 40)) {
    AnimateOnSheet(a, kLg, 67, 69, 3, AnimPingPong);
    a.x += 4;
    a.z -= 10;
    // Cue 500 is set only while g_eventPhase is exactly 400. A frame with z at or past 384 and any
    // other phase leaves the cue alone.
    if (a.z <= 384 && g_eventPhase == 400) SetCue(500);
    if (FramesPassed(a, 180)) Gone(a);
  }
}

// A friend who walks in, turns to the player and later dances the fanfare.
struct Dancer {
  Sheet sheet;
  // The x and z offsets and the bound handed to ComesUp for the entrance.
  double dx, dz, bound;
  int fanfareCell;   // shown when it joins the fanfare
  // Decides both the 16-unit nudge right at the cue past 599 and the pose copying with Mirror
  // during step 60.
  bool mirrors;
};

void Dances(C_evKodogu& a, const Dancer& d) {
  Start(a);
  ComesUp(a, {d.sheet, 99, d.dx, d.dz, true, 5, d.bound, 129, 129});
  if (Wait(a, 30, 499)) Show(a, d.sheet, 1);
  if (Wait(a, 40, 599)) {
    Show(a, d.sheet, 129);
    if (d.mirrors) a.x += 16;
  }
  // At the cue past 999 it takes fixed depth 2005 and its fanfare cell. The cue past 1099 puts
  // depth back to normal and the standing cell 129.
  if (Wait(a, 50, 999)) {
    FixedDepth(a, 2005);
    Show(a, d.sheet, d.fanfareCell);
  }
  if (In(a, 60) && d.mirrors) Mirror(a, Poses::Mazin);
  if (Wait(a, 60, 1099)) {
    NormalDepth(a);
    Show(a, d.sheet, 129);
  }
  if (Wait(a, 70, 1199)) Show(a, d.sheet, 193);
}
// kMazin mirrors the player and uses cell 1; kOnna does not mirror and uses 65.
void Type73(C_evKodogu& a) { Dances(a, {kMazin, 48, -48, 384, 1, true}); }
void Type74(C_evKodogu& a) { Dances(a, {kOnna, -48, -24, 408, 65, false}); }

// Two small ones beside the player dance the fanfare in their own poses.
void Type75(C_evKodogu& a) {
  // Variant 1 stands 80 right of the player and any other variant 80 left, both 96 less in z.
  const bool right = a.variant == 1;
  Start(a);
  if (Wait(a, 10, 999)) {
    const C_kikuo& p = a.Player();
    a.x = p.x + (right ? 80 : -80);
    a.z = p.z - 96;
    a.y = p.y;
    Show(a, kMb, 385);
  }
  // Each frame the cell follows the player's sequencePhase. Phases 10 to 40 each loop their own
  // cells, and 50 or more holds the last cell while it slides once. Any other value holds cell
  // 385.
  if (In(a, 20)) {
    const int phase = a.Player().sequencePhase;
    // The right one's last cell is 393, so phase 40 loops 393 and 394; the left one uses 583 and
    // 584.
    const int last = right ? 393 : 583;
    if (phase >= 50) {
      AnimateOnSheet(a, kMb, last, last, 30, AnimLoop);
      // toggle marks the slide as done, so once x reaches 398 (right) or 370 (left) the slide
      // stops being called.
      if (a.toggle == 0 && SlideTo(a.x, right ? -10 : 10, right ? 398 : 370)) a.toggle = 1;
    } else if (phase == 10) {
      AnimateOnSheet(a, kMb, 385, 386, 10, AnimLoop);
    } else if (phase == 20) {
      AnimateOnSheet(a, kMb, 387, 388, 10, AnimLoop);
    } else if (phase == 30) {
      AnimateOnSheet(a, kMb, 389, 390, 8, AnimLoop);
    } else if (phase == 40) {
      AnimateOnSheet(a, kMb, last, last + 1, 3, AnimLoop);
    } else {
      AnimateOnSheet(a, kMb, 385, 385, 20, AnimOnce);
    }
  }
  if (Wait(a, 20, 1099)) Show(a, kMb, 385);
  if (In(a, 30)) {
    // z drops 4 a frame, about 720 over the 180 frames before it is removed.
    a.z -= 4;
    if (FramesPassed(a, 180)) Gone(a);
  }
}

void Type76(C_evKodogu& a) {
  Start(a);
  // NearPlayer puts it 128 left of the player; it then slides down from y -240 at 8 a frame until
  // its bottom reaches 144.
  if (Wait(a, 10, 1199)) {
    NearPlayer(a, -128, 0);
    a.y = -240;
    Show(a, kVl, 519);
    ShadowOn(a);
  }
  if (In(a, 20) && SlideTo(a.y, 8, 144 - a.halfY)) Next(a);
}

// Event 68.
void Type77(C_evKodogu& a) {
  if (Start(a)) Show(a, kMazin, 129);
  if (Wait(a, 10, 199)) Show(a, kMazin, 1);
}

void Type78(C_evKodogu& a) {
  if (Start(a)) Show(a, kOnna, 129);
  if (Wait(a, 10, 199)) Show(a, kOnna, 1);
  if (Wait(a, 20, 299)) Show(a, kOnna, 129);
}

// Event 73.
void Type79(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 99)) Show(a, kMb, 482);
  if (Wait(a, 20, 199)) Gone(a);
}

// Event 74: the thing the baker turns into, shown once over the player's head.
void Type80(C_evKodogu& a) {
  // Blanked with no shadow at the first cue. At the next it shows 56 above the top of the player's
  // head, at the player's x and z.
  Start(a);
  if (Wait(a, 10, 99)) {
    Blank(a);
    ShadowOff(a);
  }
  if (Wait(a, 20, 199)) {
    const C_kikuo& p = a.Player();
    a.x = p.x;
    a.y = p.y - p.halfY - 56;
    a.z = p.z;
    Show(a, kPanya, 115);
  }
  if (Wait(a, 30, 299)) Gone(a);
}

// Event 75: the big one jumps and crashes down, its man, the three friends
// and the prize over the player's head.
void Type81(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 99)) {
    Effect140(a);
    PlaySe(kSeEnemySpotted);
  }
  if (Wait(a, 20, 399)) Show(a, kLg, 53);
  Wait(a, 30, 499);
  // The jump moves y by -20 toward -150. After 60 frames it changes to cell 5 and comes down at 40
  // a frame until its bottom rests at 224.
  if (In(a, 40) && MoveTo(a, a.y, -20, -150)) Next(a);
  if (In(a, 50) && FramesPassed(a, 60)) {
    Show(a, kLg, 5);
    Next(a);
  }
  if (In(a, 60) && MoveTo(a, a.y, 40, 224 - a.halfY)) {
    SetCue(600);
    Next(a);
  }
  if (Wait(a, 70, 899)) Show(a, kLg, 65);
  if (Wait(a, 80, 1399)) Show(a, kLg, 52);
}

void Type82(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 299)) {
    Show(a, kMb2, 389);
    ShadowOn(a);
  }
  if (In(a, 20)) {
    AnimateOnSheet(a, kMb2, 388, 390, 10, AnimPingPong);
    if (MoveTo(a, a.z, -2, 384)) {
      Show(a, kMb2, 398);
      SetCue(400);
      Next(a);
    }
  }
  if (Wait(a, 30, 699)) Show(a, kMb2, 389);
  if (Wait(a, 40, 799)) Show(a, kMb2, 398);
  if (Wait(a, 50, 999)) Show(a, kMb2, 389);
  Wait(a, 60, 1099);
  if (In(a, 70)) {
    // frameCounter is read before it is incremented. Counting from its value when step 70 begins
    // (0 in the numbers here), cells change at 4, 8, 12 and 16, and the step ends once the counter
    // passes 59, after 60 calls.
    const int f = a.frameCounter++;
    if (f == 4) Show(a, kMb2, 392);
    if (f == 8) Show(a, kMb2, 395);
    if (f == 12) Show(a, kMb2, 527);
    if (f == 16) Show(a, kMb2, 518);
    if (a.frameCounter > 59) {
      SetCue(1200);
      Next(a);
    }
  }
  if (Wait(a, 80, 1299)) Show(a, kMb2, 537);
  if (In(a, 90)) {
    a.y -= 20;
    if (FramesPassed(a, 60)) Gone(a);
  }
}

// The three friends come forward from behind the player.
void Type83(C_evKodogu& a) {
  Start(a);
  // Like Joins, but with threshold 199 and step 4; after the cue past 1599 it walks to (352, 288)
  // at 8.
  ComesUp(a, {kMazin, 199, 96, -48, true, 4, 240, 129, 129});
  if (Wait(a, 30, 1599)) StartWalk(a, 352, 288);
  if (In(a, 40)) {
    AnimateOnSheet(a, kMazin, 128, 130, 10, AnimPingPong);
    if (Walk(a, 8)) {
      Show(a, kMazin, 1);
      Next(a);
    }
  }
  if (Wait(a, 50, 1899)) {
    FixedDepth(a, 2005);
    Show(a, kMazin, 1);
  }
  // Between the cues past 1899 and 1999 it copies the player's poses at fixed depth.
  if (In(a, 60)) Mirror(a, Poses::Mazin);
  if (Wait(a, 60, 1999)) {
    NormalDepth(a);
    Show(a, kMazin, 129);
  }
}

void Type84(C_evKodogu& a) {
  Start(a);
  ComesUp(a, {kOnna, 199, -32, -48, true, 4, 240, 129, 129});
  if (Wait(a, 30, 1899)) FixedDepth(a, 2005);
  if (Wait(a, 40, 1999)) NormalDepth(a);
}

void Type85(C_evKodogu& a) {
  Start(a);
  // Its last ComesUp value is 135 rather than 129, the same standing cell this script returns to
  // later.
  ComesUp(a, {kPanya, 199, 64, 0, true, 4, 288, 129, 135});
  if (Wait(a, 30, 1599)) Show(a, kPanya, 7);
  if (Wait(a, 40, 1899)) FixedDepth(a, 2005);
  if (In(a, 50)) Mirror(a, Poses::Panya);
  if (Wait(a, 50, 1999)) {
    NormalDepth(a);
    Show(a, kPanya, 135);
  }
  if (Wait(a, 60, 2099)) Show(a, kPanya, 7);
  if (Wait(a, 70, 2199)) Show(a, kPanya, 135);
}

// Hands HeldOverHead a cell and four cue numbers; Type99 uses the same helper with cell 260.
void Type86(C_evKodogu& a) { HeldOverHead(a, {259, 1499, 1699, 1800, 1999}); }

// Each row pairs a type number with its script. The rows run 50 to 86 without gaps.
constexpr EvKodoguScriptRow kScripts[] = {
    {50, Type50}, {51, Type51}, {52, Type52}, {53, Type53}, {54, Type54}, {55, Type55},
    {56, Type56}, {57, Type57}, {58, Type58}, {59, Type59}, {60, Type60}, {61, Type61},
    {62, Type62}, {63, Type63}, {64, Type64}, {65, Type65}, {66, Type66}, {67, Type67},
    {68, Type68}, {69, Type69}, {70, Type70}, {71, Type71}, {72, Type72}, {73, Type73},
    {74, Type74}, {75, Type75}, {76, Type76}, {77, Type77}, {78, Type78}, {79, Type79},
    {80, Type80}, {81, Type81}, {82, Type82}, {83, Type83}, {84, Type84}, {85, Type85},
    {86, Type86},
};

}  // namespace

// The span views a table of static storage, so it stays valid for the life of the program.
std::span<const EvKodoguScriptRow> EvKodoguScripts49To75() { return kScripts; }
