// The cart bot: walks the field player into the nearest mine cart that is
// ready to board, then lets go of every button for the whole ride, so the
// cart takes the player along its rails to the end; and the state log's
// cartRide field: the ride's state and heading and the cart the player
// boarded, null while there is no field player.
#include <cmath>

#include "actors/kikuo.h"
#include "core/game_state.h"
#include "core/obj.h"
#include "field/toroko.h"
#include "tools/playrun.h"

namespace {

const C_toroko* NearestReadyCart(const C_kikuo& p) {
  const C_toroko* best = nullptr;
  double bestDistance = 0;
  for (const C_obj* o : g_liveObjectList) {
    const auto* cart = dynamic_cast<const C_toroko*>(o);
    if (cart == nullptr || cart->lifeState != 1 || cart->cartState != TorokoReady) continue;
    const double d = std::fabs(cart->x - p.x) + std::fabs(cart->z - p.z);
    if (best == nullptr || d < bestDistance) {
      best = cart;
      bestDistance = d;
    }
  }
  return best;
}

class CartBot : public PlayrunBot {
 public:
  int Buttons(int) override {
    const auto* p = dynamic_cast<const C_kikuo*>(g_fieldPlayer.Get());
    if (p == nullptr || p->lifeState != 1) return 0;
    if (p->rideState != 0) boarded_ = true;
    if (boarded_) return 0;
    const C_toroko* cart = NearestReadyCart(*p);
    if (cart == nullptr) return 0;
    const double dx = cart->x - p->x, dz = cart->z - p->z;
    if (std::fabs(dx) >= std::fabs(dz))
      return PlayrunButton(dx > 0 ? GameButton::Right : GameButton::Left);
    return PlayrunButton(dz > 0 ? GameButton::Up : GameButton::Down);
  }

 private:
  bool boarded_ = false;
};

nlohmann::ordered_json CartRide() {
  const auto* p = dynamic_cast<const C_kikuo*>(g_fieldPlayer.Get());
  if (p == nullptr || p->lifeState != 1) return nullptr;
  nlohmann::ordered_json j;
  j["ride"] = p->rideState;
  j["direction"] = p->rideDirection;
  const auto* cart = dynamic_cast<const C_toroko*>(p->cart.Get());
  if (cart == nullptr) {
    j["cart"] = nullptr;
  } else {
    j["cart"] = {{"state", cart->cartState}, {"type", cart->cartType},
                 {"x", cart->x}, {"y", cart->y}, {"z", cart->z}};
  }
  return j;
}

const PlayrunBotRow kCartBot{"cart", "walks into the nearest ready mine cart, then rides it hands-off",
                             &MakePlayrunBot<CartBot>};
const PlayrunStateFieldRow kCartRideField{"cartRide", &CartRide};

}  // namespace
