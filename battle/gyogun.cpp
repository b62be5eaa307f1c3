/*
 * Releases fish from a pool of kFishCount records. While frameCounter is below kReleaseFrames,
 * each Update activates the first free record just right of the camera. Then every active fish
 * moves left by its speed and is freed once it is 32 pixels past the camera's left edge.
 */
#include "battle/gyogun.h"

#include "core/assets.h"
#include "core/game_state.h"
#include "core/screen_coords.h"
#include "platform/platform.h"

C_gyogun::C_gyogun() {
  name = "gyogun";
  depthKey = 1200;
  keepDepthKeys = 1;
  castsShadow = 0;
  for (Fish& f : fish) f.image = g_blankImage;
}

void C_gyogun::Update() {
  ++frameCounter;
  if (frameCounter < kReleaseFrames) {
    // The first free record; with none free this frame's fish is not born.
    for (scanIndex = 0; scanIndex < kFishCount; ++scanIndex) {
      Fish& f = fish[scanIndex];
      if (f.active != 0) continue;
      f.x = g_cameraX + 544 + 4 * RandomUpTo(8);
      f.y = 12 * RandomUpTo(32);
      f.image = SheetCell(Sheet::MobEnemy, 383 + RandomUpTo(1));
      f.speed = 3.0 + 0.25 * RandomUpTo(8);
      f.active = 1;
      break;
    }
  } else {
    anyActive = 0;
    for (const Fish& f : fish)
      if (f.active != 0) anyActive = 1;
    // This test runs only after release has stopped, so a pool that is briefly empty early on
    // never removes the school.
    if (anyActive == 0) lifeState = 2;
  }
  for (Fish& f : fish) {
    if (f.active == 0) continue;
    f.x -= f.speed;
    if (f.x + 32 < g_cameraX) f.active = 0;
  }
}

void C_gyogun::Draw() {
  for (const Fish& f : fish)
    if (f.active != 0)
      DrawImageRotatedScaled(ScreenFloat(f.x), ScreenFloat(f.y), 1.0, 0.0, f.image, 1, 0);
}
