// C_tobidogu: a party projectile ("tobidogu") that flies, bounces, homes in or
// falls by the rules of its kind: 1 thrown weapon, 2 tennis ball, 3 pistol
// bullet, 4 homing gas, 5 item thrown to a member, 6 item flying away,
// 7 bazooka rocket, 8 robot, 9 pill. It uses its inherited battle state,
// actionStep and frameTimer for its own steps; the enemies' hit scan scores it.
#pragma once
#include "battle/b_chara.h"

class C_bVizov;

class C_tobidogu : public C_bChara {
 public:
  // heading and pitch in radians: x grows with cos(heading), z with
  // sin(heading), y with sin(pitch).
  C_tobidogu(int kind, int variant, int pictureIndex, int value, double x, double y, double z,
             double heading, double pitch);
  void Update() override;

  // actionStep = 1 when a live "atack" box overlaps the projectile.
  void TouchesAttackBox();

  int projectileKind = 0;
  int aimSlot = 0;             // enemy slot it flies at (kinds 2, 4, 8)
  int variant = 0;             // per kind: perfect throw, damage, member, sub-steps
  int pictureIndex = 0;        // kinds 5, 6: 0 or 1; kind 8: cell of the Vizov sheet
  int projectileTimer = 0;     // kind 8: age in frames
  int itemHealAmount = 0, itemHurtAmount = 0;  // kind 5
  int ballReturns = 0;         // kind 2
  int ballSubSteps = 3;
  int ballSpeedUpCount = 0;
  int robotSubSteps = 6;       // kind 8
  int answerDirection = 0;
  unsigned char robotHit = 0;
  ObjRef<C_bVizov> robotOwner; // kind 8: the member who dropped it
  double speed = 0;            // steps per frame along the heading

 private:
  void UpdateThrownWeapon();
  void UpdateTennisBall();
  void UpdateBullet();
  void UpdateGas();
  void UpdateThrownItem();
  void UpdateItemFlyingAway();
  void UpdateRocket();
  void UpdateRobot();
  void UpdatePill();
  bool OffRightEdge(double margin) const;
  // Aims at a point with an upward launch: heading and speed by CalcSpdForVy.
  void LaunchToward(double tx, double ty, double tz, double launchSpeedY);
};
