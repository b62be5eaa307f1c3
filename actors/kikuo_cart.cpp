// The player's side of a rail-cart ride: boarding, riding the rails with the
// turns at the corner blocks, the jump off at a rail's end and the crash.
#include <cmath>

#include "actors/field_contacts.h"
#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/field_map.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/sound_names.h"
#include "field/collision.h"
#include "field/map.h"
#include "ui/efect.h"

namespace {

enum RideState { RideBoarding = 1, RideRiding = 20, RideEnd = 30, RideJumpedOff = 40, RideThrown = 1000 };
constexpr int kCartRidden = 10, kCartCrashed = 30, kCartLeft = 50;
constexpr int kRideSpeed = 6;
constexpr int kCartSoundFrames = 90;
constexpr int kLandingWait = 600;
constexpr int kRailVariant = 3;

// What a rail block under the feet does to a ride going one way: the
// block's run of five looks, whether it turns (to which direction) or ends
// the rail.
struct RailRow {
  int rideDirection;
  int firstBlock;   // the run firstBlock..firstBlock+4
  int turnTo;       // -1: the rail ends here
};
// Directions: 0 -z, 1 +x, 2 +z, 3 -x.
constexpr RailRow kRailRows[] = {
    {1, 350, 0}, {1, 450, 2}, {1, 100, -1},
    {3, 300, 0}, {3, 400, 2}, {3, 50, -1},
    {2, 300, 1}, {2, 350, 3}, {2, 200, -1},
    {0, 400, 1}, {0, 450, 3}, {0, 250, -1},
};

// The ride's pose, by character: the first of two cells.
constexpr int kUphillRight[4] = {88, 85, 83, 365};    // facing right on kGroundSteepRight
constexpr int kDownhillRight[4] = {85, 82, 80, 362};  // facing right on kGroundSteepLeft
constexpr int kUphillLeft[4] = {216, 213, 211, 371};  // facing left on kGroundSteepLeft
constexpr int kDownhillLeft[4] = {213, 210, 208, 368};// facing left on kGroundSteepRight
constexpr int kRideCell[4] = {18, 15, 13, 23};        // after the facing's first cell

int SideOfFacing(Facing facing) {
  switch (facing) {
    case kFacingRight: return SidePlusX;
    case kFacingLeft: return SideMinusX;
    case kFacingUp: return SidePlusZ;
    case kFacingDown: return SideMinusZ;
    default: return 0;
  }
}

}  // namespace

void C_kikuo::SetCartDirection(int direction) {
  constexpr Facing kFacings[4] = {kFacingDown, kFacingRight, kFacingUp, kFacingLeft};
  rideDirection = direction >= 0 && direction <= 3 ? direction : 1;
  facing = kFacings[rideDirection];
}

void C_kikuo::LeaveCart() {
  standingGroundKind = kGroundLevel;
  standingSlopeDeg = 0;
  standingSlopeRad = 0;
  jumpCut = 0;
  gravityOn = 1;
  walkSpeed = 2;
  countdown = 5;
  halfY = savedHalfY;
  shadowSize = savedShadowSize;
  shadowDepth = savedShadowDepth;
}

void C_kikuo::SetRidePose() {
  const int c = g_controlledMember >= 0 && g_controlledMember <= 3 ? g_controlledMember : 0;
  int first = FacingCells(facing) + kRideCell[c];
  if (facing == kFacingRight && standingGroundKind == kGroundSteepRight) first = kUphillRight[c];
  if (facing == kFacingRight && standingGroundKind == kGroundSteepLeft) first = kDownhillRight[c];
  if (facing == kFacingLeft && standingGroundKind == kGroundSteepLeft) first = kUphillLeft[c];
  if (facing == kFacingLeft && standingGroundKind == kGroundSteepRight) first = kDownhillLeft[c];
  SetAnimWindow(*this, first, first + 1, 4, AnimLoop);
}

void C_kikuo::FollowRail() {
  railCell = g_map.CellAt(x, y + halfY + 4, z);
  if (railCell.variant != kRailVariant) return;
  railCentreX = std::floor(x / 32) * 32 + 16;
  railCentreZ = std::floor(z / 24) * 24 + 12;
  // A block counts once the player has reached its centre line.
  const bool reached = (rideDirection == 1 && railCentreX <= x) ||
                       (rideDirection == 3 && railCentreX >= x) ||
                       (rideDirection == 2 && railCentreZ <= z) ||
                       (rideDirection == 0 && railCentreZ >= z);
  if (!reached) return;
  for (const RailRow& row : kRailRows) {
    if (row.rideDirection != rideDirection || railCell.blockId < row.firstBlock ||
        railCell.blockId > row.firstBlock + 4)
      continue;
    if (rideDirection == 1 || rideDirection == 3)
      x = railCentreX;
    else
      z = railCentreZ;
    if (row.turnTo < 0)
      rideState = RideEnd;
    else
      SetCartDirection(row.turnTo);
    return;
  }
}

void C_kikuo::RideCart() {
  C_chara* ride = cart.Get();
  switch (rideState) {
    case RideBoarding:
      if (ride == nullptr) {
        rideState = 0;
        return;
      }
      SetCartState(ride, kCartRidden);
      SetCartDirection(CartType(ride));
      x = ride->x;
      z = ride->z;
      y = ride->y + ride->halfY - halfY;
      savedHalfX = halfX;
      savedHalfY = halfY;
      savedHalfZ = halfZ;
      savedShadowSize = shadowSize;
      savedShadowDepth = shadowDepth;
      halfX = 12;
      halfY = 30;
      halfZ = 12;
      shadowSize = 12;
      shadowDepth = 6;
      ResetHitBox();
      canWalk = 0;
      canAct = 0;
      cartEndCounter = 0;
      cartSoundTimer = kCartSoundFrames;
      walkSpeed = kRideSpeed;
      rideState = RideRiding;
      break;
    case RideRiding: {
      SetRidePose();
      const int side = SideOfFacing(facing);
      if ((side != 0 && HitMapSide(this, side) == 1) || BumpSolidObject(facing)) {
        LeaveCart();
        SpawnEfect(ListEnd::Front, kEfectCartCrash, x, y, z, FacingIndex(facing));
        if (ride != nullptr) SetCartState(ride, kCartCrashed);
        if (ControlPressed(GameButton::Action)) {  // jumps clear, forward
          speedY = -8;
          PlaySe(kSeJump);
          rideState = RideJumpedOff;
        } else {  // thrown back
          speedY = -5;
          PlaySe(kSeBump);
          rideState = RideThrown;
        }
        break;
      }
      if (OnGround()) FollowRail();
      if (++cartSoundTimer > kCartSoundFrames - 1) {
        PlaySe(kSeCartRide);
        cartSoundTimer = 0;
      }
      break;
    }
    case RideEnd: {
      speedY = -8;
      PlaySe(kSeJump);
      constexpr int kBackTheWayItCame[4] = {2, 3, 0, 1};
      if (ride != nullptr) {
        SetCartType(ride, kBackTheWayItCame[rideDirection >= 0 && rideDirection <= 3 ? rideDirection : 1]);
        ride->x = x;
        ride->z = z;
        ride->y = y + halfY - ride->halfY;
        SetCartState(ride, kCartLeft);
      }
      LeaveCart();
      rideState = RideJumpedOff;
      break;
    }
    case RideJumpedOff:
    case RideThrown:
      ++cartEndCounter;
      if ((OnGround() && speedY >= 0) || cartEndCounter > kLandingWait) {
        halfX = savedHalfX;
        halfZ = savedHalfZ;
        ResetHitBox();
        ResetActionState();
      }
      break;
    default:
      break;
  }
}
