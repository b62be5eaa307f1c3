// An enemy symbol: the visible token of a battle on a field map. It roams,
// notices and chases the field player, patrols, circles, ambushes or stands
// guard; touching it (or hitting it with a field attack) starts its battle.
// After a won battle it records itself as defeated and goes; after an escape it
// roams again. A blast stuns it for two seconds; a charging player can knock it
// away without a battle.
//
// The object and its frame step are here (e_sinboru.cpp), its motion in
// e_sinboru_move.cpp, the symbol and kinds tables in symbol_table.*.
#pragma once
#include "actors/symbol_table.h"
#include "core/obj.h"
#include "core/sheet_manifest.h"

enum SymbolState { SymbolRoaming = 0, SymbolInBattle = 1, SymbolKnockedAway = 2 };

// Directions of a symbol (not the player's eight facings).
enum SymbolDirection { SymbolFacesViewer = 0, SymbolFacesLeft = 1, SymbolFacesAway = 2, SymbolFacesRight = 3 };

// The stun shake a blast starts (in C_chara::shakePhase, which symbols use for
// nothing else): 0 none, 1 start, 2 shaking.
enum SymbolShake { ShakeNone = 0, ShakeStart = 1, ShakeRunning = 2 };

class C_eSinboru : public C_Rchara {
 public:
  C_eSinboru(int symbolId, double x, double y, double z);

  void Update() override;

  bool IsOnScreen() const;
  void StepKind();

  // Motion (e_sinboru_move.cpp).
  void StepChase();
  void StepChaseDirect();
  void StepLeg();
  void AimAtPlayer();
  void StepX();
  void StepZ();
  void StepY();
  void ApplyGravity();
  bool GroundAheadX() const;
  bool GroundAheadZ() const;
  void WanderTurn();
  void SinkToWater();
  bool SeesPlayer();
  void StartSpottedEvent();
  void StepPatrolX();
  void StepPatrolZ();
  void StepCircle(double radiusX, double radiusZ);
  void StepDropIn();
  void StepAmbush();
  void StepSentry();

  int symbolId;
  int kind = 0;
  int encounterId = 0;
  int legCounter = 0;
  int symbolState = SymbolRoaming;
  int chaseState = 0;           // 0 idle, 10 noticed, 20 waiting to land, 30 chasing
  int direction = SymbolFacesViewer;
  int legPhase = 0;             // 0 pausing, 10 moving
  int specialCounter = 0;
  int specialState = 0;         // ambush, drop-in and sentry sub-state
  double targetX = 0, targetZ = 0, targetY = 0;
  unsigned char activeHorizontally = 0;  // skip the horizontal on-screen test
  unsigned char activeVertically = 0;    // skip the vertical on-screen test
  double screenMargin = 0;
  int pauseFrames = 120, legFrames = 120;
  int ticksPerCell = 10, chaseTicksPerCell = 5;
  int pauseLookMode = 0;        // 0 looks left and right, 1 re-aims at the player
  int wanderMode = 1;           // 0 stands, 1 wander step, 2 random turns
  unsigned char seenOnScreen = 0;
  int stunCounter = 0;
  double stunOriginX = 0;
  double stunOffset = 1;
  double headingDegrees = 0;
  double knockDirection = 1.0;  // +1 or -1: the x direction of a knock-away
  int turnDeck[4] = {-1, -1, -1, -1};
  int lastTurn = 0;
  int turnCounter = 0;
  unsigned char ledgeFree = 1;  // 0: never steps off a solid floor edge
  unsigned char gravity = 1;
  unsigned char flies = 0;      // moves up and down toward the player while chasing
  unsigned char inWater = 0;
  double noticeRadius = 128;
  double homeX = 0, homeZ = 0;
  int circleAngle = 0;          // whole degrees
  int circleStep = 0;
  double bobBaseY = 0, bobSpeed = 0;
  int rotation[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
  int rotationIndex = 0;
  double sightHalfWidth = 0, sightLength = 0;
  int weightClass = 0;
  int battleBackground = 0;
  int floorType = 4;
  int level = -1;
  double patrolSign = -1;       // patrols: -1 or +1 along their axis

 private:
  void SetWalkWindow(int ticks);
  Sheet sheet_ = Sheet::MobEnemy;
};

// What a symbol reads of the field player beyond its box: whether a symbol
// battle has started and its blink not yet ended, and whether the player
// crouches for a spring jump (a crouching player counts as hidden).
struct SymbolPlayerView {
  bool battleStarted = false;
  bool crouching = false;
};
// Nothing started and no crouch when the field player is absent.
SymbolPlayerView ViewFieldPlayerForSymbols();
