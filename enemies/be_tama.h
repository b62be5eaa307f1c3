// C_beTama ("beTama"): the enemies' bullets and short-lived hits. A script
// makes one with a kind, the attack's direction and target, the kind's
// parameters and a copy of its stats; the bullet flies by its kind's rule,
// hurts members through their guard check, and goes when it leaves the
// screen, lands or its time is up. Each kind is a row of its table.
#pragma once
#include "battle/b_chara.h"

// What happens to a bullet once a member has taken it.
enum BulletOnHit { BulletFliesOn = 0, BulletRemoved = 1, BulletHarmless = 2 };

class C_beTama : public C_bChara {
 public:
  C_beTama(int kind, int direction, int target, int p1, int p2, int p3, int p4, int p5,
           double x, double y, double z, StatsBlock attacker, double d1, double d2, double d3,
           double d4, double d5);
  void Update() override;
  void Remove() override {
    if (lifeState != 2) lifeState = 2;
  }
  // Goes or turns harmless by onHitBehaviour.
  void HitLanded() override;

  // The screen-leaving tests of the flight rules.
  bool OffLeft() const;
  bool OffRight() const;
  bool OffTop() const;
  bool OffBottom() const;
  bool Landed() const;

  int kind = 0;
  int onHitBehaviour = BulletRemoved;
  int p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0;
  double d1 = 0, d2 = 0, d3 = 0, d4 = 0, d5 = 0;
  double orbitAngle = 0;
  int effectCounter = 0;
  double pushSpeed = 0;
};

// The picture of the pickaxe and of its blow from the side, by the blow's
// direction.
int PickaxeBlowCell(int direction);
// Moves moveSpeed a frame in the bullet's direction: 4 toward the camera, 1 to
// the left, 2 away from the camera, any other to the right.
void RunInDirection(C_beTama& b);
// The bullet's half sizes, its shadow's width and the shadow depth of 5 all
// bullets share.
void SetSize(C_beTama& b, double x, double y, double z, double shadowX);
bool OffAnyEdge(const C_beTama& b);
