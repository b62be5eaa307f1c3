// Shopping at the counter of map 34 through playrun, as a player would: the
// shop bot presses Action at the counter, the shopkeeper hands over to the
// shop screen, the bot buys one sushi, sells one and leaves; the state log
// shows the money and the count at each step. Needs the sample data.
//
// While the shopkeeper's own script is not in the game, the test stands in
// for it after its greeting.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/event_triggers.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/obj.h"
#include "core/scene.h"
#include "core/shop_state.h"
#include "events/event_scripts.h"
#include "support/sample_run_fixture.h"
#include "tools/playrun.h"

namespace {

enum { kShopMap = 34, kHandOverFrame = 20, kSushi = 0 };

// The test's stand-in for the shopkeeper's script once it has greeted: it
// lays out the counter's stock, hands over, and holds the event (updating
// after the field player, whose stand-in would end it) until the shop hands
// back; then it ends the event.
class ShopkeeperStandIn : public C_obj {
 public:
  ShopkeeperStandIn() {
    name = "shopkeeperStandIn";
    updatePriority = 60;
    modeEnabled[ModeEvent] = 1;
    ResetShopSceneState();
    for (int slot : {0, 3, 12}) g_shopItemStock[slot] = 1;
    for (int id : {2, 11, 52, 56, 60, 64, 69, 86}) g_shopEquipStock[id] = 1;
    g_shopKind = ShopBoth;
    g_shopState = ShopRequested;
    g_updateMode = ModeEvent;
    g_eventId = kEventShop;
  }
  void Update() override {
    if (g_shopState != ShopClosed) {
      g_eventId = kEventShop;
      g_nextUpdateMode = 0;
      return;
    }
    EndEvent();
    lifeState = 2;
  }
};

class PlayrunShop : public SampleRunTest {};

TEST_F(PlayrunShop, BuyingAndSellingAtTheCounterOfMap34ShowsInTheStateLog) {
  const TriggerRow* counter = nullptr;
  for (int i = 0; i < kWorldTriggerRowCount; ++i)
    if (kWorldTriggerRows[i].map == kShopMap && kWorldTriggerRows[i].eventId == kEventShop)
      counter = &kWorldTriggerRows[i];
  ASSERT_NE(counter, nullptr);
  const EventScriptRow* script = FindEventScript(kEventShop);
  const bool shopkeeperWritten = script != nullptr && script->run != nullptr;

  PlayrunOptions o;
  o.dataDir = sample_.string();
  o.start = "map:34:" + std::to_string(counter->x) + ":" + std::to_string(counter->y) + ":" +
            std::to_string(counter->z) + ":100";
  o.frames = 400;
  o.bots = {"shop", "decide"};
  o.stateFile = (scratch_ / "state.jsonl").string();
  int startMoney = -1, startSushi = -1, modeAtEnd = -1;
  o.afterFrame = [&](int frame) {
    if (frame == 0) {
      g_money = startMoney = 1000;
      g_itemCounts[kSushi] = startSushi = 3;
    }
    if (!shopkeeperWritten && frame == kHandOverFrame)
      SpawnObject(new ShopkeeperStandIn(), ListEnd::Back);
    modeAtEnd = g_updateMode;
  };
  std::string message;
  ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;

  // The money and the count of the piece under the cursor, at every change
  // while the shop was open.
  std::ifstream in(o.stateFile);
  std::vector<std::vector<int>> steps;  // money, owned
  bool opened = false, closed = false;
  for (std::string line; std::getline(in, line);) {
    const auto entry = nlohmann::ordered_json::parse(line);
    const auto& shop = entry["shop"];
    if (shop.is_null()) {
      closed = closed || opened;
      continue;
    }
    opened = opened || shop["state"] == ShopOpen;
    if (!shop.contains("owned") || shop["cursor"] != kSushi) continue;
    const std::vector<int> step{entry["money"].get<int>(), shop["owned"].get<int>()};
    if (steps.empty() || steps.back() != step) steps.push_back(step);
  }
  const int price = 50, sellPrice = 25;
  EXPECT_EQ(steps, (std::vector<std::vector<int>>{{startMoney, startSushi},
                                                 {startMoney - price, startSushi + 1},
                                                 {startMoney - price + sellPrice, startSushi}}));
  EXPECT_TRUE(opened);
  EXPECT_TRUE(closed);
  EXPECT_EQ(g_shopState, ShopClosed);
  EXPECT_EQ(modeAtEnd, ModePlay);
}

}  // namespace
