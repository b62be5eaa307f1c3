/*
 * Runs the race car as a small state machine. It waits until gimmick switch 0 turns positive and
 * copies that value as its gear. Then, each frame in update mode 1, it drives along the map's rail
 * cells. After crossing the checkpoint box and then the finish box, it switches the game to event
 * mode 6 and steps through the finish cut-scene. DriveAlongRails reads the cell under the car to
 * turn at rail corners, moves by walkSpeed, and uses FindGround, Land and GapAhead to follow the
 * ground and hop over empty cells. The gear decides the speed each landing sets.
 */
#include "field/torace.h"

#include <cmath>

#include "core/assets.h"
#include "core/event_ids.h"
#include "core/field_map.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "core/tile_box.h"
#include "field/collision.h"
#include "field/gimmick_state.h"
#include "field/map.h"
#include "field/toroko.h"

namespace {
constexpr int kRailVariant = 3;
constexpr double kStartSpeed = 6.0;
constexpr double kMaxFallSpeed = 15;

// Checkpoint and finish boxes of the race track (x range, z range).
constexpr double kCheckpointX0 = 1312, kCheckpointX1 = 1344;
constexpr double kFinishX0 = 2016, kFinishX1 = 2048;
constexpr double kLineZ0 = 144, kLineZ1 = 168;

// The four groups of rail pieces; each joins two sides of its cell.
bool InGroup(int block, int first) { return block >= first && block <= first + 4; }
// A rail piece is a variant-3 cell whose block id lies in 300..304, 350..354, 400..404 or
// 450..454. GapAhead uses this test so that a car standing on rails never starts a jump.
bool IsRailPiece(MapCell c) {
  return c.variant == kRailVariant && (InGroup(c.blockId, 300) || InGroup(c.blockId, 350) ||
                                       InGroup(c.blockId, 400) || InGroup(c.blockId, 450));
}
// A cell counts as empty only when both fields are -1. GapAhead needs all three probed cells to be
// empty before it reports a gap.
bool IsEmpty(MapCell c) { return c.blockId == -1 && c.variant == -1; }
}  // namespace

C_torace::C_torace(double px, double py, double pz) {
  name = "torace";
  halfX = halfY = halfZ = 12;
  x = px;
  y = RowFloor(py) - halfY;
  z = pz;
  shadowSize = 30;
  shadowDepth = 20;
  shadowKind = 2;
  castsShadow = 0;
  image = g_blankImage;
  walkSpeed = kStartSpeed;
  modeEnabled[6] = 1;
}

void C_torace::Update() {
  if (g_updateMode == 1) {
    if (raceState == ToraceWaiting && g_gimmickSwitches[0] > 0) {
      image = SheetCell(Sheet::ObjectSmall, 220);
      castsShadow = 1;
      gear = g_gimmickSwitches[0];
      raceCounter = 0;
      raceState = ToraceRunning;
    } else if (raceState == ToraceRunning) {
      DriveAlongRails();
      if (x >= kCheckpointX0 && x <= kCheckpointX1 && z >= kLineZ0 && z <= kLineZ1)
        checkpointPassed = 1;
      if (checkpointPassed && x >= kFinishX0 && x <= kFinishX1 && z >= kLineZ0 && z <= kLineZ1) {
        g_eventId = kEventRaceCarFinish;
        g_updateMode = 6;
        // Every live object's eventStep is cleared, so each one enters the finish event at its own
        // step 0.
        for (C_obj* o : g_liveObjectList) o->eventStep = 0;
        g_eventPhase = g_eventVarA = g_eventVarB = 0;
        PlaySe(kSePistol);
        StopBgm();
        raceState = ToraceFinished;
      }
    }
    return;
  }
  if (g_updateMode == 6) UpdateEvent();
}

void C_torace::UpdateEvent() {
  if (g_eventId == kEventRaceCarFinish) {
    switch (eventStep) {
      case 0:
        raceCounter = 0;
        eventStep = 100;
        break;
      case 100:
        // Waits 60 calls before queuing the talk. raceCounter was cleared in step 0 so the count
        // starts fresh.
        if (++raceCounter >= 60) {
          talkState = 0;
          PushTalk(0, "HIT061207", 0);
          eventStep = 200;
        }
        break;
      case 200:
        if (RunTalkQueue()) {
          CloseTalkWindows();
          raceCounter = 0;
          eventStep = 300;
        }
        break;
      case 300:
        if (++raceCounter >= 10) {
          // Phase 100 is the value the kEventRaceGoal branch waits for before it hides the car.
          // Step 9989 matches no case, so the car idles from here.
          g_eventPhase = 100;
          eventStep = 9989;
        }
        break;
      default:
        break;
    }
  } else if (g_eventId == kEventRaceGoal) {
    if (eventStep == 0) {
      raceCounter = 0;
      eventStep = 100;
    } else if (eventStep == 100 && g_eventPhase >= 100) {
      image = g_blankImage;
      castsShadow = 0;
      eventStep = 200;
    }
  }
}

void C_torace::DriveAlongRails() {
  static constexpr int kHeadingCells[4] = {560, 559, 561, 546};
  // The & 3 keeps the index in 0..3, one picture per heading.
  image = SheetCell(Sheet::MobEnemy2, kHeadingCells[railDir & 3]);

  if (FindGround(this)) {
    const MapCell c = g_map.CellAt(x, y + halfY + 4, z);
    lastBlock = c.blockId;
    lastVariant = c.variant;
    if (c.variant == kRailVariant) {
      const int b = c.blockId;
      // This is the centre of the 32-by-24 cell holding the car. For example, x 70 gives floor(70
      // / 32) = 2, so 2 * 32 + 16 = 80.
      cellCentreX = std::floor(x / 32) * 32 + 16;
      cellCentreZ = std::floor(z / 24) * 24 + 12;
      // A turn happens only once the car has reached or passed the cell centre in its direction of
      // travel. The car is then snapped onto that centre so it leaves along the new axis on the
      // cell's line. For example, heading +X in a 450-group cell turns to +Z, and in a 350-group
      // cell to -Z.
      if (railDir == RailPlusX && (InGroup(b, 450) || InGroup(b, 350)) && cellCentreX <= x) {
        x = cellCentreX;
        railDir = InGroup(b, 450) ? RailPlusZ : RailMinusZ;
      }
      if (railDir == RailMinusX && (InGroup(b, 400) || InGroup(b, 300)) && cellCentreX >= x) {
        x = cellCentreX;
        railDir = InGroup(b, 400) ? RailPlusZ : RailMinusZ;
      }
      if (railDir == RailPlusZ && (InGroup(b, 300) || InGroup(b, 350)) && cellCentreZ <= z) {
        z = cellCentreZ;
        railDir = InGroup(b, 300) ? RailPlusX : RailMinusX;
      }
      if (railDir == RailMinusZ && (InGroup(b, 400) || InGroup(b, 450)) && cellCentreZ >= z) {
        z = cellCentreZ;
        railDir = InGroup(b, 400) ? RailPlusX : RailMinusX;
      }
    }
  }

  // Move along the heading and settle on the ground under the new point.
  if (railDir == RailPlusX || railDir == RailMinusX)
    x += railDir == RailPlusX ? walkSpeed : -walkSpeed;
  else
    z += railDir == RailPlusZ ? walkSpeed : -walkSpeed;
  // There are three ground checks: one snaps the car onto the surface after the horizontal move,
  // one lands it or lets it fall, and the last snaps again after the vertical move so the frame
  // never ends below the ground.
  if (FindGround(this) && speedY >= 0) {
    speedY = 0;
    y = groundHeight - halfY;
  }

  if (FindGround(this) && speedY >= 0) {
    Land();
  } else {
    // Gravity adds 0.5 per frame up to 15. y moves by the floored speed, so a speed of 0.5 gives
    // no drop yet, while the -9.5 of a gap jump lifts the car 10.
    if (speedY < kMaxFallSpeed) speedY += 0.5;
    standingSlopeDeg = 0;
    standingGroundKind = kGroundLevel;
  }
  y += std::floor(speedY);

  if (FindGround(this) && speedY >= 0) {
    speedY = 0;
    y = groundHeight - halfY;
  }
}

void C_torace::Land() {
  standingSlopeRad = slopeAngle;
  standingSlopeDeg = slopeDegrees;
  standingGroundKind = groundKind;
  y = groundHeight - halfY;
  speedY = 0;
  // On gear 3 the car runs 12 on level ground and 9 on slopes. Gear 2 runs 8, and any other gear
  // runs 7.
  if (gear == 3)
    walkSpeed = standingGroundKind == kGroundLevel ? 12 : 9;
  else if (gear == 2)
    walkSpeed = 8;
  else
    walkSpeed = 7;
  // A gap jump forces level ground, gives an upward speed of -9.5 and drops walkSpeed back to 6
  // until the next landing sets the gear's speed again.
  if (GapAhead()) {
    standingSlopeRad = 0;
    standingSlopeDeg = 0;
    standingGroundKind = kGroundLevel;
    countdown = 5;
    speedY = -9.5;
    walkSpeed = kStartSpeed;
  }
  depthBias = standingSlopeDeg != 0 ? -24 : 0;
}

bool C_torace::GapAhead() {
  // Only level ground can start a jump, and the cell 8 below the feet must not be a rail piece.
  if (standingGroundKind != kGroundLevel) return false;
  const double feet = y + halfY;
  if (IsRailPiece(g_map.CellAt(x, feet + 8, z))) return false;
  aheadX = x;
  aheadZ = z;
  // The probe point is one cell ahead, 32 in x or 24 in z, matching the cell size used for the
  // turns. The three cells tested are at the car's y, 8 below its feet and 24 below its feet.
  switch (railDir & 3) {
    case RailPlusX: aheadX += 32; break;
    case RailMinusX: aheadX -= 32; break;
    case RailPlusZ: aheadZ += 24; break;
    default: aheadZ -= 24; break;
  }
  return IsEmpty(g_map.CellAt(aheadX, y, aheadZ)) && IsEmpty(g_map.CellAt(aheadX, feet + 8, aheadZ)) &&
         IsEmpty(g_map.CellAt(aheadX, feet + 24, aheadZ));
}
