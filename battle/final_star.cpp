/*
 * Animates one falling star. Each Update flips the glow between cells 158 and 159 every second
 * frame, turns the star a quarter turn per frame once spinCounter reaches kSpinFromFrame, and
 * moves it fallSpeed pixels on x and y alike. On reaching the ground it shakes the screen, spawns
 * a blast and four fragments, and ends itself. Draw layers a blended glow over the rotated star.
 */
#include "battle/final_star.h"

#include "core/assets.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "core/screen_coords.h"
#include "platform/platform.h"
#include "ui/efect.h"
#include "ui/popups.h"

namespace {
constexpr int kSpinFromFrame = 5;
}  // namespace

C_finalStar::C_finalStar(double px, double py, double pz) {
  x = px;
  y = py;
  z = pz;
  halfX = halfY = halfZ = 32;
  image = SheetCell(Sheet::MobEnemy2, 472);
  // Drawn once per star, so stars made together fall at different paces.
  fallSpeed = 8 + RandomUpTo(8);
}

void C_finalStar::Update() {
  if (++frameTimer == 2) {
    frameTimer = 0;
    glowCell = glowCell == 158 ? 159 : 158;
  }
  // From then on the angle advances 90 every frame, wrapping 360 back to 0.
  if (++spinCounter >= kSpinFromFrame) {
    angle += 90;
    if (angle >= 360) angle = 0;
  }
  x += fallSpeed;
  y += fallSpeed;
  if (!IsOnGround()) return;
  g_screenShakeFrames = 5;
  SpawnEfect(ListEnd::Front, kEfectBlast, x, y, z);
  // Four fragments fly off: left, right, toward the viewer and away.
  constexpr int kFragmentCells[4] = {473, 474, 475, 476};
  constexpr int kFragmentDirections[4] = {6, 2, 4, 0};
  for (int i = 0; i < 4; ++i) {
    HahenArgs a;
    a.x = x, a.y = y, a.z = z;
    a.image = SheetCell(Sheet::MobEnemy2, kFragmentCells[i]);
    a.direction = kFragmentDirections[i];
    a.shadowKind = 2;
    a.fixedKey = -1;
    a.landingMode = HahenFallsOffScreen;
    a.floorLine = 416;
    SpawnObject(new C_hahen(a), ListEnd::Front);
  }
  lifeState = 2;
}

void C_finalStar::Draw() {
  DrawSprite(image, x, y, z, 1.0, angle, 255);
  SetBlendState(1, 128);
  // A fixed tilt of one degree.
  DrawSprite(SheetCell(Sheet::EnemyLarge, glowCell), x, y, z, 1.0, 1.0, 255);
  SetBlendState(0, 0);
}
