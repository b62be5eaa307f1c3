/*
 * Drives one large creature object that carries two rider sprites. It acts only in event mode,
 * only for kind 0, and only while g_eventId is kEventCreaturePassage. RunScript moves eventStep
 * from 100 to 600 as g_eventPhase, which it only reads, passes set thresholds, swapping rider
 * cells and moving the body once. At step 600 it flies up and to the right for 180 frames, then
 * Remove sets lifeState to 2. DrawParts draws the body and then each rider over a half-opaque
 * shadow, at fixed offsets from x, y and z.
 */
#include "events/gattai_chara.h"

#include "core/assets.h"
#include "core/event_ids.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "core/sound_names.h"

namespace {

constexpr int kFlightFrames = 180;
constexpr int kRiderShadowCell = 20;  // of the round-shadow sheet
constexpr int kHalfOpaque = 128;
constexpr int kGone = 909;            // event step once it has flown off

int Large(int cell) { return SheetCell(Sheet::EnemyLarge, cell); }
int Mob2(int cell) { return SheetCell(Sheet::MobEnemy2, cell); }

}  // namespace

C_gattaiChara::C_gattaiChara(double px, double py, double pz) {
  x = px;
  y = py;
  z = pz;
  // The half extents of its box; it is neither solid nor casting its own shadow until it lands.
  halfX = 64;
  halfY = 16;
  halfZ = 64;
  name = "gattaiChara";
  image = SheetCell(Sheet::EnemyHuge, 1);
  riderA = Large(77);
  riderB = Mob2(372);
  shadowKind = 2;  // a black box under the whole group
  shadowSize = 160;
  shadowDepth = 112;
  castsShadow = 0;
  solid = 0;
  modeEnabled[ModeEvent] = 1;
}

void C_gattaiChara::Update() {
  if (kind == 0 && g_updateMode == ModeEvent) RunScript();
}

void C_gattaiChara::Draw() {
  if (kind == 0 && visible == 1) DrawParts();
}

void C_gattaiChara::Remove() { lifeState = 2; }

// The step checks run in order, so several thresholds can pass in one frame. With g_eventPhase
// already at 750 while the step is 100, the step goes to 200 and then to 300 in the same call.
void C_gattaiChara::RunScript() {
  if (g_eventId != kEventCreaturePassage) return;
  int& step = eventStep;
  if (step == 0) {
    frameCounter = 0;
    visible = 1;
    step = 100;
  }
  // The two-cell loop applies from step 100 on, including the flight and the kGone step.
  if (step >= 100) {
    animFirst = 1;
    animLast = 2;
    animTicks = 3;
    animMode = AnimLoop;
    image = SheetCell(Sheet::EnemyHuge, StepAnimation());
  }
  if (step == 100 && g_eventPhase > 99) {
    riderA = Large(79);
    step = 200;
  }
  if (step == 200 && g_eventPhase > 699) {
    // It lands by the gate, where the event's light came down.
    x = 1472;
    z = 1108;
    riderB = Mob2(363);
    castsShadow = 1;
    step = 300;
  }
  if (step == 300 && g_eventPhase > 799) {
    riderA = Large(71);
    riderB = Mob2(372);
    step = 400;
  }
  if (step == 400 && g_eventPhase > 899) {
    riderA = Large(68);
    step = 500;
  }
  if (step == 500 && g_eventPhase > 999) {
    riderB = Mob2(363);
    PlaySe(kSeFall);
    frameCounter = 0;
    step = 600;
  }
  if (step == 600) {
    // Up and away to the right of the screen.
    x += 4;
    y -= 8;
    // frameCounter was reset at step 500, so removal comes on the 180th flight frame, after 720
    // units to the right and 1440 up.
    if (++frameCounter > kFlightFrames - 1) {
      Remove();
      step = kGone;
    }
  }
}

void C_gattaiChara::DrawParts() {
  const int shadow = SheetCell(Sheet::Shadow, kRiderShadowCell);
  DrawSprite(image, x, y, z, 1, 0, 255);
  // Each shadow sits 9 units below its rider's base. riderB is at x-40, and riderA is at x+32 and
  // 32 further back in z.
  DrawSprite(shadow, x - 40, y - 9, z, 1, 0, kHalfOpaque);
  DrawSprite(riderB, x - 40, y - 35, z, 1, 0, 255);
  DrawSprite(shadow, x + 32, y - 9, z - 32, 1, 0, kHalfOpaque);
  DrawSprite(riderA, x + 32, y - 59, z - 32, 1, 0, 255);
}
