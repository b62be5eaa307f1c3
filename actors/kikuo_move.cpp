// The field player's movement: facing from the directions, motion on x and
// z, pushing out of walls, gravity, landing and jumping, climbing, pushing
// blocks, riding lifts, the blocks that react to being stepped on and the
// collision box of each party character.
#include <algorithm>
#include <cmath>

#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/field_map.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/input.h"
#include "core/master_records.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "field/collision.h"
#include "platform/platform.h"
#include "ui/efect.h"

namespace {

using namespace GameButton;

// Box and drop shadow of each party character.
struct MemberBox {
  // Half extents in pixels from the centre x, y, z, then the shadow's width and depth, which are
  // copied into shadowSize and shadowDepth.
  double halfX, halfY, halfZ;
  double shadowWidth, shadowDepth;
};
// Indexed by party member; BoxOf sends any index outside 0..kPartySize-1 to row 0.
constexpr MemberBox kMemberBoxes[kPartySize] = {
    {12, 30, 12, 12, 6},  // 0
    {12, 30, 12, 12, 6},  // 1
    {23, 39, 23, 24, 12}, // 2
    {15, 36, 15, 12, 6},  // 3
};
constexpr double kFlatMapHalfZ = 10;

const MemberBox& BoxOf(int member) {
  return kMemberBoxes[(member >= 0 && member < kPartySize) ? member : 0];
}

// Push strength by character; the effective strength (strength minus the
// object's weight, 0..3) gives the frames of straining before it moves.
constexpr int kPushStrength[kPartySize] = {4, 3, 5, 4};
// Indexed by effective strength. At 0 PushObject never advances the counter, so 9999 is never
// reached and the object never moves. Example: member 1 (strength 3) against weight 1 gives 2, so
// 15 frames of straining, then 2 pixels of movement a frame.
constexpr int kPushFrames[4] = {9999, 30, 15, 1};

// Sticky floor: a jump from it is only a hop.
constexpr int kStickyBlocks[] = {19, 20, 69, 70, 119, 120, 169, 170};

// Ladders and vines, by sheet.
constexpr int kClimbVariant0[] = {55};
constexpr int kClimbVariant2[] = {40, 46, 47, 48, 49, 90, 96, 98, 99, 140, 146, 148, 149, 198, 199, 243, 290};
constexpr int kClimbVariant3[] = {61,  111, 161, 180, 181, 182, 183,
                                  215, 216, 232, 278, 775, 1485};

constexpr int kSpringBlocks[] = {422, 605, 1078};
// StepOnBlocks rewrites a crumbling cell to kCrumbledFloor at once, so the same cell, sampled
// again in its 3 x 3 grid, does not crumble twice.
constexpr int kCrumblingFloor = 1450;
constexpr int kCrumbledFloor = 321;
// Looked for in chest slot kChestSlot of the controlled member; while worn, MoveX and MoveZ leave
// out the carrier's motion.
constexpr int kSlipperyDrawers = 99;  // equipment: lifts slide away under it
constexpr int kChestSlot = 5;

// std::floor rounds toward minus infinity, so FloorTo(-5, 32) is -32 and FloorTo(70, 32) is 64;
// CellCentre(70, 32) is then 80.
double FloorTo(double v, double cell) { return std::floor(v / cell) * cell; }

// The centre of the cell a point lies in, along one axis.
double CellCentre(double v, double cell) { return FloorTo(v, cell) + cell / 2; }

bool WearsSlipperyDrawers() {
  if (g_controlledMember < 0 || g_controlledMember >= kPartySize) return false;
  return g_partyRecords[g_controlledMember].equipped[kChestSlot] == kSlipperyDrawers;
}

// Live solid objects other than the player whose side the player's box
// touches (within 2 pixels), standing on a top not counted.
int SolidContacts(const C_kikuo& p) {
  int n = 0;
  for (const C_obj* o : g_liveObjectList) {
    if (o->lifeState != 1 || o->solid != 1 || o->objectId == p.objectId) continue;
    // Example: an object whose top is at 100 counts once the feet reach 101; feet at 100, standing
    // on it, do not.
    if (!(p.y + p.halfY >= o->y - o->halfY + 1 && p.y - p.halfY <= o->y + o->halfY)) continue;
    if (p.x + p.halfX + 2 >= o->x - o->halfX && p.x - p.halfX - 2 <= o->x + o->halfX &&
        p.z + p.halfZ + 2 >= o->z - o->halfZ && p.z - p.halfZ - 2 <= o->z + o->halfZ)
      ++n;
  }
  return n;
}

}  // namespace

void C_kikuo::UpdateFacing() {
  if (canWalk != 1) return;
  const bool right = Held(Right), left = Held(Left), up = Held(Up), down = Held(Down);
  bool turned = false;
  // One-level maps face only left or right; Up and Down change nothing, and Right wins when both
  // sides are held.
  if (g_flatMap == 1) {
    if (right) {
      facing = kFacingRight;
      turned = true;
    } else if (left) {
      facing = kFacingLeft;
      turned = true;
    }
  } else {
    // Right takes precedence over Left and Up over Down, so Right with Up gives kFacingUpRight,
    // and Right, Left and Down together give kFacingDownRight.
    turned = true;
    if (right)
      facing = up ? kFacingUpRight : down ? kFacingDownRight : kFacingRight;
    else if (left)
      facing = up ? kFacingUpLeft : down ? kFacingDownLeft : kFacingLeft;
    else if (up)
      facing = kFacingUp;
    else if (down)
      facing = kFacingDown;
    else
      turned = false;
  }
  if (turned) {
    SetPose(PoseWalking);
    idle = 0;
  }
  if (g_flatMap != 1 && climbing != 0 && (right || left)) SetPose(PoseClimbing);
}

// Adds each source of x motion in turn: input, action motion, riding, auto walk and the carrier.
// Right and Left held together cancel unless one side is blocked.
void C_kikuo::MoveX() {
  const double speed = walkSpeed;
  if (canWalk == 1) {
    if (Held(Right) && !HitMapSide(this, SidePlusX)) x += speed;
    if (Held(Left) && !HitMapSide(this, SideMinusX)) x -= speed;
  }
  AddActionMotionX();
  // Riding counts only from rideState 20 up, and rideState 1000 reverses it; rideDirection 1 moves
  // +x, 3 moves -x, while 0 and 2 act in MoveZ.
  if (rideState >= 20) {
    const double sign = rideState == 1000 ? -1 : 1;
    if (rideDirection == 1) x += sign * speed;
    if (rideDirection == 3) x -= sign * speed;
  }
  if (autoWalk == 1) {
    if (facing == kFacingRight) x += speed;
    if (facing == kFacingLeft) x -= speed;
  }
  if (carried == 1 && !WearsSlipperyDrawers()) x += carrierDX;
}

void C_kikuo::MoveZ() {
  const double speed = walkSpeed;
  // In solid the directions do not move him in depth, as walls hold him on x.
  if (canWalk == 1 && climbing == 0 && !InSolid()) {
    // On the steep-away slope depth speed is halved both ways: walkSpeed 3 gives 1.5 pixels a
    // frame.
    const double step = standingGroundKind == kGroundSteepAway ? speed / 2 : speed;
    if (Held(Up)) z += step;
    if (Held(Down)) z -= step;
  }
  AddActionMotionZ();
  if (rideState >= 20) {
    const double sign = rideState == 1000 ? -1 : 1;
    if (rideDirection == 0) z -= sign * speed;
    if (rideDirection == 2) z += sign * speed;
  }
  if (autoWalk == 1) {
    if (facing == kFacingDown) z -= speed;
    if (facing == kFacingUp) z += speed;
  }
  if (carried == 1 && !WearsSlipperyDrawers()) z += carrierDZ;
}

// HitMapSide fills touchedObject, nearestSolid and solidEdgeX; an object contact puts the box one
// pixel outside the object's edge, while a map contact snaps out of the wall cell.
void C_kikuo::ResolveX() {
  if (HitMapSide(this, SidePlusX)) {
    if (touchedObject == 1) {
      // The push comes before the placement, so when MovePushedObject shifts solidEdgeX by the
      // object's movement, the player follows it in the same frame.
      if (canAct == 1) PushObject(SidePlusX);
      x = solidEdgeX - halfX - 1;
    } else {
      SnapOutOfWall(SidePlusX);
    }
  } else {
    pushCounters[SidePlusX] = 0;
  }
  if (HitMapSide(this, SideMinusX)) {
    if (touchedObject == 1) {
      if (canAct == 1) PushObject(SideMinusX);
      x = solidEdgeX + halfX + 1;
      // Being set beside an object on -x can carry the box into a map wall on +x; StopAtWall snaps
      // it out of that wall only.
      StopAtWall(SidePlusX);
    } else {
      SnapOutOfWall(SideMinusX);
    }
  } else {
    pushCounters[SideMinusX] = 0;
  }
  if (screenLock == 1) {
    if (x + halfX > g_cameraX + kFrameWidth) x = g_cameraX + kFrameWidth - halfX;
    if (g_cameraX > x - halfX) x = g_cameraX + halfX;
  }
  KeepOnMapX();
}

void C_kikuo::ResolveZ() {
  if (HitMapSide(this, SidePlusZ)) {
    if (touchedObject == 1) {
      if (canAct == 1) PushObject(SidePlusZ);
      z = solidEdgeZ - halfZ - 1;
    } else {
      SnapOutOfWall(SidePlusZ);
    }
  } else {
    pushCounters[SidePlusZ] = 0;
  }
  if (HitMapSide(this, SideMinusZ)) {
    if (touchedObject == 1) {
      if (canAct == 1) PushObject(SideMinusZ);
      z = solidEdgeZ + halfZ + 1;
      StopAtWall(SidePlusZ);
    } else {
      SnapOutOfWall(SideMinusZ);
    }
  } else {
    pushCounters[SideMinusZ] = 0;
  }
  KeepOnMapZ();
}

bool C_kikuo::InSolid() const { return g_map.CellClassAt(x, y, z) == 1; }

// Cells are 32 wide and 24 deep. Example: halfX 12 at x 60 moving +x has its right edge at 72,
// which floors to 64, so x becomes 52; at x 40 moving -x the left edge 28 floors to 0 and x
// becomes 43, leaving that edge on pixel 31.
void C_kikuo::SnapOutOfWall(int side) {
  double snapX = x, snapZ = z;
  switch (side) {
    case SidePlusX: snapX = FloorTo(x + halfX, 32) - halfX; break;
    case SideMinusX: snapX = FloorTo(x - halfX, 32) + halfX + 31; break;
    case SidePlusZ: snapZ = FloorTo(z + halfZ, 24) - halfZ; break;
    case SideMinusZ: snapZ = FloorTo(z - halfZ, 24) + halfZ + 23; break;
    default: return;
  }
  // A snap that would leave his centre in solid would walk him through it.
  if (g_map.CellClassAt(snapX, y, snapZ) == 1) return;
  x = snapX;
  z = snapZ;
}

void C_kikuo::StopAtWall(int side) {
  // Asked without disturbing what the object's contact left for the rest of
  // the frame.
  const unsigned char touched = touchedObject;
  const ObjRef<C_obj> nearest = nearestSolid;
  const double edgeX = solidEdgeX, edgeZ = solidEdgeZ;
  // HitMapSide overwrites the contact fields, so they are saved above and restored below.
  const bool wall = HitMapSide(this, side) == 1 && touchedObject == 0;
  touchedObject = touched;
  nearestSolid = nearest;
  solidEdgeX = edgeX;
  solidEdgeZ = edgeZ;
  if (wall) SnapOutOfWall(side);
}

// Against the map's near edges a wall snap leaves the box one pixel over
// them, on the last pixel of the cell beyond, as against any wall.
void C_kikuo::KeepOnMapX() {
  // Example: with halfX 12 the centre is kept between 11 and right - 12.
  const double right = CurrentMapExtent().sizeX * kCellWidth;
  if (x + halfX > right) x = right - halfX;
  if (x - halfX < -1) x = halfX - 1;
}

void C_kikuo::KeepOnMapZ() {
  const double back = CurrentMapExtent().sizeZ * kCellDepth;
  if (z + halfZ > back) z = back - halfZ;
  if (z - halfZ < -1) z = halfZ - 1;
}

// Ground wins only while not rising. A ceiling that is an object puts the head one pixel below it;
// a map ceiling puts it on the last pixel of its 16 pixel row, e.g. y 100 with halfY 30 has its
// top at 70, row 64, so y becomes 109.
void C_kikuo::ResolveY() {
  if (FindGround(this) == 1 && speedY >= 0) {
    speedY = 0;
    y = groundHeight - halfY;
  }
  if (HitCeiling(this)) {
    if (touchedObject == 1)
      y = solidCeilingY + halfY + 1;
    else
      y = FloorTo(y - halfY, 16) + halfY + 15;
  }
}

void C_kikuo::ApplyGravity() {
  if (OnGround() && speedY >= 0) Land();
  if (!(OnGround() && speedY >= 0) && gravityOn == 1 && inWater == 0) {
    // Speed grows by 0.5 a frame until it reaches 15, and only its floor moves him: a drop from
    // rest moves 0, 1, 1, then 2 pixels.
    if (speedY < 15) speedY += 0.5;
    SetPose(speedY < 0 ? PoseRising : PoseFalling);
    standingSlopeDeg = 0;
    standingSlopeRad = 0;
    standingGroundKind = kGroundLevel;
    y += std::floor(speedY);
  }
  if (HitCeiling(this) && gravityOn == 1) {
    speedY = 1;
    countdown = 0;
  }
  // Letting go of Jump early gives a lower jump.
  if (buttons[GameButton::Jump] == 0 && speedY < 0 && jumpCut == 1 && inWater == 0) speedY = 1;
}

void C_kikuo::Land() {
  FindGround(this);
  standingSlopeDeg = slopeDegrees;
  standingSlopeRad = slopeAngle;
  standingGroundKind = groundKind;
  y = groundHeight - halfY;
  jumpCut = 1;
  airActionUsed = 0;
  speedY = 0;
  groundRefY = y;
  // Any set flag restores walkSpeed to 3 if it had dropped below 1.5, and every flag is cleared.
  for (unsigned char& restore : restoreSpeedOnLanding) {
    if (restore == 0) continue;
    if (walkSpeed < 1.5) walkSpeed = 3;
    restore = 0;
  }
  // A Jump press on the landing frame jumps at once, replacing the speedY just cleared.
  if (ControlPressed(GameButton::Jump) && canJump == 1 && inWater == 0) Jump();
  depthBias = standingSlopeDeg != 0 ? -24 : 0;
}

void C_kikuo::Jump() {
  const bool againstSlope = (facing == kFacingUp && standingGroundKind == kGroundSteepAway) ||
                            (facing == kFacingDown && standingGroundKind == kGroundSteepToward) ||
                            (facing == kFacingRight && standingGroundKind == kGroundSteepRight) ||
                            (facing == kFacingLeft && standingGroundKind == kGroundSteepLeft);
  // While dashing (dashState 3) or riding, no jump while facing straight up a steep slope; only
  // the four straight facings are checked.
  if ((dashState == 3 || rideState >= 20) && againstSlope) return;
  standingSlopeDeg = 0;
  standingSlopeRad = 0;
  standingGroundKind = kGroundLevel;
  countdown = 5;
  if (OnStickyGround()) {
    PlaySe(kSeSticky);
    countdown = 3;
    speedY = -2;
  } else {
    PlaySe(kSeJump);
    speedY = -9.5;
  }
}

bool C_kikuo::OnStickyGround() {
  stickyCell = g_map.CellAt(x, y + halfY + 4, z);
  return stickyCell.variant == 0 && Contains(kStickyBlocks, stickyCell.blockId);
}

void C_kikuo::Climb() {
  // Grabbing needs Up held at a climbable cell while free to act and out of water; lifting him 4
  // pixels means OnGround does not end the climb at once.
  if (climbing == 0 && canAct == 1 && inWater == 0 && Held(Up) && OnClimbable()) {
    ResetActionState();
    speedY = 0;
    canAct = 0;
    canJump = 0;
    walkSpeed = 2;
    gravityOn = 0;
    climbing = 1;
    y -= 4;
  }
  if (climbing == 0) return;
  if (Held(Up)) {
    if (!HitCeiling(this)) y -= walkSpeed;
    SetPose(PoseClimbing);
  }
  if (Held(Down) && !OnGround()) {
    y += walkSpeed;
    SetPose(PoseClimbing);
  }
  if (ControlPressed(GameButton::Jump)) {
    ResetActionState();
    Jump();
  } else if (OnGround()) {
    ResetActionState();
    countdown = 0;
  } else if (!OnClimbable()) {
    ResetActionState();
  }
}

bool C_kikuo::OnClimbable() {
  // Checked at the centre and at the feet on the box's +z face; either height is enough.
  for (const double py : {y, y + halfY}) {
    const MapCell c = g_map.CellAt(x, py, z + halfZ);
    if ((c.variant == 0 && Contains(kClimbVariant0, c.blockId)) ||
        (c.variant == 2 && Contains(kClimbVariant2, c.blockId)) ||
        (c.variant == 3 && Contains(kClimbVariant3, c.blockId)))
      return true;
  }
  return false;
}

void C_kikuo::FollowCarrier() {
  carried = 0;
  C_Rchara* c = carrier.Get();
  if (c == nullptr || c->lifeState != 1) {
    carrier.Reset();
    return;
  }
  carried = 1;
  // The carrier's own movement this frame, added by MoveX and MoveZ.
  carrierDX = c->x - c->previousX;
  carrierDZ = c->z - c->previousZ;
  // Once he stops standing on it the reference is dropped, but carried stays 1 for this frame.
  if (!StandsOn(*c)) carrier.Reset();
}

bool C_kikuo::StandsOn(const C_obj& o) const {
  // Feet anywhere from 2 pixels above the object's top to 2 below its bottom count, and only while
  // not rising.
  const double feet = y + halfY;
  return x - halfX <= o.x + o.halfX && o.x - o.halfX <= x + halfX &&
         z - halfZ <= o.z + o.halfZ && o.z - o.halfZ <= z + halfZ &&
         feet >= o.y - o.halfY - 2 && feet <= o.y + o.halfY + 2 && speedY >= 0;
}

void C_kikuo::PushObject(int side) {
  auto* object = dynamic_cast<C_Rchara*>(nearestSolid.Get());
  if (object == nullptr || (object->touchKind != TouchPushable &&
                            object->touchKind != TouchRideablePushable))
    return;
  if (side < SideMinusX || side > SideMinusZ) return;
  static constexpr int kSideButton[5] = {-1, Left, Right, Up, Down};
  bool alone = Held(kSideButton[side]);
  for (const int b : {+Left, +Right, +Up, +Down})
    if (b != kSideButton[side] && Held(b)) alone = false;
  // Holding another direction, being in the air or touching a second solid resets the count for
  // this side.
  if (!alone || !OnGround() || SolidContacts(*this) > 1) {
    pushCounters[side] = 0;
    return;
  }
  const int member = (g_controlledMember >= 0 && g_controlledMember < kPartySize) ? g_controlledMember : 0;
  pushStrength = kPushStrength[member];
  // Example: member 2 (strength 5) against weight 1 gives 4, clamped to 3, so the object moves
  // after 1 frame of straining, 3 pixels a frame.
  const int effective = std::clamp(pushStrength - object->weight, 0, 3);
  pushFramesNeeded = kPushFrames[effective];
  if (pushCounters[side] < pushFramesNeeded) {
    if (effective > 0) ++pushCounters[side];
    SetPose(PoseStraining, side);
    return;
  }
  pushing = 1;
  pushedObject = object;
  object->beingPushed = 1;
  MovePushedObject(effective, side);
}

void C_kikuo::MovePushedObject(int distance, int side) {
  C_Rchara* object = pushedObject.Get();
  if (object == nullptr) return;
  const bool alongX = side == SideMinusX || side == SidePlusX;
  const double before = alongX ? object->x : object->z;
  if (!HitMapSide(object, side)) {
    const double sign = (side == SidePlusX || side == SidePlusZ) ? 1 : -1;
    (alongX ? object->x : object->z) += sign * distance;
    SetPose(PosePushing, side);
  }
  if (alongX)
    ::ResolveX(object);
  else
    ::ResolveZ(object);
  const double moved = (alongX ? object->x : object->z) - before;
  // What the object really moved is added to the player's solid edge, so ResolveX or ResolveZ then
  // places him behind its new position.
  if (std::fabs(moved) > 0.1) {
    pushEdge = moved;
    (alongX ? solidEdgeX : solidEdgeZ) += moved;
  }
}

void C_kikuo::StepOnBlocks() {
  // Samples a 3 x 3 grid 4 pixels below the feet, inset one pixel from the box edges, so one cell
  // can be sampled several times.
  const double py = y + halfY + 4;
  const double rowCentre = CellCentre(py, 16);
  for (const double px : {x - halfX + 1, x, x + halfX - 1}) {
    for (const double pz : {z - halfZ + 1, z, z + halfZ - 1}) {
      const MapCell c = g_map.CellAt(px, py, pz);
      if (c.variant == 0 && c.blockId == kCrumblingFloor) {
        g_map.SetCellAt(px, py, pz, 0, kCrumbledFloor);
        SpawnEfect(ListEnd::Front, kEfectFloorCrumble, CellCentre(px, 32), rowCentre, CellCentre(pz, 24));
        SpawnEfect(ListEnd::Front, kEfectCrumblingBlock, CellCentre(px, 32), rowCentre, CellCentre(pz, 24));
        PlaySe(kSeHeave);
      } else if (c.variant == 0 && (c.blockId == 1350 || c.blockId == 1351 || c.blockId == 1400 ||
                                    c.blockId == 1401)) {
        // A 2 x 2 crumbling floor: 1350 far-left, 1351 far-right, 1400 near-left, 1401 near-right.
        double x0 = CellCentre(px, 32), z0 = CellCentre(pz, 24);
        // The anchor moves to the far-left cell: for 1401, near-right, x0 goes left 32 and z0 back
        // 24; the four cells are then crumbled from there and the big effect sits at their middle.
        if (c.blockId == 1351 || c.blockId == 1401) x0 -= 32;
        if (c.blockId == 1400 || c.blockId == 1401) z0 += 24;
        SpawnEfect(ListEnd::Front, kEfectBigFloorCrumble, x0, rowCentre, z0);
        SpawnEfect(ListEnd::Front, kEfectBigCrumblingBlock, x0 + 16, rowCentre, z0 - 12);
        for (const double cx : {x0, x0 + 32})
          for (const double cz : {z0, z0 - 24}) g_map.SetCellAt(cx, py, cz, 0, kCrumbledFloor);
        PlaySe(kSeHeave);
      } else if (c.variant == 3 && Contains(kSpringBlocks, c.blockId)) {
        // Only a player who is not rising and not floating bounces; once one sample sets -15 the
        // others do nothing, and jumpCut 0 keeps the bounce from being cut.
        if (speedY >= 0 && floatState == 0) {
          speedY = -15;
          PlaySe(kSeBoing);
          jumpCut = 0;
        }
      }
    }
  }
}

BoxHalves MemberBoxHalves(int member, bool flatMap) {
  const MemberBox& box = BoxOf(member);
  return {box.halfX, box.halfY, flatMap ? kFlatMapHalfZ : box.halfZ};
}

ArrivalPoint ArrivalPointFor(const ExitRecord& arrival, int member, bool flatMap) {
  const BoxHalves half = MemberBoxHalves(member, flatMap);
  return ArrivalPointOf(arrival, half.x, half.z, half.y);
}

// Only the shadow changes at once; ApplyPendingBox applies the box when there is room.
void C_kikuo::PrepareBoxForMember() {
  const MemberBox& box = BoxOf(g_controlledMember);
  pendingHalfX = box.halfX;
  pendingHalfY = box.halfY;
  pendingHalfZ = g_flatMap == 1 ? kFlatMapHalfZ : box.halfZ;
  shadowSize = box.shadowWidth;
  shadowDepth = box.shadowDepth;
  pendingWidth = 1;
  pendingHeight = 1;
}

// Applies the box at once with no room check and drops any queued change; depth is the member's
// own even on a one-level map.
void C_kikuo::SetBoxForMember() {
  const MemberBox& box = BoxOf(g_controlledMember);
  halfX = box.halfX;
  halfY = box.halfY;
  halfZ = box.halfZ;
  shadowSize = box.shadowWidth;
  shadowDepth = box.shadowDepth;
  pendingWidth = 0;
  pendingHeight = 0;
  ResetHitBox();
}

void C_kikuo::ApplyPendingBox() {
  if (pendingWidth == 1) {
    halfX = pendingHalfX;
    halfZ = pendingHalfZ;
    bool blocked = false;
    for (int side = SideMinusX; side <= SideMinusZ; ++side)
      if (HitMapSide(this, side)) blocked = true;
    if (blocked) {
      // No room yet: keep the old width and try again next frame.
      halfX = previousHalfX;
      halfZ = previousHalfZ;
    } else {
      ResetHitBox();
      pendingWidth = 0;
    }
  }
  if (pendingHeight == 1) {
    savedY = y;
    // Keeps the feet fixed: growing halfY from 30 to 39 moves y up 9, so y + halfY is unchanged; a
    // head in the ceiling restores y and retries next frame.
    y -= pendingHalfY - halfY;
    if (HitCeiling(this)) {
      y = savedY;
    } else {
      halfY = pendingHalfY;
      ResetHitBox();
      pendingHeight = 0;
    }
  }
}
