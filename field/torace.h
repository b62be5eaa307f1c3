// The race car: a lever (gimmick switch 0) starts it at the lever's gear, it
// follows the rail pieces of the map by itself, jumps gaps, and once past the
// checkpoint the finish line starts the race's closing event.
#pragma once
#include "core/obj.h"

enum ToraceState { ToraceWaiting = 0, ToraceRunning = 100, ToraceFinished = 9999 };
// railDir: the car's heading.
enum RailHeading { RailMinusZ = 0, RailPlusX = 1, RailPlusZ = 2, RailMinusX = 3 };

class C_torace : public C_Rchara {
 public:
  C_torace(double x, double y, double z);
  void Update() override;

  // One frame of driving: turn on rail pieces, move, fall or land.
  void DriveAlongRails();
  // Lands on the ground FindGround found; sets the speed by gear and jumps a gap.
  void Land();
  bool GapAhead();

  int raceCounter = 0;
  int raceState = ToraceWaiting;
  int gear = 1;
  int railDir = RailPlusX;
  int lastBlock = -1, lastVariant = -1;  // the cell read last
  double cellCentreX = 0, cellCentreZ = 0;
  double aheadX = 0, aheadZ = 0;
  unsigned char checkpointPassed = 0;

 private:
  void UpdateEvent();
};

