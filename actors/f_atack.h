// The field attacks of the party's field actions: C_fAtack, an invisible hit
// box that follows the field player for a few frames, and C_ftobiDogu, a
// thrown shot, the blast it bursts into and two short-lived boxes. They start
// the battles of the enemy symbols they touch (the party strikes first), stun
// symbols, turn rail switches and break blocks.
#pragma once
#include "core/obj.h"
#include "field/field_attack.h"  // C_fieldAttack, ProjectileKind

class C_kikuo;

// attackKind: 1 and 4 the basic attacks of characters 0 and 3, 2 the three
// slashes of character 1, 3 character 2's hammer, 5 the spin burst's ring,
// 10 the electric float's field.
class C_fAtack : public C_fieldAttack {
 public:
  C_fAtack(C_kikuo* owner, int attackKind, double x, double y, double z);
  void Update() override;
  int StrikeGimmick(Facing* direction) override;  // attackKind

  ObjRef<C_kikuo> owner;
  int attackKind = 0;
  int life = 0;               // frames it lives beyond its first
  int age = 0;
  int scanX = 0, scanY = 0, scanZ = 0;
  double offsetX = 0, offsetY = 0, offsetZ = 0;  // from the owner
  int attackDamage = 0;       // per hit on a field enemy
};

class C_ftobiDogu : public C_fieldAttack {
 public:
  // direction: the facing it was made with.
  C_ftobiDogu(Facing direction, int projectileKind, double x, double y, double z);
  void Update() override;
  // A shot bursts into a blast; every kind then dies.
  void Remove() override;
  int StrikeGimmick(Facing* direction) override;

  int projectileKind = 0;
  int shortAge = 0;           // the two boxes
  int age = 0;
  int sweepCount = 0;
  int sweepX = 0, sweepY = 0, sweepZ = 0;
  Facing projectileDirection = kFacingDown;
  int blastCounter = 0;
  double blastGrowth = 0;
  double flightAngle = 0;     // the shot's, in degrees (0 along +z)

 private:
  void BlastSweep();
};
