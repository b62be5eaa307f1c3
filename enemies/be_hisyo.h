// C_beHisyo ("beHisyo", kind 76), the secretary, a boss. Until it has lost
// half its HP it strikes three times in a row at half power, each from a
// direction drawn anew, or leaps over its target, hangs in the air, spins and
// dives onto the member. The first turn that starts at or below half HP
// brings its orbit: it circles the member ever faster, stops on one side with
// three decoys on the others, and all four rush through the member at once;
// only its own strike, at twice its power, is real. Later turns mix all three.
#pragma once
#include "battle/b_enemy.h"

class C_bKodoguE;

class C_beHisyo : public C_bEnemy {
 public:
  C_beHisyo();
  void BeginTurn() override;
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  enum { kVariantStrikes = 0, kVariantDive = 1, kVariantOrbit = 2 };

  int patternDeck[6] = {-1, -1, -1, -1, -1, -1};
  int strikeDeck[3] = {-1, -1, -1};
  int orbitDeck[4] = {-1, -1, -1, -1};
  int strikeCount = 0;
  int strikeCard = 0;
  int orbitAngle = 0;      // degrees on the ellipse around the member
  int orbitStopAngle = 0;  // 0, 90, 180 or 270
  unsigned char halfHpReached = 0;

 private:
  void Strikes();
  void Dive();
  void Orbit();
  // One frame of the orbit of step 30; at its end the decoys and step 40.
  void StepOrbit();
};

// C_beHisyoAtari ("beHisyoAtari"), the hit box under the diving boss. It
// follows the boss down onto the member, hurts once, and goes when the boss
// starts home.
class C_beHisyoAtari : public C_bChara {
 public:
  C_beHisyoAtari(C_beHisyo* owner, double x, double y, double z);
  void Update() override;

  ObjRef<C_beHisyo> owner;
};

// Prop kind 8: a decoy of the orbit, rushing through the member from its side.
void SetUpHisyoRunner(C_bKodoguE& p, C_bEnemy& owner);
void StepHisyoRunner(C_bKodoguE& p, C_bEnemy& owner);
