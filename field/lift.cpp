/*
 * Moves a platform that characters ride each frame. The position from before each step is kept in
 * previousX and previousZ. A shuttle lift moves by its three speeds for 64 frames, rests, then
 * reverses all three. Circling lifts place themselves on a radius-96 circle around the point they
 * were made at, one degree per frame.
 */
#include "field/lift.h"

#include <cmath>

#include "core/assets.h"

namespace {
constexpr int kMoveFrames = 64;
constexpr int kRestFrames = 60;  // counted from the frame that ends the move
constexpr double kCircleRadius = 96;
}  // namespace

// The three speeds live where every object keeps its x, y and z speed.
C_lift::C_lift(double px, double py, double pz, double speedXArg, double speedYArg,
               double speedZArg, int kind)
    : liftKind(kind) {
  name = "lift";
  x = px;
  y = py;
  z = pz;
  dirX = speedXArg;
  speedY = speedYArg;
  speedZ = speedZArg;
  // The construction point is the circle's centre, so a circling lift jumps to the rim on its
  // first update.
  circleCentreX = px;
  circleCentreY = py;
  previousX = px;
  previousZ = pz;
  updatePriority = 40;
  halfX = 48;
  halfY = 8;
  halfZ = 8;
  image = SheetCell(Sheet::EnemySmall, 520);
  castsShadow = 0;
  depthKey = 5000;
  keepDepthKeys = 1;
  solid = 1;
  shadowSurface = 1;
  touchKind = 4;  // ride-able
}

void C_lift::Update() {
  previousX = x;
  previousZ = z;
  if (liftKind == LiftShuttle) {
    if (liftPhase == 0) {
      ++liftPhaseCounter;
      x += dirX;
      y += speedY;
      z += speedZ;
      if (liftPhaseCounter == kMoveFrames) {
        liftPhaseCounter = 0;
        liftPhase = 1;
      }
    }
    // On the frame the move ends, the counter goes 0 then 1, so the lift stands still 59 frames
    // after its 64 moving frames.
    if (liftPhase == 1 && ++liftPhaseCounter == kRestFrames) {
      liftPhaseCounter = 0;
      liftPhase = 0;
      dirX = -dirX;
      speedY = -speedY;
      speedZ = -speedZ;
    }
  } else if (liftKind == LiftCircle || liftKind == LiftCircleBack) {
    liftAngle += liftKind == LiftCircle ? 1 : -1;
    const double a = liftAngle * 3.1415926 / 180;
    // At 1 degree the lift sits about 1.68 to the side of the centre and 95.99 below it, since y
    // grows with cos.
    x = circleCentreX + kCircleRadius * std::sin(a);
    y = circleCentreY + kCircleRadius * std::cos(a);
    // Wrapping at ±360 keeps the angle small; sin and cos give the same position at 0.
    if (liftAngle >= 360 || liftAngle <= -360) liftAngle = 0;
  }
}
