// The giant hand: it hovers behind everything, follows the player's x, and
// once it has followed long enough it rises out of sight and slams down onto
// the player's column, breaking the blocks under it, then rises again and
// comes back down to follow. Only the slam touches the player.
#pragma once
#include "actors/enemy.h"

class C_ykDekahan : public C_enemy {
 public:
  explicit C_ykDekahan(double x);
  void Update() override;

  void Bob();

  int counter = 0;
  int subState = 0;
  int bobAngle = 0;        // degrees
  int backDepthKey = 0;    // behind every other object
  int frontDepthKey = 3060;
  double homeY = 232;
  double topY = -40;
  unsigned char locked = 0;
  unsigned char arrived = 1;
  int sweepRow = 0, sweepColumn = 0;

 private:
  void Follow();
  void Slam();
  void SetHovering();
};
