// The rail-cart ride: boarding, the turn and end blocks met in each ride
// direction once the player reaches their centre line, the crash and the
// jump off at a rail's end.
#include <gtest/gtest.h>

#include "actors/field_contacts.h"
#include "field/toroko.h"
#include "player_room.h"

namespace {

class CartRide : public PlayerRoom {
 protected:
  // A cart standing on the floor; type = its direction.
  C_toroko* Cart(double x, double z, int type) {
    return Spawn(new C_toroko(type, x, kFloorTop - 12, z));
  }
  C_kikuo* Riding(double x, double z, int direction) {
    C_kikuo* p = Player(x, z);
    p->cart = Cart(x, z, direction);
    p->rideState = 1;
    p->RideCart();
    return p;
  }
};

TEST_F(CartRide, BoardingTakesACartOnlyWhenItIsFree) {
  C_kikuo* p = Player(144, 108);
  C_obj* busy = Cart(150, 108, 1);
  SetCartState(busy, 30);
  p->BoardCart(busy);
  EXPECT_EQ(p->cart.Get(), busy);  // beside it, but not riding
  EXPECT_EQ(p->rideState, 0);

  C_obj* idle = Cart(150, 108, 2);
  p->cart.Reset();
  p->BoardCart(idle);
  ASSERT_EQ(p->rideState, 1);
  p->RideCart();
  EXPECT_EQ(p->rideState, 20);
  EXPECT_EQ(CartState(idle), 10);
  EXPECT_EQ(p->rideDirection, 2);
  EXPECT_EQ(p->facing, kFacingUp);
  EXPECT_DOUBLE_EQ(p->x, 150);
  EXPECT_DOUBLE_EQ(p->y, idle->y + 12 - 30);
  EXPECT_DOUBLE_EQ(p->walkSpeed, 6);
  EXPECT_EQ(p->canAct, 0);
}

TEST_F(CartRide, TurnAndEndBlocksActOnceThePlayerReachesTheirCentre) {
  // The rail cell is (5, 12, 5): its centre is x 176, z 132.
  const struct {
    int direction, block;
    double x, z;              // the player, just past the centre
    int newDirection;         // -1: the ride goes on unchanged
    Facing facing;
    bool ends;
    double snappedX, snappedZ;
  } cases[] = {
      {1, 352, 178, 133, 0, kFacingDown, false, 176, 133},
      {1, 452, 178, 133, 2, kFacingUp, false, 176, 133},
      {1, 101, 178, 133, -1, kFacingRight, true, 176, 133},
      {1, 302, 178, 133, -1, kFacingRight, false, 178, 133},
      {3, 303, 174, 133, 0, kFacingDown, false, 176, 133},
      {3, 401, 174, 133, 2, kFacingUp, false, 176, 133},
      {3, 53, 174, 133, -1, kFacingLeft, true, 176, 133},
      {3, 352, 174, 133, -1, kFacingLeft, false, 174, 133},
      {2, 300, 177, 134, 1, kFacingRight, false, 177, 132},
      {2, 354, 177, 134, 3, kFacingLeft, false, 177, 132},
      {2, 204, 177, 134, -1, kFacingUp, true, 177, 132},
      {2, 402, 177, 134, -1, kFacingUp, false, 177, 134},
      {0, 404, 177, 130, 1, kFacingRight, false, 177, 132},
      {0, 450, 177, 130, 3, kFacingLeft, false, 177, 132},
      {0, 250, 177, 130, -1, kFacingDown, true, 177, 132},
      {0, 302, 177, 130, -1, kFacingDown, false, 177, 130},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "direction " << c.direction << " block " << c.block);
    g_map.StoreCell(5, kFloorRow, 5, {c.block, 3});
    C_kikuo* p = Riding(c.x, c.z, c.direction);
    ASSERT_EQ(p->rideState, 20);
    p->x = c.x;
    p->z = c.z;
    p->RideCart();
    EXPECT_EQ(p->rideState, c.ends ? 30 : 20);
    EXPECT_EQ(p->rideDirection, c.newDirection < 0 ? c.direction : c.newDirection);
    EXPECT_EQ(p->facing, c.facing);
    EXPECT_DOUBLE_EQ(p->x, c.snappedX);
    EXPECT_DOUBLE_EQ(p->z, c.snappedZ);
    for (C_obj* o : g_liveObjectList) o->lifeState = 2;
    ReapDeadObjects();
  }
}

TEST_F(CartRide, ATurnBlockIsNotTakenBeforeItsCentre) {
  g_map.StoreCell(5, kFloorRow, 5, {352, 3});
  C_kikuo* p = Riding(170, 133, 1);
  p->x = 170;
  p->RideCart();
  EXPECT_EQ(p->rideDirection, 1);
  EXPECT_DOUBLE_EQ(p->x, 170);
}

TEST_F(CartRide, ACrashThrowsThePlayerBackUnlessHeJumps) {
  // A wall in column 8 (x 256..288).
  for (int y = 8; y < kFloorRow; ++y)
    for (int z = 0; z < 12; ++z) g_map.StoreCell(8, y, z, {10, 0});
  for (bool jump : {false, true}) {
    SCOPED_TRACE(jump ? "jumping" : "thrown");
    C_kikuo* p = Riding(250, 133, 1);  // his front edge is in the wall
    C_obj* cart = p->cart.Get();
    Buttons(*p, jump ? std::initializer_list<int>{GameButton::Action} : std::initializer_list<int>{});
    p->RideCart();
    EXPECT_EQ(p->rideState, jump ? 40 : 1000);
    EXPECT_DOUBLE_EQ(p->speedY, jump ? -8 : -5);
    EXPECT_EQ(CartState(cart), 30);
    EXPECT_DOUBLE_EQ(p->walkSpeed, 2);
    EXPECT_EQ(p->gravityOn, 1);
    for (C_obj* o : g_liveObjectList) o->lifeState = 2;
    ReapDeadObjects();
  }
}

TEST_F(CartRide, AtARailsEndTheCartIsLeftFacingBackTheWayItCame) {
  C_kikuo* p = Riding(300, 133, 1);
  C_obj* cart = p->cart.Get();
  p->rideState = 30;
  p->x = 400;
  p->RideCart();
  EXPECT_EQ(p->rideState, 40);
  EXPECT_DOUBLE_EQ(p->speedY, -8);
  EXPECT_EQ(CartType(cart), 3);
  EXPECT_DOUBLE_EQ(cart->x, 400);
  EXPECT_EQ(CartState(cart), 50);
  // Landing ends the ride with the player's own box back.
  p->speedY = 0;
  p->countdown = 0;  // the scene lowers the jump's countdown after each update
  p->RideCart();
  EXPECT_EQ(p->rideState, 0);
}

}  // namespace
