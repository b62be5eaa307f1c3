// A lift: a platform that shuttles back and forth along its speeds, or turns
// on a vertical circle one degree a frame. Characters stand on it and ride it.
#pragma once
#include "core/obj.h"

enum LiftKind { LiftShuttle = 1, LiftCircle = 2, LiftCircleBack = 3 };

class C_lift : public C_Rchara {
 public:
  // The speeds are pixels a frame; a circling lift is made at its circle's centre.
  C_lift(double x, double y, double z, double speedX, double speedY, double speedZ, int kind);
  void Update() override;

  int liftPhaseCounter = 0;  // frames in the current phase
  int liftPhase = 0;         // shuttle: 0 moving, 1 resting
  double circleCentreX = 0, circleCentreY = 0;
  double liftAngle = 0;      // degrees
  int liftKind = 0;          // any other kind stands still
  int style = 1;
};
