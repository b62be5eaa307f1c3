// The enemy symbols of the world: what each symbol id (0..416) brings into
// battle, how it looks and moves, and how heavily it weighs in the list of
// defeated symbols. The tables are plain rows; the sample-data room generator
// reads them too (tools/world/rooms.py), so keep their one-row-a-line shape.
#pragma once

enum { kSymbolIdCount = 417, kSymbolKindCount = 78 };

struct SymbolRecord {
  int kind = 0;               // look and motion, 0..77
  int encounterId = 0;        // handed to StartBattle
  int weightClass = 0;        // its weight in the defeated list
  int battleBackground = 0;
  int floorType = 4;
  int level = -1;             // the area the symbol belongs to
};

// The record of a symbol id; any id outside 0..416 gives the fallback record
// (kind 0, encounter 0, class 0, background 0, floor 4, level -1).
SymbolRecord SymbolRecordFor(int symbolId);

// How one kind moves.
enum SymbolMotion {
  MotionChaseLegs,     // notices the player, then walks at it in legs with pauses
  MotionChaseDirect,   // the same, re-aiming every frame
  MotionPatrolX,       // back and forth along x, turning at walls
  MotionPatrolZ,
  MotionCircle,        // round its home, 128 x 96
  MotionSmallCircle,   // round its home, 64 x 48
  MotionStill,
  MotionDropIn,        // kind 33: falls from above once the player comes near
  MotionAmbush,        // kind 50: vanishes and drops onto the player
  MotionSentryWalker,  // walks a round of turn blocks, looking ahead
  MotionSentryTurner,  // stands and turns, looking ahead
  MotionSentryFixed,   // stands and looks one way
};

enum SymbolKindFlag {
  KindStopsAtLedges = 1 << 0,
  KindNoGravity = 1 << 1,
  KindFlies = 1 << 2,         // no gravity, and chases up and down
  KindAlwaysActive = 1 << 3,  // moves off screen as well
  KindInWater = 1 << 4,
  KindInWaterOn385 = 1 << 5,  // in water on map 385 only
};

// One row of the kinds table: what the constructor sets for a kind.
struct SymbolKindRow {
  int kind;
  double halfX, halfY, halfZ;
  SymbolMotion motion;
  double speed;
  double noticeRadius;
  int wanderMode;      // 0 stands, 1 wander step, 2 random turns
  int pauseLookMode;   // 0 looks left and right, 1 re-aims at the player
  int pauseFrames, legFrames;
  int flags;
  int turnAtHome;      // patrols that also turn this far from home (0: walls only)
  int circleStep;      // +5 or -5 degrees a frame for the circles
};

const SymbolKindRow& SymbolKind(int kind);  // a kind outside 0..77 gives kind 0

// A sentry's start direction, the directions it turns to in order, and its
// sight box.
struct SentryRow {
  int kind;
  int startDirection;
  int rotation[8];     // -1 after the last
  double sightHalfWidth, sightLength;
};
const SentryRow* SentryFor(int kind);  // nullptr for a kind that is no sentry
