// The actors of events 28 to 48: the first monsters, the giant of the tower,
// the runner who fetches help, the girl in the well and the props over the
// player's head.
#include <cmath>

#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/sound_names.h"
#include "events/ev_kodogu_moves.h"
#include "field/collision.h"
#include "platform/platform.h"

namespace {

using namespace evkd;

// Event 28: the two that fly off.
void Type0(C_evKodogu& a) {
  Start(a);
  Wait(a, 10, 199);
  if (In(a, 20) && Fly(a, -15, 180)) Gone(a);
}

void Type1(C_evKodogu& a) {
  Start(a);
  if (In(a, 10) && ++a.frameCounter % 30 == 0) {  // bobs by a pixel until the cue
    a.y += a.toggle == 0 ? 1 : -1;
    a.toggle ^= 1;
  }
  Wait(a, 10, 99);
  if (In(a, 20) && Fly(a, 15, 180)) Gone(a);
}

// Event 29: two that appear and push off, one that drops in.
void Appears(C_evKodogu& a, int cell) {
  Start(a);
  if (Wait(a, 10, 9)) {
    Show(a, kLg, cell);
    ShadowOn(a);
  }
  Wait(a, 20, 49);
  if (In(a, 30)) {
    a.z += 10;
    if (FramesPassed(a, 5)) Gone(a);
  }
}
void Type2(C_evKodogu& a) { Appears(a, 18); }
void Type3(C_evKodogu& a) { Appears(a, 19); }

void Type4(C_evKodogu& a) {
  Start(a);
  if (WaitExactly(a, 10, 20)) {
    Show(a, kMb, 0);
    a.speedY = 30;
    ShadowOn(a);
  }
  if (In(a, 20)) {
    ++a.walkSteps;
    FallAndLand(&a);
    if (FindGround(&a) || a.walkSteps > kCap) {
      a.y = 128;
      CameraShake(a, 10);
      PlaySe(kSeQuake);
      Next(a);
    }
  }
  if (In(a, 30)) {
    ++a.frameCounter;
    a.StepCameraShake();
    if (a.frameCounter > 59) {
      SetCue(30);
      g_cameraX = a.shakeOriginX;
      g_cameraY = a.shakeOriginY;
      Next(a);
    }
  }
  Wait(a, 40, 39);
  if (In(a, 50) && Fly(a, 15, 180)) Gone(a);
}

// Event 31: the boss stamps three times, calls and turns; its men patrol.
void Type5(C_evKodogu& a) {
  Start(a);
  Wait(a, 10, 99);
  if (In(a, 20)) {
    if (a.frameCounter == 60) {
      Show(a, kLg, 83);
      a.frameCounter = 0;
      if (++a.toggle == 3) Next(a);
    }
  }
  if (In(a, 20)) {
    const int f = a.frameCounter++;
    if (f == 0) CameraShake(a, 10);
    if (f == 30) {
      Show(a, kLg, 84);
      PlaySe(kSeQuake);
    }
    if (f >= 30) a.StepCameraShake();
  }
  if (In(a, 30) && FramesPassed(a, 60)) {
    Effect140(a);
    PlaySe(kSeEnemySpotted);
    Next(a);
  }
  if (In(a, 40) && FramesPassed(a, 60)) {
    Show(a, kLg, 68);
    SetCue(200);
    Next(a);
  }
}

struct Patrol {
  int rightFirst, leftFirst;  // three cells each
  int startsLeft;
};

void Patrols(C_evKodogu& a, const Patrol& p) {
  if (Start(a)) a.toggle = p.startsLeft;
  if (!In(a, 10)) return;
  const bool left = a.toggle == 1;
  a.x += left ? -3 : 3;
  const int first = left ? p.leftFirst : p.rightFirst;
  AnimateOnSheet(a, kMb2, first, first + 2, 5, AnimPingPong);
  if ((!left && a.x > 832) || (left && a.x < -64)) {
    a.toggle ^= 1;
    if (g_eventPhase > 499) Gone(a);
  }
}
void Type6(C_evKodogu& a) { Patrols(a, {278, 272, 0}); }
void Type7(C_evKodogu& a) { Patrols(a, {321, 315, 1}); }
void Type8(C_evKodogu& a) { Patrols(a, {358, 352, 0}); }

void Type9(C_evKodogu& a) {
  Start(a);
  Wait(a, 10, 299);
  if (In(a, 20) || In(a, 30)) AnimateOnSheet(a, kMb2, 362, 364, 10, AnimPingPong);
  if (In(a, 20) && MoveTo(a, a.x, 8, 320)) {
    SetCue(400);
    Next(a);
  }
}

// Event 34: the giant walks up and stamps; a guard, and six small ones.
void Type10(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 299)) {
    a.x = 256;
    a.y = -360;
    a.z = 1152;
    Show(a, kHg, 0);
    ShadowOn(a);
  }
  if (In(a, 20)) {
    if (a.walkSteps % 5 == 0) PlaySe(kSeChime);
    if (MoveTo(a, a.z, -2, 780, 600)) {
      SetCue(400);
      Next(a);
    }
  }
  Wait(a, 30, 499);
  if (In(a, 40) && MoveTo(a, a.y, 35, 144 - a.halfY)) {
    PlaySe(kSeQuake);
    SetCue(600);
    Next(a);
  }
}

void Type11(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 99)) {
    a.x = 256;
    a.z = 1152;
    ShadowOn(a);
  }
  if (In(a, 20)) {
    AnimateOnSheet(a, kLg, 67, 69, 5, AnimPingPong);
    if (MoveTo(a, a.z, -4, 768, 600)) {
      a.x = 256;
      Show(a, kLg, 68);
      SetCue(200);
      Next(a);
    }
  }
  if (Wait(a, 30, 599)) Gone(a);
}

void Type12(C_evKodogu& a) {
  const int first = (a.variant == 0 || a.variant == 1 || a.variant == 4) ? 512 : 510;
  Start(a);
  if (Wait(a, 10, 299)) Show(a, kMb2, first);
  if (In(a, 20)) {
    AnimateOnSheet(a, kMb2, first, first + 1, 4, AnimLoop);
    a.z -= 2;
  }
  Wait(a, 20, 399);  // it stops and animates on
  if (In(a, 30)) AnimateOnSheet(a, kMb2, first, first + 1, 4, AnimLoop);
  if (Wait(a, 30, 499)) Gone(a);
}

// Event 35: one that comes up out of the water and goes back.
void Type13(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 299)) {
    a.z = 72;
    Show(a, kMb2, 515);
    ShadowOn(a);
  }
  if (In(a, 20) || In(a, 30)) AnimateOnSheet(a, kMb2, 515, 516, 10, AnimLoop);
  if (In(a, 20) && a.toggle == 0 && SlideTo(a.z, 1, 120)) a.toggle = 1;
  Wait(a, 20, 399);
  if (In(a, 30) && MoveTo(a, a.z, -1, 72)) {
    SetCue(500);
    Gone(a);
  }
}

// Events 37 and 41: a villager runs up, and back out after the talk.
void Runner(C_evKodogu& a, int cell, double bound) {
  Start(a);
  if (Wait(a, 10, 99)) {
    Show(a, kVl, cell);
    ShadowOn(a);
    PlaySe(kSeHammer);
  }
  if (In(a, 20) && MoveTo(a, a.x, 10, bound)) {
    SetCue(200);
    Next(a);
  }
  Wait(a, 30, 399);
  if (In(a, 40) && MoveTo(a, a.x, -10, -64)) {
    SetCue(500);
    Gone(a);
  }
}
void Type15(C_evKodogu& a) { Runner(a, 422, 224); }
void Type21(C_evKodogu& a) { Runner(a, 423, 192); }

// Stands in the field until its event's cue.
void LeavesAt299(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 299)) Gone(a);
}

// Event 38.
void Type16(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 99)) {
    Show(a, kMb, 52);
    ShadowOn(a);
  }
  if (In(a, 20)) AnimateOnSheet(a, kMb, 52, 53, 20, AnimLoop);
}

void Type17(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 99)) {
    Show(a, kMb, 44);
    ShadowOn(a);
  }
  if (In(a, 20)) AnimateOnSheet(a, kMb, 44, 45, 10, AnimLoop);
  Wait(a, 20, 199);
  if (In(a, 30) && MoveTo(a, a.z, -4, 456)) {
    SetCue(300);
    Next(a);
  }
  if (Wait(a, 40, 399)) SavePosition(a);
  if (In(a, 50)) {  // off the right edge of the screen, and it waits there
    a.x += 15;
    a.y -= 15;
    if (a.x - 64 > g_cameraX + kFrameWidth) Next(a);
  }
  Wait(a, 60, 799);
  if (In(a, 70) || In(a, 80)) AnimateOnSheet(a, kMb, 44, 45, 10, AnimLoop);
  if (In(a, 70) && FlyBack(a)) Next(a);
}

void Type18(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 499)) {
    OverHead(a);
    Show(a, kIt, 256);
  }
  if (In(a, 20) && FramesPassed(a, 120)) {
    Next(a);
    StartDeliver(a);
  }
  if (In(a, 30) && Walk(a, 2)) {
    SetCue(600);
    PinnedAt(a, 200);
    Next(a);
  }
  if (Wait(a, 40, 699)) Gone(a);
}

// Event 39: the girl drops upside down past the player and lands.
void Type19(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 99)) {
    a.angle = 180;
    Show(a, kOnna, 131);
  }
  if (In(a, 20)) {
    a.y += 20;
    ++a.walkSteps;
    const C_kikuo& p = a.Player();
    if (a.y + 24 >= p.y - p.halfY || a.walkSteps > kCap) {
      SetCue(200);
      a.angle = 0;
      Show(a, kOnna, 256);
      a.speedY = -10;
      ShadowOn(a);
      Next(a);
    }
  }
  if (In(a, 30)) {  // drifts left until it stands; a fall with no ground stops after 300 frames
    FallAndLand(&a);
    a.x -= 3;
    if (FindGround(&a) || ++a.walkSteps > kCap) Next(a);
  }
}

// Event 42.
void Type22(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 99)) {
    Show(a, kMb, 75);
    ShadowOn(a);
    StartFall(a, 30);
  }
  if (In(a, 20) && Fall(a, 224)) {
    SetCue(200);
    Next(a);
  }
  if (Wait(a, 30, 299)) {
    Gone(a);
    a.eventStep = 999999;
  }
}

// Event 45: the girl turns, and walks up to the player.
void Type23(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 99)) Show(a, kOnna, 47);
  if (Wait(a, 20, 199)) Show(a, kOnna, 1);
  Wait(a, 30, 299);
  if (In(a, 40)) {
    AnimateOnSheet(a, kOnna, 0, 2, 10, AnimPingPong);
    a.z -= 2;
    if (a.z <= a.Player().z + 10 || ++a.walkSteps > kCap) {
      SetCue(400);
      Gone(a);
    }
  }
}

// Event 46: one that floats down swaying between the screen's edges.
void Type24(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 99)) {
    Show(a, kMb, 82);
    ShadowOn(a);
    a.toggle = 0;
  }
  if (In(a, 20) || In(a, 30) || In(a, 40)) AnimateOnSheet(a, kMb, 82, 83, 10, AnimLoop);
  if (In(a, 20)) {
    a.y += 1;
    a.x += a.toggle == 0 ? 6 : -6;
    if (a.x >= g_cameraX + 480) {
      a.x = g_cameraX + 480;
      a.toggle = 1;
    } else if (a.x <= g_cameraX + 32) {
      a.x = g_cameraX + 32;
      a.toggle = 0;
    }
    if (a.y + a.halfY >= 112 || ++a.walkSteps > 1200) {
      StandOn(a, 112);
      Next(a);
    }
  }
  if (In(a, 30) && MoveTo(a, a.x, a.x < 512 ? 3 : -3, 512)) {
    SetCue(200);
    Next(a);
  }
  if (Wait(a, 40, 399)) {
    PlaySe(kSeBoing);
    a.angle = 90;
    Show(a, kMb, 82);
  }
  if (In(a, 50)) {
    a.y -= 3;
    if (FramesPassed(a, 240)) {
      SetCue(500);
      Gone(a);
    }
  }
}

// Event 48: the big one drops in and leaves, the baker climbs down, the girl
// stands by, the jar comes down over the player's head and two images of the
// player show what it chose.
void Type25(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 99)) {
    Show(a, kMb, 127);
    ShadowOn(a);
    StartFall(a, 30);
  }
  if (In(a, 20) && Fall(a, 208)) {
    SetCue(200);
    Next(a);
  }
  Wait(a, 30, 399);
  if (In(a, 40)) {
    a.y -= 30;
    if (FramesPassed(a, 60)) Gone(a);
  }
}

void Type26(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 899)) {
    Show(a, kVl, 455);
    ShadowOn(a);
  }
  if (In(a, 20) && MoveTo(a, a.y, 3, 208 - a.halfY)) {
    SetCue(1000);
    Next(a);
  }
}

void Type27(C_evKodogu& a) {
  if (Start(a)) {
    a.x = 416;
    a.z = 300;
    StandOn(a, 208);
  }
  if (Wait(a, 10, 299)) {
    Show(a, kOnna, 129);
    ShadowOn(a);
  }
  if (Wait(a, 20, 699)) FixedDepth(a, 2005);
  if (Wait(a, 30, 799)) NormalDepth(a);
}

void Type28(C_evKodogu& a) {
  Start(a);
  if (Wait(a, 10, 499)) Show(a, kIt, 257);
  if (In(a, 20)) {
    const C_kikuo& p = a.Player();
    if (MoveTo(a, a.y, 3, p.y - p.halfY - 20, 600)) {
      PlaySe(kSeIce);
      Next(a);
    }
  }
  if (In(a, 30) && FramesPassed(a, 60)) {
    SetCue(600);
    PinnedAt(a, 200);
    Next(a);
  }
  if (Wait(a, 40, 799)) Gone(a);
}

// Updates right after the player, so it shows the cell the player chose this frame.
void Type49(C_evKodogu& a) {
  if (Start(a)) {
    PinnedAt(a, 200);
    a.updatePriority = a.Player().updatePriority + 1;
  }
  if (Wait(a, 10, 699)) {
    const C_kikuo& p = a.Player();
    a.y = p.y;
    a.z = p.z;
    a.x = p.x + (a.variant == 0 ? -56 : 56);
  }
  if (In(a, 20)) a.image = a.Player().image;
  if (Wait(a, 20, 799)) Gone(a);
}

constexpr EvKodoguScriptRow kScripts[] = {
    {0, Type0},   {1, Type1},   {2, Type2},         {3, Type3},   {4, Type4},   {5, Type5},
    {6, Type6},   {7, Type7},   {8, Type8},         {9, Type9},   {10, Type10}, {11, Type11},
    {12, Type12}, {13, Type13}, {14, LeavesAt299},  {15, Type15}, {16, Type16}, {17, Type17},
    {18, Type18}, {19, Type19}, {20, LeavesAt299},  {21, Type21}, {22, Type22}, {23, Type23},
    {24, Type24}, {25, Type25}, {26, Type26},       {27, Type27}, {28, Type28}, {49, Type49},
};

}  // namespace

std::span<const EvKodoguScriptRow> EvKodoguScripts28To48() { return kScripts; }
