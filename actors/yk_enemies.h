// The five small field enemies of the side-view maps: the one-eyed walker,
// the hopping umbrella, the crab (a walker or a hopper), the ledge-wary
// walker and the bobbing fish. They share one frame (C_ykSmall::Update): they
// stand still far off screen, check their touches, fall, react to hits and
// then make their own move.
#pragma once
#include "actors/enemy.h"
#include "core/sheet_manifest.h"

class C_ykSmall : public C_enemy {
 public:
  void Update() override;

 protected:
  C_ykSmall(double x, double y, Sheet sheet, int rightOffset);
  // The animation window of this frame.
  virtual void SetAnimation() = 0;
  // Its own move, skipped while it is being thrown back.
  virtual void Move() = 0;
  // False for the fish, which neither falls nor snaps to walls.
  virtual bool Grounded() const { return true; }

  // Walks along the ground and turns at walls.
  void Walk();
  bool FarOffScreen() const;
  void StartHop();
  bool Landed();

  Sheet sheet_;
  int rightOffset_;   // added to the cell while it faces right
};

class C_ykHitotume : public C_ykSmall {
 public:
  C_ykHitotume(double x, double y);

 protected:
  void SetAnimation() override;
  void Move() override { Walk(); }
};

class C_ykKarakasa : public C_ykSmall {
 public:
  C_ykKarakasa(double x, double y);

  int hopCounter = 0;
  int hopState = 0;   // 0 standing, 10 in the air

 protected:
  void SetAnimation() override {}
  void Move() override;
};

class C_ykKani : public C_ykSmall {
 public:
  // variant 0 walks, 1 hops in place.
  C_ykKani(int variant, double x, double y);

  int variant = 0;
  int crouchCounter = 0;
  int hopState = 0;

 protected:
  void SetAnimation() override;
  void Move() override;
};

class C_ykItibo : public C_ykSmall {
 public:
  C_ykItibo(double x, double y);

 protected:
  void SetAnimation() override;
  void Move() override;
};

// Rises and sinks 120 px; its vertical direction is kept in speedY.
class C_ykGyozan : public C_ykSmall {
 public:
  C_ykGyozan(double x, double y);

  int moveCounter = 0;

 protected:
  void SetAnimation() override {}
  void Move() override;
  bool Grounded() const override { return false; }
};
