// Field enemies: the small foes that walk the maps themselves. They never
// start a battle; touching one costs the field player field HP, jumping on one
// stomps it, field attacks and blasts beat it, and a beaten one flies off the
// screen as a death effect (C_edie). C_enemy holds the flags that say which of
// these rules apply to a class and the steps every class calls from its own
// update; the classes are in yk_enemies.*, bikuri_house.*, titoseame.* and
// yk_dekahan.*.
#pragma once
#include "core/obj.h"

class C_kikuo;

enum {
  kEnemyDepthKey = 3040,  // field enemies and their death effects draw at one fixed key
  kEnemyZ = 12,           // the middle of depth level 0
};

// How a field enemy was beaten: 1 by an attack or a blast (it flies off in an
// arc), 0 otherwise (it drops upside down).
enum DieKind { DieTouched = 0, DieStruck = 1 };

class C_enemy : public C_Rchara {
 public:
  C_enemy();

  // Unless it is already dying: its death effect, then it dies.
  virtual void Die(int dieKind);
  // Ignored during the reaction to an earlier hit.
  virtual void TakeHit(int damage, int dieKind);

  // The touches of this frame: the field player, field attacks, shots and blasts.
  void CheckContacts();
  // The blink (and, with knockback, the throw) after a hit.
  void HitReaction();
  // Gravity without a speed limit, landing and the ceiling.
  void FallStep();
  void WallSnapX();
  void TurnAtLedge();

  // Sets one hit box of the given fraction of the half sizes.
  void SetScaledHitBox(double fraction);
  // +1 when facing right; the field enemies keep their facing in dirX.
  double Facing() const { return dirX; }

  int spriteRight;                     // death effect images by facing
  int spriteLeft;
  unsigned char stompable = 1;         // the player can jump on it
  unsigned char diesOnHurtTouch = 0;   // dies touching a player who blinks after a hit
  unsigned char diesOnContact = 0;     // dies after it has hurt the player
  unsigned char hittable = 1;          // attacks, blasts, stomps, charges and pounds hurt it
  unsigned char hurtsOnContact = 1;
  unsigned char knockback = 1;         // a hit throws it back and up; 0: it only blinks
  unsigned char stopsCharge = 0;       // a charging player bumps off it as off a wall
  int hp = 0;
  int contactDamage = 24;
  double knockSpeed = 0;
  int hitTimer = 0;                    // 0 none, 1 just hit, 2.. the reaction's frames
  double walkSlope = 0;                // radians of the ground it last stood on

 protected:
  // Turns toward the x of whoever hits it, when it is thrown back or when
  // this hit kills it (so that its death effect flies away from the hitter).
  void TurnToward(double hitterX, int damage);

 private:
  void StompOrTouch(C_kikuo& player);
  void TouchPlayer(C_kikuo& player);
  bool PlayerAttacks(C_kikuo& player);
};

// The death effect: the beaten enemy's picture flying off the screen.
class C_edie : public C_chara {
 public:
  C_edie(double x, double y, int image, int dieKind, double facing);
  void Update() override;

  int dieKind = 0;
};
