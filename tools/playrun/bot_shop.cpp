// The shop bot: in play mode it presses Action (at a counter that starts the
// shopkeeper); once the shop screen is open it buys one piece of the first
// consumable on sale, sells one of the first consumable owned, and leaves;
// what the shop refuses (no money, nothing owned) it skips. It lets go for a
// frame after every press, and asks the shop only once.
#include "core/game_state.h"
#include "core/obj.h"
#include "core/scene.h"
#include "core/shop_state.h"
#include "screens/omise.h"
#include "tools/playrun.h"
#include "ui/list_windows.h"

namespace {

constexpr int kAction = PlayrunButton(GameButton::Action);
constexpr int kJump = PlayrunButton(GameButton::Jump);
constexpr int kDown = PlayrunButton(GameButton::Down);
constexpr int kRight = PlayrunButton(GameButton::Right);

class ShopBot : public PlayrunBot {
 public:
  int Buttons(int) override {
    if (pressedLast_) {
      pressedLast_ = false;
      return 0;
    }
    const int buttons = Choose();
    pressedLast_ = buttons != 0;
    return buttons;
  }

 private:
  int Choose() {
    const C_omise* shop = nullptr;
    for (C_obj* o : g_liveObjectList)
      if ((shop = dynamic_cast<const C_omise*>(o)) != nullptr) break;
    if (shop == nullptr) return 0;
    if (g_updateMode == ModePlay) return left_ ? 0 : kAction;
    if (g_updateMode != ModeEvent || g_shopState != ShopOpen) return 0;
    if (shop->state == OmiseTopMenu) {
      if (shop->menuStep != 1) return 0;
      const int wanted = !bought_ ? EntryBuyItems : !sold_ ? EntrySellItems : EntryLeave;
      if (shop->menuCursor != wanted) return kDown;
      left_ = wanted == EntryLeave;
      return kAction;
    }
    if (shop->state != OmiseItemList) return 0;
    bool& done = shop->itemMode == ListModeBuy ? bought_ : sold_;
    if (done) return kJump;  // back to the menu
    if (shop->quantityStep == QuantityOpen) {
      offered_ = false;
      if (shop->quantity < 1) return kRight;
      done = true;
      return kAction;
    }
    // An empty list, or a piece the shop refused (no money, 999 owned): give up.
    if (shop->hasItemEntry != 1 || offered_) {
      offered_ = false;
      done = true;
      return kJump;
    }
    offered_ = true;
    return kAction;
  }

  bool pressedLast_ = false;
  bool bought_ = false;
  bool sold_ = false;
  bool left_ = false;
  bool offered_ = false;  // Action pressed on a piece; the quantity window should follow
};

const PlayrunBotRow kShopBot{
    "shop", "presses Action in play mode; in a shop buys one consumable, sells one and leaves",
    &MakePlayrunBot<ShopBot>};

}  // namespace
