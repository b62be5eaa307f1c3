// The crane game's claw arm. Two floor buttons steer it (gimmick switches 1
// to 3); once both have been used it drops, grabs the prize under its claws
// (or nothing), rises, carries the prize back over the chute at its home and
// lets go. A prize held off centre may slip out on the way back. Switch 0
// holds the credits, switch 4 the blinking button lights.
#pragma once
#include "core/obj.h"
#include "core/obj_ref.h"

class C_evSikake;

enum UfoArmState { UfoSteered = 0, UfoDropCycle = 10, UfoEndOfPlay = 20 };

class C_ufoArm : public C_Rchara {
 public:
  C_ufoArm(double x, double y, double z);
  void Update() override;

  // Counts calls; every 8th plays a move sound: the two hums in turn while
  // steering (flag 0), the clatter of the return (flag not 0).
  void PlayMoveSound(int flag);

  double homeX = 0, homeY = 0, homeZ = 0;  // the chute lies under it
  int state = UfoSteered;
  int step = 0;             // of the drop cycle, 0..120
  int counter = 0;
  int blinkCounter = 0;
  int soundCounter = 0;
  unsigned char soundToggle = 1;
  unsigned char firstUpdate = 1;
  ObjRef<C_evSikake> heldPrize;
  double prizeOffsetY = 0, prizeOffsetZ = 0;
  int holdBudget = 0;       // frames of grip left
  int drain = 0;            // grip lost per frame while carrying

 private:
  void Steer();
  void DropCycle();
  void EndPlay();
  void Grab();
  void CarryPrize();
  bool TouchesPrize();
};

// Grip lost per frame and tilt (degrees, before the side's sign) of a prize
// grabbed at distance d from the claws' centre, weight not counted.
struct GripLoss {
  int drain;
  double tiltDeg;
};
GripLoss GripLossAt(double distance);
