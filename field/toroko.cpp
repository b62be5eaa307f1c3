/*
 * Keeps the mine cart's picture in step with the ride. Each state the ride writes into cartState
 * is handled in one Update call: boarding hides the cart, and a crash makes it count
 * kCrashShowFrames calls before it shows again.
 */
#include "field/toroko.h"

#include <cmath>

#include "core/assets.h"
#include "core/tile_box.h"

namespace {
constexpr int kCrashShowFrames = 120;
}  // namespace

C_toroko::C_toroko(int type, double px, double py, double pz) : cartType(type) {
  name = "toroko";
  halfX = halfY = halfZ = 12;
  x = px;
  y = RowFloor(py) - halfY;
  z = pz;
  shadowSize = 30;
  shadowDepth = 20;
  shadowKind = 2;
  AddHitBox(-halfX * 0.8, -halfY * 0.8, -halfZ * 0.8, halfX * 0.8, halfY * 0.8, halfZ * 0.8);
  image = CartImage();
}

int C_toroko::CartImage() const {
  // Headings 1 and 3 use cell 391; every other heading uses 390.
  return SheetCell(Sheet::EnemySmall, (cartType == 1 || cartType == 3) ? 391 : 390);
}

void C_toroko::Update() {
  switch (cartState) {
    case TorokoBoarded:
      image = g_blankImage;
      castsShadow = 0;
      cartState = TorokoHidden;
      break;
    case TorokoCrashed:
      cartCounter = 0;
      cartState = TorokoWaiting;
      break;
    case TorokoWaiting:
      if (++cartCounter >= kCrashShowFrames) cartState = TorokoShow;
      break;
    case TorokoShow:
      image = CartImage();
      castsShadow = 1;
      cartState = TorokoReady;
      break;
    default:
      break;
  }
}
