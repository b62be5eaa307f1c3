// The surprise house: a large field enemy that rests, then either charges
// across its arena five times or leaps onto the player four times and a
// fifth time into the arena's middle, where it showers a ring of 32 bullets.
// C_ptama3d is its bullet, and also the short hit area a crossing walker
// leaves behind (titoseame.*).
#pragma once
#include "actors/enemy.h"

enum HousePattern { HouseResting = 0, HouseCharging = 1, HouseLeaping = 2 };

class C_bikuriHouse : public C_enemy {
 public:
  // variant 0 the house of the amusement park, 1 the one of the castle.
  C_bikuriHouse(int variant, double x, double y, double z);
  void Update() override;
  // Beaten, it bursts (an effect of its own, no flying picture) and leaves
  // the prize of its arena.
  void Die(int dieKind) override;

  void Behaviour();
  void Reset();
  void StepX();
  void StepZ();

  int pattern = HouseResting;
  int subState = 0;
  int counter = 0;
  int repeatCount = 0;
  double shakeOriginX = 0;
  double shakeOffsetX = 0;
  unsigned char gravity = 1;
  int variant = 0;
  double minX = 0, maxX = 512, maxZ = 288, minZ = 0;  // the arena
  int patternDeck[2] = {-1, -1};

 private:
  void Charge();
  void Leap();
  void Land();
};

enum BulletKind { BulletRing = 1, BulletHitArea = 2 };

class C_ptama3d : public C_enemy {
 public:
  // index 0..31: the bullet's place in the ring (11.25 degrees apart).
  C_ptama3d(int kind, int index, double x, double y, double z);
  void Update() override;

  int kind = BulletRing;
  int index = 0;
  int age = 0;
};
