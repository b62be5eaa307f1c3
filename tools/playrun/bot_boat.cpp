// The boat bot: in the boat race, picks boat B and raises the bet to BET (or
// as far as the money allows), confirms, watches the race and takes the
// result, race after race (--bot boat:B:BET, default boat 0 and 100); with
// too little money it leaves. And the state log's boat field: the bet, the
// chosen boat, the winner (null until one has crossed) and the money while a
// race screen is on, null otherwise.
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/obj.h"
#include "screens/mini_boat.h"
#include "tools/playrun.h"

namespace {

const C_miniBoat* LiveBoatRace() {
  for (const C_obj* o : g_liveObjectList)
    if (const auto* r = dynamic_cast<const C_miniBoat*>(o); r != nullptr && r->lifeState == 1) return r;
  return nullptr;
}

enum { kBetAmount = 10, kBetConfirm = 20, kPoor = 10 };

class BoatBot : public PlayrunBot {
 public:
  bool Configure(const std::string& argument, std::string* error) override {
    if (argument.empty()) return true;
    std::vector<int> n;
    size_t start = 0;
    while (start <= argument.size()) {
      const size_t colon = argument.find(':', start);
      const std::string part = argument.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
      if (part.empty() || part.size() > 4 || part.find_first_not_of("0123456789") != std::string::npos) break;
      n.push_back(std::stoi(part));
      if (colon == std::string::npos) {
        start = argument.size() + 1;
        break;
      }
      start = colon + 1;
    }
    if (start != argument.size() + 1 || n.empty() || n.size() > 2 || n[0] > 4 ||
        (n.size() == 2 && (n[1] < 100 || n[1] > 1000 || n[1] % 100 != 0))) {
      *error = "expected boat:B[:BET], boat 0..4 and a bet of 100..1000 in steps of 100";
      return false;
    }
    boat_ = n[0];
    if (n.size() == 2) bet_ = n[1];
    return true;
  }

  int Buttons(int) override {
    // Every press is let go the next frame, so each counts once.
    if (pressed_) {
      pressed_ = false;
      return 0;
    }
    const int button = Wanted();
    if (button < 0) return 0;
    pressed_ = true;
    return PlayrunButton(button);
  }

 private:
  int Wanted() const {
    const C_miniBoat* r = LiveBoatRace();
    if (r == nullptr) return -1;
    switch (r->state) {
      case BoatEntry: return r->subStep == kPoor ? GameButton::Action : -1;
      case BoatQuitMenu: return r->quitCursor == 1 ? GameButton::Action : GameButton::Down;  // back to the race
      case BoatBetting:
        if (r->subStep == 0) return r->chosenBoat == boat_ ? GameButton::Action : GameButton::Down;
        if (r->subStep == kBetAmount)
          return r->bet < bet_ && g_money >= r->bet + 100 ? GameButton::Up : GameButton::Action;
        return GameButton::Action;
      case BoatResult:
      case BoatStatue: return GameButton::Action;
      default: return -1;
    }
  }

  int boat_ = 0;
  int bet_ = 100;
  bool pressed_ = false;
};

nlohmann::ordered_json BoatState() {
  const C_miniBoat* r = LiveBoatRace();
  if (r == nullptr) return nullptr;
  nlohmann::ordered_json j;
  j["state"] = r->state;
  j["bet"] = r->bet;
  j["boat"] = r->chosenBoat;
  j["winner"] = nullptr;
  for (int i = 0; i < kBoatCount; ++i)
    if (r->boats[i].rank == 1) j["winner"] = i;
  j["money"] = g_money;
  return j;
}

const PlayrunBotRow kBoatBot{"boat", "in the boat race: picks boat B, bets BET and plays race after race (boat:B:BET, default 0:100)",
                             &MakePlayrunBot<BoatBot>};
const PlayrunStateFieldRow kBoatField{"boat", &BoatState};

}  // namespace
